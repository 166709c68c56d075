#!/usr/bin/env bash
# Fails when a C++ source of the project differs from what .clang-format makes of it.
# `ninja -C build format` (or clang-format -i FILE) applies the layout.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
    'tools/*.cpp' 'tools/*.h' | xargs -0 -r clang-format --dry-run -Werror
echo "check-format: every source is formatted"

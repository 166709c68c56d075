#!/usr/bin/env bash
# Writes the gzipped manual page of the program from its own --help and --version.
# The default content server shown is the installed one, not the build's.
# Usage: make-manpage.sh PROGRAM OUTPUT.1.gz VERSION INSTALLED_MANIFEST
set -euo pipefail
program=$1 out=$2 version=$3 installed=$4
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# The program reads settings files from its user's home; an empty one keeps them out.
export HOME=$home QT_QPA_PLATFORM=offscreen
built=$("$program" --help | grep -o 'file://[^ )]*manifest\.json' | head -1)
# In the page a "-" is "\-"; in the sed expressions below that backslash is written twice.
roff() { sed 's/-/\\\\-/g' <<<"$1"; }
help2man --no-info --section=1 --version-string="$version" \
  --name="the Cirra retail kiosk's in-store demonstration app" "$program" |
  sed "s|$(roff "$built")|$(roff "file://$installed")|g" | gzip -9n >"$out"

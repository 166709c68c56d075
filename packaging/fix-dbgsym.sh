#!/usr/bin/env bash
# Finishes the debug-symbols package CPack writes, the way debhelper's dbgsym packages are:
# md5sums with the package's own paths (CPack 3.25 writes build-machine paths there), the
# .debug files not executable, the documentation folder a link to the main package's (its
# changelog and copyright cover both), and the control field that marks it as built
# automatically. Usage: fix-dbgsym.sh PACKAGE.ddeb
set -euo pipefail
ddeb=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -R "$ddeb" "$work/pkg"
main=$(sed -n 's/^Package: \(.*\)-dbgsym$/\1/p' "$work/pkg/DEBIAN/control")
find "$work/pkg/usr/lib/debug" -type f -name '*.debug' -exec chmod 0644 {} +
mkdir -p "$work/pkg/usr/share/doc"
ln -sfn "$main" "$work/pkg/usr/share/doc/$main-dbgsym"
grep -q '^Auto-Built-Package:' "$work/pkg/DEBIAN/control" ||
  sed -i '/^Package:/a Auto-Built-Package: debug-symbols' "$work/pkg/DEBIAN/control"
(cd "$work/pkg" && find . -path ./DEBIAN -prune -o -type f -printf '%P\0' | sort -z | xargs -0 md5sum) \
  >"$work/pkg/DEBIAN/md5sums"
dpkg-deb --root-owner-group -Zxz -b "$work/pkg" "$ddeb" >/dev/null

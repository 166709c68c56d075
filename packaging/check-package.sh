#!/usr/bin/env bash
# Packs the build into a scratch folder and checks the package as dpkg would see it: the
# files of the kiosk, its configuration files, dependencies from the linked libraries, and
# that the unpacked program runs and takes the sample content unpacked beside it.
# Usage: check-package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$scratch"/out/cirra-tablet_*.deb)
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
manifest="./usr/share/cirra-tablet/sample-content/manifest.json"
archives=$(python3 -c 'import json,sys; print("\n".join(v["archive"] for v in json.load(open(sys.argv[1]))["versions"]))' \
  "$build/sample-content/manifest.json")
for f in ./usr/bin/cirra-tablet ./usr/bin/cirra-content ./usr/share/man/man1/cirra-content.1 "$manifest" ./etc/cirra-tablet/settings.ini ./etc/pam.d/cirra-tablet \
  ./lib/systemd/system/cirra-tablet.service ./usr/share/doc/cirra-tablet/copyright \
  ./usr/share/doc/cirra-tablet/LICENSE-Inter.txt ./usr/share/doc/cirra-tablet/LICENSE-DejaVu.txt \
  ./usr/share/doc/cirra-tablet/LICENSE-WenQuanYi.txt ./usr/share/doc/cirra-tablet/LICENSE-Apache-2.0.txt \
  ./usr/share/doc/cirra-tablet/LICENSE-NotoColorEmoji.txt \
  $(sed 's|^|./usr/share/cirra-tablet/sample-content/|' <<<"$archives"); do
  grep -qxF "$f" <<<"$files" || fail "the package lacks $f"
done

dpkg-deb -e "$deb" "$scratch/control"
for f in /etc/cirra-tablet/settings.ini /etc/pam.d/cirra-tablet; do
  grep -qxF "$f" "$scratch/control/conffiles" || fail "$f is not a configuration file of the package"
done
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6core6 libquazip1-qt6-1 libavcodec59 cage xwayland qt6-wayland; do
  grep -q "\b$d\b" <<<"$depends" || fail "Depends lacks $d: $depends"
done

dpkg-deb -x "$deb" "$scratch/root"
help=$("$scratch/root/usr/bin/cirra-tablet" --help) || fail "the packed program does not run"
grep -qF "file://$scratch/root/usr/share/cirra-tablet/sample-content/manifest.json" <<<"$help" ||
  fail "the packed program does not take the sample content packed with it"
"$scratch/root/usr/bin/cirra-content" --help | grep -q "check PACKAGE" ||
  fail "the packed content program does not run"
echo "check-package: $(basename "$deb") holds the kiosk, its configuration and its dependencies"

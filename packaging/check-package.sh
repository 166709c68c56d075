#!/usr/bin/env bash
# Packs the build into a scratch folder and checks the package as dpkg would see it: the
# files of the kiosk, its configuration files, maintainer scripts and debug-symbols package,
# dependencies from the linked libraries, the hardened program, that the unpacked program
# runs and takes the sample content unpacked beside it, and (where lintian is installed)
# that lintian finds no error and no warning.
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
for f in ./usr/bin/cirra-tablet ./usr/bin/cirra-content ./usr/share/man/man1/cirra-content.1.gz "$manifest" ./etc/cirra-tablet/settings.ini ./etc/pam.d/cirra-tablet \
  ./lib/systemd/system/cirra-tablet.service ./usr/share/doc/cirra-tablet/copyright \
  ./usr/share/doc/cirra-tablet/LICENSE-Inter.txt ./usr/share/doc/cirra-tablet/LICENSE-DejaVu.txt \
  ./usr/share/doc/cirra-tablet/LICENSE-WenQuanYi.txt ./usr/share/doc/cirra-tablet/LICENSE-Apache-2.0.txt \
  ./usr/share/doc/cirra-tablet/LICENSE-NotoColorEmoji.txt \
  ./usr/share/doc/cirra-tablet/changelog.gz ./usr/share/man/man1/cirra-tablet.1.gz \
  $(sed 's|^|./usr/share/cirra-tablet/sample-content/|' <<<"$archives"); do
  grep -qxF "$f" <<<"$files" || fail "the package lacks $f"
done

dpkg-deb -e "$deb" "$scratch/control"
for f in /etc/cirra-tablet/settings.ini /etc/pam.d/cirra-tablet; do
  grep -qxF "$f" "$scratch/control/conffiles" || fail "$f is not a configuration file of the package"
done
for script in postinst prerm postrm; do
  [ -x "$scratch/control/$script" ] || fail "the package has no $script"
  # The service is handled through deb-systemd-helper and deb-systemd-invoke, as debhelper does.
  if grep -n '^[^#]*\bsystemctl\b' "$scratch/control/$script" | grep -v 'systemctl --system daemon-reload'; then
    fail "$script calls systemctl itself"
  fi
done
grep -q 'deb-systemd-helper purge' "$scratch/control/postrm" || fail "postrm does not purge the unit's state"
ls "$scratch"/out/cirra-tablet-dbgsym_*.ddeb >/dev/null 2>&1 || fail "no debug-symbols package"
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6core6 libquazip1-qt6-1 libavcodec59 libswscale6 cage xwayland qt6-wayland; do
  grep -q "\b$d\b" <<<"$depends" || fail "Depends lacks $d: $depends"
done

dpkg-deb -x "$deb" "$scratch/root"
program="$scratch/root/usr/bin/cirra-tablet"
# Read whole first: grep -q would stop readelf half-way, which pipefail takes for a failure.
elf=$(readelf -hdlW --dyn-syms "$program")
grep -q 'Type:.*DYN' <<<"$elf" || fail "the program is not position-independent"
grep -q 'BIND_NOW' <<<"$elf" || fail "the program is not linked with -z now"
grep -q 'GNU_RELRO' <<<"$elf" || fail "the program has no read-only relocations"
grep -q '__stack_chk_fail' <<<"$elf" || fail "the program has no stack protector"
# Fortified calls leave no mark where the program makes none with a known buffer size (it
# has none), so the build's own flags are checked.
python3 - "$build/compile_commands.json" <<'PY' || fail "a source of the program is compiled without the hardening flags"
import json, sys
import os
build = os.path.dirname(os.path.abspath(sys.argv[1])) + "/"
# The program's own sources; generated resource files hold only data.
bad = [e["file"] for e in json.load(open(sys.argv[1])) if "/src/" in e["file"] and not e["file"].startswith(build) and
       not all(f in e["command"] for f in ("-D_FORTIFY_SOURCE=2", "-O2", "-fstack-protector-strong"))]
if bad: print("\n".join(bad[:5]))
sys.exit(1 if bad else 0)
PY
if command -v lintian >/dev/null; then
  lintian --tag-display-limit 0 "$deb" >"$scratch/lintian.log" 2>&1 || true
  if grep -E '^[EW]: ' "$scratch/lintian.log"; then
    fail "lintian finds errors or warnings (above)"
  fi
fi
help=$("$scratch/root/usr/bin/cirra-tablet" --help) || fail "the packed program does not run"
grep -qF "file://$scratch/root/usr/share/cirra-tablet/sample-content/manifest.json" <<<"$help" ||
  fail "the packed program does not take the sample content packed with it"
"$scratch/root/usr/bin/cirra-content" --help | grep -q "check PACKAGE" ||
  fail "the packed content program does not run"
echo "check-package: $(basename "$deb") holds the kiosk, its configuration and its dependencies"

#!/usr/bin/env bash
# Installs, upgrades, removes and purges the built package in a scratch Debian root and
# checks each step as a technician would find it: the user, the state folder, the service
# restarted on upgrade (only when it runs), stopped and disabled on removal, and nothing of
# the package left after purge. Runs as root (chroot); the first run makes the root with
# debootstrap (minbase bookworm, from Debian's mirror) and installs the package's
# dependencies there, later runs reuse it.
#
# Usage: check-lifecycle.sh BUILD_DIR [ROOT]    (ROOT defaults to $CIRRA_LIFECYCLE_ROOT)
# Without a root, or not as root, it exits 77 (skipped), which is how CTest runs it by default.
#
# No systemd runs in a chroot: the check gives the maintainer scripts a /run/systemd/system
# and a systemctl of its own that records what it is asked, so that what deb-systemd-invoke
# would have systemd do is checked; deb-systemd-helper's links and records are real.
set -euo pipefail
build=$(cd "$1" && pwd)
root=${2:-${CIRRA_LIFECYCLE_ROOT:-}}
if [ -z "$root" ] || [ "$(id -u)" -ne 0 ]; then
  echo "check-lifecycle: skipped (needs root and a scratch root: CIRRA_LIFECYCLE_ROOT or a second argument)"
  exit 77
fi
fail() { echo "check-lifecycle: FAIL: $*" >&2; exit 1; }
say() { echo "check-lifecycle: $*"; }
in_root() { chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 "$@"; }
unit=cirra-tablet.service
wants=/etc/systemd/system/graphical.target.wants/$unit
calls=/var/log/check-lifecycle-systemctl

# The packages: the build's, and the same with a higher version as its upgrade.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"; rm -rf "$root/run/systemd/system"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$scratch"/out/cirra-tablet_*.deb)
version=$(dpkg-deb -f "$deb" Version)
dpkg-deb -R "$deb" "$scratch/next"
sed -i "s/^Version: .*/Version: $version+1/" "$scratch/next/DEBIAN/control"
dpkg-deb --root-owner-group -b "$scratch/next" "$scratch/next.deb" >/dev/null
mkdir -p "$root/tmp/lifecycle"
cp "$deb" "$root/tmp/lifecycle/first.deb"
cp "$scratch/next.deb" "$root/tmp/lifecycle/next.deb"

if [ ! -x "$root/usr/bin/apt-get" ]; then
  say "making the scratch root $root (debootstrap minbase bookworm)"
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >"$scratch/debootstrap.log" 2>&1 ||
    { tail -20 "$scratch/debootstrap.log" >&2; fail "debootstrap failed"; }
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
if in_root dpkg -s cirra-tablet >/dev/null 2>&1; then
  in_root dpkg --purge cirra-tablet >/dev/null
fi
if ! in_root sh -c 'dpkg -s cage qt6-wayland libqt6widgets6 >/dev/null 2>&1'; then
  say "installing the package's dependencies in the scratch root"
  in_root apt-get update -q >/dev/null
  in_root apt-get install -y -q --no-install-recommends /tmp/lifecycle/first.deb >"$scratch/apt.log" 2>&1 ||
    { tail -20 "$scratch/apt.log" >&2; fail "the dependencies do not install"; }
  in_root dpkg --purge cirra-tablet >/dev/null
fi

# A systemd that runs, as far as the maintainer scripts can tell.
mkdir -p "$root/run/systemd/system" "$root/usr/local/bin"
cat >"$root/usr/local/bin/systemctl" <<'SHIM'
#!/bin/sh
echo "$*" >>/var/log/check-lifecycle-systemctl
case "$1" in is-enabled|is-active) echo enabled ;; esac
exit 0
SHIM
chmod 755 "$root/usr/local/bin/systemctl"
: >"$root$calls"
asked() { grep -qx -- "$1" "$root$calls"; }

say "install"
in_root dpkg -i /tmp/lifecycle/first.deb >"$scratch/dpkg.log" 2>&1 || { cat "$scratch/dpkg.log" >&2; fail "dpkg -i failed"; }
in_root getent passwd cirra-kiosk >/dev/null || fail "no user cirra-kiosk after install"
# Owners by the root's own user database, not this machine's.
state=$(in_root stat -c '%U %a' /var/lib/cirra-tablet)
[ "$state" = "cirra-kiosk 700" ] || fail "/var/lib/cirra-tablet is $state, not cirra-kiosk 700"
[ ! -e "$root$wants" ] || fail "installing enabled the service"
asked "--system daemon-reload" || fail "install did not reload systemd"
! grep -q "start\|restart" "$root$calls" || fail "a first install started the service: $(cat "$root$calls")"
in_root runuser -u cirra-kiosk -- /usr/bin/cirra-tablet --check-settings >"$scratch/check.log" 2>&1 ||
  { cat "$scratch/check.log" >&2; fail "the installed settings do not pass --check-settings"; }
in_root runuser -u cirra-kiosk -- /usr/bin/cirra-tablet --version | grep -q "^cirra-tablet $version" ||
  fail "the installed program does not give its version"
in_root man -w cirra-tablet >/dev/null 2>&1 || [ -f "$root/usr/share/man/man1/cirra-tablet.1.gz" ] ||
  fail "no manual page"

say "enable (as the administrator would), then upgrade"
in_root /usr/bin/systemctl --root=/ enable "$unit" >/dev/null 2>&1 || fail "systemctl enable failed"
[ -L "$root$wants" ] || fail "systemctl enable made no $wants"
: >"$root$calls"
in_root dpkg -i /tmp/lifecycle/next.deb >"$scratch/dpkg.log" 2>&1 || { cat "$scratch/dpkg.log" >&2; fail "the upgrade failed"; }
asked "try-restart $unit" || fail "the upgrade did not restart the running service: $(cat "$root$calls")"
! asked "stop $unit" || fail "the upgrade stopped the service instead of restarting it"
[ -L "$root$wants" ] || fail "the upgrade lost the enable link"

say "remove"
: >"$root$calls"
in_root dpkg -r cirra-tablet >"$scratch/dpkg.log" 2>&1 || { cat "$scratch/dpkg.log" >&2; fail "dpkg -r failed"; }
asked "stop $unit" || fail "removal did not stop the service: $(cat "$root$calls")"
[ ! -e "$root$wants" ] && [ ! -L "$root$wants" ] || fail "removal left the enable link $wants"
[ -f "$root/etc/cirra-tablet/settings.ini" ] || fail "removal took the configuration files (purge does)"

say "purge"
in_root dpkg -P cirra-tablet >"$scratch/dpkg.log" 2>&1 || { cat "$scratch/dpkg.log" >&2; fail "dpkg -P failed"; }
left=$(cd "$root" && ls -d var/lib/cirra-tablet var/log/cirra-tablet etc/cirra-tablet etc/pam.d/cirra-tablet \
  etc/systemd/system/$unit etc/systemd/system/*/$unit var/lib/systemd/deb-systemd-helper-enabled/$unit* \
  var/lib/systemd/deb-systemd-helper-enabled/*/$unit var/lib/systemd/deb-systemd-helper-masked/$unit \
  2>/dev/null || true)
[ -z "$left" ] || fail "purge left: $left"
! in_root getent passwd cirra-kiosk >/dev/null || fail "purge left the user cirra-kiosk"
! in_root getent group cirra-kiosk >/dev/null || fail "purge left the group cirra-kiosk"
rm -f "$root/usr/local/bin/systemctl" "$root$calls"
rm -rf "$root/tmp/lifecycle"
say "install, upgrade (restarted), remove (stopped, disabled) and purge (nothing left) as they should"

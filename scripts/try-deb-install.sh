#!/bin/bash
# Installs the built Debian package with apt-get in a throwaway copy of /usr, /var and /etc (overlay
# mounts in a private mount namespace, so the machine itself stays as it was), runs the installed
# editor for a few seconds as an ordinary user, and shows where it wrote its own files.
# Needs root. Usage: scripts/try-deb-install.sh build/vornik-fps_1.1_amd64.deb
set -euo pipefail
deb=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
mkdir -p "$scratch/home"
chown nobody "$scratch/home"
for d in usr var etc; do mkdir -p "$scratch/$d/upper" "$scratch/$d/work"; done
unshare --mount --propagation private bash -c '
set -euo pipefail
scratch=$1 deb=$2
for d in usr var etc; do
  mount -t overlay overlay -o "lowerdir=/$d,upperdir=$scratch/$d/upper,workdir=$scratch/$d/work" "/$d"
done
apt-get install -y "$deb"
dpkg -s vornik-fps | grep -E "^(Status|Depends):"
runuser -u nobody -- env HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/home" QT_QPA_PLATFORM=offscreen \
  timeout 8 /usr/bin/vornik-fps >/dev/null 2>&1 || true
echo "Written by the editor in the user home:"; find "$scratch/home" -type f
echo "Files newer than the package in the installation:"; find /usr/lib/vornik-fps -type f -newer "$deb"
' _ "$scratch" "$deb"

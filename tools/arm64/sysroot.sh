#!/usr/bin/env bash
# Makes an arm64 sysroot of the game's libraries without adding arm64 to this machine's
# dpkg: a private apt (its own state, cache and sources, architecture arm64) works out
# the dependency closure of the -dev packages and downloads the .debs, which are then
# unpacked with dpkg-deb -x. Absolute symlinks are made relative so that they resolve
# inside the sysroot, for the cross linker and for qemu-aarch64 -L alike.
#   sysroot.sh DIR      DIR/sysroot is the result, DIR/apt the private apt
set -euo pipefail
top=$(realpath -m "${1:?usage: sysroot.sh BUILD_DIR}")
root=$top/sysroot
apt_dir=$top/apt

# What building and testing the tree for arm64 needs (see tools/install-deps.sh): the
# libraries, their -dev files, the C++ runtime, and a JDK for jni_md.h and a JVM that
# runs the JNI host test under qemu.
packages=(
  libc6-dev libstdc++-12-dev
  libpng-dev zlib1g-dev libtinyxml2-dev libsdl2-dev libsdl2-mixer-dev libzip-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  openjdk-17-jdk-headless
)
# Unpacked without their dependencies: CMake's FindJNI asks for jawt.h and libjawt.so, which the
# headless JDK lacks; the game never links it, so the desktop JRE's GTK stack stays out.
files_only=(openjdk-17-jre openjdk-17-jdk)

# A sysroot is made once per package list; delete DIR/sysroot to make it again.
stamp=$root/.zen-sysroot
want="${packages[*]} + ${files_only[*]}"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
  exit 0
fi

mkdir -p "$apt_dir"/{state/lists/partial,cache/archives/partial,etc/apt.conf.d,etc/preferences.d,etc/sources.list.d}
: > "$apt_dir/state/status"
cat > "$apt_dir/etc/sources.list" <<'EOF'
deb [arch=arm64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb [arch=arm64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm-updates main
deb [arch=arm64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security bookworm-security main
EOF
apt_opts=(
  -o APT::Architecture=arm64
  -o APT::Architectures::=arm64
  -o Dir::State="$apt_dir/state"
  -o Dir::State::status="$apt_dir/state/status"
  -o Dir::Cache="$apt_dir/cache"
  -o Dir::Etc="$apt_dir/etc"
  -o Dir::Etc::sourcelist="$apt_dir/etc/sources.list"
  -o Dir::Etc::sourceparts="$apt_dir/etc/sources.list.d"
  -o Dir::Etc::parts="$apt_dir/etc/apt.conf.d"
  -o Dir::Etc::preferencesparts="$apt_dir/etc/preferences.d"
  -o Debug::NoLocking=1
  -o APT::Install-Recommends=false
  -o APT::Sandbox::User=root
)
echo "arm64 sysroot: fetching package lists"
apt-get "${apt_opts[@]}" -qq update
echo "arm64 sysroot: downloading the closure of: ${packages[*]}"
# With an empty status file nothing counts as installed, so the download is the whole closure.
apt-get "${apt_opts[@]}" -qq -y --download-only install "${packages[@]}"
(cd "$apt_dir/cache/archives" && apt-get "${apt_opts[@]}" -qq download "${files_only[@]}")

rm -rf "$root"
mkdir -p "$root"
debs=("$apt_dir"/cache/archives/*.deb)
echo "arm64 sysroot: unpacking ${#debs[@]} packages"
for deb in "${debs[@]}"; do
  dpkg-deb -x "$deb" "$root"
done

# /lib, /bin, /sbin as on a merged-/usr system, since Debian's packages ship both halves.
for d in lib bin sbin; do
  if [ -d "$root/$d" ] && [ ! -L "$root/$d" ]; then
    mkdir -p "$root/usr/$d"
    cp -a "$root/$d/." "$root/usr/$d/" && rm -rf "${root:?}/$d"
  fi
  [ -e "$root/$d" ] || ln -s "usr/$d" "$root/$d"
done

# Absolute links point at the build machine's own files: re-aim them inside the sysroot.
while IFS= read -r -d '' link; do
  target=$(readlink "$link")
  case "$target" in
    /*) ln -sfn "$(realpath -s -m --relative-to="$(dirname "$link")" "$root$target")" "$link" ;;
  esac
done < <(find "$root" -type l -print0)

echo "$want" > "$stamp"
echo "arm64 sysroot: $root ($(du -sh "$root" | cut -f1))"

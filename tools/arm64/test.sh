#!/usr/bin/env bash
# Builds the whole tree for arm64 and runs its tests under qemu-aarch64, then plays the
# same seeded soak scripts on this machine and on arm64 and compares the traces.
#   test.sh BUILD_DIR [JOBS]
# BUILD_DIR/sysroot   the arm64 libraries (tools/arm64/sysroot.sh)
# BUILD_DIR/tree      the cross build; BUILD_DIR/host the host's soak player
# SEEDS (default 1,2,3,4,5) are the soak's base seeds compared, each one simulated minute per screen.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../.." && pwd)
top=$(realpath -m "${1:?usage: test.sh BUILD_DIR [JOBS]}")
jobs=${2:-$(nproc)}
seeds=${SEEDS:-1,2,3,4,5}
mkdir -p "$top"

phase_start=0
phase() { phase_name=$1; phase_start=$(date +%s); echo "== arm64: $1"; }
phase_done() { echo "== arm64: $phase_name took $(( $(date +%s) - phase_start )) s"; }

phase "cross compiler and qemu"
need=()
for p in g++-aarch64-linux-gnu qemu-user; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages: ${need[*]}; install them with: sudo apt-get install ${need[*]}" >&2
    exit 1
  fi
  echo "Installing: ${need[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
phase_done

phase "sysroot"
"$here/sysroot.sh" "$top"
sysroot=$top/sysroot
phase_done

# The JNI host test loads the arm64 game library, so its JVM is the sysroot's, under qemu.
java=$top/java-arm64
cat > "$java" <<EOF
#!/bin/sh
exec qemu-aarch64 -L "$sysroot" "$sysroot/usr/lib/jvm/java-17-openjdk-arm64/bin/java" "\$@"
EOF
chmod +x "$java"

phase "cross build"
cmake -S "$src" -B "$top/tree" --toolchain "$here/toolchain.cmake" -DZEN_ARM64_SYSROOT="$sysroot" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJava_JAVA_EXECUTABLE="$java" >/dev/null
cmake --build "$top/tree" -j "$jobs"
aarch64-linux-gnu-readelf -h "$top/tree/zenthora" | grep -q "Machine: *AArch64" || { echo "$top/tree/zenthora is not an arm64 program" >&2; exit 1; }
phase_done

phase "tests under qemu"
# Everything but the tests that load the GL driver (label gl).
ctest --test-dir "$top/tree" --output-on-failure -j "$jobs" --timeout 900 -LE gl
phase_done

phase "host soak player"
cmake -S "$src" -B "$top/host" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/host" -j "$jobs" --target zen_soak_player
phase_done

phase "soak traces, host against arm64 (seeds $seeds)"
python3 "$here/soak_compare.py" --reference "$top/host/tools/soak/zen_soak_player" \
  --target "$top/tree/tools/soak/zen_soak_player" --emulator "qemu-aarch64 -L $sysroot" \
  --seeds "$seeds" --jobs "$jobs" --keep "$top/soak-differences"
phase_done

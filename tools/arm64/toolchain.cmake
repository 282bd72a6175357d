# Cross build for 64-bit ARM Linux with Debian's aarch64-linux-gnu compilers against the
# sysroot that tools/arm64/sysroot.sh makes; tests run through qemu-aarch64 (no binfmt).
#   cmake -S . -B build-arm64 --toolchain tools/arm64/toolchain.cmake -DZEN_ARM64_SYSROOT=DIR
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

if(NOT ZEN_ARM64_SYSROOT)
  set(ZEN_ARM64_SYSROOT "$ENV{ZEN_ARM64_SYSROOT}")
endif()
if(NOT IS_DIRECTORY "${ZEN_ARM64_SYSROOT}/usr/include")
  message(FATAL_ERROR "No arm64 sysroot at '${ZEN_ARM64_SYSROOT}': make one with "
                      "tools/arm64/sysroot.sh BUILD_DIR and pass -DZEN_ARM64_SYSROOT=BUILD_DIR/sysroot")
endif()
# try_compile projects get the toolchain file again and need the sysroot too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZEN_ARM64_SYSROOT)
set(ENV{ZEN_ARM64_SYSROOT} "${ZEN_ARM64_SYSROOT}")

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_SYSROOT "${ZEN_ARM64_SYSROOT}")

# Libraries, headers and packages from the sysroot only; programs (python3, javac) from the host.
set(CMAKE_FIND_ROOT_PATH "${ZEN_ARM64_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(ENV{PKG_CONFIG_SYSROOT_DIR} "${ZEN_ARM64_SYSROOT}")
set(ENV{PKG_CONFIG_LIBDIR}
    "${ZEN_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${ZEN_ARM64_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# The arm64 JDK in the sysroot gives jni_md.h and the JVM for the JNI host test.
set(JAVA_HOME "${ZEN_ARM64_SYSROOT}/usr/lib/jvm/java-17-openjdk-arm64")

# -L makes qemu's loader and the game's dlopen (SDL_mixer, the JVM) look in the sysroot.
set(CMAKE_CROSSCOMPILING_EMULATOR "qemu-aarch64;-L;${ZEN_ARM64_SYSROOT}")

# JAVA_HOME would also lead FindJava to the sysroot's (arm64) javac and jar: the host's
# compile the test's classes. The JVM that runs them is arm64 under qemu, given by
# Java_JAVA_EXECUTABLE (tools/arm64/test.sh writes a wrapper for it).
foreach(tool javac jar)
  string(TOUPPER "${tool}" upper)
  if(EXISTS /usr/bin/${tool})
    set(Java_${upper}_EXECUTABLE /usr/bin/${tool} CACHE FILEPATH "The host's ${tool}")
  endif()
endforeach()

#pragma once
// Settings fixed when the game is built (CMake cache variables, compiled into
// zen_game as macros). Code reads them here, never as literals of its own.
#ifndef ZEN_APP_ACTIVITY_CLASS
#error "ZEN_APP_ACTIVITY_CLASS is not defined: build through CMake, which sets it for zen_game"
#endif

// The host activity's class path in the slash-separated form the JNI class look-up takes.
inline constexpr const char* kAppActivityClassName = ZEN_APP_ACTIVITY_CLASS;

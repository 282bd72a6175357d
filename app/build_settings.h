#pragma once
// Settings fixed when the game is built (CMake cache variables ZEN_APP_ACTIVITY_CLASS
// and ZEN_STORE_HOST). Code reads them here, never as literals of its own.
#ifndef ZEN_APP_ACTIVITY_CLASS
#error "ZEN_APP_ACTIVITY_CLASS is not defined: build through CMake, which sets it for zen_game"
#endif
#ifndef ZEN_STORE_HOST
#error "ZEN_STORE_HOST is not defined: build through CMake, which sets it for zen_game"
#endif

// The host activity's class path in the slash-separated form the JNI class look-up takes.
inline constexpr const char* kAppActivityClassName = ZEN_APP_ACTIVITY_CLASS;
// The more-apps page: the store's search page for the publisher's games.
inline constexpr const char* kMoreAppsAddress = "https://" ZEN_STORE_HOST "/store/search?q=Quillmoth";

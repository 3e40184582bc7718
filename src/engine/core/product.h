#pragma once

// What this build of the application is.
namespace kelvario::Product {

inline constexpr char kName[] = "Kelvario";
inline constexpr char kIdentifier[] = "com.quillon.kelvario";
extern const char* const kVersion;

#ifdef KELVARIO_DEBUG_BUILD
inline constexpr bool kIsDebugBuild = true;
#else
inline constexpr bool kIsDebugBuild = false;
#endif

}  // namespace kelvario::Product

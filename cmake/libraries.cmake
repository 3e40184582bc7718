# The Debian libraries, grouped by who may see them. scripts/packages.txt installs them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(platform REQUIRED IMPORTED_TARGET
    sdl2 sndfile libzstd egl glesv2 freetype2 harfbuzz stb sqlite3 libcurl libcrypto zlib pugixml)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(content REQUIRED IMPORTED_TARGET librsvg-2.0 sndfile stb zlib libzstd pugixml)

add_library(kelvario_basics INTERFACE)
target_include_directories(kelvario_basics INTERFACE src tools)
target_link_libraries(kelvario_basics INTERFACE fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)
target_compile_definitions(kelvario_basics INTERFACE
    KELVARIO_VERSION="${PROJECT_VERSION}" $<$<CONFIG:Debug>:KELVARIO_DEBUG_BUILD>)

add_library(kelvario_platform_libraries INTERFACE)
target_link_libraries(kelvario_platform_libraries INTERFACE PkgConfig::platform spdlog::spdlog)

add_library(kelvario_content_libraries INTERFACE)
target_link_libraries(kelvario_content_libraries INTERFACE PkgConfig::content)

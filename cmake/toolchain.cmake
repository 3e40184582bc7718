# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these inside the standard library's own strings and optionals once it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

if(KELVARIO_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
    set(KELVARIO_SANITIZER_DEFAULTS ${PROJECT_SOURCE_DIR}/cmake/sanitizer_defaults.cpp)
endif()

if(KELVARIO_FUZZ)
    # The game's code is instrumented for coverage and checked; only the fuzz targets link libFuzzer's own main. GCC
    # checks the warnings, and clang's extra ones would only stop this build.
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(-fsanitize=fuzzer-no-link ${sanitizers} -fno-omit-frame-pointer -Wno-error)
    add_link_options(${sanitizers})
    set(KELVARIO_SANITIZER_DEFAULTS ${PROJECT_SOURCE_DIR}/cmake/sanitizer_defaults.cpp)
endif()

# Each program carries the whole game; this keeps it from loading the libraries that it never calls.
add_link_options(-Wl,--as-needed)

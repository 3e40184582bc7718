# Each tests/fuzz/NAME_fuzz.cpp feeds one reader of outside input. With KELVARIO_FUZZ it becomes the libFuzzer program
# NAME-fuzz (scripts/fuzz.sh runs them); every build also makes NAME-replay, which ctest runs over its corpus.

file(GLOB fuzz_targets CONFIGURE_DEPENDS tests/fuzz/*_fuzz.cpp)
foreach(target IN LISTS fuzz_targets)
    cmake_path(GET target STEM stem)
    string(REGEX REPLACE "_fuzz$" "" name ${stem})
    if(KELVARIO_FUZZ)
        add_executable(${name}-fuzz ${target} ${KELVARIO_SANITIZER_DEFAULTS})
        target_link_libraries(${name}-fuzz PRIVATE kelvario_play)
        target_link_options(${name}-fuzz PRIVATE -fsanitize=fuzzer)
    else()
        add_executable(${name}-replay ${target} tests/fuzz/replay_main.cpp ${KELVARIO_SANITIZER_DEFAULTS})
        target_link_libraries(${name}-replay PRIVATE kelvario_play)
        add_test(NAME Fuzz.${name} COMMAND ${name}-replay ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${name})
    endif()
endforeach()

# One program holds the C++ tests; each file in tests/scripts is a scenario played against the real game.

enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*.cpp)
list(FILTER test_sources EXCLUDE REGEX "/tests/fuzz/")
add_executable(kelvario-tests ${test_sources} ${KELVARIO_SANITIZER_DEFAULTS})
target_include_directories(kelvario-tests PRIVATE tests)
target_link_libraries(kelvario-tests PRIVATE kelvario_pace kelvario_compiler PkgConfig::httplib GTest::gmock)
# Optimising the tests' own code would only slow the build.
target_compile_options(kelvario-tests PRIVATE -O0)
set_source_files_properties(tests/support/paths.cpp PROPERTIES
    COMPILE_DEFINITIONS KELVARIO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
gtest_discover_tests(kelvario-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 1200)

# A fixed Saturday noon, UTC, so that a scenario meets the same day and season on every run.
file(GLOB scenarios CONFIGURE_DEPENDS tests/scripts/*.play)
foreach(scenario IN LISTS scenarios)
    cmake_path(GET scenario STEM name)
    add_test(NAME Scenario.${name} COMMAND kelvario-play --now 1798286400 ${scenario})
    set_tests_properties(Scenario.${name} PROPERTIES ENVIRONMENT TZ=UTC TIMEOUT 1200)
endforeach()

add_test(NAME Bench.quick COMMAND ${CMAKE_COMMAND} -DBENCH=$<TARGET_FILE:kelvario-bench>
                                  -P ${PROJECT_SOURCE_DIR}/tests/tools/bench_quick.cmake)
set_tests_properties(Bench.quick PROPERTIES ENVIRONMENT TZ=UTC TIMEOUT 600)

# The contact sheets play a career through the first map and both event maps; any error logged on the way fails them.
add_test(NAME Tools.ContactSheet COMMAND kelvario-sheet --out ${CMAKE_BINARY_DIR}/test-sheet --to 1)
set_tests_properties(Tools.ContactSheet PROPERTIES ENVIRONMENT TZ=UTC TIMEOUT 600)

include(cmake/fuzz.cmake)

add_test(NAME Tools.Install COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_BINARY_DIR}/test-install
                                    -P ${PROJECT_SOURCE_DIR}/tests/tools/install_quick.cmake)
set_tests_properties(Tools.Install PROPERTIES ENVIRONMENT TZ=UTC TIMEOUT 600)

# Short runs of kelvario-abuse, each replayed by its seed.
foreach(run IN ITEMS "taps --count 300" "kills --count 12" "garbage --count 4 --no-mount" "soak --hours 6 --count 1")
    string(REPLACE " " ";" arguments "${run}")
    list(GET arguments 0 mode)
    add_test(NAME Abuse.${mode} COMMAND kelvario-abuse --mode ${arguments} --seed 1)
    set_tests_properties(Abuse.${mode} PROPERTIES ENVIRONMENT TZ=UTC TIMEOUT 1200)
endforeach()

# The real window on a virtual display, played with real mouse and key events; skipped where no display can start.
add_test(NAME Window.real COMMAND ${PROJECT_SOURCE_DIR}/tests/window/real_window.sh $<TARGET_FILE:kelvario>
                                  ${CMAKE_BINARY_DIR}/test-window)
set_tests_properties(Window.real PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)

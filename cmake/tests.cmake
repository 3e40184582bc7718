# One program holds the C++ tests; each file in tests/scripts is a scenario played against the real game.

enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*.cpp)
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

# Short runs of kelvario-abuse, each replayed by its seed. The room's page is still to come.
foreach(run IN ITEMS "taps --count 300" "kills --count 12" "garbage --count 4 --no-mount" "soak --hours 6 --count 1")
    string(REPLACE " " ";" arguments "${run}")
    list(GET arguments 0 mode)
    add_test(NAME Abuse.${mode} COMMAND kelvario-abuse --mode ${arguments} --seed 1
             --known "SpaceView.template does not exist")
    set_tests_properties(Abuse.${mode} PROPERTIES ENVIRONMENT TZ=UTC TIMEOUT 1200)
endforeach()

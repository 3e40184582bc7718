# Runs the benchmark briefly and checks that it gives every figure of the budgets as a number. The figures themselves
# are not judged: a test on a shared machine cannot time anything.
execute_process(COMMAND ${BENCH} --json --quick RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE log)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "kelvario-bench --json --quick ended with ${result}:\n${log}")
endif()

foreach(key start_ratio frame_ratio draw_calls extra_mb realtime_factor offline_frames list_ratio)
    string(JSON type ERROR_VARIABLE problem TYPE "${output}" ${key})
    if(problem OR NOT type STREQUAL "NUMBER")
        message(FATAL_ERROR "${key} is no number in ${output} ${problem}")
    endif()
    string(JSON value GET "${output}" ${key})
    # Only the memory can be no more than the bare window's; a zero elsewhere is a measurement that did not run.
    if(value LESS 0 OR (value EQUAL 0 AND NOT key STREQUAL "extra_mb"))
        message(FATAL_ERROR "${key} is ${value} in ${output}")
    endif()
endforeach()

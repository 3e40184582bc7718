# Installs the game below a fresh prefix and plays its first screen with the installed driver from a folder that is
# neither the build's nor the prefix's, so that the programs must find the installed content from their own folder.
file(REMOVE_RECURSE ${PREFIX} ${PREFIX}-elsewhere)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE log)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install ended with ${result}:\n${log}")
endif()

foreach(file bin/kelvario bin/kelvario-service bin/kelvario-play share/kelvario/content/Configs/LaunchSettings.txt
             share/applications/kelvario.desktop share/icons/hicolor/scalable/apps/kelvario.svg
             share/icons/hicolor/48x48/apps/kelvario.png)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "${file} is not installed below ${PREFIX}")
    endif()
endforeach()

find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
    execute_process(COMMAND ${VALIDATE} ${PREFIX}/share/applications/kelvario.desktop
                    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
    if(NOT result EQUAL 0 OR log)
        message(FATAL_ERROR "The desktop entry is not valid:\n${log}")
    endif()
endif()

file(MAKE_DIRECTORY ${PREFIX}-elsewhere)
file(WRITE ${PREFIX}-elsewhere/first.play "until MainView\nshot first.png\nexpect-no-errors\n")
execute_process(COMMAND ${PREFIX}/bin/kelvario-play --seed 1 first.play WORKING_DIRECTORY ${PREFIX}-elsewhere
                RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0 OR NOT EXISTS ${PREFIX}-elsewhere/first.png)
    message(FATAL_ERROR "The installed kelvario-play ended with ${result}:\n${log}")
endif()

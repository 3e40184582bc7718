# Compiles content/ to where the programs look for it: ../share/kelvario/content from their own folder.

set(KELVARIO_CONTENT_DIR ${PROJECT_BINARY_DIR}/share/kelvario/content)

if(TARGET kelvario-content)
    # The compiler knows best what is out of date, so it runs with every build.
    add_custom_target(content ALL
        COMMAND kelvario-content --source ${PROJECT_SOURCE_DIR}/content --output ${KELVARIO_CONTENT_DIR}
        COMMENT "Compiling the content"
        VERBATIM)
endif()

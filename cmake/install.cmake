# What `cmake --install build` puts below the prefix. The programs find their content as ../share/kelvario/content from
# their own folder, so the folders are fixed here rather than taken from the cache.

install(TARGETS kelvario kelvario-service kelvario-play RUNTIME DESTINATION bin)
install(DIRECTORY ${KELVARIO_CONTENT_DIR}/ DESTINATION share/kelvario/content)

set(KELVARIO_ICON ${PROJECT_SOURCE_DIR}/desktop/kelvario.svg)
install(FILES desktop/kelvario.desktop DESTINATION share/applications)
install(FILES ${KELVARIO_ICON} DESTINATION share/icons/hicolor/scalable/apps)

# Desktops that do not draw SVG icons take the PNG sizes.
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
    set(icons)
    foreach(size 48 128 256)
        set(icon ${PROJECT_BINARY_DIR}/share/icons/hicolor/${size}x${size}/apps/kelvario.png)
        add_custom_command(OUTPUT ${icon}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/share/icons/hicolor/${size}x${size}/apps
            COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${icon} ${KELVARIO_ICON}
            DEPENDS ${KELVARIO_ICON}
            COMMENT "Drawing the ${size} pixel icon"
            VERBATIM)
        list(APPEND icons ${icon})
        install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
    endforeach()
    add_custom_target(icons ALL DEPENDS ${icons})
else()
    message(WARNING "rsvg-convert is missing (librsvg2-bin), so only the scalable icon is installed")
endif()

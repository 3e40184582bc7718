# kelvario_layer(name FOLDERS ... USES ... [PRIVATE_LIBRARIES ...]) makes the target kelvario_<name> from every source
# below the folders, except the programs' main files. Whoever uses a layer gets all of its objects, because components
# register themselves and a static library would drop those that only templates name.
function(kelvario_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES;PRIVATE_LIBRARIES")
    list(TRANSFORM layer_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${layer_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/(app|tools/[a-z]+)/([a-z]+_)?main\\.cpp$")

    add_library(kelvario_${name} INTERFACE)
    target_link_libraries(kelvario_${name} INTERFACE ${layer_USES})
    if(sources)
        add_library(kelvario_${name}_objects OBJECT ${sources})
        target_link_libraries(kelvario_${name}_objects PRIVATE kelvario_basics ${layer_PRIVATE_LIBRARIES})
        target_link_libraries(kelvario_${name} INTERFACE
            kelvario_${name}_objects $<TARGET_OBJECTS:kelvario_${name}_objects>)
    endif()
endfunction()

function(kelvario_program name main layer)
    file(GLOB main CONFIGURE_DEPENDS ${main})
    if(main)
        add_executable(${name} ${main} ${KELVARIO_SANITIZER_DEFAULTS})
        target_link_libraries(${name} PRIVATE ${layer})
    endif()
endfunction()

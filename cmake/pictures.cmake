# Every picture and icon is an SVG drawing in resources/, rendered at its own size by the build.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# Renders the drawings of resources/<folder> into <destination>, and lists the results in <result>.
function(tessaro_render folder destination result)
    file(GLOB drawings CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/${folder}/*.svg)
    foreach(drawing IN LISTS drawings)
        cmake_path(GET drawing STEM name)
        add_custom_command(OUTPUT ${destination}/${name}.png
            COMMAND ${CMAKE_COMMAND} -E make_directory ${destination}
            COMMAND ${RSVG_CONVERT} --output ${destination}/${name}.png ${drawing}
            DEPENDS ${drawing}
            COMMENT "Rendering ${folder}/${name}.png")
        list(APPEND pictures ${destination}/${name}.png)
    endforeach()
    set(${result} ${pictures} PARENT_SCOPE)
endfunction()

# tessaro_pictures(<library> <folder>): resources/<folder> becomes a folder of the program folder.
function(tessaro_pictures library folder)
    tessaro_render(${folder} ${TESSARO_PROGRAM_DIR}/${folder} pictures)
    add_custom_target(${folder} DEPENDS ${pictures})
    add_dependencies(${library} ${folder})
endfunction()

# tessaro_icons(<library> <folder>): resources/<folder> is compiled in, as ":/<folder>/<name>.png".
function(tessaro_icons library folder)
    set(destination ${CMAKE_CURRENT_BINARY_DIR}/${folder})
    tessaro_render(${folder} ${destination} icons)
    string(MAKE_C_IDENTIFIER ${folder} name)
    qt_add_resources(${library} ${name} PREFIX /${folder} BASE ${destination} FILES ${icons})
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
    cmake_minimum_required(VERSION 3.25)
endif()

# The layers of core/: each folder, then the folders it builds on. A file of
# a folder includes "core/<folder>/" headers of itself and of those only, and
# nothing of app/ or cli/.
set(PLUMOVITA_LAYERS
    "text:"
    "profiles:text"
    "document:"
    "letter:text,profiles,document"
    "output:text,profiles,document")

# Stops with the first include that goes against the layers, under root.
function(plumovita_check_layers root)
    foreach(layer IN LISTS PLUMOVITA_LAYERS)
        string(REGEX MATCH "^([a-z]+):(.*)$" parsed "${layer}")
        set(folder ${CMAKE_MATCH_1})
        string(REPLACE "," ";" allowed "${folder},${CMAKE_MATCH_2}")
        file(GLOB sources ${root}/core/${folder}/*.h ${root}/core/${folder}/*.cpp)
        foreach(source IN LISTS sources)
            file(STRINGS ${source} includes
                 REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](core|app|cli)/")
            foreach(line IN LISTS includes)
                string(REGEX MATCH "(core|app|cli)/([a-z]+)/" found "${line}")
                set(area ${CMAKE_MATCH_1})
                set(included ${CMAKE_MATCH_2})
                if(NOT area STREQUAL "core" OR NOT included IN_LIST allowed)
                    message(FATAL_ERROR "${source}: core/${folder} may not include "
                                        "${area}/${included}/")
                endif()
            endforeach()
        endforeach()
    endforeach()
endfunction()

# cmake -DROOT=<source folder> -P layers.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    plumovita_check_layers(${ROOT})
endif()

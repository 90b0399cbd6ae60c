# Builds the template library into a Qt resource compiled into plumovita_letter.
set(_template_sources
    ${CMAKE_CURRENT_LIST_DIR}/paragraphe1.txt
    ${CMAKE_CURRENT_LIST_DIR}/paragraphe2.txt
    ${CMAKE_CURRENT_LIST_DIR}/paragraphe4.txt
    ${CMAKE_CURRENT_LIST_DIR}/paragraphe5.txt
    ${CMAKE_CURRENT_LIST_DIR}/Paragraphe1.ini
    ${CMAKE_CURRENT_LIST_DIR}/Paragraphe2.ini
    ${CMAKE_CURRENT_LIST_DIR}/Paragraphe4.ini
    ${CMAKE_CURRENT_LIST_DIR}/Paragraphe5.ini)
set(_template_out ${CMAKE_BINARY_DIR}/templates)
set(PLUMOVITA_TEMPLATE_RESOURCES ${_template_out}/qrc_templates.cpp)
add_custom_command(
    OUTPUT ${PLUMOVITA_TEMPLATE_RESOURCES}
    COMMAND plumovita-templates ${CMAKE_CURRENT_LIST_DIR} ${_template_out}/library
    COMMAND Qt6::rcc --no-compress --name templates -o ${PLUMOVITA_TEMPLATE_RESOURCES}
            ${_template_out}/library/templates.qrc
    DEPENDS plumovita-templates ${_template_sources}
    COMMENT "Building the template library"
    VERBATIM)

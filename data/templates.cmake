# The demo tenant's design templates as the web-service stand-in serves them,
# built from data/demo/templates:
#   demo-web/templates/index.xml          the template index with the computed
#                                         size and MD5 digest of each file;
#                                         "@BASE@" is left for the stand-in
#   demo-web/templates/<package>/<file>   the package files and previews

find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(templates_source ${CMAKE_CURRENT_SOURCE_DIR}/demo/templates)
set(templates_output ${PROJECT_BINARY_DIR}/demo-web/templates)
set(templates_script ${CMAKE_CURRENT_SOURCE_DIR}/template_index.py)
file(GLOB_RECURSE template_sources CONFIGURE_DEPENDS ${templates_source}/*)

add_custom_command(
    OUTPUT ${templates_output}/index.xml
    COMMAND Python3::Interpreter ${templates_script} --source ${templates_source} --output ${templates_output}
    DEPENDS ${templates_script} ${template_sources}
    COMMENT "Building the demo tenant's template index and packages"
    VERBATIM)

add_custom_target(demo_templates ALL DEPENDS ${templates_output}/index.xml)

# The demo tenant's design templates as the web-service stand-in serves them,
# built from data/demo/templates and the template books:
#   demo-template-books/<package>/<file> the template books and their
#                                         previews, made by the program's own
#                                         factory and writer (make_template_books)
#   demo-web/templates/index.xml          the template index with the computed
#                                         size and MD5 digest of each file;
#                                         "@BASE@" is left for the stand-in
#   demo-web/templates/<package>/<file>   the package files and previews

find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(templates_source ${CMAKE_CURRENT_SOURCE_DIR}/demo/templates)
set(templates_output ${PROJECT_BINARY_DIR}/demo-web/templates)
set(templates_script ${CMAKE_CURRENT_SOURCE_DIR}/template_index.py)
file(GLOB_RECURSE template_sources CONFIGURE_DEPENDS ${templates_source}/*)

set(template_books_output ${PROJECT_BINARY_DIR}/demo-template-books)
set(template_books
    ${template_books_output}/urlaub/urlaub.lv ${template_books_output}/urlaub/urlaub.png
    ${template_books_output}/familienkalender/familie.lv ${template_books_output}/karten/gruss.lv)
add_executable(make_template_books ${CMAKE_CURRENT_SOURCE_DIR}/make_template_books.cpp)
lorvanta_common(make_template_books)
target_link_libraries(make_template_books PRIVATE lv_book)
# The books need a display for their text boxes; a sanitizer build of the
# tool must not fail the build over the toolkit's leaks.
add_custom_command(
    OUTPUT ${template_books}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${template_books_output}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96"
            $<TARGET_FILE:make_template_books> ${PROJECT_BINARY_DIR}/program ${template_books_output}
    DEPENDS make_template_books ${resource_db} ${font_copies}
    COMMENT "Making the demo tenant's template books"
    VERBATIM)

add_custom_command(
    OUTPUT ${templates_output}/index.xml
    COMMAND Python3::Interpreter ${templates_script} --source ${templates_source}
            --generated ${template_books_output} --output ${templates_output}
    DEPENDS ${templates_script} ${template_sources} ${template_books}
    COMMENT "Building the demo tenant's template index and packages"
    VERBATIM)

add_custom_target(demo_templates ALL DEPENDS ${templates_output}/index.xml)

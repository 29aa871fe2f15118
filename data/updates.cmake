# The installed update list of the program folder, program/update.xml: the
# program's files with their sizes and digests, as an update check compares
# them with the list the tenant's update server offers.

find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(update_list ${PROJECT_BINARY_DIR}/program/update.xml)
set(update_script ${CMAKE_CURRENT_SOURCE_DIR}/update_list.py)

add_custom_command(
    OUTPUT ${update_list}
    COMMAND Python3::Interpreter ${update_script} --folder ${PROJECT_BINARY_DIR}/program --output ${update_list}
            resource.db lorvanta-designer
    DEPENDS ${update_script} ${PROJECT_BINARY_DIR}/program/resource.db lorvanta-designer
    COMMENT "Writing the installed update list"
    VERBATIM)

add_custom_target(demo_update_list ALL DEPENDS ${update_list})
add_dependencies(demo_update_list demo_tenant)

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

# The release the stand-in's update scenarios "release" and "bad-digest"
# offer, demo-web/update/linux64/: a setup program and an updater for this
# platform that record how they were started, and a text file.
set(release_source ${CMAKE_CURRENT_SOURCE_DIR}/demo/updates/linux64)
set(release_output ${PROJECT_BINARY_DIR}/demo-web/update/linux64)
set(release_files LorvantaSetup LorvantaUpdater liesmich.txt)
set(release_outputs)
foreach(name IN LISTS release_files)
    add_custom_command(
        OUTPUT ${release_output}/${name}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${release_output}
        COMMAND ${CMAKE_COMMAND} -E copy ${release_source}/${name} ${release_output}/${name}
        DEPENDS ${release_source}/${name}
        VERBATIM)
    list(APPEND release_outputs ${release_output}/${name})
endforeach()
add_custom_target(demo_update_release ALL DEPENDS ${release_outputs})

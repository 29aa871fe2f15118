# Helpers that turn each source folder into one library and each test folder
# into its test executables. Sources are collected by glob, so adding a class
# means adding its two files and nothing else.

set(LORVANTA_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)

if(LORVANTA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
if(LORVANTA_BUILD_FUZZ)
    # Coverage instrumentation for every library the fuzz targets link.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(LORVANTA_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

# Headers that nearly every translation unit includes, precompiled once for
# the whole tree: every target reuses the header of lv_pch, which is built
# with the same flags (one header of 170 MB instead of one per target).
set(LORVANTA_PCH_HEADERS <wx/wx.h> <wx/string.h> <wx/hashmap.h> <wx/list.h> <vector> <memory> <string> <algorithm>)
if(LORVANTA_PCH)
    add_library(lv_pch OBJECT ${CMAKE_CURRENT_LIST_DIR}/pch.cpp)
    target_compile_options(lv_pch PRIVATE ${LORVANTA_WARNINGS})
    target_link_libraries(lv_pch PRIVATE lorvanta_wx Threads::Threads)
    target_precompile_headers(lv_pch PRIVATE ${LORVANTA_PCH_HEADERS})
endif()

function(lorvanta_common target)
    target_compile_options(${target} PRIVATE ${LORVANTA_WARNINGS})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    if(LORVANTA_PCH)
        target_precompile_headers(${target} REUSE_FROM lv_pch)
    endif()
endfunction()

# lorvanta_library(<folder> [DEPENDS <targets...>])
# Builds src/<folder>/*.cpp, its sub-folders included, into the static library
# lv_<folder>.
function(lorvanta_library folder)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    set(target lv_${folder})
    if(sources)
        add_library(${target} STATIC ${sources})
        lorvanta_common(${target})
        target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${target} INTERFACE ${ARG_DEPENDS})
    endif()
endfunction()

# lorvanta_tests(<folder> [LIBS <targets...>])
# tests/<folder>/*Test.cpp, sub-folders included, become <folder>_tests;
# *GuiTest.cpp become <folder>_gui_tests, labelled "gui" so that they run under
# a virtual display. *DefaultPortGuiTest.cpp, whose servers listen on fixed
# ports (the default ports of the loopback addresses the demo tenant names),
# become <folder>_default_port_tests: one CTest test for the whole program,
# so that its tests run one after another, holding the lock
# "loopback_default_ports" against every other such program.
function(lorvanta_tests folder)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB_RECURSE all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
    file(GLOB_RECURSE gui CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*GuiTest.cpp)
    file(GLOB_RECURSE fixed CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*DefaultPortGuiTest.cpp)
    set(plain ${all})
    if(gui)
        list(REMOVE_ITEM plain ${gui})
    endif()
    if(fixed)
        list(REMOVE_ITEM gui ${fixed})
    endif()
    if(plain)
        lorvanta_test_executable(${folder}_tests "" lv_testmain "${plain}" "${ARG_LIBS}")
    endif()
    if(gui)
        lorvanta_test_executable(${folder}_gui_tests gui lv_guitestmain "${gui}" "${ARG_LIBS}")
    endif()
    if(fixed)
        set(target ${folder}_default_port_tests)
        lorvanta_test_program(${target} lv_guitestmain "${fixed}" "${ARG_LIBS}")
        add_test(NAME ${target} COMMAND ${target} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
        set_tests_properties(${target} PROPERTIES LABELS gui RESOURCE_LOCK loopback_default_ports)
    endif()
endfunction()

function(lorvanta_test_program target main sources libs)
    add_executable(${target} ${sources})
    lorvanta_common(${target})
    target_link_libraries(${target} PRIVATE ${main} lv_testsupport ${libs} GTest::gtest GTest::gmock)
endfunction()

function(lorvanta_test_executable target label main sources libs)
    lorvanta_test_program(${target} ${main} "${sources}" "${libs}")
    if(NOT label)
        set(label unit)
    endif()
    gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        PROPERTIES LABELS ${label})
endfunction()

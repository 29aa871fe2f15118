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

# Headers that nearly every translation unit includes: every source is
# compiled as if it began with them. (They are not precompiled: loading a
# precompiled header of 170 MB cost each compile more than reading them,
# and in a batch of sources they are read once.)
set(LORVANTA_COMMON_HEADER ${CMAKE_CURRENT_LIST_DIR}/CommonHeaders.h)

# Test code is compiled lighter than the product: its compile time is spent
# on the test framework's macros, and what the tests exercise (the product's
# libraries) keeps the product's flags.
set(LORVANTA_TEST_FLAGS $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-O1 -g1>)

# LLVM's linker, where present, links the test programs in a third of the
# time of the GNU linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld LORVANTA_HAVE_LLD)
if(LORVANTA_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
endif()

option(LORVANTA_UNITY "Compile the sources of each library and test program in batches" ON)
set(LORVANTA_UNITY_BATCH 8 CACHE STRING "Source files compiled together in one batch")
# GCC takes a source included into a batch for a header and warns of every
# class there that uses a file-local type, as a test fixture in an anonymous
# namespace does; in a batch that is what such a source means to do.
if(LORVANTA_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND LORVANTA_WARNINGS -Wno-subobject-linkage)
endif()

# lorvanta_batched(<out-var> <name> <sources...>)
# Sets <out-var> to the files to compile for <sources>: with LORVANTA_UNITY,
# generated batch files that each include up to LORVANTA_UNITY_BATCH of the
# sources in turn, so that the headers they share are read and their inline
# code is compiled once per batch instead of once per source. A batch names
# its sources by their paths relative to itself (CMake's own unity builds
# write absolute ones), so that it reads the same in every copy of the tree
# and the compile cache serves a build in another folder.
#
# Sources of one batch share their file-local names (anonymous namespaces).
# A source that repeats such a name of another source of the same target is
# listed, relative to the calling folder, in the variable LORVANTA_ALONE set
# there, and is compiled by itself. `-DLORVANTA_UNITY_BATCH=10000` puts each
# target's other sources into one batch, which shows every such repetition.
function(lorvanta_batched out name)
    if(NOT LORVANTA_UNITY)
        set(${out} ${ARGN} PARENT_SCOPE)
        return()
    endif()
    set(sources)
    foreach(source IN LISTS ARGN)
        get_filename_component(source ${source} ABSOLUTE)
        list(APPEND sources ${source})
    endforeach()
    set(alone)
    foreach(source IN LISTS LORVANTA_ALONE)
        get_filename_component(source ${source} ABSOLUTE)
        list(FIND sources ${source} found)
        if(found GREATER_EQUAL 0)
            list(REMOVE_AT sources ${found})
            list(APPEND alone ${source})
        endif()
    endforeach()
    list(SORT sources)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/batches)
    list(LENGTH sources count)
    set(batches)
    set(first 0)
    while(first LESS count)
        math(EXPR last "${first} + ${LORVANTA_UNITY_BATCH} - 1")
        if(last GREATER_EQUAL count)
            math(EXPR last "${count} - 1")
        endif()
        set(content "// Generated: one batch of ${name}'s sources.\n")
        foreach(index RANGE ${first} ${last})
            list(GET sources ${index} source)
            file(RELATIVE_PATH relative ${folder} ${source})
            string(APPEND content "#include \"${relative}\"\n")
        endforeach()
        math(EXPR number "${first} / ${LORVANTA_UNITY_BATCH}")
        set(batch ${folder}/${name}-${number}.cpp)
        # Written only when its text changes, so that a new configure
        # rebuilds nothing that did not change.
        file(CONFIGURE OUTPUT ${batch} CONTENT "${content}" @ONLY)
        list(APPEND batches ${batch})
        math(EXPR first "${last} + 1")
    endwhile()
    set(${out} ${batches} ${alone} PARENT_SCOPE)
endfunction()

function(lorvanta_common target)
    target_compile_options(${target} PRIVATE ${LORVANTA_WARNINGS})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(${target} PRIVATE -include ${LORVANTA_COMMON_HEADER})
endfunction()

# lorvanta_test_code(<target>): the target is test code (see LORVANTA_TEST_FLAGS).
function(lorvanta_test_code target)
    lorvanta_common(${target})
    target_compile_options(${target} PRIVATE ${LORVANTA_TEST_FLAGS})
endfunction()

# lorvanta_library(<folder> [DEPENDS <targets...>])
# Builds src/<folder>/*.cpp, its sub-folders included, into the static library
# lv_<folder>.
function(lorvanta_library folder)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    set(target lv_${folder})
    if(sources)
        lorvanta_batched(sources ${target} ${sources})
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
    lorvanta_batched(sources ${target} ${sources})
    add_executable(${target} ${sources})
    lorvanta_test_code(${target})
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

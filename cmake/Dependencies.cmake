# Third-party libraries, all from Debian packages, as imported interface targets.

find_package(wxWidgets 3.2 REQUIRED COMPONENTS richtext html xml net adv core base)
add_library(lorvanta_wx INTERFACE)
target_include_directories(lorvanta_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(lorvanta_wx INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(lorvanta_wx INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(lorvanta_wx INTERFACE ${wxWidgets_LIBRARIES})

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(EXPAT REQUIRED)
find_package(ZLIB REQUIRED)

# Optional at configure time so that each library can be brought in by the
# folder that needs it; a missing package fails the configure of that folder.
pkg_check_modules(AGG IMPORTED_TARGET libagg)
pkg_check_modules(CAIRO IMPORTED_TARGET cairo)
pkg_check_modules(FREETYPE IMPORTED_TARGET freetype2)
pkg_check_modules(FONTCONFIG IMPORTED_TARGET fontconfig)
pkg_check_modules(CURL IMPORTED_TARGET libcurl)
pkg_check_modules(LIBSSH2 IMPORTED_TARGET libssh2)
pkg_check_modules(OPENSSL IMPORTED_TARGET openssl)
pkg_check_modules(GIO IMPORTED_TARGET gio-2.0)
pkg_check_modules(HUNSPELL IMPORTED_TARGET hunspell)
pkg_check_modules(LIBBURN IMPORTED_TARGET libburn-1)
pkg_check_modules(LIBISOFS IMPORTED_TARGET libisofs-1)
pkg_check_modules(LIBJPEG IMPORTED_TARGET libjpeg)
pkg_check_modules(LIBPNG IMPORTED_TARGET libpng)
pkg_check_modules(LIBTIFF IMPORTED_TARGET libtiff-4)

find_package(GTest)

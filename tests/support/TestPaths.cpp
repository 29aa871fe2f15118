/*
 * Finds the build folder by walking up from the running executable to the first folder that holds
 * CMakeCache.txt. It then takes the source folder from that cache's CMAKE_HOME_DIRECTORY entry.
 * Each is computed once on first use, and a missing one aborts the process.
 */
#include "support/TestPaths.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "Cannot find %s: this program must run from its place in the build folder.\n", what);
    std::abort();
}

// The nearest folder above the running program that holds CMake's cache.
std::filesystem::path FindBuildFolder()
{
    std::error_code error;
    // /proc/self/exe names the running executable on Linux. If it cannot be read, error is set,
    // the loop never runs and Fail aborts.
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    // has_relative_path turns false at "/", so the walk stops below the root without checking it.
    for (; !error && folder.has_relative_path(); folder = folder.parent_path()) {
        std::error_code missing; // a folder without the cache is no failure
        if (std::filesystem::is_regular_file(folder / "CMakeCache.txt", missing))
            return folder;
    }
    Fail("the build folder");
}

// The source folder the build folder was configured from, as CMake's cache
// records it.
std::filesystem::path ReadSourceFolder(const std::filesystem::path& buildFolder)
{
    static const std::string kKey = "CMAKE_HOME_DIRECTORY:INTERNAL=";
    std::ifstream cache(buildFolder / "CMakeCache.txt");
    for (std::string line; std::getline(cache, line);) {
        // For example "CMAKE_HOME_DIRECTORY:INTERNAL=/src/app" yields "/src/app".
        if (line.compare(0, kKey.size(), kKey) == 0)
            return line.substr(kKey.size());
    }
    Fail("the source folder");
}

const std::filesystem::path& BuildFolder()
{
    // Function-local statics are initialised once, even with concurrent first calls.
    static const std::filesystem::path folder = FindBuildFolder();
    return folder;
}

const std::filesystem::path& SourceFolder()
{
    static const std::filesystem::path folder = ReadSourceFolder(BuildFolder());
    return folder;
}

wxString Under(const std::filesystem::path& folder, const wxString& relative)
{
    // Always joins with "/": for example folder "/b" and "program/update.xml" give
    // "/b/program/update.xml".
    return wxString::FromUTF8(folder.string()) + "/" + relative;
}

} // namespace

wxString SourcePath(const wxString& relative)
{
    return Under(SourceFolder(), relative);
}

wxString BinaryPath(const wxString& relative)
{
    return Under(BuildFolder(), relative);
}

/*
 * Builds one xorriso command line that loads the chosen tree of the image and then runs the given
 * commands. Its exit status is checked as a test expectation, and its text output is parsed for
 * root names and the volume id.
 */
#include "Xorriso.h"

#include "RunTool.h"

#include <gtest/gtest.h>

#include <sstream>

std::string RunXorriso(const std::string& image, const std::string& tree, const std::vector<std::string>& commands)
{
    std::vector<std::string> arguments{"xorriso", "-local_charset", "UTF-8", "-report_about", "SORRY",
                                       "-read_fs", tree, "-indev", image};
    arguments.insert(arguments.end(), commands.begin(), commands.end());
    std::string output;
    // A failure is recorded, but the caller still gets the output, which is printed with the
    // failure.
    EXPECT_EQ(RunTool(arguments, {}, &output), 0) << output;
    return output;
}

std::set<std::string> XorrisoRootNames(const std::string& image, const std::string& tree)
{
    // "-ls" lists each name in single quotes on a line of its own.
    std::set<std::string> names;
    std::istringstream lines(RunXorriso(image, tree, {"-ls", "/"}));
    for (std::string line; std::getline(lines, line);) {
        // A lone quote is both the first and the last character; the size check keeps it out.
        if (line.size() >= 2 && line.front() == '\'' && line.back() == '\'')
            names.insert(line.substr(1, line.size() - 2));
    }
    return names;
}

std::string XorrisoVolumeId(const std::string& image)
{
    const std::string kLabel = "Volume Id    : ";
    // Empty when no line carries the label.
    std::istringstream lines(RunXorriso(image, "norock", {"-pvd_info"}));
    for (std::string line; std::getline(lines, line);) {
        if (line.compare(0, kLabel.size(), kLabel) == 0)
            return line.substr(kLabel.size());
    }
    return std::string();
}

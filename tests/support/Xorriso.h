// xorriso reading an ISO image, to check what a burn wrote: through the
// Joliet tree ("norock": the image has no Rock Ridge) or the plain ISO 9660
// tree ("ecma119"). It shows and writes names in UTF-8 whatever locale the
// test runs in.
#pragma once

#include <set>
#include <string>
#include <vector>

// xorriso's output for the commands on the image; a non-zero exit fails the
// running test.
std::string RunXorriso(const std::string& image, const std::string& tree, const std::vector<std::string>& commands);
// The names in the image's root folder.
std::set<std::string> XorrisoRootNames(const std::string& image, const std::string& tree);
// The image's volume id, as "-pvd_info" shows it.
std::string XorrisoVolumeId(const std::string& image);

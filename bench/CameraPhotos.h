// Camera-size photos for the benchmarks: a few distinct test-pattern JPEGs
// under many file names (hard links), so that every picture box has its own
// file and proxy without writing hundreds of large files.
#pragma once

#include "support/PictureFixtures.h"
#include "support/TempDir.h"

#include <wx/string.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace bench {

// count names "IMG_0000.jpg", ... in the folder over `distinct` photos of the
// size; empty when one could not be made.
inline std::vector<wxString> MakeCameraPhotos(const TempDir& dir, int count, const wxSize& size, int distinct = 4)
{
    std::vector<wxString> originals;
    for (int i = 0; i < distinct; ++i) {
        const wxString path = dir.Path(wxString::Format("camera%d.jpg", i));
        if (!PictureFixtures::SavePatternJpeg(path, size, unsigned(i + 1), 90))
            return {};
        originals.push_back(path);
    }
    std::vector<wxString> photos;
    for (int i = 0; i < count; ++i) {
        const wxString path = dir.Path(wxString::Format("IMG_%04d.jpg", i));
        std::error_code error;
        std::filesystem::create_hard_link(originals[i % distinct].utf8_string(), path.utf8_string(), error);
        if (error)
            return {};
        photos.push_back(path);
    }
    return photos;
}

}

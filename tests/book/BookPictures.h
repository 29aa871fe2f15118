// Real JPEG files for the book file tests; PlacePicture (DemoProducts.h)
// puts them on a page.
#pragma once

#include "DemoProducts.h"
#include "support/PictureFixtures.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

// Writes a test-pattern JPEG into the folder (made when missing); answers its path.
inline wxString MakePicture(const wxString& folder, const wxString& name, const wxSize& size = wxSize(64, 48))
{
    wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL);
    const wxString path = wxFileName(folder, name).GetFullPath();
    EXPECT_TRUE(PictureFixtures::SavePatternJpeg(path, size));
    return path;
}

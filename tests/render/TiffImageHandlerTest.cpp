/*
 * Checks that TIFF files load with their pixels exactly as stored and their Orientation tag
 * reported as an image option, never applied. Single files tagged with each of the eight
 * orientations and a two-page file whose pages carry different tags are made with the external
 * convert and exiftool programs in the fixture's fresh folder. The coordinate picture lets every
 * pixel name its own column and row.
 */
#include "TestImageProxy.h"

#include <gtest/gtest.h>

class TiffImageHandlerTest : public PictureFileFixture
{
};

TEST_F(TiffImageHandlerTest, PixelsStayAsStoredAndTheOrientationIsReported)
{
    // ImageMagick's -orient only sets the tag: the stored pixels are those
    // of the source. A picture 5 × 3 tells every mirror and turn apart.
    const wxImage stored = CoordinatePicture(wxSize(5, 3));
    const wxString source = m_dir.Path("source.png");
    ASSERT_TRUE(PictureFixtures::SavePng(stored, source));
    // The names are in tag order, so names[orientation - 1] is the name for tag value orientation.
    const char* const names[] = {"TopLeft", "TopRight", "BottomRight", "BottomLeft", "LeftTop", "RightTop", "RightBottom", "LeftBottom"};
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const wxString path = m_dir.Path(wxString::Format("o%d.tif", orientation));
        ASSERT_EQ(PictureFixtures::Run({"convert", source, "-compress", "none", "-orient", names[orientation - 1], path}), 0);
        wxImage picture;
        ASSERT_TRUE(picture.LoadFile(path, wxBITMAP_TYPE_ANY));
        ASSERT_EQ(picture.GetSize(), stored.GetSize()) << orientation;
        EXPECT_EQ(picture.GetOptionInt("Orientation"), orientation);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                // No mirror or turn was applied, so pixel (x, y) still encodes column x and row y
                // for every tag.
                EXPECT_EQ(ColumnOf(picture, x, y), x) << orientation << " at " << x << "," << y;
                EXPECT_EQ(picture.GetBlue(x, y), y) << orientation << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(TiffImageHandlerTest, EachPageOfAMultiPageFileHasItsOwnOrientation)
{
    const wxString first = m_dir.Path("first.png");
    const wxString second = m_dir.Path("second.png");
    ASSERT_TRUE(PictureFixtures::SavePng(CoordinatePicture(wxSize(6, 4)), first));
    ASSERT_TRUE(PictureFixtures::SavePng(CoordinatePicture(wxSize(3, 2)), second));
    const wxString pages = m_dir.Path("pages.tif");
    ASSERT_EQ(PictureFixtures::Run({"convert", first, second, pages}), 0);
    // ImageMagick would tag every page alike; exiftool tags each.
    ASSERT_EQ(PictureFixtures::Run({"exiftool", "-q", "-n", "-overwrite_original", "-IFD0:Orientation=1", "-IFD1:Orientation=6", pages}), 0);

    wxImage page;
    // Index 1 is the second page, 3 × 2 and tagged 6; the column read at (2, 0) shows it was not
    // turned.
    ASSERT_TRUE(page.LoadFile(pages, wxBITMAP_TYPE_TIFF, 1));
    EXPECT_EQ(page.GetSize(), wxSize(3, 2));
    EXPECT_EQ(page.GetOptionInt("Orientation"), 6);
    EXPECT_EQ(ColumnOf(page, 2, 0), 2);
    // Without an index the first page, 6 × 4, comes back with its own tag 1.
    ASSERT_TRUE(page.LoadFile(pages, wxBITMAP_TYPE_ANY));
    EXPECT_EQ(page.GetSize(), wxSize(6, 4));
    EXPECT_EQ(page.GetOptionInt("Orientation"), 1);
}

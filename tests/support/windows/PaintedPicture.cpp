/*
 * Paints a control into a cleared 24-bit bitmap, keeps the result as a wxImage and probes its
 * pixels. A failing probe builds its message through Failed, which saves the image under a
 * per-test name and adds its path.
 */
#include "PaintedPicture.h"

#include <wx/bitmap.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>

#include <cstdlib>

namespace {
wxString Describe(const wxColour& colour)
{
    return colour.IsOk() ? colour.GetAsString(wxC2S_HTML_SYNTAX) : wxString("(invalid)");
}
}

bool ColoursMatch(const wxColour& a, const wxColour& b, int tolerance)
{
    // Two invalid colours match each other, and an invalid one matches nothing valid.
    if (!a.IsOk() || !b.IsOk())
        return a.IsOk() == b.IsOk();
    // With tolerance 6, (100, 100, 100) matches (106, 94, 100) but not (107, 100, 100).
    return std::abs(a.Red() - b.Red()) <= tolerance && std::abs(a.Green() - b.Green()) <= tolerance &&
           std::abs(a.Blue() - b.Blue()) <= tolerance;
}

PaintedPicture::PaintedPicture(const wxSize& size, const Painter& paint, bool graphicsContext,
                               const wxColour& background)
{
    wxBitmap bitmap(size, 24);
    {
        wxMemoryDC memory(bitmap);
        memory.SetBackground(wxBrush(background));
        memory.Clear();
        const wxRect rect(wxPoint(0, 0), size);
        if (graphicsContext) {
            wxGCDC gc(memory);
            paint(gc, rect);
        } else {
            paint(memory, rect);
        }
    }
    m_image = bitmap.ConvertToImage();
}

wxColour PaintedPicture::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_image.GetWidth() || y >= m_image.GetHeight())
        return wxColour();
    return wxColour(m_image.GetRed(x, y), m_image.GetGreen(x, y), m_image.GetBlue(x, y));
}

testing::AssertionResult PaintedPicture::HasColourAt(int x, int y, const wxColour& colour, int tolerance) const
{
    const wxColour found = At(x, y);
    // A pixel outside the picture reads as invalid and so always fails, whatever colour is
    // expected.
    if (found.IsOk() && ColoursMatch(found, colour, tolerance))
        return testing::AssertionSuccess();
    return Failed(wxString::Format("pixel (%d, %d) is %s, expected %s", x, y, Describe(found), Describe(colour)));
}

testing::AssertionResult PaintedPicture::IsFilled(const wxRect& rect, const wxColour& colour, int tolerance) const
{
    // Parts of rect outside the picture are dropped, and a rect wholly outside checks no pixel and
    // succeeds. GetRight and GetBottom are inclusive, so (2, 3, 4, 5) checks x 2 to 5 and y 3 to
    // 7.
    const wxRect inside = rect.Intersect(wxRect(m_image.GetSize()));
    for (int y = inside.y; y < inside.GetBottom() + 1; ++y) {
        for (int x = inside.x; x < inside.GetRight() + 1; ++x) {
            if (!ColoursMatch(At(x, y), colour, tolerance))
                return Failed(wxString::Format("pixel (%d, %d) of (%d, %d, %d, %d) is %s, expected %s", x, y,
                                               rect.x, rect.y, rect.width, rect.height, Describe(At(x, y)),
                                               Describe(colour)));
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult PaintedPicture::Failed(const wxString& what) const
{
    return testing::AssertionFailure() << what << "; picture saved as " << SaveForInspection();
}

wxString PaintedPicture::SaveForInspection() const
{
    // Counts every saved picture in the process, so several failures in one test get distinct
    // files.
    static int counter = 0;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    wxString name = test ? wxString::Format("%s.%s", test->test_suite_name(), test->name()) : wxString("picture");
    // Parameterised test names hold "/", which would otherwise make subfolders.
    name.Replace("/", "-");
    const wxString path = wxString::Format("failed-pictures/%s-%d.png", name, ++counter);
    wxFileName::Mkdir("failed-pictures", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    m_image.SaveFile(path, wxBITMAP_TYPE_PNG);
    return wxFileName(path).GetAbsolutePath();
}

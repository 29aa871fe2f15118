#include "PickerTestShell.h"

#include "book/document/BookDataObject.h"
#include "render/ImageProxy.h"
#include "support/JpegDecodeCounter.h"
#include "support/windows/FixtureResources.h"
#include "support/windows/PaintedPicture.h"
#include "support/windows/WindowEvents.h"

#include <wx/dnd.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <utime.h>
#include <vector>

namespace {
// Hands what the list drags straight to a drop target, as the toolkit's drag
// would, through the data object's bytes.
class RecordingList : public ImageListBox
{
public:
    using ImageListBox::ImageListBox;
    wxDropTarget* target = nullptr;
    int drags = 0;

protected:
    void StartDrag(wxDataObject& data) override
    {
        ++drags;
        const wxDataFormat format = BookDataObject::GetFormat();
        std::vector<char> bytes(data.GetDataSize(format));
        data.GetDataHere(format, bytes.data());
        target->GetDataObject()->SetData(format, bytes.size(), bytes.data());
        target->OnData(0, 0, wxDragCopy);
    }
};

class RecordingDropTarget : public wxDropTarget
{
public:
    RecordingDropTarget() : wxDropTarget(new BookDataObject) {}
    wxDragResult OnData(wxCoord, wxCoord, wxDragResult result) override
    {
        auto* data = static_cast<BookDataObject*>(GetDataObject());
        kind = data->GetKind();
        text = data->GetText();
        return result;
    }
    int kind = 0;
    wxString text;
};

// Sets the file's modification time to seconds since 1970.
void SetFileTime(const wxString& path, time_t seconds)
{
    const utimbuf times{seconds, seconds};
    ASSERT_EQ(utime(path.fn_str(), &times), 0) << path;
}

// Runs with TZ set to a fixed rule and puts the old zone back.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char* rule)
    {
        if (const char* old = getenv("TZ"))
            m_old = old, m_had = true;
        setenv("TZ", rule, 1);
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_had)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string m_old;
    bool m_had = false;
};

std::vector<wxString> ItemNames(const ImageListBox& list)
{
    std::vector<wxString> names;
    for (size_t i = 0; i < list.GetItemCount(); ++i)
        names.push_back(wxFileName(list.GetItemName(static_cast<int>(i))).GetFullName());
    return names;
}
} // namespace

class ImageListBoxGuiTest : public PickerTestOn<>
{
protected:
    ImageListBox* List(int dragKind = 2)
    {
        auto* list = new RecordingList(dragKind, m_style.get(), m_frame, wxID_ANY, wxPoint(0, 0), wxSize(320, 600));
        list->target = &m_target;
        return list;
    }

    // The row as the list draws it into a 320 × height picture.
    PaintedPicture Paint(ImageListBox& list, size_t row)
    {
        const wxSize size(320, list.OnMeasureItem(row));
        return PaintedPicture(size, [&](wxDC& dc, const wxRect& rect) {
            list.OnDrawBackground(dc, rect, row);
            list.OnDrawItem(dc, rect, row);
        });
    }

    // Until the row draws its thumbnail: the proxy holds the decoded picture
    // a moment before the worker lets go of the row, so the drawn row is
    // what tells.
    bool ThumbnailIn(ImageListBox& list, int row)
    {
        return WaitFor([&] { return !Paint(list, row).HasColourAt(4, 4, FixtureColour("fm-wait")); });
    }

    RecordingDropTarget m_target;
};

TEST_F(ImageListBoxGuiTest, FolderRowsComeBeforeImageRows)
{
    ImageListBox* list = List();
    const wxString photo = Photo("bild.jpg");
    EXPECT_EQ(list->AddImageFile(photo, 0), 0);
    for (const char* folder : {"/daten/urlaub", "/daten/feier", "/daten/winter"})
        list->AddFolder(folder, 0);
    EXPECT_EQ(list->AddEntry("/daten/notiz.txt", "Notiz", 0), 3);
    for (int i = 0; i < 4; ++i)
        list->AddImageFile(photo, 0);

    EXPECT_EQ(list->GetItemCount(), 9u);
    const struct {
        int row;
        bool file;
        bool image;
        const char* path;
    } rows[] = {
        {0, true, false, "/daten/urlaub"}, {2, true, false, "/daten/winter"}, {3, true, false, "/daten/notiz.txt"},
        {4, false, true, ""},              {8, false, true, ""},              {9, false, false, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(list->IsFileItem(r.row), r.file);
        EXPECT_EQ(list->IsImageItem(r.row), r.image);
        EXPECT_EQ(list->GetImage(r.row) != nullptr, r.image);
        if (r.path) {
            EXPECT_EQ(list->GetItemName(r.row), r.image ? photo : wxString(r.path));
        }
    }
    EXPECT_EQ(list->FindItem("/daten/winter"), 2);
    EXPECT_EQ(list->FindItem(photo), 4);
    EXPECT_EQ(list->FindItem("/daten"), -1);
    EXPECT_EQ(list->GetTooltipText(0), "");
    EXPECT_EQ(list->GetTooltipText(4), "bild.jpg");

    EXPECT_EQ(list->RemoveItem(1), 8);
    EXPECT_EQ(list->RemoveItem(40), 8);
    EXPECT_EQ(list->FindItem("/daten/winter"), 1);
    list->Clear();
    EXPECT_EQ(list->GetItemCount(), 0u);
}

TEST_F(ImageListBoxGuiTest, SortsImagesByNameTimeOrKeyAndFoldersByKey)
{
    ImageListBox* list = List();
    const wxString img10 = Photo("img10.jpg"), img2 = Photo("img2.jpg"), frueh = Photo("b-frueh.jpg");
    SetFileTime(img10, 1600000000);
    SetFileTime(img2, 1500000000);
    SetFileTime(frueh, 1400000000);
    list->AddFolder("/f/eins", 1);
    list->AddFolder("/f/drei", 3);
    list->AddFolder("/f/zwei", 2);
    list->AddImageFile(img10, 5);
    list->AddImageFile(m_folder.Path("fehlt.jpg"), 9);
    list->AddImageFile(img2, 5);
    list->AddImageFile(frueh, 1);

    const struct {
        int kind;
        std::vector<wxString> images;
    } cases[] = {
        {1, {"b-frueh.jpg", "fehlt.jpg", "img2.jpg", "img10.jpg"}},
        {2, {"b-frueh.jpg", "img2.jpg", "img10.jpg", "fehlt.jpg"}},
        {0, {"fehlt.jpg", "img2.jpg", "img10.jpg", "b-frueh.jpg"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        list->Sort(c.kind);
        std::vector<wxString> expected = {"drei", "zwei", "eins"};
        expected.insert(expected.end(), c.images.begin(), c.images.end());
        EXPECT_EQ(ItemNames(*list), expected);
    }
}

TEST_F(ImageListBoxGuiTest, DetailLinesShowNameSizeAndLocalDate)
{
    ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    ImageListBox* list = List();
    list->SetDisplayFlags(ImageListBox::kDetailLines | ImageListBox::kTooltipPixelSize);
    const wxString photo = Photo("Hütte.jpg", wxSize(640, 480));
    // 5 January 2020, 13:03:09 UTC, which is 14:03:09 in Germany's winter time.
    SetFileTime(photo, 1578229389);
    const int row = list->AddImageFile(photo, 0);
    Paint(*list, row);
    ASSERT_TRUE(ThumbnailIn(*list, row));

    const wxArrayString lines = list->GetDetailLines(row);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], wxString::FromUTF8("Hütte.jpg"));
    EXPECT_EQ(lines[1], wxString::FromUTF8("Größe: 640 x 480"));
    EXPECT_EQ(lines[2], "Datum: 05.01.2020 14:03:09");
    EXPECT_EQ(list->GetTooltipText(row), wxString::FromUTF8("Hütte.jpg\n640 x 480 Pixel"));
}

TEST_F(ImageListBoxGuiTest, TicksExactlyTheUsedFiles)
{
    ImageListBox* list = List();
    const wxString a = Photo("a.jpg"), b = Photo("b.jpg");
    list->AddImageFile(a, 0);
    list->AddImageFile(b, 0);
    wxArrayString used;
    used.Add(a);
    used.Add(b.Upper());
    list->SetUsedFiles(&used);
    EXPECT_TRUE(list->IsUsedItem(0));
    EXPECT_FALSE(list->IsUsedItem(1)) << "the comparison keeps the letter case";

    // A row added later is ticked from the list; a null list keeps the ticks.
    EXPECT_TRUE(list->IsUsedItem(list->AddImageFile(a, 0)));
    list->SetUsedFiles(nullptr);
    EXPECT_TRUE(list->IsUsedItem(0));
    EXPECT_FALSE(list->IsUsedItem(list->AddImageFile(a, 0)));

    // The tick is drawn beside the thumbnail.
    Paint(*list, 0);
    Paint(*list, 1);
    ASSERT_TRUE(ThumbnailIn(*list, 0) && ThumbnailIn(*list, 1));
    const PaintedPicture picture = Paint(*list, 0);
    EXPECT_TRUE(picture.HasColourAt(158 + 4, 2 + 75, FixtureColour("fm-check")));
    EXPECT_FALSE(Paint(*list, 1).HasColourAt(158 + 4, 2 + 75, FixtureColour("fm-check")));
}

TEST_F(ImageListBoxGuiTest, DragsImageRowsOnlyWithTheListsKind)
{
    const struct {
        int kind;
        bool onImage;
        int drags;
    } cases[] = {{2, true, 1}, {6, true, 1}, {4, false, 0}};
    const wxString photo = Photo("strand.jpg");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        m_target.kind = 0;
        auto* list = static_cast<RecordingList*>(List(c.kind));
        list->AddFolder("/daten/urlaub", 0);
        list->AddImageFile(photo, 0);
        const wxPoint point(20, c.onImage ? 24 + 20 : 10);
        SendMouseEvent(list, wxEVT_LEFT_DOWN, point);
        SendMouseEvent(list, wxEVT_MOTION, point + wxPoint(5, 5));
        EXPECT_EQ(list->drags, c.drags);
        EXPECT_EQ(m_target.kind, c.drags ? c.kind : 0);
        if (c.drags) {
            EXPECT_EQ(m_target.text, photo);
        }
        // The drag is disarmed after the first motion: the next one only
        // sets the tooltip of the row under the pointer.
        SendMouseEvent(list, wxEVT_LEFT_UP, point);
        SendMouseEvent(list, wxEVT_MOTION, wxPoint(20, 10));
        EXPECT_EQ(list->drags, c.drags);
        EXPECT_EQ(list->GetToolTipText(), "");
        list->Destroy();
    }
}

TEST_F(ImageListBoxGuiTest, PlaceholderGivesWayToTheDecodedThumbnail)
{
    ImageListBox* list = List();
    const wxString photo = Photo("gross.jpg", wxSize(1600, 1200));
    const int row = list->AddImageFile(photo, 0);
    EXPECT_TRUE(Paint(*list, row).HasColourAt(4, 4, FixtureColour("fm-wait")));
    ASSERT_TRUE(ThumbnailIn(*list, row));
    // Fitted into 150 × 150 and centred: 150 × 113 from y = 2 + 19.
    EXPECT_EQ(list->GetImage(row)->GetCachedImageSize(), wxSize(150, 113));
    const PaintedPicture picture = Paint(*list, row);
    EXPECT_FALSE(picture.HasColourAt(4, 4 + 19, FixtureColour("fm-wait")));
    EXPECT_TRUE(picture.HasColourAt(4, 4, list->GetBackgroundColour())) << "above the fitted picture";
}

// A file with a picture's name that cannot be decoded keeps its placeholder
// and is decoded again only once the file changed.
TEST_F(ImageListBoxGuiTest, BrokenPictureIsNotDecodedAgainUntilItChanges)
{
    JpegDecodeCounter decodes;
    ImageListBox* list = List();
    const wxString path = m_folder.Path("kaputt.jpg");
    ASSERT_TRUE(PictureFixtures::WriteBytes(path, std::string("\xff\xd8\xff\xe0 kein Bild", 14)));
    SetFileTime(path, 1500000000);
    const int row = list->AddImageFile(path, 0);
    Paint(*list, row);
    ASSERT_TRUE(WaitFor([&] { return decodes.GetCount() > 0; }));
    HandlePendingEvents();
    const int afterFirst = decodes.GetCount();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Paint(*list, row).HasColourAt(4, 4, FixtureColour("fm-wait")));
        HandlePendingEvents();
    }
    EXPECT_EQ(decodes.GetCount(), afterFirst);

    // The first decode may still be running when the file is rewritten: the
    // file's time from before it was read marks the failure, so the rewrite
    // counts as a change either way.
    Photo("kaputt.jpg", wxSize(300, 300));
    SetFileTime(path, 1600000000);
    Paint(*list, row);
    ASSERT_TRUE(ThumbnailIn(*list, row));
    EXPECT_FALSE(Paint(*list, row).HasColourAt(4 + 75, 4 + 75, FixtureColour("fm-wait")));
}

// Rows are removed, sorted and redrawn while the worker decodes; every job
// holds its own proxy, removing a row drops its queued jobs, and the end of
// the list waits for the running one. Run under ThreadSanitizer to prove it.
TEST_F(ImageListBoxGuiTest, RowsChangeWhileTheWorkerDecodes)
{
    ImageListBox* list = List();
    std::vector<wxString> photos;
    for (unsigned i = 0; i < 6; ++i)
        photos.push_back(Photo(wxString::Format("foto%u.jpg", i), wxSize(1200, 900), i + 1));
    for (int round = 0; round < 4; ++round) {
        for (const wxString& photo : photos)
            list->AddImageFile(photo, round);
        for (size_t row = 0; row < list->GetItemCount(); ++row)
            Paint(*list, row);
        list->RemoveItem(0);
        list->RemoveItem(static_cast<int>(list->GetItemCount()) - 1);
        list->Sort(round % 3);
        for (size_t row = 0; row < list->GetItemCount(); row += 2)
            Paint(*list, row);
        wxTheApp->ProcessPendingEvents();
        m_listPictures.Purge();
    }
    while (list->GetItemCount() > 3)
        list->RemoveItem(1);
    for (size_t row = 0; row < list->GetItemCount(); ++row)
        Paint(*list, row);
    EXPECT_TRUE(WaitFor([&] {
        for (size_t row = 0; row < list->GetItemCount(); ++row)
            Paint(*list, row);
        return list->GetImage(0)->GetCachedImageSize() != wxSize(0, 0) &&
               list->GetImage(2)->GetCachedImageSize() != wxSize(0, 0);
    }));
    list->Clear();
    EXPECT_EQ(list->GetItemCount(), 0u);
}

// What the pickers drop onto the editing view, by kind: pictures onto
// boxes and pages, content layouts, the layout's backgrounds and design-
// template backgrounds; the warnings answered as a user would; payloads
// another program could offer refused without a change; and one real drag
// of a picture from a picture list onto a box. The saved book tells what
// changed.
#include "EditorViewShellFixture.h"

#include "book/document/BookDataObject.h"
#include "book/elements/TextElement.h"
#include "catalogue/Background.h"
#include "catalogue/ContentLayout.h"
#include "catalogue/Frame.h"
#include "catalogue/FrameSet.h"
#include "controls/pickers/ImageListBox.h"
#include "render/ImageHandlers.h"

#include "support/PictureFixtures.h"
#include "support/TempDir.h"
#include "support/WaitForEvents.h"
#include "support/windows/BoxAnswers.h"
#include "support/windows/PointerLock.h"

#include <wx/timer.h>
#include <wx/uiaction.h>

namespace {

constexpr int kAllPositions = 0x7fffffff;

class EditorViewDropsGuiTest : public EditorViewShellFixture
{
protected:
    void SetUp() override
    {
        RegisterDejaVuFonts();
        InstallImageHandlers();
        EditorViewShellFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_text = AddText(*m_spread->GetLeftPage(), wxRect(1200, 900, 500, 300), "Sommer");
        Drawn();
        PageLayout& layout = m_fixture.product.layout;
        layout.AddContentLayout(Layout("drei", 3, 0));
        layout.AddContentLayout(Layout("eins", 1, 0));
        layout.AddContentLayout(Layout("voll", 2, 1));
        layout.AddBackground(new Background("blau", BackgroundType::Colour, kAllPositions, "1020f0"));
        const wxString picture = Photo("hg.jpg", wxSize(1100, 800));
        layout.AddBackground(new Background("foto", BackgroundType::Image, kAllPositions, picture));
    }

    // A content layout for every page: picture frames in a row, then text
    // frames.
    static ContentLayout* Layout(const wxString& name, int pictures, int texts)
    {
        auto* frames = new FrameSet(kAllPositions);
        for (int i = 0; i < pictures + texts; ++i) {
            const FrameType type = i < pictures ? FrameType::Image : FrameType::Text;
            frames->AddFrame(new Frame(type, wxPoint(100 + 600 * i, 300), wxSize(500, 400), 0));
        }
        auto* layout = new ContentLayout(name);
        layout->AddFrameSet(frames);
        return layout;
    }

    wxString Photo(const wxString& name, const wxSize& size)
    {
        const wxString path = m_folder.Path(name);
        EXPECT_TRUE(PictureFixtures::SavePatternJpeg(path, size));
        return path;
    }

    wxDragResult Drop(int kind, const wxString& text, const wxPoint& point)
    {
        BookDataObject data;
        data.SetData(kind, text);
        EXPECT_EQ(m_view->OnDragOver(&data, point, wxDragCopy), wxDragCopy) << "over a node of the unit";
        return m_view->OnDropData(&data, point, wxDragCopy);
    }

    TempDir m_folder;
    TextElement* m_text = nullptr;
};

} // namespace

// Pictures: onto a picture box in one step "Eigenschaften ändern" with the
// crop as wide as the picture; onto the page as its background when it is
// large enough, else a warning naming the smallest size; anything else
// warns; an unreadable file is refused quietly.
TEST_F(EditorViewDropsGuiTest, PicturesGoOntoBoxesAndPages)
{
    const wxString photo = Photo("strand.jpg", wxSize(640, 480));
    ASSERT_EQ(Drop(BookDataObject::kPictureFile, photo, Centre(*m_left)), wxDragCopy);
    EXPECT_EQ(LastStep(), wxString::FromUTF8("Eigenschaften ändern"));
    EXPECT_EQ(m_left->GetImageHolder().GetCropSize().x, 640);
    EXPECT_EQ(m_left->GetImageHolder().GetProxy()->GetSize(), wxSize(640, 480));
    EXPECT_NE(m_fixture.Bytes().find("strand.jpg"), std::string::npos) << "the saved book holds the picture";
    EXPECT_EQ(m_fixture.UndoAll(), 1);

    // The page's outer size 2060 × 1560 must stay strictly below the
    // picture's size times maxScaling 2.
    const wxString big = Photo("weit.jpg", wxSize(1031, 781));
    ASSERT_EQ(Drop(BookDataObject::kPictureFile, big, FreeSpotOfLeftPage()), wxDragCopy);
    EXPECT_FALSE(m_spread->GetLeftPage()->GetBackgroundElement().IsEmpty());
    EXPECT_NE(m_fixture.Bytes().find("weit.jpg"), std::string::npos);
    EXPECT_EQ(m_fixture.UndoAll(), 1);

    const std::string before = m_fixture.Bytes();
    struct Refusal {
        const char* name;
        wxString path;
        wxPoint point;
        const char* warning; // null: refused without a word
    };
    const Refusal refusals[] = {
        {"too narrow for the page", Photo("schmal.jpg", wxSize(1030, 900)), FreeSpotOfLeftPage(),
         "Das gewählte Bild hat nicht die erforderliche Auflösung.\nBitte wählen Sie ein Bild, das mindestens 1031 "
         "Pixel breit und 781 Pixel hoch ist."},
        {"too low for the page", Photo("flach.jpg", wxSize(1100, 780)), FreeSpotOfLeftPage(),
         "Das gewählte Bild hat nicht die erforderliche Auflösung.\nBitte wählen Sie ein Bild, das mindestens 1031 "
         "Pixel breit und 781 Pixel hoch ist."},
        {"onto a text box", photo, Centre(*m_text), "Sie können Bilder nicht auf Textboxen ziehen."},
        {"a missing file", m_folder.Path("fehlt.jpg"), Centre(*m_left), nullptr},
        {"no picture", m_folder.Path("kein-bild.jpg"), Centre(*m_left), nullptr},
        {"an empty path", "", Centre(*m_left), nullptr},
    };
    PictureFixtures::WriteBytes(m_folder.Path("kein-bild.jpg"), "Kein Bild, nur Text.");
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        BoxAnswers boxes;
        if (r.warning)
            boxes.Answer(wxID_OK);
        EXPECT_EQ(Drop(BookDataObject::kPictureFile, r.path, r.point), wxDragNone);
        if (r.warning) {
            ASSERT_EQ(boxes.boxes.size(), 1u);
            EXPECT_EQ(boxes.boxes[0].message, wxString::FromUTF8(r.warning));
            EXPECT_EQ(boxes.boxes[0].caption, "Lorvanta-Designer");
            EXPECT_EQ(boxes.boxes[0].style & (wxOK | wxICON_EXCLAMATION), wxOK | wxICON_EXCLAMATION);
        }
        EXPECT_EQ(m_fixture.Bytes(), before);
        EXPECT_FALSE(m_fixture.History().CanUndo());
    }
}

// A content layout replaces the page's boxes in one step; one that would
// lose boxes asks first, and No leaves the page as it was. A name the
// product layout does not hold gets the layout's message.
TEST_F(EditorViewDropsGuiTest, LayoutsReplaceThePageLayout)
{
    const std::string before = m_fixture.Bytes();
    {
        BoxAnswers boxes;
        boxes.Answer(wxID_NO);
        EXPECT_EQ(Drop(BookDataObject::kContentLayout, "eins", FreeSpotOfLeftPage()), wxDragNone);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].message,
                  wxString::FromUTF8("Das neue Layout enthält nicht genug Boxen, um alle Ihre Eingaben aus dem "
                                     "aktuellen Layout zu übernehmen. Möchten Sie das neue Layout trotzdem "
                                     "anwenden?"));
        EXPECT_EQ(boxes.boxes[0].style & wxYES_NO, wxYES_NO);
    }
    EXPECT_EQ(m_fixture.Bytes(), before);

    for (const char* name : {"unbekannt", "../drei", ""}) {
        SCOPED_TRACE(name);
        BoxAnswers boxes;
        boxes.Answer(wxID_OK);
        EXPECT_EQ(Drop(BookDataObject::kContentLayout, name, Centre(*m_left)), wxDragNone);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].message, "Das Layout kann auf diese Seite nicht angewendet werden.");
    }
    EXPECT_EQ(m_fixture.Bytes(), before);

    // Dropped onto a box, the layout goes to the box's page; one that keeps
    // every box asks nothing.
    Selection() = {m_left};
    ASSERT_EQ(Drop(BookDataObject::kContentLayout, "voll", Centre(*m_left)), wxDragCopy);
    EXPECT_TRUE(Selection().empty());
    ElementContainer& page = *m_spread->GetLeftPage();
    ASSERT_EQ(BoxCount(page), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(page.GetElement(i)->GetRect().GetTopLeft(), wxPoint(100 + 600 * int(i), 300));
    EXPECT_EQ(m_fixture.UndoAll(), 1);
    EXPECT_EQ(m_fixture.Bytes(), before);

    BoxAnswers boxes;
    boxes.Answer(wxID_YES);
    ASSERT_EQ(Drop(BookDataObject::kContentLayout, "drei", FreeSpotOfLeftPage()), wxDragCopy);
    EXPECT_EQ(BoxCount(page), 3u) << "the text box gave way to a third picture frame";
    EXPECT_FALSE(dynamic_cast<TextElement*>(page.GetElement(2)));
}

// The layout's backgrounds: a colour, or a picture; onto a box a warning;
// a name the layout does not hold is refused quietly.
TEST_F(EditorViewDropsGuiTest, BackgroundsOfTheLayoutGoOntoPages)
{
    ElementContainer& page = *m_spread->GetLeftPage();
    ASSERT_EQ(Drop(BookDataObject::kLayoutBackground, "blau", FreeSpotOfLeftPage()), wxDragCopy);
    EXPECT_EQ(page.GetBackgroundColour(), wxColour(0x10, 0x20, 0xf0));
    EXPECT_EQ(LastStep(), wxString::FromUTF8("Hintergrund ändern"));
    ASSERT_EQ(Drop(BookDataObject::kLayoutBackground, "foto", FreeSpotOfLeftPage()), wxDragCopy);
    EXPECT_NE(m_fixture.Bytes().find("hg.jpg"), std::string::npos);
    EXPECT_EQ(m_fixture.UndoAll(), 2);

    const std::string before = m_fixture.Bytes();
    EXPECT_EQ(Drop(BookDataObject::kLayoutBackground, "grau", FreeSpotOfLeftPage()), wxDragNone);
    {
        BoxAnswers boxes;
        boxes.Answer(wxID_OK);
        EXPECT_EQ(Drop(BookDataObject::kLayoutBackground, "blau", Centre(*m_text)), wxDragNone);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].message, "Sie können Hintergründe nicht auf Bild- oder Textboxen ziehen.");
    }
    EXPECT_EQ(m_fixture.Bytes(), before);
}

// A design-template background needs its package: the shell is asked with
// the phrase, and only a package on disk lets the picture onto the page.
TEST_F(EditorViewDropsGuiTest, TemplateBackgroundsNeedTheirPackage)
{
    const wxString picture = Photo("vorlage.jpg", wxSize(1100, 800));
    const std::string before = m_fixture.Bytes();
    EXPECT_EQ(Drop(BookDataObject::kTemplateBackground, picture, FreeSpotOfLeftPage()), wxDragNone);
    ASSERT_EQ(m_shell.templateRequests.size(), 1u);
    EXPECT_EQ(m_shell.templateRequests[0].path, picture);
    EXPECT_EQ(m_shell.templateRequests[0].phrase, "diesen Hintergrund");
    EXPECT_EQ(m_shell.templateRequests[0].parent, m_main);
    EXPECT_EQ(m_fixture.Bytes(), before);

    m_shell.templatePackageAvailable = true;
    ASSERT_EQ(Drop(BookDataObject::kTemplateBackground, picture, FreeSpotOfLeftPage()), wxDragCopy);
    EXPECT_NE(m_fixture.Bytes().find("vorlage.jpg"), std::string::npos);
    {
        BoxAnswers boxes;
        boxes.Answer(wxID_OK);
        EXPECT_EQ(Drop(BookDataObject::kTemplateBackground, picture, Centre(*m_left)), wxDragNone);
        ASSERT_EQ(boxes.boxes.size(), 1u);
    }
    EXPECT_EQ(m_shell.templateRequests.size(), 2u) << "no package is asked for a refused drop";
}

// Kinds a page takes nothing of, and a payload that is no block of ours.
TEST_F(EditorViewDropsGuiTest, OtherKindsAreRefused)
{
    const std::string before = m_fixture.Bytes();
    const wxString photo = Photo("bild.jpg", wxSize(400, 300));
    for (int kind : {0, 1, 5, 7, -2}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(Drop(kind, photo, Centre(*m_left)), wxDragNone);
    }
    BookDataObject broken;
    const char garbage[] = "\x02\0\0\0\xff\xff\xff\x7f";
    broken.wxCustomDataObject::SetData(sizeof garbage, garbage);
    EXPECT_EQ(m_view->OnDropData(&broken, Centre(*m_left), wxDragCopy), wxDragNone);
    EXPECT_EQ(m_fixture.Bytes(), before);
    EXPECT_EQ(m_view->OnDragOver(&broken, wxPoint(795, 395), wxDragCopy), wxDragNone) << "beside the spread";
}

// A picture dragged with the real pointer from a picture list travels by
// XDND into the host's drop target and onto the box under the pointer.
TEST_F(EditorViewDropsGuiTest, RealPointerDragsFromAPictureListOntoABox)
{
    const PointerLock pointer;
    m_shell.pictures = &m_fixture.pictures;
    const wxString photo = Photo("ziehen.jpg", wxSize(320, 240));
    auto* listFrame = new wxFrame(nullptr, wxID_ANY, "Bilder", wxPoint(560, 560), wxSize(200, 300));
    auto* list = new ImageListBox(BookDataObject::kPictureFile, m_style.get(), listFrame);
    ASSERT_EQ(list->AddImageFile(photo, 0), 0);
    listFrame->Show();
    ViewTestHost* host = ShowInHost(wxPoint(780, 560));
    WaitForEvents([&] { return list->IsShownOnScreen() && host->IsShownOnScreen(); }, 5000);
    m_view->NotifyChanged();
    DispatchPendingEvents();
    host->Update();
    // The host draws the spread into its own client size.
    wxClientDC dc(host);
    m_view->Draw(dc, wxRect(host->GetClientSize()));
    const wxPoint target = host->ClientToScreen(Centre(*m_left));

    // The drag runs a loop of its own, inside the simulator's wait for the
    // first move, until the button is released: each step's timer starts the
    // next one before it moves the pointer on.
    wxUIActionSimulator simulator;
    const wxPoint start = list->ClientToScreen(wxPoint(75, 60));
    simulator.MouseMove(start);
    WaitForEvents([] { return false; }, 100);
    simulator.MouseDown();
    WaitForEvents([] { return false; }, 100);
    constexpr int kSteps = 10;
    std::vector<std::unique_ptr<wxTimer>> steps;
    for (int i = 0; i <= kSteps; ++i)
        steps.push_back(std::make_unique<wxTimer>());
    for (int i = 0; i <= kSteps; ++i) {
        steps[i]->Bind(wxEVT_TIMER, [&, i](wxTimerEvent&) {
            if (i == kSteps) {
                simulator.MouseUp();
                return;
            }
            steps[i + 1]->StartOnce(60);
            simulator.MouseMove(start + (target - start) * (i + 1) / kSteps);
        });
    }
    steps[0]->StartOnce(60);
    const bool dropped = WaitForEvents([&] { return m_left->GetImageHolder().GetCropSize().x == 320; }, 10000);
    EXPECT_TRUE(dropped) << "the picture arrived on the box";
    EXPECT_NE(m_fixture.Bytes().find("ziehen.jpg"), std::string::npos);
    listFrame->Destroy();
    CloseHost(host);
}

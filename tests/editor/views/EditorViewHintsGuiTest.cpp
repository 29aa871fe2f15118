// The hover hints of the editing view, as one table over the nodes under
// the pointer and their conditions, with the double-click hints on and
// after they were switched off; and the hint the host shows as tooltip.
#include "EditorViewShellFixture.h"

#include "book/elements/GraphicsElement.h"
#include "book/elements/TextElement.h"

#include "support/WaitForEvents.h"
#include "support/windows/WindowEvents.h"

#include <functional>
#include <ostream>
#include <tuple>

namespace {

const char* const kEmptyText = "Doppelklicken Sie, um Text einzufügen.";
const char* const kEditText = "Doppelklicken Sie, um den Text zu bearbeiten.";
const char* const kTooLong =
    "Der Text paßt nicht in die Box. Bitte vergrößern Sie die Box oder kürzen Sie den Text.";
const char* const kEmptyImage = "Wählen Sie auf der linken Seite ein Bild aus und ziehen Sie es auf diese Bildbox.";
const char* const kEditPicture = "Doppelklicken Sie, um das Bild zu bearbeiten.";
const char* const kAsBackground =
    "Sie können Ihre Fotos auch als Hintergrund auf die Seite ziehen, um einen Hintergrund einzurichten.";
const char* const kLowQuality =
    "Das Bild hat nicht die nötige Qualität für den Druck. Bitte verkleinern Sie die Box.";
const char* const kEmptyPage = "Ziehen Sie ein Bild auf diese Seite, um einen Hintergrund einzurichten oder "
                               "doppelklicken Sie, um die Hintergrundfarbe zu ändern.";
const char* const kLockedPage = "Diese Seite können Sie nicht gestalten.";

class EditorViewHintsGuiTest : public EditorViewShellFixture
{
public:
    // What the table's cases need of the fixture.
    using EditorViewShellFixture::AddText;
    // A picture box on the page holding a picture of the given size; none for (0, 0).
    ImageElement* AddPicture(BookPage& page, const wxRect& rect, const wxSize& picture)
    {
        ImageElement* box = AddBox(page, rect);
        if (picture != wxSize())
            box->GetImageHolder().SetProxy(Picture(picture));
        return box;
    }
    BookPage& LeftPage() { return *m_spread->GetLeftPage(); }
    BookPage& RightPage() { return *m_spread->GetRightPage(); }
    ImageElement& SharpBox() { return *m_left; }
    BookRoot& Root() { return m_fixture.Root(); }
    wxPoint FreeSpot() const { return FreeSpotOfLeftPage(); }
    // Where the node lies once the view has laid the spread out again.
    wxPoint CentreOf(const VisibleBookNode& node)
    {
        Drawn();
        return Centre(node);
    }

protected:
    wxString HintAt(const wxPoint& point) { return m_view->GetHintText(point); }
};

struct HintCase {
    const char* name;
    // Prepares the node; answers the device point to ask at.
    wxPoint (*at)(EditorViewHintsGuiTest& test);
    const char* hint;
    bool hintOnly; // empty once the double-click hints are off
};

void PrintTo(const HintCase& c, std::ostream* out)
{
    *out << c.name;
}

using T = EditorViewHintsGuiTest;

const HintCase kHintCases[] = {
    {"empty text box", [](T& t) { return t.CentreOf(*t.AddText(t.LeftPage(), wxRect(1200, 100, 300, 200), "")); },
     kEmptyText, false},
    {"text that fits",
     [](T& t) { return t.CentreOf(*t.AddText(t.LeftPage(), wxRect(1200, 400, 700, 300), "Sommer")); }, kEditText,
     true},
    {"text too long",
     [](T& t) { return t.CentreOf(*t.AddText(t.LeftPage(), wxRect(1200, 800, 120, 60), wxString('W', 400))); },
     kTooLong, false},
    {"empty image box", [](T& t) { return t.CentreOf(*t.AddPicture(t.LeftPage(), wxRect(100, 900, 300, 300), {})); },
     kEmptyImage, false},
    {"sharp picture", [](T& t) { return t.CentreOf(t.SharpBox()); }, kEditPicture, true},
    {"blurred picture",
     [](T& t) { return t.CentreOf(*t.AddPicture(t.LeftPage(), wxRect(500, 900, 400, 300), wxSize(100, 75))); },
     kLowQuality, false},
    // The inner page: 2000 × 1500 less the margins of 30 on every side.
    {"picture wider and higher than the inner page",
     [](T& t) { return t.CentreOf(*t.AddPicture(t.RightPage(), wxRect(0, 0, 1950, 1450), wxSize(1950, 1450))); },
     kAsBackground, false},
    {"picture only as wide as the inner page",
     [](T& t) { return t.CentreOf(*t.AddPicture(t.RightPage(), wxRect(0, 0, 1940, 1450), wxSize(1940, 1450))); },
     kEditPicture, true},
    {"clip art",
     [](T& t) {
         auto* art = new GraphicsElement(t.Root(), 1200, 1200, 200, 200);
         t.LeftPage().AddElement(art);
         return t.CentreOf(*art);
     },
     "", false},
    {"page without background picture", [](T& t) { return t.FreeSpot(); }, kEmptyPage, false},
    {"locked page",
     [](T& t) {
         t.LeftPage().SetEditable(false);
         return t.FreeSpot();
     },
     kLockedPage, false},
    {"page with background picture",
     [](T& t) {
         HeldPicture picture(Picture(wxSize(2100, 1600)));
         t.LeftPage().SetBackgroundImage(picture.get());
         return t.FreeSpot();
     },
     kEditPicture, true},
    {"outside the spread", [](T&) { return wxPoint(795, 395); }, "", false},
};

class EditorViewHintTableGuiTest : public EditorViewHintsGuiTest,
                                   public testing::WithParamInterface<std::tuple<HintCase, bool>>
{
};

} // namespace

TEST_P(EditorViewHintTableGuiTest, HintByNodeAndCondition)
{
    const auto& [c, doubleClickHints] = GetParam();
    if (!doubleClickHints) {
        // The first edit through a dialog switches them off, even cancelled.
        DialogAnswers answers;
        answers.Answer(wxID_CANCEL);
        Selection() = {m_left};
        Run(kProperties);
        ASSERT_FALSE(m_view->ShowsDoubleClickHints());
        Selection().clear();
    }
    const wxPoint point = c.at(*this);
    Drawn();
    const wxString expected = c.hintOnly && !doubleClickHints ? wxString() : wxString::FromUTF8(c.hint);
    EXPECT_EQ(HintAt(point), expected);
}

INSTANTIATE_TEST_SUITE_P(Nodes, EditorViewHintTableGuiTest,
                         testing::Combine(testing::ValuesIn(kHintCases), testing::Bool()));

// With one box selected, its handles outside the frame count as the box.
TEST_F(EditorViewHintsGuiTest, ASelectedBoxsHandlesCountAsTheBox)
{
    const wxPoint handle = m_left->GetBounds().GetTopLeft() - wxPoint(5, 5);
    EXPECT_EQ(HintAt(handle), wxString::FromUTF8(kEmptyPage));
    Selection() = {m_left};
    EXPECT_EQ(HintAt(handle), wxString::FromUTF8(kEditPicture));
    Selection() = {m_left, m_right};
    EXPECT_EQ(HintAt(handle), wxString::FromUTF8(kEmptyPage)) << "only a single selection has handles";
}

// The host asks the view at the pointer and shows the answer as tooltip.
TEST_F(EditorViewHintsGuiTest, TheHostShowsTheHintAsTooltip)
{
    ViewTestHost* host = ShowInHost(wxPoint(760, 300));
    m_view->NotifyChanged();
    DispatchPendingEvents();
    host->Refresh();
    host->Update();
    const wxPoint box = Centre(*m_left);
    host->ShowHint(box);
    EXPECT_EQ(host->GetShownHint(), wxString::FromUTF8(kEditPicture));
    host->ShowHint(wxPoint(495, 395));
    EXPECT_EQ(host->GetShownHint(), "");
    CloseHost(host);
}

// On the canvas, with the pointer's moves and its rests as the canvas gets
// them: a hint shows only over the box it belongs to. Moving on takes a
// shown hint away at once (the toolkit would leave it standing where it
// appeared), the next rest shows that place's own hint; leaving, coming back
// from a menu or dialog, the context menu (which it would cover), a
// double-click and a change of the view take it away too, so that no hint
// of a box outlives the moment it was asked for. Each hint taken away is
// first shown as the hover timer shows it, where the pointer rests.
TEST_F(EditorViewHintsGuiTest, TheTooltipStandsOnlyOverItsBoxWhileThePointerRestsThere)
{
    ViewTestHost* host = ShowInHost(wxPoint(760, 300));
    const TextElement* tooLong = AddText(LeftPage(), wxRect(1200, 800, 120, 60), wxString('W', 400));
    const ImageElement* empty = AddPicture(LeftPage(), wxRect(100, 900, 300, 300), {});
    m_view->NotifyChanged();
    DispatchPendingEvents();
    host->Refresh();
    // The boxes lie where the canvas drew them.
    ASSERT_TRUE(WaitForEvents([&] { return !tooLong->GetBounds().IsEmpty(); }, 5000));
    const auto restAt = [&](const wxPoint& point) {
        SendMouseEvent(host, wxEVT_MOTION, point);
        EXPECT_TRUE(WaitForEvents([&] { return !host->IsHintPending(); }, 5000));
    };

    restAt(Centre(*tooLong));
    EXPECT_EQ(host->GetShownHint(), wxString::FromUTF8(kTooLong));
    host->ShowHint(Centre(*tooLong));
    SendMouseEvent(host, wxEVT_MOTION, Centre(*empty));
    EXPECT_EQ(host->GetShownHint(), "") << "the text box's hint over the picture box";
    restAt(Centre(*empty));
    EXPECT_EQ(host->GetShownHint(), wxString::FromUTF8(kEmptyImage));

    const struct
    {
        const char* what;
        std::function<void()> act;
    } takers[] = {
        {"leaving the canvas", [&] { SendMouseEvent(host, wxEVT_LEAVE_WINDOW, Centre(*empty)); }},
        {"coming back from a menu or dialog", [&] { SendMouseEvent(host, wxEVT_ENTER_WINDOW, Centre(*empty)); }},
        {"the context menu", [&] { SendMouseEvent(host, wxEVT_RIGHT_DOWN, Centre(*empty)); }},
        {"a drag",
         [&] {
             SendMouseEvent(host, wxEVT_LEFT_DOWN, Centre(*empty));
             SendMouseEvent(host, wxEVT_MOTION, Centre(*empty) + wxPoint(1, 1));
             SendMouseEvent(host, wxEVT_LEFT_UP, Centre(*empty) + wxPoint(1, 1));
         }},
        {"a change of the view",
         [&] {
             m_view->NotifyChanged();
             DispatchPendingEvents();
         }},
    };
    for (const auto& taker : takers) {
        host->ShowHint(Centre(*empty));
        ASSERT_EQ(host->GetShownHint(), wxString::FromUTF8(kEmptyImage)) << taker.what;
        taker.act();
        EXPECT_EQ(host->GetShownHint(), "") << taker.what;
        EXPECT_FALSE(host->IsHintPending()) << taker.what;
    }

    // A double-click edits the box and switches the double-click hints off:
    // the one shown before does not come back.
    restAt(Centre(SharpBox()));
    EXPECT_EQ(host->GetShownHint(), wxString::FromUTF8(kEditPicture));
    host->ShowHint(Centre(SharpBox()));
    DialogAnswers answers;
    answers.Answer(wxID_CANCEL);
    SendMouseEvent(host, wxEVT_LEFT_DOWN, Centre(SharpBox()));
    SendMouseEvent(host, wxEVT_LEFT_UP, Centre(SharpBox()));
    SendMouseEvent(host, wxEVT_LEFT_DCLICK, Centre(SharpBox()));
    EXPECT_FALSE(m_view->ShowsDoubleClickHints());
    EXPECT_EQ(host->GetShownHint(), "");
    restAt(Centre(SharpBox()));
    EXPECT_EQ(host->GetShownHint(), "");
    CloseHost(host);
}

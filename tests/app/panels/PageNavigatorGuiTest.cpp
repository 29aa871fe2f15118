// The page navigators over views of demo products: which controls are
// enabled or shown for which unit and work mode, where each button and the
// page field lead, and that only a user's move is reported.
#include "../../workmodes/WorkModeFixture.h"

#include "../../book/StubApplicationShell.h"

#include "app/panels/LimitedNavigator.h"
#include "app/panels/UnlimitedNavigator.h"
#include "controls/ProgramEvents.h"
#include "editor/navigation/CoverNavigation.h"
#include "editor/navigation/FacingNavigation.h"
#include "editor/navigation/PhysicalNavigation.h"
#include "editor/views/BookView.h"
#include "support/windows/StyledFrameTest.h"

#include <gtest/gtest.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <memory>
#include <vector>

namespace {

// A view of a document that shows the units of a navigation strategy and
// nothing else. It is not in the document's list of views, whose last view
// would take the document with it.
class StrategyView : public BookView
{
public:
    StrategyView(BookDocument& document, NavigationStrategy* navigation) : m_navigation(navigation)
    {
        m_viewDocument = &document;
    }
    ~StrategyView() override { m_viewDocument = nullptr; }

    size_t GetUnitCount() const override { return m_navigation->GetUnitCount(); }
    size_t GetCurrentUnit() const override { return m_navigation->GetCurrentUnit(); }
    void SetCurrentUnit(size_t unit) override { m_navigation->SetCurrentUnit(unit); }
    size_t GetPageCount() const override { return m_navigation->GetPageCount(); }
    size_t GetCurrentPage() const override { return m_navigation->GetCurrentPage(); }
    void SetCurrentPage(size_t page) override { m_navigation->SetCurrentPage(page); }
    int GetRangeMask() const override { return m_navigation->GetRangeMask(); }
    void Draw(wxDC&, const wxRect&) override {}

private:
    std::unique_ptr<NavigationStrategy> m_navigation;
};

class PageNavigatorGuiTest : public WorkModeTestOn<StyledFrameTest>
{
protected:
    void SetUp() override
    {
        WorkModeTestOn<StyledFrameTest>::SetUp();
        m_shell = std::make_unique<StubApplicationShell>(m_factory.get());
        m_shell->style = m_style.get();
        m_frame->Bind(PageNavigationEvent, [this](wxCommandEvent& event) { m_moves.push_back(event); });
    }

    StrategyView& ViewOf(BookDocument& document, NavigationStrategy* navigation)
    {
        m_views.push_back(std::make_unique<StrategyView>(document, navigation));
        return *m_views.back();
    }

    template <class Navigator>
    Navigator* MakeNavigator()
    {
        auto* navigator = new Navigator(m_style.get(), m_frame);
        m_frame->SetClientSize(600, 60);
        navigator->SetSize(m_frame->GetClientSize());
        m_frame->Show(); // a pressed button takes the mouse
        return navigator;
    }

    static std::vector<bool> Enabled(wxWindow* navigator)
    {
        std::vector<bool> enabled;
        for (int id = 6399; id <= 6403; ++id)
            enabled.push_back(navigator->FindWindow(id)->IsEnabled());
        return enabled;
    }

    static wxTextCtrl& Field(wxWindow* navigator)
    {
        return *static_cast<wxTextCtrl*>(navigator->FindWindow(UnlimitedNavigator::kPageFieldId));
    }

    // A click on a button; the button queues its command.
    static void Press(wxWindow* button)
    {
        InjectMouseEvent(button, wxEVT_LEFT_DOWN);
        InjectMouseEvent(button, wxEVT_LEFT_UP);
    }

    // Types text into the page field and presses Enter.
    static void Enter(wxWindow* navigator, const wxString& text)
    {
        Field(navigator).ChangeValue(text);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, UnlimitedNavigator::kPageFieldId);
        enter.SetEventObject(&Field(navigator));
        Field(navigator).ProcessWindowEvent(enter);
    }

    void TearDown() override
    {
        m_views.clear();
        WorkModeTestOn<StyledFrameTest>::TearDown();
    }

    std::unique_ptr<StubApplicationShell> m_shell;
    std::vector<std::unique_ptr<StrategyView>> m_views;
    std::vector<wxCommandEvent> m_moves;
};

} // namespace

// First, previous, next, last and the field, on the first, a middle and the
// last of twelve spreads, on a single unit and without units (no unsigned
// wrap of the last index).
TEST_F(PageNavigatorGuiTest, UnlimitedEnablesWhatLeadsSomewhere)
{
    BookDocument& book = Open("A4-hoch", "layflat", 24);
    BookDocument& postcard = Open("postkarte-a6", "keine", 0);
    auto* navigator = MakeNavigator<UnlimitedNavigator>();
    const struct {
        BookDocument* document;
        int navigation;
        size_t unit;
        std::vector<bool> enabled;
        const char* field;
    } cases[] = {
        {&book, 0, 0, {false, false, true, true, true}, "1"},
        {&book, 0, 5, {true, true, true, true, true}, "11"},
        {&book, 0, 11, {true, true, false, false, true}, "23"},
        {&book, 1, 0, {false, false, false, false, true}, "1"},
        {&postcard, 2, 0, {false, false, false, false, false}, ""},
    };
    for (const auto& c : cases) {
        Book& b = *c.document->GetBook();
        NavigationStrategy* navigation = c.navigation == 0   ? static_cast<NavigationStrategy*>(new FacingNavigation(b))
                                         : c.navigation == 1 ? static_cast<NavigationStrategy*>(new CoverNavigation(b))
                                                             : new PhysicalNavigation(b, false, false, false);
        StrategyView& view = ViewOf(*c.document, navigation);
        view.SetCurrentUnit(c.unit);
        navigator->SetView(&view);
        EXPECT_EQ(Enabled(navigator), c.enabled) << "unit " << c.unit << " of " << view.GetUnitCount();
        EXPECT_EQ(Field(navigator).GetValue(), c.field);
    }
    HandlePendingEvents();
    EXPECT_TRUE(m_moves.empty()) << "showing a view is no move";
}

// Each button moves the view and queues one report whose integer is the
// page index reached, not the unit; a move made by another object updates
// the controls and reports nothing.
TEST_F(PageNavigatorGuiTest, UnlimitedButtonsMoveAndReportOnce)
{
    BookDocument& document = Open("A4-hoch", "layflat", 24);
    auto* navigator = MakeNavigator<UnlimitedNavigator>();
    StrategyView& view = ViewOf(document, new FacingNavigation(*document.GetBook()));
    navigator->SetView(&view);
    navigator->Layout();
    const struct {
        int id;
        size_t unit;
    } presses[] = {{6402, 11}, {6400, 10}, {6399, 0}, {6401, 1}};
    for (const auto& press : presses) {
        m_moves.clear();
        wxWindow* button = navigator->FindWindow(press.id);
        wxCommandEvent click(wxEVT_BUTTON, press.id);
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
        EXPECT_EQ(view.GetCurrentUnit(), press.unit) << press.id;
        EXPECT_TRUE(m_moves.empty()) << "queued, not sent at once";
        HandlePendingEvents();
        ASSERT_EQ(m_moves.size(), 1u) << press.id;
        EXPECT_EQ(m_moves[0].GetId(), 0);
        EXPECT_EQ(static_cast<size_t>(m_moves[0].GetInt()), 2 * press.unit);
        EXPECT_EQ(m_moves[0].GetEventObject(), navigator);
    }

    m_moves.clear();
    navigator->SetCurrentUnit(11);
    EXPECT_EQ(view.GetCurrentUnit(), 11u);
    EXPECT_EQ(Enabled(navigator), (std::vector<bool>{true, true, false, false, true}));
    EXPECT_EQ(Field(navigator).GetValue(), "23");
    navigator->SetCurrentPage(4);
    EXPECT_EQ(Field(navigator).GetValue(), "5");
    navigator->SetCurrentPageNumber(8);
    EXPECT_EQ(view.GetCurrentPage(), 6u);
    HandlePendingEvents();
    EXPECT_TRUE(m_moves.empty()) << "moves by other objects are not reported";
}

// Whatever is typed: "0" is the first page, a number past the end the last;
// text that is no number alone puts the current number back and does not
// move. The field then shows the page actually reached.
TEST_F(PageNavigatorGuiTest, PageFieldTakesNumbersOnly)
{
    BookDocument& document = Open("wand-a3", "Spiralbindung", 12);
    auto* navigator = MakeNavigator<UnlimitedNavigator>();
    StrategyView& view = ViewOf(document, new PhysicalNavigation(*document.GetBook(), false, false, false));
    view.SetCurrentUnit(4);
    navigator->SetView(&view);
    const struct {
        const char* typed;
        size_t page;
        const char* shown;
        bool reported;
    } cases[] = {
        {"7", 6, "7", true},    {"0", 0, "1", true},  {"999", 11, "12", true}, {" 3", 2, "3", true},
        {"", 2, "3", false},    {"x", 2, "3", false}, {"5x", 2, "3", false},   {"1.5", 2, "3", false},
        {"12", 11, "12", true},
    };
    for (const auto& c : cases) {
        m_moves.clear();
        Enter(navigator, c.typed);
        EXPECT_EQ(view.GetCurrentPage(), c.page) << "typed \"" << c.typed << "\"";
        EXPECT_EQ(Field(navigator).GetValue(), c.shown) << "typed \"" << c.typed << "\"";
        HandlePendingEvents();
        EXPECT_EQ(m_moves.size(), c.reported ? 1u : 0u) << "typed \"" << c.typed << "\"";
        if (!m_moves.empty()) {
            EXPECT_EQ(static_cast<size_t>(m_moves[0].GetInt()), c.page);
        }
    }
    Field(navigator).SetValue("12345");
    EXPECT_LE(Field(navigator).GetValue().length(), 3u) << "the field takes three characters";
}

// The button set follows the current work mode's code for the document:
// which of the nine row items show, and where the shown buttons lead.
TEST_F(PageNavigatorGuiTest, LimitedShowsTheButtonSetOfTheCode)
{
    const struct {
        const char* layout;
        const char* cover;
        unsigned pages;
        int code;
        std::vector<int> shown;
        std::vector<size_t> targets;
    } cases[] = {
        {"klappkarte-a6", "keine", 0, 2, {6399, 6402}, {0, 0, 0, 1}},
        {"grusskarte-a6", "keine", 0, 3, {6400, 6401}, {0, 0, 1, 0}},
        {"klappkarte-hoch", "senkrecht", 0, 4, {6400, 6401, 6402}, {0, 0, 1, 2}},
        {"leinwand-30x20", "keine", 0, 1, {}, {0, 0, 0, 0}},
        {"A4-hoch", "hard", 24, 0, {6399, 6400, 6401, 6402}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        BookDocument& document = Open(c.layout, c.cover, c.pages);
        m_shell->workMode = &ModeOf(document);
        auto* navigator = MakeNavigator<LimitedNavigator>();
        navigator->SetView(&ViewOf(document, new CoverNavigation(*document.GetBook())));
        EXPECT_EQ(navigator->GetLayoutCode(), c.code) << c.layout;
        std::vector<int> shown;
        std::vector<size_t> targets;
        for (int id = 6399; id <= 6402; ++id) {
            if (navigator->FindWindow(id)->IsShown())
                shown.push_back(id);
            targets.push_back(navigator->GetTarget(id));
        }
        EXPECT_EQ(shown, c.shown) << c.layout;
        EXPECT_EQ(targets, c.targets) << c.layout;
        navigator->Destroy();
    }
}

// Code 1 leaves a blank row of 36 pixels; code 4 three buttons 4 pixels
// apart between the 16-pixel ends.
TEST_F(PageNavigatorGuiTest, LimitedRowKeepsItsGaps)
{
    BookDocument& canvas = Open("leinwand-30x20", "keine", 0);
    m_shell->workMode = &ModeOf(canvas);
    auto* blank = MakeNavigator<LimitedNavigator>();
    blank->SetView(&ViewOf(canvas, new PhysicalNavigation(*canvas.GetBook(), true, false, false)));
    EXPECT_EQ(blank->GetSizer()->CalcMin().GetWidth(), 36);

    BookDocument& card = Open("klappkarte-hoch", "senkrecht", 0);
    m_shell->workMode = &ModeOf(card);
    auto* three = MakeNavigator<LimitedNavigator>();
    three->SetView(&ViewOf(card, new CoverNavigation(*card.GetBook())));
    three->Layout();
    const wxRect front = three->FindWindow(6400)->GetRect();
    const wxRect back = three->FindWindow(6401)->GetRect();
    const wxRect inside = three->FindWindow(6402)->GetRect();
    EXPECT_EQ(front.x, 16);
    EXPECT_EQ(back.x, front.GetRight() + 1 + 4);
    EXPECT_EQ(inside.x, back.GetRight() + 1 + 4);
    EXPECT_EQ(three->GetSizer()->CalcMin().GetWidth(), inside.GetRight() + 1 + 16);
}

TEST_F(PageNavigatorGuiTest, LimitedButtonsJumpToTheirUnits)
{
    BookDocument& document = Open("grusskarte-a6", "keine", 0);
    m_shell->workMode = &ModeOf(document);
    auto* navigator = MakeNavigator<LimitedNavigator>();
    StrategyView& view = ViewOf(document, new PhysicalNavigation(*document.GetBook(), true, false, false));
    navigator->SetView(&view);
    for (const auto& press : {std::pair<int, size_t>(6401, 1), std::pair<int, size_t>(6400, 0)}) {
        m_moves.clear();
        Press(navigator->FindWindow(press.first));
        HandlePendingEvents();
        EXPECT_EQ(view.GetCurrentUnit(), press.second);
        ASSERT_EQ(m_moves.size(), 1u);
        EXPECT_EQ(static_cast<size_t>(m_moves[0].GetInt()), press.second);
    }
}

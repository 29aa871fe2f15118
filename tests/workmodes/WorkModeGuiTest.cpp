// The question about empty pages before ordering, answered by the test.
#include "WorkModeFixture.h"

#include "../book/StubApplicationShell.h"

#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/elements/ImageElement.h"
#include "support/windows/StyledFrameTest.h"

#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <set>
#include <vector>

namespace {

// Answers every message box without showing it, and keeps what it asked.
class MessageBoxAnswers : public wxModalDialogHook
{
public:
    // Registering in the constructor and unregistering in the destructor limits the hook to the
    // scope of one object, so each pass of a test loop intercepts only the boxes raised while its
    // own MessageBoxAnswers lives.
    explicit MessageBoxAnswers(int answer) : m_answer(answer) { Register(); }
    ~MessageBoxAnswers() override { Unregister(); }

    // One record per intercepted message box, holding its text, its title and its style flags so
    // the test can compare them afterwards.
    struct Asked {
        wxString message;
        wxString caption;
        long style;
    };
    std::vector<Asked> asked;

protected:
    // wxWidgets shows the dialog normally when Enter returns wxID_NONE, and otherwise skips it and
    // makes ShowModal return the given value; so every message box is answered with m_answer
    // without appearing, while any other dialog is still shown.
    int Enter(wxDialog* dialog) override
    {
        // Only dialogs derived from wxMessageDialogBase count as message boxes; a failed cast
        // leaves the dialog to be shown.
        auto* box = dynamic_cast<wxMessageDialogBase*>(dialog);
        if (!box)
            return wxID_NONE;
        asked.push_back({box->GetMessage(), box->GetCaption(), box->GetMessageDialogStyle()});
        return m_answer;
    }
    void Exit(wxDialog*) override {}

private:
    int m_answer;
};

class WorkModeGuiTest : public WorkModeTestOn<StyledFrameTest>
{
protected:
    void SetUp() override
    {
        WorkModeTestOn<StyledFrameTest>::SetUp();
        // The shell is built only after the base SetUp has run, and it is handed the demo factory.
        m_shell = std::make_unique<StubApplicationShell>(m_factory.get());
    }

    // A box on every inner page but those with the printed numbers given,
    // and on the cover pages unless the cover stays empty.
    static void FillAllBut(Book& book, const std::set<unsigned>& emptyNumbers, bool coverEmpty)
    {
        BookRoot& root = book.GetRoot();
        // Pages are matched by their printed number from GetPageIndex, not by the loop index i, so
        // the set {3, 4} leaves empty whichever pages are numbered 3 and 4.
        for (unsigned i = 0; i < root.GetPageCount(); ++i) {
            if (!emptyNumbers.count(root.GetPageIndex(root.GetPage(i))))
                AddBox(*root.GetPage(i));
        }
        // With coverEmpty true the condition fails at once, so no cover page gets a box.
        for (unsigned i = 0; i < root.GetCoverPageCount() && !coverEmpty; ++i)
            AddBox(*root.GetCoverPage(i));
    }

    // A locked page (a printed back) takes no box.
    static void AddBox(BookPage& page)
    {
        // The box sits at 10,10 and measures 100 by 100; its only job is to make the page count as
        // filled.
        if (page.IsEditable())
            page.AddElement(new ImageElement(page.GetRoot(), 10, 10, 100, 100));
    }

    std::unique_ptr<StubApplicationShell> m_shell;
};

} // namespace

// Each case runs twice, answered first Yes and then No, on a fresh document each time, so boxes
// from one pass never carry into the next.
TEST_F(WorkModeGuiTest, CheckBeforeOrderAsksAboutEmptyPages)
{
    // The %s stands for the list of empty pages and is replaced before comparing; the question
    // without a list is the one used when a case's list is null.
    const wxString bookQuestion = wxString::FromUTF8(
        "Es sind nicht alle Seiten gefüllt. Leere Seiten:\n%s\nMöchten Sie vor der Bestellung die Seitenanzahl ändern?");
    const wxString calendarQuestion =
        wxString::FromUTF8("Es sind nicht alle Seiten gefüllt. Leere Seiten:\n%s\nMöchten Sie dennoch bestellen?");
    const wxString otherQuestion = wxString::FromUTF8("Es sind nicht alle Seiten gefüllt.\nMöchten Sie dennoch bestellen?");
    const struct {
        const char* layout;
        const char* cover;
        unsigned pages;
        std::set<unsigned> empty;
        bool coverEmpty;
        const char* list;
        // True when answering Yes lets the order go ahead; for books Yes means changing the page
        // count, so the order stops.
        bool goesOnWithYes;
    } cases[] = {
        // The cover spread is visited after the inner spreads; its two empty
        // pages name the cover once.
        {"A4-hoch", "layflat", 24, {3, 4}, true, "3, 4, Umschlag", false},
        {"A4-hoch", "hard", 24, {24}, false, "24", false},
        {"wand-a3", "Spiralbindung", 12, {12}, true, "Vorderseite, 12", true},
        {"postkarte-a6", "keine", 0, {}, true, nullptr, true},
        {"klappkarte-a6", "keine", 0, {1}, false, nullptr, true},
        {"leinwand-30x20", "2cm", 0, {}, true, nullptr, true},
        {"flipchart-a5", "weiss", 0, {}, true, nullptr, true},
        {"grusskarte-a6", "keine", 0, {}, true, nullptr, true},
    };
    for (const auto& c : cases) {
        for (const int answer : {wxID_YES, wxID_NO}) {
            BookDocument& document = Open(c.layout, c.cover, c.pages);
            Book& book = *document.GetBook();
            FillAllBut(book, c.empty, c.coverEmpty);
            MessageBoxAnswers boxes(answer);
            const bool goesOn = ModeOf(document).CheckBeforeOrder(book, m_frame);
            // The expected result is whether the answer matches goesOnWithYes; an A4 book answered
            // Yes gives true == false, so false: the order does not go on.
            EXPECT_EQ(goesOn, (answer == wxID_YES) == c.goesOnWithYes) << c.layout << " answered " << answer;
            // ASSERT rather than EXPECT, so asked[0] is never read when no box appeared.
            ASSERT_EQ(boxes.asked.size(), 1u) << c.layout;
            const auto& asked = boxes.asked[0];
            wxString question = otherQuestion;
            if (c.list) {
                // Of the cases that list pages, only the wall calendar uses the calendar wording.
                question = c.layout == std::string("wand-a3") ? calendarQuestion : bookQuestion;
                question.Replace("%s", wxString::FromUTF8(c.list));
            }
            EXPECT_EQ(asked.message.utf8_string(), question.utf8_string()) << c.layout;
            EXPECT_EQ(asked.caption, "Lorvanta-Designer");
            EXPECT_TRUE(asked.style & wxYES_NO);
            EXPECT_TRUE(asked.style & wxICON_QUESTION);
        }
    }
}

// Every inner and cover page gets a box; if a box did appear, the No answer would make
// CheckBeforeOrder fail, so a true result together with an empty list shows that nothing was
// asked.
TEST_F(WorkModeGuiTest, CheckBeforeOrderWithoutEmptyPagesAsksNothing)
{
    const struct {
        const char* layout;
        const char* cover;
        unsigned pages;
    } cases[] = {
        {"A4-hoch", "hard", 24},       {"wand-a3", "Spiralbindung", 12}, {"postkarte-a6", "keine", 0},
        {"klappkarte-a6", "keine", 0}, {"flipchart-a5", "weiss", 0},     {"leinwand-30x20", "keine", 0},
    };
    for (const auto& c : cases) {
        BookDocument& document = Open(c.layout, c.cover, c.pages);
        FillAllBut(*document.GetBook(), {}, false);
        MessageBoxAnswers boxes(wxID_NO);
        EXPECT_TRUE(ModeOf(document).CheckBeforeOrder(*document.GetBook(), m_frame)) << c.layout;
        EXPECT_TRUE(boxes.asked.empty()) << c.layout;
    }
}

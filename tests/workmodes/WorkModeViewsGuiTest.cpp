// The views the work modes make for every demo layout and cover type: their
// classes, bound to the document and created, and each one drawn into a
// memory bitmap shows the page.
#include "WorkModeFixture.h"

#include "../book/StubApplicationShell.h"

#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "editor/views/BookView.h"
#include "editor/views/DummyView.h"
#include "editor/views/EditSingleView.h"
#include "support/windows/PaintedPicture.h"
#include "support/windows/StyledFrameTest.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include <memory>
#include <vector>

namespace {

// The colour of every page that takes a background, and the colour around
// what a view draws (the device context's background brush).
const wxColour kPaper(40, 170, 90);
const wxColour kAround(250, 0, 250);
const wxSize kPicture(500, 700);

// The share of the picture's pixels that match colour.
double Share(const wxImage& image, const wxColour& colour)
{
    size_t matching = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x)
            matching += ColoursMatch(wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)), colour);
    }
    return static_cast<double>(matching) / (image.GetWidth() * image.GetHeight());
}

// What a view draws into a memory bitmap on the kAround background.
wxImage Drawn(BookView& view)
{
    wxBitmap bitmap(kPicture);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(kAround));
        dc.Clear();
        view.Draw(dc, wxRect(kPicture));
    }
    return bitmap.ConvertToImage();
}

class WorkModeViewsGuiTest : public WorkModeTestOn<StyledFrameTest>
{
protected:
    void SetUp() override
    {
        WorkModeTestOn<StyledFrameTest>::SetUp();
        m_shell = std::make_unique<StubApplicationShell>(m_factory.get());
        m_shell->style = m_style.get();
    }

    // A document of its own, kept alive by a view that shows nothing until
    // the test deletes that view (a document goes with its last view); every
    // page that takes a background gets kPaper.
    BookDocument& OpenAlone(const char* layout, const char* cover, unsigned pages)
    {
        Book* book = m_oddFactory->CreateBook(layout, "", cover, pages);
        if (!book)
            book = Make(layout, cover, pages).release();
        auto* document = new BookDocument;
        document->SetBook(book);
        auto* anchor = new DummyView;
        anchor->SetDocument(document);
        BookRoot& root = book->GetRoot();
        for (unsigned i = 0; i < root.GetCoverPageCount(); ++i)
            root.GetCoverPage(i)->SetBackgroundColour(kPaper);
        for (unsigned i = 0; i < root.GetPageCount(); ++i)
            root.GetPage(i)->SetBackgroundColour(kPaper);
        m_anchor = anchor;
        return *document;
    }

    std::unique_ptr<StubApplicationShell> m_shell;
    wxView* m_anchor = nullptr;
};

} // namespace

// The flipchart's editing view is a single editing part: made, bound to the
// document and created, it draws the front page.
TEST_F(WorkModeViewsGuiTest, FlipchartEditViewShowsThePage)
{
    BookDocument& document = OpenAlone("flipchart-a5", "weiss", 0);
    std::unique_ptr<BookView> edit(ModeOf(document).CreateEditView(document));
    ASSERT_TRUE(dynamic_cast<EditSingleView*>(edit.get()));
    EXPECT_EQ(edit->GetDocument(), &document);
    EXPECT_EQ(edit->GetUnitCount(), 1u);
    const wxImage picture = Drawn(*edit);
    EXPECT_GT(Share(picture, kPaper), 0.15) << "the flipchart's page in its background colour";
    edit.reset();
    document.DeleteAllViews();
}

// Every demo product's preview, designer and overview: the view class its
// work mode composes, bound to the document, showing the page.
TEST_F(WorkModeViewsGuiTest, EveryViewShowsThePage)
{
    const struct {
        const char* layout;
        const char* cover;
        unsigned pages;
        const char* preview;
        const char* edit;
        const char* overview;
    } cases[] = {
        {"A4-hoch", "hard", 24, "MetaEditorView", "MetaEditorView", "MultiFacingView"},
        {"A4-hoch", "layflat", 24, "MetaEditorView", "MetaEditorView", "MultiFacingView"},
        {"A4-hoch", "heft", 24, "MetaEditorView", "MetaEditorView", "MultiFacingView"},
        {"quadrat-30", "soft", 24, "MetaEditorView", "MetaEditorView", "MultiFacingView"},
        {"wand-a3", "Spiralbindung", 12, "MetaEditorView", "MetaEditorView", "MultiSingleView"},
        {"tisch-a5", "Spiralbindung", 12, "MetaEditorView", "MetaEditorView", "MultiFacingCalendarView"},
        {"postkarte-a6", "keine", 0, "MetaFacingView", "MetaEditorView", nullptr},
        {"grusskarte-a6", "keine", 0, "MetaFacingView", "MetaEditorView", nullptr},
        {"klappkarte-a6", "keine", 0, "MetaFacingView", "MetaEditorView", nullptr},
        {"klappkarte-hoch", "senkrecht", 0, "MetaFacingView", "MetaEditorView", nullptr},
        {"flipchart-a5", "weiss", 0, "ReadonlyView", "EditSingleView", nullptr},
        {"leinwand-30x20", "2cm", 0, "ReadonlyView", "MetaEditorView", nullptr},
    };
    for (const auto& c : cases) {
        BookDocument& document = OpenAlone(c.layout, c.cover, c.pages);
        const WorkMode& mode = ModeOf(document);
        std::unique_ptr<BookView> preview(mode.CreatePreviewView(document));
        std::unique_ptr<BookView> edit(mode.CreateEditView(document));
        std::unique_ptr<BookView> overview(mode.CreateOverviewView(document));
        const std::string product = std::string(c.layout) + " " + c.cover;
        for (const auto& view : {std::make_pair(preview.get(), c.preview), std::make_pair(edit.get(), c.edit),
                                 std::make_pair(overview.get(), c.overview)}) {
            if (!view.second) {
                EXPECT_FALSE(view.first) << product;
                continue;
            }
            ASSERT_TRUE(view.first) << product << " " << view.second;
            EXPECT_EQ(wxString(view.first->GetClassInfo()->GetClassName()), view.second) << product;
            EXPECT_EQ(view.first->GetDocument(), &document) << product << " " << view.second;
            const wxImage picture = Drawn(*view.first);
            const double page = Share(picture, kPaper) + Share(picture, *wxWHITE);
            EXPECT_GT(page, 0.15) << product << " " << view.second << ": " << page;
        }
        // The editing composite leaves its parts to the document.
        edit.reset();
        preview.reset();
        overview.reset();
        document.DeleteAllViews();
    }
}

// The page-count change of the document, with the application's side (the
// current prices, the page-count dialog, the main window's first page)
// played by the stub shell and the deletion question answered by a
// modal-dialog hook: which pages go or come, what the question says, and
// what becomes of the undo history, whose commands hold boxes of the book.
#include "../DemoProducts.h"
#include "../ProductFixture.h"
#include "../StubApplicationShell.h"
#include "support/windows/BoxAnswers.h"

#include "book/PageCountChoice.h"
#include "book/containers/Spine.h"
#include "book/nodes/PageKind.h"
#include "book/document/BookDocument.h"
#include "catalogue/SimplePriceModel.h"

#include <gtest/gtest.h>
#include <wx/cmdproc.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// The document with its undo history, counting the view updates it asks for.
class CountingDocument : public BookDocument
{
public:
    explicit CountingDocument(Book* book)
    {
        SetCommandProcessor(OnCreateCommandProcessor());
        SetBook(book);
    }
    void UpdateAllViews(wxView*, wxObject*) override { ++updates; }

    int updates = 0;
};

// Moves a box and back, holding on to it as the editor's commands do.
class MoveBoxCommand : public wxCommand
{
public:
    MoveBoxCommand(Element& box, const wxPoint& offset) : wxCommand(true, "Verschieben"), m_box(box), m_offset(offset)
    {
    }
    bool Do() override
    {
        m_box.SetPosition(m_box.GetPosition() + m_offset);
        return true;
    }
    bool Undo() override
    {
        m_box.SetPosition(m_box.GetPosition() - m_offset);
        return true;
    }

private:
    Element& m_box;
    wxPoint m_offset;
};

// What a root made of a page: its kind, whether it may be edited and
// whether it is drawn turned; the inner pages in order, then the cover.
using PageShape = std::tuple<int, bool, bool>;

std::vector<PageShape> Shapes(const Book& book)
{
    const BookRoot& root = book.GetRoot();
    std::vector<PageShape> shapes;
    const auto add = [&shapes](const BookPage* page) {
        shapes.emplace_back(page->GetPageKind(), page->IsEditable(), page->IsTurned());
    };
    for (unsigned i = 0; i < root.GetPageCount(); ++i)
        add(root.GetPage(i));
    for (unsigned i = 0; i < root.GetCoverPageCount(); ++i)
        add(root.GetCoverPage(i));
    return shapes;
}

// A picture box on the page, recorded as moved in the document's history.
Element& RecordMovedBox(BookDocument& document, ElementContainer& page)
{
    auto* box = new ImageElement(document.GetBook()->GetRoot(), 100, 100, 200, 200);
    page.AddElement(box);
    document.GetCommandProcessor()->Submit(new MoveBoxCommand(*box, wxPoint(10, 0)));
    document.Modify(false);
    return *box;
}

class BookDocumentPageCountGuiTest : public DemoProductsTest
{
protected:
    void SetUp() override
    {
        DemoProductsTest::SetUp();
        if (HasFatalFailure())
            return;
        m_shell = std::make_unique<StubApplicationShell>(m_factory.get());
        m_shell->prices = &m_prices;
    }

    void TearDown() override
    {
        m_shell.reset();
        DemoProductsTest::TearDown();
    }

    void Answer(unsigned pageCount, bool pageNumbers)
    {
        m_shell->pageCountAnswer.pageCount = pageCount;
        m_shell->pageCountAnswer.printPageNumbers = pageNumbers;
    }

    SimplePriceModel m_prices{"EUR", 0};
    std::unique_ptr<StubApplicationShell> m_shell;
};

} // namespace

// Pages come at the end, with the kinds a new product of that many pages
// has, on every kind of root with inner pages; the document is changed and
// shows its first page. No question is asked.
TEST_F(BookDocumentPageCountGuiTest, RaisingTheCountAddsPagesAsANewProductHasThem)
{
    struct Case
    {
        const char* layout;
        const char* cover;
        unsigned pages;
        // The factory's page count that makes two pages more.
        unsigned raised;
    };
    const Case cases[] = {
        {"A4-hoch", "hard", 24, 26},     {"A4-hoch", "layflat", 24, 26},       {"A4-hoch", "heft", 24, 26},
        {"quadrat-30", "soft", 24, 26},  {"wand-a3", "Spiralbindung", 12, 14}, {"tisch-a5", "Spiralbindung", 12, 13},
    };
    for (const Case& product : cases) {
        SCOPED_TRACE(std::string(product.layout) + " " + product.cover);
        HeldBook expected = Make(product.layout, product.cover, product.raised);
        CountingDocument document(Make(product.layout, product.cover, product.pages).release());
        ASSERT_TRUE(expected && document.GetBook());
        const unsigned pages = document.GetBook()->GetRoot().GetPageCount();
        ASSERT_EQ(expected->GetRoot().GetPageCount(), pages + 2);
        const int firstPage = m_shell->firstPageNotices;
        Answer(pages + 2, false);
        BoxAnswers noQuestion;

        document.ChangePageCount();
        EXPECT_EQ(Shapes(*document.GetBook()), Shapes(*expected));
        EXPECT_TRUE(document.IsModified());
        EXPECT_EQ(m_shell->firstPageNotices, firstPage + 1);
        EXPECT_GE(document.updates, 1);
        EXPECT_TRUE(noQuestion.boxes.empty());
    }
}

// The deletion question names the first and the last page to go. No keeps
// everything; Yes removes the pages from the end and empties the undo
// history, whose step holds a box of a removed page: undoing it afterwards
// would write into freed memory.
TEST_F(BookDocumentPageCountGuiTest, LoweringTheCountAsksAndForgetsTheHistoryOnlyAfterYes)
{
    CountingDocument document(Make("A4-hoch", "hard", 24).release());
    BookRoot& root = document.GetBook()->GetRoot();
    const BookPage* firstPage = root.GetPage(0);
    const BookPage* keptLast = root.GetPage(19);
    RecordMovedBox(document, *root.GetPage(23));
    wxCommandProcessor& history = *document.GetCommandProcessor();
    Answer(20, false);

    BoxAnswers no;
    no.Answer(wxID_NO);
    document.ChangePageCount();
    ASSERT_EQ(no.boxes.size(), 1u);
    EXPECT_EQ(no.boxes[0].message.utf8_string(),
              "Wenn Sie fortfahren, werden die Seiten 21 bis 24 gelöscht. Sind Sie sicher?");
    EXPECT_EQ(no.boxes[0].caption, "Lorvanta-Designer");
    EXPECT_EQ(no.boxes[0].style & (wxYES_NO | wxICON_QUESTION), wxYES_NO | wxICON_QUESTION);
    EXPECT_EQ(root.GetPageCount(), 24u);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(m_shell->firstPageNotices, 0);
    EXPECT_TRUE(history.CanUndo());

    ASSERT_EQ(m_shell->pageCountDialogs.size(), 1u);
    EXPECT_EQ(m_shell->pageCountDialogs[0].book, document.GetBook());
    EXPECT_EQ(m_shell->pageCountDialogs[0].prices, &m_prices);
    EXPECT_EQ(m_shell->pageCountDialogs[0].title.utf8_string(), "Seitenzahl ändern");

    BoxAnswers yes;
    yes.Answer(wxID_YES);
    document.ChangePageCount();
    EXPECT_EQ(root.GetPageCount(), 20u);
    EXPECT_EQ(root.GetPage(0), firstPage);
    EXPECT_EQ(root.GetPage(19), keptLast);
    EXPECT_EQ(root.GetPage(19)->GetPageKind(), kLastPage);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(m_shell->firstPageNotices, 1);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.Undo());
}

namespace {

// The inner page with the printed number, null when there is none.
BookPage* PageNumbered(const BookRoot& root, unsigned number)
{
    for (unsigned i = 0; i < root.GetPageCount(); ++i) {
        if (root.GetPageIndex(root.GetPage(i)) == number)
            return root.GetPage(i);
    }
    return nullptr;
}

// The editable inner page with the highest number up to last (from the
// top) or with the lowest number from first on; null when there is none.
BookPage* EditablePageDown(const BookRoot& root, unsigned last)
{
    for (unsigned number = last; number > 0; --number) {
        BookPage* page = PageNumbered(root, number);
        if (page && page->IsEditable())
            return page;
    }
    return nullptr;
}

BookPage* EditablePageUp(const BookRoot& root, unsigned first)
{
    for (unsigned number = first; BookPage* page = PageNumbered(root, number); ++number) {
        if (page->IsEditable())
            return page;
    }
    return nullptr;
}

// The sizes of the boxes on the inner pages.
std::vector<wxSize> BoxSizes(const BookRoot& root)
{
    std::vector<wxSize> sizes;
    for (unsigned i = 0; i < root.GetPageCount(); ++i) {
        const BookPage& page = *root.GetPage(i);
        for (size_t k = 0; k < page.GetElementCount(); ++k)
            sizes.push_back(page.GetElement(k)->GetSize());
    }
    return sizes;
}

} // namespace

// Lowering the count removes the last pages with everything on them, and
// keeps what lies on the pages that stay. A book file keeps the content of
// joined spreads on their left pages: the box of the right page 23 of a
// hardcover book is then a box of page 22 beyond its width, which stayed
// when page 23 went (and made the new page 23 count as used once the count
// was raised again). Calendars keep each box on its own page.
TEST_F(BookDocumentPageCountGuiTest, RemovedPagesTakeWhatLiesOnThemAlong)
{
    struct Case
    {
        const char* layout;
        const char* cover;
        unsigned pages;
    };
    const Case cases[] = {
        {"A4-hoch", "hard", 24},    {"quadrat-30", "soft", 24},           {"A4-hoch", "layflat", 24},
        {"A4-hoch", "heft", 24},    {"wand-a3", "Spiralbindung", 12},     {"tisch-a5", "Spiralbindung", 12},
    };
    // Wide enough to count as using its page on a joined spread.
    const wxSize kept(1111, 99);
    const wxSize removed(1222, 88);
    for (const Case& product : cases) {
        SCOPED_TRACE(std::string(product.layout) + " " + product.cover);
        HeldBook made = Make(product.layout, product.cover, product.pages);
        ASSERT_TRUE(made);
        BookRoot& madeRoot = made->GetRoot();
        const unsigned count = madeRoot.GetPageCount();
        unsigned lastNumber = 0;
        for (unsigned i = 0; i < count; ++i)
            lastNumber = std::max(lastNumber, madeRoot.GetPageIndex(madeRoot.GetPage(i)));
        // Two pages go: the box of the first to go and that of the last
        // editable page to stay, each inside its page.
        BookPage* staying = EditablePageDown(madeRoot, lastNumber - 2);
        BookPage* going = EditablePageUp(madeRoot, lastNumber - 1);
        ASSERT_TRUE(staying && going);
        staying->AddElement(new ImageElement(madeRoot, 50, 60, kept.x, kept.y));
        going->AddElement(new ImageElement(madeRoot, 70, 80, removed.x, removed.y));

        CountingDocument document(Read(Write(*made)).release());
        ASSERT_TRUE(document.GetBook());
        BookRoot& root = document.GetBook()->GetRoot();
        Answer(count - 2, false);
        BoxAnswers yes;
        yes.Answer(wxID_YES);
        document.ChangePageCount();
        ASSERT_EQ(root.GetPageCount(), count - 2);
        EXPECT_EQ(BoxSizes(root), std::vector<wxSize>{kept});

        Answer(count, false);
        document.ChangePageCount();
        const std::unique_ptr<wxArrayInt> empty = document.GetBook()->FindEmptyPages();
        ASSERT_TRUE(empty);
        for (unsigned number = lastNumber - 1; number <= lastNumber; ++number) {
            const BookPage* page = PageNumbered(root, number);
            if (page && page->IsEditable()) {
                EXPECT_NE(empty->Index(static_cast<int>(number)), wxNOT_FOUND) << "page " << number;
            }
        }
        EXPECT_EQ(empty->Index(static_cast<int>(root.GetPageIndex(EditablePageDown(root, lastNumber - 2)))),
                  wxNOT_FOUND);
    }
}

// More pages keep the recorded steps, unless the new count calls for
// another spine width: the spine's boxes are laid out anew then, and a box
// left without a frame (here the picture, on the spine of 40 pages and up,
// which has a text frame only) is deleted.
TEST_F(BookDocumentPageCountGuiTest, AddingPagesKeepsTheHistoryWhileTheSpineStays)
{
    struct Case
    {
        unsigned from;
        unsigned to;
        bool kept;
    };
    for (const Case& change : {Case{24, 26, true}, Case{38, 40, false}}) {
        SCOPED_TRACE(change.to);
        ProductFixture product;
        std::unique_ptr<HardcoverRoot> root = product.MakeRoot();
        WithPages(root.get(), change.from);
        root->SetSpine(new Spine(*root, product.cover->FindSpineVariant(change.from)));
        CountingDocument document(new Book(root.release(), nullptr, wxString()));
        Spine& spine = *document.GetBook()->GetRoot().GetSpine();
        Element* picture = nullptr;
        for (size_t i = 0; i < spine.GetElementCount() && !picture; ++i)
            picture = dynamic_cast<ImageElement*>(spine.GetElement(i));
        ASSERT_TRUE(picture);
        const wxPoint before = picture->GetPosition();
        document.GetCommandProcessor()->Submit(new MoveBoxCommand(*picture, wxPoint(0, 5)));
        Answer(change.to, false);

        document.ChangePageCount();
        EXPECT_EQ(document.GetBook()->GetRoot().GetPageCount(), change.to);
        EXPECT_EQ(document.GetCommandProcessor()->CanUndo(), change.kept);
        if (change.kept) {
            EXPECT_TRUE(document.GetCommandProcessor()->Undo());
            EXPECT_EQ(picture->GetPosition(), before);
        }
    }
}

// Answers that change no page: the current count, the 0 of a price list
// that offers the book no page count, and Cancel. Only the page-number box
// is applied, and only after OK; nothing is asked and the history stays.
TEST_F(BookDocumentPageCountGuiTest, AnswersThatKeepThePagesApplyOnlyThePageNumbers)
{
    struct Case
    {
        const char* name;
        unsigned pageCount;
        bool pageNumbers;
        bool cancelled;
        bool changed;
    };
    const Case cases[] = {
        {"current count", 24, false, false, false},
        {"current count, page numbers on", 24, true, false, true},
        {"no count offered", 0, false, false, false},
        {"no count offered, page numbers on", 0, true, false, true},
        {"cancelled", 20, true, true, false},
    };
    for (const Case& answer : cases) {
        SCOPED_TRACE(answer.name);
        CountingDocument document(Make("A4-hoch", "hard", 24).release());
        BookRoot& root = document.GetBook()->GetRoot();
        RecordMovedBox(document, *root.GetPage(23));
        document.updates = 0;
        Answer(answer.pageCount, answer.pageNumbers);
        m_shell->pageCountCancelled = answer.cancelled;
        BoxAnswers noQuestion;

        document.ChangePageCount();
        EXPECT_EQ(root.GetPageCount(), 24u);
        EXPECT_EQ(root.HasPageNumbers(), answer.changed);
        EXPECT_EQ(document.IsModified(), answer.changed);
        EXPECT_EQ(document.updates, answer.changed ? 1 : 0);
        EXPECT_EQ(m_shell->firstPageNotices, 0);
        EXPECT_TRUE(document.GetCommandProcessor()->CanUndo());
    }
}

// Without current prices the dialog does not open and nothing changes.
TEST_F(BookDocumentPageCountGuiTest, WithoutCurrentPricesTheDialogDoesNotOpen)
{
    m_shell->prices = nullptr;
    CountingDocument document(Make("A4-hoch", "hard", 24).release());
    Answer(20, true);
    document.ChangePageCount();
    EXPECT_EQ(m_shell->priceRequests, 1);
    EXPECT_TRUE(m_shell->pageCountDialogs.empty());
    EXPECT_EQ(document.GetBook()->GetRoot().GetPageCount(), 24u);
    EXPECT_FALSE(document.GetBook()->GetRoot().HasPageNumbers());
    EXPECT_FALSE(document.IsModified());
}

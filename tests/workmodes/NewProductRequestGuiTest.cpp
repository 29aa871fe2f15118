// The record of one new-product wizard run: the document it makes from the
// chosen fields with the application's book factory or loads from a template
// file, and the reference it holds of it. Photo books lay their spine text
// out with the screen's fonts: window tests.
#include "../book/DemoProducts.h"
#include "../book/StubApplicationShell.h"

#include "book/BookRoot.h"
#include "book/persistence/BookFiles.h"
#include "support/TempDir.h"
#include "workmodes/NewProductRequest.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>

namespace {

class NewProductRequestGuiTest : public DemoProductsTest
{
protected:
    void SetUp() override
    {
        DemoProductsTest::SetUp();
        m_shell = std::make_unique<StubApplicationShell>(m_factory.get());
    }

    // A request for a photo book A4-hoch with the cover and page count.
    static void Choose(NewProductRequest& request, const char* cover, uint64_t pages)
    {
        request.SetPageLayout("A4-hoch");
        request.SetCover(cover);
        request.SetPageCount(pages);
    }

    std::unique_ptr<StubApplicationShell> m_shell;
};

} // namespace

TEST_F(NewProductRequestGuiTest, StartsEmptyForItsKind)
{
    NewProductRequest request(ProductType::Calendar);
    EXPECT_EQ(request.GetProductKind(), ProductType::Calendar);
    EXPECT_TRUE(request.GetPageLayout().empty());
    EXPECT_TRUE(request.GetLayoutVariant().empty());
    EXPECT_TRUE(request.GetCover().empty());
    EXPECT_EQ(request.GetPageCount(), 0u);
    EXPECT_FALSE(request.IsPageCountFromPictures());
    EXPECT_FALSE(request.GetDocument());
    request.ReleaseDocument();
    EXPECT_FALSE(request.GetDocument()) << "releasing nothing does nothing";
}

// A second creation drops the first document, so one stays alive; the
// request's own end leaves the last one to whoever takes it out.
TEST_F(NewProductRequestGuiTest, TwoCreationsLeaveOneLiveDocument)
{
    HeldBook taken;
    Book* first = nullptr;
    {
        NewProductRequest request(ProductType::Book);
        Choose(request, "hard", 24);
        first = request.CreateDocument();
        ASSERT_TRUE(first);
        first->IncRef(); // keeps it observable
        EXPECT_EQ(first->GetRefCount(), 2);

        request.SetCover("layflat");
        request.SetPageCount(28);
        Book* second = request.CreateDocument();
        ASSERT_TRUE(second);
        EXPECT_NE(second, first);
        EXPECT_EQ(first->GetRefCount(), 1) << "the request dropped its reference of the first document";
        EXPECT_EQ(request.GetDocument(), second);
        EXPECT_EQ(second->GetRefCount(), 1);
        EXPECT_EQ(second->GetRoot().GetCover().GetName(), "layflat");
        EXPECT_EQ(second->GetRoot().GetPageCount(), 28u);
        taken.reset(request.GetDocument());
    }
    EXPECT_EQ(taken->GetRefCount(), 1) << "ending the request releases nothing";
    first->DecRef();
}

TEST_F(NewProductRequestGuiTest, PicturesFlagMakesNoInnerPages)
{
    NewProductRequest request(ProductType::Book);
    Choose(request, "hard", 40);
    request.SetPageCountFromPictures(true);
    Book* book = request.CreateDocument();
    ASSERT_TRUE(book);
    EXPECT_EQ(book->GetRoot().GetPageCount(), 0u);
    EXPECT_EQ(book->GetRoot().GetCoverPageCount(), 2u) << "cover pages still come";
    request.SetPageCountFromPictures(false);
    book = request.CreateDocument();
    ASSERT_TRUE(book);
    EXPECT_EQ(book->GetRoot().GetPageCount(), 40u);
    request.ReleaseDocument();
    EXPECT_FALSE(request.GetDocument());
}

// An unknown layout or cover gives no document, and the one held before is
// gone; an unknown variant stands for the layout's first.
TEST_F(NewProductRequestGuiTest, UnknownChoicesGiveNoDocument)
{
    const struct {
        const char* layout;
        const char* variant;
        const char* cover;
        bool made;
    } cases[] = {
        {"A5-quer", "", "hard", false},
        {"A4-hoch", "", "Spiralbindung", false},
        {"wand-a3", "gibt-es-nicht", "Spiralbindung", true},
        {"wand-a3", "Grossschrift", "Spiralbindung", true},
    };
    for (const auto& c : cases) {
        NewProductRequest request(ProductType::Calendar);
        request.SetPageLayout("wand-a3");
        request.SetCover("Spiralbindung");
        request.SetPageCount(12);
        Book* before = request.CreateDocument();
        ASSERT_TRUE(before);
        before->IncRef();
        request.SetPageLayout(c.layout);
        request.SetLayoutVariant(c.variant);
        request.SetCover(c.cover);
        Book* book = request.CreateDocument();
        EXPECT_EQ(book != nullptr, c.made) << c.layout << " " << c.cover;
        EXPECT_EQ(request.GetDocument(), book);
        EXPECT_EQ(before->GetRefCount(), 1);
        if (book && c.made) {
            EXPECT_EQ(book->GetRoot().GetLayoutVariant()->GetName(),
                      wxString(c.variant) == "Grossschrift" ? "Grossschrift" : "Standard");
        }
        request.ReleaseDocument();
        before->DecRef();
    }
}

TEST(NewProductRequestWithoutFactoryGuiTest, MakesNothingBeforeStartUp)
{
    StubApplicationShell shell(nullptr);
    NewProductRequest request(ProductType::Book);
    request.SetPageLayout("A4-hoch");
    request.SetCover("hard");
    EXPECT_FALSE(request.CreateDocument());
}

// The template replaces the document only once it loaded: a failed load
// keeps the document the wizard's pages go back to.
TEST_F(NewProductRequestGuiTest, LoadTemplateKeepsTheDocumentWhenTheTemplateFails)
{
    TempDir folder;
    HeldBook stored = Make("A4-hoch", "layflat", 28);
    const wxString path = folder.Path("vorlage.lv");
    {
        const std::string bytes = Write(*stored);
        wxFFile file(path, "wb");
        ASSERT_TRUE(file.IsOpened());
        ASSERT_TRUE(file.Write(bytes.data(), bytes.size()));
    }
    const wxString broken = folder.Path("kaputt.lv");
    {
        wxFFile file(broken, "wb");
        ASSERT_TRUE(file.Write(wxString("<Book version=\"2\"><Pages>")));
    }

    NewProductRequest request(ProductType::Book);
    request.SetPageLayout("A4-hoch");
    request.SetCover("hard");
    request.SetPageCount(24);
    Book* held = request.CreateDocument();
    ASSERT_TRUE(held);
    for (const wxString& missing : {folder.Path("fehlt.lv"), broken}) {
        EXPECT_FALSE(request.LoadTemplate(missing)) << missing;
        EXPECT_FALSE(GetLastBookError().empty());
        EXPECT_EQ(request.GetDocument(), held) << "the document held stays";
        EXPECT_EQ(held->GetRefCount(), 1);
    }

    held->IncRef();
    Book* loaded = request.LoadTemplate(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(request.GetDocument(), loaded);
    EXPECT_EQ(loaded->GetRoot().GetCover().GetName(), "layflat");
    EXPECT_EQ(loaded->GetRoot().GetPageCount(), 28u);
    EXPECT_EQ(held->GetRefCount(), 1) << "the earlier document was released";
    held->DecRef();

    // The same template again: the open book is shared, one reference more
    // taken and the one held given back.
    EXPECT_EQ(request.LoadTemplate(path), loaded);
    EXPECT_EQ(loaded->GetRefCount(), 1);
    request.ReleaseDocument();
    EXPECT_FALSE(request.GetDocument());
}

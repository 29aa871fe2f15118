/*
 * Tests the document object in four ways. Price questions about a book are answered from the page
 * layout and cover its root was built with. The folder list grows on demand and reads empty past
 * its end. A new book carries its creation time and a reference count of one, and is released by
 * its last DecRef. CreatePage and CreateSpine build containers tied to the root but leave them out
 * of it. The price tests read a small inline price list and compare its answers to values worked
 * out from that list's rows.
 */
#include "book/Book.h"
#include "ProductFixture.h"
#include "book/containers/BookPage.h"
#include "book/containers/Spine.h"
#include "book/elements/ImageElement.h"
#include "catalogue/Cover.h"
#include "catalogue/CustomerTexts.h"
#include "catalogue/PageLayout.h"
#include "catalogue/PriceParser.h"
#include "catalogue/SimplePriceModel.h"
#include "foundation/StatefulParser.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
// Two copy-count tables for one cover, and a product band for photo books.
const char* const kPrices = R"(<PriceList currency="EUR">
<PageLayout name="buch" tax="1900"><Covers><Cover name="hard"><PageCounts>
  <PageCount count="24" price="2500" weight="300" packing="50"/>
  <PageCount count="32" price="2900" weight="340" packing="50"/>
  <CopyCount count="10"><PageCount count="24" price="2500" weight="300" packing="50"/>
                        <PageCount count="28" price="2700" weight="320" packing="50"/></CopyCount>
</PageCounts></Cover></Covers></PageLayout>
<PaymentMethod name="Vorauskasse" for="Lorvanta"><Weight max="5000" shippingFee="495"/></PaymentMethod>
</PriceList>)";

// Runs the inline price list through a StatefulParser with a PriceParser as handler and hands over
// ownership of the built model. EXPECT_TRUE is used instead of ASSERT_TRUE because gtest's fatal
// assertions only compile in functions returning void; the caller checks the result for null
// instead.
std::unique_ptr<SimplePriceModel> ReadPrices()
{
    PriceParser reader;
    StatefulParser parser(&reader);
    wxMemoryInputStream stream(kPrices, strlen(kPrices));
    EXPECT_TRUE(parser.Parse(stream));
    return std::unique_ptr<SimplePriceModel>(reader.TakePriceModel());
}

// Copies the wxArrayInt into a std::vector so EXPECT_EQ can compare it against a brace list and
// print both sides on failure.
std::vector<int> Values(const wxArrayInt& array)
{
    return std::vector<int>(array.begin(), array.end());
}
}

TEST(BookTest, PriceQuestionsAboutADocumentReadItsProductRoot)
{
    std::unique_ptr<SimplePriceModel> model = ReadPrices();
    ASSERT_NE(model, nullptr);
    const PageLayout layout(ProductType::Book, "buch", wxSize(200, 100), wxSize(100, 100), wxSize(100, 100), 0, 0,
                            300, 2, 24, 96, 4, true);
    const Cover cover("hard", CoverType::Hard, wxSize(200, 100), wxSize(100, 100), wxSize(100, 100));
    // A 32-page hardcover book with an empty template hash; the 32 pages pick the 2900 row of the
    // default table below.
    Book book(WithPages(new HardcoverRoot(layout, nullptr, cover), 32), nullptr, wxString());
    EXPECT_EQ(&book.GetRoot().GetPageLayout(), &layout);
    EXPECT_EQ(&book.GetRoot().GetCover(), &cover);
    const PriceModel& prices = *model;
    // One entry per copy-count table under the cover: the plain PageCounts table answers 0 and the
    // CopyCount table answers its count of 10.
    EXPECT_EQ(Values(prices.CoverPricesFor(book)), (std::vector<int>{0, 10}));
    // Only the rows inside the count="10" table are listed, so 24 and 28 appear and 32 does not.
    EXPECT_EQ(Values(prices.CopyCountPricesFor(book, 10)), (std::vector<int>{24, 28}));
    EXPECT_EQ(prices.CoverOptionsFor(book).GetCount(), 1u);
    // Two copies of the 32-page book: 2 × 2900 = 5800.
    EXPECT_EQ(std::unique_ptr<ItemPrice>(prices.ItemPriceFor(book, 2, nullptr))->GetPrice().GetAmount(), 5800);
    // The 24-page row of the count="10" table gives weight 300 plus packing 50 = 350.
    EXPECT_EQ(std::unique_ptr<ItemPrice>(prices.ItemPriceForPageCount(book, 24, 10, nullptr))->GetWeight(), 350);
    // The single payment method has one weight band up to 5000, whose fee of 495 applies to one
    // copy.
    EXPECT_EQ(std::unique_ptr<ShippingFees>(prices.ItemFeesFor(book, 1, kPaymentPrepayment))->GetShippingFee().GetAmount(),
              495);
    // No table has a row for 22 pages, so no weight can be found and the fee comes back as -1.
    EXPECT_EQ(std::unique_ptr<ShippingFees>(prices.ItemFeesForPageCount(book, 22, 1, kPaymentPrepayment))
                  ->GetShippingFee()
                  .GetAmount(),
              -1);
}

TEST(BookTest, FoldersFillUpToTheIndexAndAnswerEmptyPastTheEnd)
{
    ProductFixture product;
    // The hash string is stored as given and read back unchanged below.
    Book book(product.MakeRoot().release(), nullptr, "d41d8cd98f00b204e9800998ecf8427e");
    // A book on the stack still starts with a reference count of 1.
    EXPECT_EQ(book.GetRefCount(), 1);
    EXPECT_EQ(book.GetTemplateHash(), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(book.GetFolder(0), "");
    // Setting index 3 on an empty list grows it to four entries, filling indexes 0 to 2 with empty
    // strings.
    book.SetFolder(3, "/home/a/Fotos");
    ASSERT_EQ(book.GetFolderCount(), 4u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(book.GetFolder(i), "");
    EXPECT_EQ(book.GetFolder(3), "/home/a/Fotos");
    // An index inside the list replaces that entry without changing the count.
    book.SetFolder(1, "/media/Stick");
    EXPECT_EQ(book.GetFolder(1), "/media/Stick");
    EXPECT_EQ(book.GetFolderCount(), 4u);
    // Reading past the end answers an empty string instead of failing.
    EXPECT_EQ(book.GetFolder(9), "");
    book.ClearFolders();
    EXPECT_EQ(book.GetFolderCount(), 0u);
}

TEST(BookTest, IsCreatedNowAndReleasedWithItsLastReference)
{
    ProductFixture product;
    // The creation time must fall between the clock readings taken just before and just after
    // construction.
    const time_t before = time(nullptr);
    Book* book = new Book(product.MakeRoot().release(), nullptr, wxString());
    EXPECT_GE(book->GetCreationTime(), before);
    EXPECT_LE(book->GetCreationTime(), time(nullptr));
    EXPECT_TRUE(book->GetCustomerData().IsEmpty());
    EXPECT_EQ(book->GetPath(), "");
    // A matching IncRef and DecRef leaves the count at 1; the final DecRef releases the heap book,
    // so no delete follows.
    book->IncRef();
    book->DecRef();
    EXPECT_EQ(book->GetRefCount(), 1);
    book->DecRef();
}

TEST(BookTest, MakesPagesAndSpinesOfItsRootWithoutInsertingThem)
{
    ProductFixture product;
    Book book(product.MakeRoot().release(), nullptr, wxString());
    BookRoot& root = book.GetRoot();
    // The loose page knows its root, but the root's page count stays 0 until the page is added.
    std::unique_ptr<BookPage> loose(book.CreatePage());
    EXPECT_EQ(&loose->GetRoot(), &root);
    EXPECT_EQ(root.GetPageCount(), 0u);
    // From 80 inner pages the cover's third spine variant: a picture only.
    for (int i = 0; i < 80; ++i)
        root.AddPage(book.CreatePage());
    // The spine variant is chosen from the root's current page count, which is why the 80 pages
    // are added first.
    std::unique_ptr<Spine> spine(book.CreateSpine());
    EXPECT_EQ(&spine->GetRoot(), &root);
    EXPECT_EQ(spine->GetVariant(), product.cover->GetSpineVariants()[2].get());
    ASSERT_EQ(spine->GetElementCount(), 1u);
    EXPECT_TRUE(dynamic_cast<ImageElement*>(spine->GetElement(0)));
    // Creating a spine does not attach it to the root.
    EXPECT_EQ(root.GetSpine(), nullptr);
}

/*
 * Drives the shopping-cart page of the order workflow over a basket. It checks how the page adds
 * product files and refuses duplicates, a full basket and files that do not load. It also checks
 * how the page removes products, shows copy counts, quantities, option boxes and prices, and
 * decides whether the customer may go on. Products arrive either through file dialogs answered by
 * BoxAnswers, with their books placed in the document cache by Offer, or straight into the basket
 * through Put. The page is built on first use from whatever the basket holds at that moment.
 */
#include "order/ShoppingCartDialog.h"

#include "book/Book.h"
#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/elements/TextElement.h"
#include "book/persistence/BookFiles.h"
#include "catalogue/PageLayout.h"
#include "catalogue/UserOption.h"
#include "catalogue/UserOptionValue.h"
#include "controls/CustomButton.h"
#include "controls/CustomComboBox.h"
#include "controls/CustomSpinCtrl.h"
#include "dialogs/MainDialog.h"
#include "order/CartListBox.h"
#include "order/OrderBasket.h"
#include "order/ProductEntry.h"

#include "../book/StubApplicationShell.h"
#include "OrderPageDriving.h"
#include "BasketProducts.h"
#include "TablePriceModel.h"
#include "support/TempDir.h"
#include "support/windows/BoxAnswers.h"
#include "support/windows/StyledFrameTest.h"
#include "support/windows/WindowEvents.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <string>
#include <vector>

namespace {
constexpr int kInvoice = 2;
constexpr int kAddProduct = 7000;
// Row ids start at 6901 and take 16 per product, so Row(1, 2) is 6901 + 16 + 2 = 6919. As the
// tests read them, offset 0 is the quantity spin, 1 the copy-count list, 2 the name, 3 the product
// kind, 4 the price, 5 the remove button, and 6 onward the option boxes.
constexpr int kFirstRow = 6901;
constexpr int kRowIds = 16;
const char kMaximum[] = "Sie haben die maximale Anzahl an Produkten erreicht.\nFalls Sie weitere Produkte "
                        "bestellen möchten, geben Sie bitte eine separate Bestellung auf.";
const char kAlreadyOrdered[] = "Das gewählte Dokument ist schon Teil der Bestellung.";
const char kInvalid[] = "Mindestens ein Produkt ist ungültig.\nBitte entfernen Sie das ungültige Produkt.";

// Photo books "buch" of 1500 and folding cards "karte" of 300 a copy, sold
// in 10, 25 or 50 copies; "ohnepreis" has no price. The cart page runs in a
// host dialog over the basket; product files lie in a test folder, their
// books waiting in the document cache as if loaded before.
class ShoppingCartDialogGuiTest : public StyledFrameTest
{
protected:
    // Photo books have no copy counts and are priced by a spun quantity, while cards are sold only
    // in the listed counts. A layout missing from the table, such as "ohnepreis", stays unpriced.
    ShoppingCartDialogGuiTest() : m_shell(nullptr)
    {
        m_shell.workModes = m_products.WorkModes();
        m_prices.products["buch"].pricePerCopy = 1500;
        m_prices.products["karte"].pricePerCopy = 300;
        m_prices.products["karte"].copyCounts = {10, 25, 50};
    }

    void SetUp() override
    {
        StyledFrameTest::SetUp();
        // Each test gets a fresh basket over this fixture's prices, made after the base set-up.
        m_basket = std::make_unique<OrderBasket>(m_prices, kInvoice, "DE");
    }

    void TearDown() override
    {
        // Each book registered by Offer is released here once, after the base tear-down.
        StyledFrameTest::TearDown();
        for (Book* book : m_offered)
            ReleaseBook(book);
    }

    // A product file whose book the cache holds.
    wxString Offer(const wxString& name, const wxString& layout = "buch", ProductType kind = ProductType::Book,
                   unsigned copyCount = 0)
    {
        // The file holds no book text. Loading the path is expected to return the registered book,
        // so the file only has to exist.
        const wxString path = m_dir.Path(name + ".lv");
        wxFFile(path, "w").Write("kein Buch");
        Book* book = m_products.MakeBook(layout, path, kind, copyCount);
        RegisterBook(path, book);
        m_offered.push_back(book);
        return path;
    }

    // A product put into the basket directly.
    void Put(const wxString& name, const wxString& layout = "buch", ProductType kind = ProductType::Book,
             unsigned copyCount = 0)
    {
        // Skips the file dialog and the cache. The path under /daten is not written; it only names
        // the product, as it does in box captions.
        ASSERT_TRUE(m_basket->AddProduct(m_products.MakeBook(layout, "/daten/" + name + ".lv", kind, copyCount)));
    }

    ShoppingCartDialog& Page()
    {
        if (!m_page)
            m_page = ShowOrderPage<ShoppingCartDialog>(m_style.get(), m_frame, *m_basket);
        return *m_page;
    }

    // Adds the fixed offset the tests use to reach the clickable window of a button id.
    void Click(int id) { SendClick(Page().FindWindow(id + kVisibleButtonOffset), wxPoint(5, 5)); }
    // The host's forward button is the one that places the order ("Bestellen").
    bool OrderEnabled() { return Page().FindWindow(wxID_FORWARD + kVisibleButtonOffset)->IsEnabled(); }
    CartListBox& List() { return *Page().GetCartList(); }
    wxString Text(int id) { return List().FindWindow(id)->GetLabel(); }
    static int Row(size_t row, int offset) { return kFirstRow + kRowIds * static_cast<int>(row) + offset; }
    // Option box k of a row sits at offset 6 + k; for example, row 0's second box is at 6901 + 7 =
    // 6908.
    wxCheckBox* OptionBox(size_t row, int k) { return dynamic_cast<wxCheckBox*>(List().FindWindow(Row(row, 6 + k))); }

    BasketProducts m_products;
    StubApplicationShell m_shell;
    TablePriceModel m_prices;
    std::unique_ptr<OrderBasket> m_basket;
    TempDir m_dir;
    std::vector<Book*> m_offered;
    ShoppingCartDialog* m_page = nullptr;
};
}

TEST_F(ShoppingCartDialogGuiTest, AddsChosenFilesOnceAndRemembersTheirFolderUntilACancel)
{
    const wxString urlaub = Offer("Urlaub");
    const wxString hochzeit = Offer("Hochzeit");
    // With an empty basket, ordering is not possible.
    EXPECT_FALSE(OrderEnabled());
    {
        BoxAnswers answers;
        // Answers are used in the order they are asked: the first file dialog is cancelled, the
        // second and third pick Urlaub, the duplicate's box is confirmed, and the fourth dialog
        // picks Hochzeit.
        answers.Answer(wxID_CANCEL).Choose(urlaub).Choose(urlaub).Answer(wxID_OK).Choose(hochzeit);
        Click(kAddProduct);
        EXPECT_EQ(m_basket->GetProductCount(), 0u);
        // A cancelled dialog leaves the start folder empty. A chosen file sets it to that file's
        // folder, and the following dialogs open there.
        EXPECT_EQ(ShoppingCartDialog::GetStartFolder(), wxString());
        Click(kAddProduct);
        EXPECT_EQ(ShoppingCartDialog::GetStartFolder(), m_dir.GetPath());
        Click(kAddProduct);
        Click(kAddProduct);

        ASSERT_EQ(answers.fileQuestions.size(), 4u);
        EXPECT_EQ(answers.fileQuestions[0].wildcard, "*.lv");
        EXPECT_EQ(answers.fileQuestions[0].fileName, wxString());
        EXPECT_EQ(answers.fileQuestions[1].directory, wxString());
        EXPECT_EQ(answers.fileQuestions[2].directory, m_dir.GetPath());
        EXPECT_EQ(answers.fileQuestions[3].directory, m_dir.GetPath());
        ASSERT_EQ(answers.boxes.size(), 1u);
        EXPECT_EQ(answers.boxes[0].message, wxString::FromUTF8(kAlreadyOrdered));
        EXPECT_EQ(answers.boxes[0].caption, "Lorvanta-Designer");
        EXPECT_TRUE(answers.boxes[0].style & wxICON_EXCLAMATION);
    }
    ASSERT_EQ(m_basket->GetProductCount(), 2u);
    EXPECT_EQ(m_basket->GetProduct(0).GetFilePath(), urlaub);
    // The list has one item more than the basket has products, here 2 products and 3 items. Window
    // 6900 shows the total, 2 × EUR 15,00 = EUR 30,00.
    EXPECT_EQ(List().GetItemCount(), 3u);
    EXPECT_EQ(Text(Row(0, 2)), "Urlaub");
    EXPECT_EQ(Text(Row(1, 2)), "Hochzeit");
    EXPECT_EQ(Text(Row(0, 3)), "Fotobuch");
    EXPECT_EQ(Text(Row(0, 4)), "EUR 15,00");
    EXPECT_EQ(Text(6900), "EUR 30,00");
    EXPECT_TRUE(OrderEnabled());

    // A later cancelled file dialog clears the remembered folder again. The folder is read through
    // a static getter, so it belongs to no single page.
    BoxAnswers cancelled;
    cancelled.Answer(wxID_CANCEL);
    Click(kAddProduct);
    EXPECT_EQ(ShoppingCartDialog::GetStartFolder(), wxString());
    EXPECT_EQ(m_basket->GetProductCount(), 2u);
}

TEST_F(ShoppingCartDialogGuiTest, TenProductsShowTheMaximumWithoutAFileSelector)
{
    // Ten products reach the maximum, so the next add is refused before any file dialog opens.
    for (int i = 0; i < 10; ++i)
        Put(wxString::Format("Buch %d", i));
    BoxAnswers answers;
    answers.Answer(wxID_OK);
    Click(kAddProduct);
    EXPECT_TRUE(answers.fileQuestions.empty());
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].message, wxString::FromUTF8(kMaximum));
    // Eleven items: the ten product rows plus one.
    EXPECT_EQ(List().GetItemCount(), 11u);
    EXPECT_EQ(Text(Row(9, 2)), "Buch 9");
}

TEST_F(ShoppingCartDialogGuiTest, AFileThatDoesNotLoadShowsTheLoadersMessageAndAddsNothing)
{
    const wxString path = m_dir.Path("Kaputt.lv");
    // Text the loader cannot read as a book, with no cached book for its path, so the load really
    // fails.
    wxFFile(path, "w").Write("<Book");
    Put("Urlaub");
    BoxAnswers answers;
    answers.Choose(path).Answer(wxID_OK);
    Click(kAddProduct);
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].caption, path);
    // The box shows the loader's own error text, with the file's path as its caption.
    EXPECT_EQ(answers.boxes[0].message, GetLastBookError());
    EXPECT_FALSE(answers.boxes[0].message.empty());
    EXPECT_EQ(m_basket->GetProductCount(), 1u);
    EXPECT_EQ(List().GetItemCount(), 2u);
}

TEST_F(ShoppingCartDialogGuiTest, RemovingTheFirstOfTwoProductsMovesTheSecondToRowZero)
{
    Put("Urlaub");
    Put("Hochzeit");
    // Gives the second product a quantity of 3 so its row can be recognised after it moves up.
    ASSERT_TRUE(m_basket->SetQuantity("/daten/Hochzeit.lv", 3));
    // Builds the page before the clicks so that its rows exist.
    Page();
    {
        BoxAnswers answers;
        // The first removal question is answered No and both products stay; the second is answered
        // Yes and the first product is removed.
        answers.Answer(wxID_NO).Answer(wxID_YES);
        Click(Row(0, 5));
        EXPECT_EQ(m_basket->GetProductCount(), 2u);
        Click(Row(0, 5));
        HandlePendingEvents();
        ASSERT_EQ(answers.boxes.size(), 2u);
        EXPECT_EQ(answers.boxes[1].message, "Produkt entfernen?");
        EXPECT_TRUE(answers.boxes[1].style & wxYES_NO);
    }
    ASSERT_EQ(m_basket->GetProductCount(), 1u);
    EXPECT_EQ(List().GetItemCount(), 2u);
    // Row 0 now shows Hochzeit with its quantity 3 and the price 3 × 15,00 = 45,00. Row 1's
    // controls are hidden, not destroyed.
    EXPECT_EQ(Text(Row(0, 2)), "Hochzeit");
    EXPECT_EQ(dynamic_cast<CustomSpinCtrl*>(List().FindWindow(Row(0, 0)))->GetValue(), 3);
    EXPECT_EQ(Text(Row(0, 4)), "EUR 45,00");
    EXPECT_FALSE(List().FindWindow(Row(1, 2))->IsShown());
}

TEST_F(ShoppingCartDialogGuiTest, PostcardsChooseACopyCountAndPhotoBooksASpunQuantity)
{
    // Cards are added with 25 copies, one of the listed counts.
    Put("Karten", "karte", ProductType::Foldingcard, 25);
    Put("Urlaub");
    auto* copies = dynamic_cast<CustomComboBox*>(List().FindWindow(Row(0, 1)));
    ASSERT_TRUE(copies);
    EXPECT_TRUE(copies->IsShown());
    // Every row has both controls: a card shows the copy-count list and hides the spin, and a book
    // does the opposite.
    EXPECT_FALSE(List().FindWindow(Row(0, 0))->IsShown());
    EXPECT_EQ(wxJoin(copies->GetStrings(), ','), "10,25,50");
    EXPECT_EQ(copies->GetStringSelection(), "25");
    // 25 × EUR 3,00 = EUR 75,00.
    EXPECT_EQ(Text(Row(0, 4)), "EUR 75,00");
    EXPECT_TRUE(List().FindWindow(Row(1, 0))->IsShown());
    EXPECT_FALSE(List().FindWindow(Row(1, 1))->IsShown());

    // Entry 2 of 10, 25, 50 picks 50 copies, giving 50 × 3,00 = 150,00. The book's 7 copies cost 7
    // × 15,00 = 105,00, for a total of 255,00.
    ChooseEntry(List(), Row(0, 1), 2);
    ChangeSpin(List(), Row(1, 0), 7);
    // A spun value on the card's hidden control changes nothing.
    ChangeSpin(List(), Row(0, 0), 4);
    HandlePendingEvents();
    EXPECT_EQ(m_basket->GetProduct(0).GetQuantity(), 50u);
    EXPECT_EQ(m_basket->GetProduct(1).GetQuantity(), 7u);
    EXPECT_EQ(Text(Row(0, 4)), "EUR 150,00");
    EXPECT_EQ(Text(Row(1, 4)), "EUR 105,00");
    EXPECT_EQ(Text(6900), "EUR 255,00");
}

TEST_F(ShoppingCartDialogGuiTest, OptionBoxesReadAFirstValueNeinTheOtherWayRound)
{
    PageLayout& layout = m_products.LayoutNamed("lack");
    // Each option gets two values: name-1 with the given text and name-2 without text. The text of
    // the first value decides which way round the box is read.
    auto addOption = [&layout](const char* name, const char* display, const char* firstText) {
        auto* option = new UserOption(name);
        option->SetDisplayName(display);
        auto* first = new UserOptionValue(wxString(name) + "-1");
        first->SetText(firstText);
        option->AddValue(first);
        option->AddValue(new UserOptionValue(wxString(name) + "-2"));
        layout.AddUserOption(option);
    };
    addOption("Lack", "Glanzlack", "Nein");
    addOption("Ohnepreis", "Nicht im Preis", "Ja");
    addOption("Pappe", "Dicke Pappe", "Ja");
    // Lack's second value and Pappe's first value cost extra; Ohnepreis has no prices at all.
    m_prices.products["lack"].pricePerCopy = 1000;
    m_prices.products["lack"].options = {{"Lack", {{"Lack-1", 0}, {"Lack-2", 500}}},
                                         {"Pappe", {{"Pappe-1", 200}, {"Pappe-2", 0}}}};
    Put("Lackiert", "lack");

    // Only the priced options get a box, in the layout's order.
    EXPECT_EQ(List().FindWindow(Row(0, 6) + 1000)->GetLabel(), "Glanzlack");
    EXPECT_EQ(List().FindWindow(Row(0, 7) + 1000)->GetLabel(), "Dicke Pappe");
    EXPECT_FALSE(OptionBox(0, 2)->IsShown());
    // With no option set yet, the Lack box, whose first value reads "Nein", shows checked, and the
    // Pappe box shows unchecked.
    EXPECT_TRUE(OptionBox(0, 0)->GetValue());
    EXPECT_FALSE(OptionBox(0, 1)->GetValue());

    // Each step sets one box, then checks both options and the price. For Pappe, checked sets
    // Pappe-1 and unchecked clears the option; for Lack it is reversed, so unchecked sets Lack-1
    // and checked clears it. For example, 1000 plus Pappe-1's 200 gives EUR 12,00.
    struct Step
    {
        int box;
        bool checked;
        const char* lack;
        const char* pappe;
        const char* price;
    } steps[] = {
        {0, false, "Lack-1", "", "EUR 10,00"},
        {1, true, "Lack-1", "Pappe-1", "EUR 12,00"},
        {0, true, "", "Pappe-1", "EUR 12,00"},
        {1, false, "", "", "EUR 10,00"},
    };
    for (const Step& step : steps) {
        SetCheck(List(), Row(0, 6 + step.box), step.checked);
        HandlePendingEvents();
        const ProductEntry& entry = m_basket->GetProduct(0);
        EXPECT_EQ(entry.GetOption("Lack"), step.lack) << step.box << step.checked;
        EXPECT_EQ(entry.GetOption("Pappe"), step.pappe) << step.box << step.checked;
        EXPECT_EQ(Text(Row(0, 4)), step.price) << step.box << step.checked;
        EXPECT_EQ(OptionBox(0, step.box)->GetValue(), step.checked);
    }
}

TEST_F(ShoppingCartDialogGuiTest, AnUnpricedProductOrAnEmptyBasketKeepsBestellenDisabled)
{
    // An empty basket shows one list item, no total, and cannot be ordered.
    EXPECT_EQ(List().GetItemCount(), 1u);
    EXPECT_EQ(Text(6900), "--,--");
    EXPECT_FALSE(OrderEnabled());

    Put("Urlaub");
    Put("Seltsam", "ohnepreis");
    // The page was built while the basket was empty, so OnEnter makes it read the two added
    // products.
    Page().OnEnter();
    EXPECT_EQ(Text(Row(0, 4)), "EUR 15,00");
    // A single unpriced product leaves the total unpriced as well.
    EXPECT_EQ(Text(Row(1, 4)), "--,--");
    EXPECT_EQ(Text(6900), "--,--");
    EXPECT_FALSE(OrderEnabled());
    BoxAnswers answers;
    answers.Answer(wxID_OK);
    EXPECT_FALSE(Page().OnLeave());
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].message, wxString::FromUTF8(kInvalid));
    // The invalid product is reported before any work mode is asked about ordering.
    EXPECT_EQ(m_products.WorkModeOf(ProductType::Book).orderChecks, 0);
}

TEST_F(ShoppingCartDialogGuiTest, LeavingAsksEveryProductsWorkModeAndStopsAtARefusal)
{
    Put("Urlaub");
    Put("Hochzeit");
    TestWorkMode& books = m_products.WorkModeOf(ProductType::Book);
    books.allowOrder = false;
    // While the book work mode refuses, leaving stops after asking about the first product, so
    // only one check is made.
    EXPECT_FALSE(Page().OnLeave());
    EXPECT_EQ(books.orderChecks, 1);
    books.allowOrder = true;
    // Once ordering is allowed, both products are asked about: 1 + 2 = 3 checks in all.
    EXPECT_TRUE(Page().OnLeave());
    EXPECT_EQ(books.orderChecks, 3);
}

TEST_F(ShoppingCartDialogGuiTest, AMissingFontIsReportedWithoutAQuestionAndKeepsTheCustomerHere)
{
    Put("Urlaub");
    // Adds to the first product's book a page with a text box in the font "Nirgendwo Grotesk",
    // which the test expects to be missing.
    BookRoot& root = m_basket->GetProduct(0).GetDocument().GetRoot();
    auto* page = new BookPage(root);
    ASSERT_TRUE(root.AddPage(page));
    auto* box = new TextElement(root, 0, 0, 500, 200);
    box->SetFontByName("Nirgendwo Grotesk", 40, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    page->AddElement(box);

    BoxAnswers answers;
    answers.Answer(wxID_OK);
    // The font problem refuses leaving with a plain box captioned by the product's path, before
    // any work mode is checked.
    EXPECT_FALSE(Page().OnLeave());
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].caption, "/daten/Urlaub.lv");
    EXPECT_NE(answers.boxes[0].message.Find("Nirgendwo Grotesk"), wxNOT_FOUND) << answers.boxes[0].message;
    EXPECT_FALSE(answers.boxes[0].style & wxYES_NO);
    EXPECT_EQ(m_products.WorkModeOf(ProductType::Book).orderChecks, 0);
}

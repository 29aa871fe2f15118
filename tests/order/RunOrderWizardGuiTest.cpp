// The order workflow around its pages: no order without current prices,
// the stored cart loaded into the basket (a file that does not load named
// and skipped), the cart put back after a cancel with the changes made on
// the cart page, and after an order that went through an empty cart and the
// entered customer data kept, the bank numbers shortened, no card data.
#include "order/RunOrderWizard.h"

#include "book/Book.h"
#include "book/persistence/BookFiles.h"
#include "catalogue/CustomerData.h"
#include "catalogue/UserPrefs.h"
#include "dialogs/MainDialog.h"
#include "order/ShoppingCartDialog.h"

#include "../book/StubApplicationShell.h"
#include "../dialogs/DialogDriving.h"
#include "BasketProducts.h"
#include "TablePriceModel.h"
#include "support/TempDir.h"
#include "support/windows/BoxAnswers.h"
#include "support/windows/DialogAnswers.h"
#include "support/windows/StyledFrameTest.h"

#include <gtest/gtest.h>
#include <wx/datetime.h>
#include <wx/ffile.h>

#include <vector>

namespace {
const char kNoPrices[] = "Es konnten keine aktuellen Preise ermittelt werden.\nBitte stellen Sie sicher, dass eine "
                         "Internetverbindung besteht und versuchen Sie es erneut.";
const char kNotLoaded[] = "Ein Produkt konnte nicht geladen werden. Bitte stellen Sie sicher, daß der entsprechende "
                          "Datenträger verfügbar ist.";
constexpr int kRemoveSecondRow = 6901 + 16 + 5;

std::vector<wxString> Strings(const wxArrayString& array)
{
    return std::vector<wxString>(array.begin(), array.end());
}

// A customer with a billing address, telephone, bank account and card.
void FillCustomer(CustomerData& record, const wxString& lastName, const wxString& iban)
{
    record.GetBillingAddress().SetLastname(lastName);
    record.GetBillingAddress().SetCountry("DE");
    record.GetCommunication().SetTelephone("0301234567");
    record.GetBankAccount().SetIBAN(iban);
    record.GetBankAccount().SetAccountNumber("0532013000");
    record.GetCreditCard().SetCardNumber("4111111111111111");
}

// Photo books "buch" of 1500 a copy, current prices, and stored
// preferences whose cart names product files in a test folder.
class RunOrderWizardGuiTest : public StyledFrameTest
{
protected:
    RunOrderWizardGuiTest() : m_shell(nullptr)
    {
        m_shell.workModes = m_products.WorkModes();
        m_shell.prefs = &m_prefs;
        m_shell.prices = &m_prices;
        m_prices.products["buch"].pricePerCopy = 1500;
        m_prices.expires = wxDateTime::Now().GetTicks() + 86400;
        FillCustomer(m_prefs.GetCustomerData(), "Muster", "DE89370400440532013000");
    }

    void SetUp() override
    {
        StyledFrameTest::SetUp();
        m_shell.style = m_style.get();
    }

    void TearDown() override
    {
        StyledFrameTest::TearDown();
        for (Book* book : m_offered)
            ReleaseBook(book);
    }

    // A product file whose book the document cache holds.
    wxString Offer(const wxString& name)
    {
        const wxString path = m_dir.Path(name + ".lv");
        wxFFile(path, "w").Write("kein Buch");
        Book* book = m_products.MakeBook("buch", path);
        RegisterBook(path, book);
        m_offered.push_back(book);
        return path;
    }

    BasketProducts m_products;
    StubApplicationShell m_shell;
    TablePriceModel m_prices;
    UserPrefs m_prefs;
    TempDir m_dir;
    std::vector<Book*> m_offered;
};
}

TEST_F(RunOrderWizardGuiTest, WithoutCurrentPricesNoOrderStarts)
{
    const TablePriceModel expired;
    for (const PriceModel* prices : {static_cast<const PriceModel*>(nullptr), static_cast<const PriceModel*>(&expired)}) {
        m_shell.prices = prices;
        m_prefs.GetCartFiles().Add(Offer(wxString::Format("buch%zu", m_offered.size())));
        const wxArrayString cart = m_prefs.GetCartFiles();
        BoxAnswers boxes;
        boxes.Answer(wxID_OK);
        EXPECT_FALSE(RunOrderWizard(m_frame));
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].message, wxString::FromUTF8(kNoPrices));
        EXPECT_EQ(boxes.boxes[0].caption, "Lorvanta-Designer");
        EXPECT_TRUE(boxes.boxes[0].style & wxICON_EXCLAMATION);
        EXPECT_EQ(Strings(m_prefs.GetCartFiles()), Strings(cart));
    }
}

// The cart's files go into the basket in order (a file that does not load
// named in its box, the same file twice only once); the customer removes
// one product and closes the order: the cart holds what the basket held,
// the stored customer data stays as it was.
TEST_F(RunOrderWizardGuiTest, CancelledOrderPutsTheBasketBackIntoTheCart)
{
    const wxString urlaub = Offer("Urlaub");
    const wxString hochzeit = Offer("Hochzeit");
    const wxString weg = m_dir.Path("weg.lv");
    for (const wxString& path : {urlaub, weg, hochzeit, urlaub})
        m_prefs.GetCartFiles().Add(path);

    std::vector<int> references;
    for (Book* book : m_offered)
        references.push_back(book->GetRefCount());
    BoxAnswers boxes;
    boxes.Answer(wxID_OK).Answer(wxID_YES);
    DialogAnswers dialogs(DialogAnswers::For<MainDialog>());
    dialogs.AnswerShown([&](wxDialog& shown) {
        EXPECT_EQ(shown.GetTitle(), "Warenkorb");
        auto* cart = dynamic_cast<ShoppingCartDialog*>(static_cast<MainDialog&>(shown).GetCurrentPage());
        EXPECT_TRUE(cart);
        SendClick(shown.FindWindow(kRemoveSecondRow + kVisibleButtonOffset), wxPoint(5, 5));
        HandlePendingEvents();
        SendClick(shown.FindWindow(wxID_CANCEL + kVisibleButtonOffset), wxPoint(5, 5));
        return static_cast<int>(wxID_NONE);
    });
    EXPECT_FALSE(RunOrderWizard(m_frame));

    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].message, wxString::FromUTF8(kNotLoaded));
    EXPECT_EQ(boxes.boxes[0].caption, weg);
    EXPECT_TRUE(boxes.boxes[0].style & wxICON_EXCLAMATION);
    EXPECT_EQ(boxes.boxes[1].message, "Produkt entfernen?");
    EXPECT_EQ(Strings(m_prefs.GetCartFiles()), std::vector<wxString>{urlaub});
    EXPECT_EQ(m_prefs.GetCustomerData().GetBankAccount().GetIBAN(), "DE89370400440532013000");
    // The basket gave back every reference it took, the refused one too.
    for (size_t i = 0; i < m_offered.size(); ++i)
        EXPECT_EQ(m_offered[i]->GetRefCount(), references[i]) << m_offered[i]->GetPath();
}

// An order that went through: the cart is empty, and the stored bank
// account keeps all but the last four characters of its numbers.
TEST_F(RunOrderWizardGuiTest, FinishedOrderEmptiesTheCartAndShortensTheStoredBankNumbers)
{
    m_prefs.GetCartFiles().Add(Offer("Urlaub"));
    DialogAnswers dialogs(DialogAnswers::For<MainDialog>());
    dialogs.AnswerShown([](wxDialog&) { return 1; });
    EXPECT_TRUE(RunOrderWizard(m_frame));
    EXPECT_TRUE(m_prefs.GetCartFiles().empty());
    const CustomerData& stored = m_prefs.GetCustomerData();
    EXPECT_EQ(stored.GetBankAccount().GetIBAN(), "DE8937040044053201");
    EXPECT_EQ(stored.GetBankAccount().GetAccountNumber(), "053201");
    EXPECT_EQ(stored.GetBillingAddress().GetLastname(), "Muster");
}

TEST(KeepCustomerDataTest, KeepsAddressesCommunicationAndBankDataButNoPaymentCardOrCampaign)
{
    CustomerData stored;
    FillCustomer(stored, "Alt", "DE00111122223333444455");
    stored.SetPaymentKind(2);
    stored.GetCampaign().SetCampaignCode("ALT");
    CustomerData entered;
    FillCustomer(entered, "Neu", "DE89370400440532013000");
    entered.GetShippingAddress().SetLastname("Empfänger");
    entered.GetCommunication().SetEMail("neu@example.org");
    entered.GetCommunication().SetOptIn(true);
    entered.GetBankAccount().SetBIC("COBADEFFXXX");
    entered.GetBankAccount().SetBankName("Commerzbank");
    entered.SetPaymentKind(3);
    entered.GetCreditCard().SetCardNumber("5500000000000004");
    entered.GetCreditCard().SetCVV2("123");
    entered.GetCampaign().SetCampaignCode("NEU");

    KeepCustomerData(entered, stored);
    EXPECT_EQ(stored.GetBillingAddress().GetLastname(), "Neu");
    EXPECT_EQ(stored.GetShippingAddress().GetLastname(), wxString::FromUTF8("Empfänger"));
    EXPECT_EQ(stored.GetCommunication().GetEMail(), "neu@example.org");
    EXPECT_TRUE(stored.GetCommunication().GetOptIn());
    EXPECT_EQ(stored.GetBankAccount().GetIBAN(), "DE8937040044053201");
    EXPECT_EQ(stored.GetBankAccount().GetAccountNumber(), "053201");
    EXPECT_EQ(stored.GetBankAccount().GetBIC(), "COBADEFFXXX");
    EXPECT_EQ(stored.GetBankAccount().GetBankName(), "Commerzbank");
    EXPECT_EQ(stored.GetPaymentKind(), 2);
    EXPECT_EQ(stored.GetCreditCard().GetCardNumber(), "4111111111111111");
    EXPECT_TRUE(stored.GetCreditCard().GetCVV2().empty());
    EXPECT_EQ(stored.GetCampaign().GetCampaignCode(), "ALT");
}

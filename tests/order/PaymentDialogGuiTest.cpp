/*
 * Drives the payment page of the order workflow in a host dialog over a customer record. It checks
 * which payment kinds the page offers for each billing and delivery country, which detail fields
 * it shows and enables, and what leaving the page refuses, accepts and stores. The fixture gives
 * three countries their kinds, points the BIC check at a local web server and runs requests
 * through the download dialog. The page is built on first use, so a test prepares the record and
 * then calls OnEnter to make the page read it again. ExpectLeave compares the refusal message,
 * which is empty when leaving is allowed.
 */
#include "order/PaymentDialog.h"

#include "catalogue/BICCheck.h"
#include "catalogue/Country.h"
#include "catalogue/CustomerData.h"
#include "catalogue/UserPrefs.h"
#include "catalogue/WebRequest.h"
#include "dialogs/DownloadDialog.h"
#include "dialogs/MainDialog.h"

#include "../book/StubApplicationShell.h"
#include "OrderPageDriving.h"
#include "TablePriceModel.h"
#include "support/NoSystemProxy.h"
#include "support/RunTool.h"
#include "support/WebServer.h"
#include "support/windows/BoxAnswers.h"
#include "support/windows/StyledFrameTest.h"
#include "support/windows/WindowEvents.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace {
// Window ids of the page's controls as the tests use them: the consent box, then the five
// payment-kind radio buttons 6400 to 6404 that Offered scans in this order, then the bank fields,
// then the card fields.
enum {
    kConsent = 6399,
    kCashOnDelivery = 6400,
    kInvoice = 6401,
    kDebit = 6402,
    kCard = 6403,
    kPrepayment = 6404,
    kOwner = 6405,
    kIban = 6406,
    kBic = 6407,
    kBankName = 6408,
    kCardType = 6409,
    kCardOwner = 6410,
    kCardNumber = 6411,
    kCheckNumber = 6412,
    kValidTo = 6413,
};
// Messages shown when leaving is refused. The BIC test compares kUnchecked by pointer, so its
// cases must use this very array and not a copy of the text.
const char kChooseKind[] = "Bitte wählen Sie eine Zahlungsweise.";
const char kConsentMissing[] = "Bitte geben Sie uns Ihr Einverständnis zur Abbuchung des Betrages.";
const char kBadIban[] = "Bitte überprüfen Sie die IBAN.";
const char kIncomplete[] =
    "Bitte prüfen Sie, ob alle Felder ausgefüllt wurden bzw. geben Sie eine gültige Bankverbindung ein.";
const char kBadBic[] = "Bitte geben Sie eine gültige BIC an.";
const char kUnchecked[] = "Wir konnten Ihre Bankverbindung nicht prüfen.\nMöchten Sie dennoch fortfahren?";
const char kBadDate[] = "Bitte geben Sie ein gültiges Ablaufdatum an.";
const char kBadCard[] = "Bitte geben Sie gültige Kreditkartendaten an.";

// The payment page in a host dialog over a working copy whose billing
// address lies in Germany (every kind allowed), Austria (debit, invoice
// and card) or Switzerland (cash on delivery and prepayment); the BIC check
// goes to the demo tenant's service stand-in, each request run with the
// download dialog as in the program.
class PaymentDialogGuiTest : public StyledFrameTest
{
protected:
    // Points the stub shell at this fixture's preferences and prices and gives each of the three
    // countries its allowed kinds. The billing country starts as Germany, so a test that changes
    // nothing gets every kind. The BIC service URL and the request runner are set through free
    // functions and are undone in the destructor.
    PaymentDialogGuiTest() : m_shell(nullptr)
    {
        m_shell.prefs = &m_prefs;
        m_shell.prices = &m_prices;
        AddCountry("DE", {0, 1, 2, 3, 4});
        AddCountry("AT", {1, 2, 3});
        AddCountry("CH", {0, 4});
        m_record.GetBillingAddress().SetCountry("DE");
        SetBICServiceURL(m_server.Url("intern/biccheck.php"));
        SetWebRequestRunner(DownloadWithDialog);
    }
    // Resets the runner and the URL so that nothing keeps sending BIC checks to this fixture's
    // server, which is destroyed along with the fixture.
    ~PaymentDialogGuiTest() override
    {
        SetWebRequestRunner({});
        SetBICServiceURL(wxString());
    }

    // The kinds are the record's stored kind numbers. They reach the tests only through the
    // buttons that Offered reports; for example, Austria's 1, 2 and 3 come out as "6401 6402
    // 6403".
    void AddCountry(const wxString& name, std::initializer_list<int> kinds)
    {
        Country country(name, 5);
        for (const int kind : kinds)
            country.AddPaymentMethod(kind);
        m_prefs.MergeCountry(country);
    }

    // Created once, on the first call. Later calls reuse the same page, so a test changes the
    // record and then calls OnEnter to make the page read it again.
    PaymentDialog& Page()
    {
        if (!m_page)
            m_page = ShowOrderPage<PaymentDialog>(m_style.get(), m_frame, m_record);
        return *m_page;
    }

    // Precondition: the id must name a radio button on the page.
    wxRadioButton& Button(int id) { return *dynamic_cast<wxRadioButton*>(Page().FindWindow(id)); }
    // The enabled kinds, then the selected one after a ":".
    std::string Offered()
    {
        std::string offered;
        std::string selected = "-";
        // Each enabled id is followed by a blank, so the list ends with one before the colon. With
        // only 6404 enabled and selected the result is "6404 : 6404"; with nothing enabled it is
        // ": -".
        for (int id = kCashOnDelivery; id <= kPrepayment; ++id) {
            // A kind that is not offered must be hidden as well as disabled, and an offered one
            // must be shown. The id is streamed so that a failure names the button.
            EXPECT_EQ(Button(id).IsEnabled(), Button(id).IsShown()) << id;
            if (Button(id).IsEnabled()) {
                offered += std::to_string(id) + " ";
                if (Button(id).GetValue())
                    selected = std::to_string(id);
            }
        }
        return offered + ": " + selected;
    }

    void Choose(int id) { ClickRadio(Page(), id); }

    // ChangeValue sends no text-change event, so the page sees the text only when it reads its
    // fields, as it does on leaving.
    void Type(int id, const char* text)
    {
        dynamic_cast<wxTextCtrl*>(Page().FindWindow(id))->ChangeValue(wxString::FromUTF8(text));
    }

    // Qualified call to the free helper, which this member's own name would otherwise hide.
    void ExpectLeave(const char* message) { ::ExpectLeave(Page(), message); }

    // Counts every BIC check in the server log by its query, whatever BIC it carries.
    size_t BicRequests() const { return CountOccurrences(m_server.GetLog(), "biccheck.php?bic="); }

    // Filled bank fields, consent given.
    void TypeDebit(const char* iban, const char* bic)
    {
        // Debit is chosen before typing, because the bank fields and the consent box are the
        // controls enabled for it.
        Choose(kDebit);
        SetCheck(Page(), kConsent, true);
        Type(kOwner, "Erika Mustermann");
        Type(kBankName, "Testbank");
        Type(kIban, iban);
        Type(kBic, bic);
    }

    UserPrefs m_prefs;
    TablePriceModel m_prices;
    StubApplicationShell m_shell;
    NoSystemProxy m_noProxy;
    WebServer m_server;
    CustomerData m_record;
    PaymentDialog* m_page = nullptr;
};

// Whether each IBAN passes the ISO 7064 MOD 97-10 test, computed by Python.
std::vector<bool> PythonIbanVerdicts(const std::vector<std::string>& ibans)
{
    // One IBAN per line on the script's standard input; the script answers with one 0 or 1 per
    // line, in the same order.
    std::string input;
    for (const std::string& iban : ibans)
        input += iban + "\n";
    // The script upper-cases the text, keeps only letters and digits, and moves the first four
    // characters to the end. It then writes each character as its base-36 value (A is 10, up to Z
    // as 35) and checks that the number modulo 97 is 1. Fewer than four characters fail, so "DE8"
    // gives 0.
    const char* script = "import sys\n"
                         "for line in sys.stdin.read().splitlines():\n"
                         "    n = ''.join(c for c in line.upper() if c.isalnum())\n"
                         "    r = n[4:] + n[:4]\n"
                         "    ok = len(n) >= 4 and int(''.join(str(int(c, 36)) for c in r)) % 97 == 1\n"
                         "    print(1 if ok else 0)\n";
    std::string output;
    // A failing run is reported but does not stop the test here; missing verdicts then fail the
    // comparison at the call site.
    EXPECT_EQ(RunTool({"python3", "-c", script}, input, &output), 0);
    std::vector<bool> verdicts;
    // Only the digits 0 and 1 count, so line ends of any kind are skipped.
    for (const char c : output)
        if (c == '0' || c == '1')
            verdicts.push_back(c == '1');
    return verdicts;
}
}

TEST_F(PaymentDialogGuiTest, OffersTheKindsOfTheDeliveryCountryAndFallsBackToTheTopmost)
{
    // Each case gives the billing country, the delivery country (empty for none), the stored kind
    // before entering, and the expected Offered string.
    struct Case
    {
        const char* billing;
        const char* delivery;
        int stored;
        const char* offered;
    } cases[] = {
        {"DE", "", 1, "6400 6401 6402 6403 6404 : 6402"},
        {"DE", "", 0, "6400 6401 6402 6403 6404 : 6400"},
        // A delivery address rules cash on delivery out.
        {"DE", "DE", 0, "6401 6402 6403 6404 : 6401"},
        {"DE", "AT", 4, "6401 6402 6403 : 6401"},
        {"AT", "", 3, "6401 6402 6403 : 6403"},
        {"CH", "", 2, "6400 6404 : 6400"},
        {"CH", "CH", 0, "6404 : 6404"},
        {"XX", "", 2, ": -"},
    };
    // One page serves every case. The shipping address is cleared each time, so only cases that
    // name a delivery country have one.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.billing) + "/" + c.delivery);
        m_record.GetBillingAddress().SetCountry(c.billing);
        m_record.GetShippingAddress().Clear();
        if (*c.delivery) {
            m_record.GetShippingAddress().SetLastname("Mustermann");
            m_record.GetShippingAddress().SetCountry(c.delivery);
        }
        // A stored kind that is offered stays selected: stored 1 in Germany selects 6402. A stored
        // kind that is not offered falls back to the first offered button, as with stored 4 and
        // delivery to Austria, which selects 6401.
        m_record.SetPaymentKind(c.stored);
        Page().OnEnter();
        EXPECT_EQ(Offered(), c.offered);
    }
    // The last case, the unknown country "XX", leaves no kind offered or selected, so leaving asks
    // the customer to choose one.
    ExpectLeave(kChooseKind);
}

TEST_F(PaymentDialogGuiTest, AnotherKindClearsTheBankAccountAndTheCard)
{
    // Bank and card data are present while the stored kind is debit (1).
    m_record.GetBankAccount().SetAccountOwner("Erika Mustermann");
    m_record.GetBankAccount().SetIBAN("DE8937040044053201");
    m_record.GetCreditCard().SetCardOwner("Erika Mustermann");
    m_record.GetCreditCard().SetCardNumber("4111111111111111");
    m_record.SetPaymentKind(1);
    Page().OnEnter();
    // The stored IBAN lacks its last four digits: the hint asks for them.
    EXPECT_TRUE(FindTextStartingWith(Page(), wxString::FromUTF8("(bitte ergänzen")));
    EXPECT_FALSE(dynamic_cast<wxCheckBox*>(Page().FindWindow(kConsent))->GetValue());
    EXPECT_EQ(dynamic_cast<wxTextCtrl*>(Page().FindWindow(kIban))->GetValue(), "DE8937040044053201");

    // Switching to invoice and leaving stores kind 2 and empties the bank account as well as the
    // card's number and owner.
    Choose(kInvoice);
    ExpectLeave("");
    EXPECT_EQ(m_record.GetPaymentKind(), 2);
    EXPECT_TRUE(m_record.GetBankAccount().IsEmpty());
    EXPECT_TRUE(m_record.GetCreditCard().GetCardNumber().empty());
    EXPECT_TRUE(m_record.GetCreditCard().GetCardOwner().empty());
}

TEST_F(PaymentDialogGuiTest, DetailsFollowTheChosenKind)
{
    Page().OnEnter();
    // Both lambdas look the window up again on each call, so they see the state after the last
    // click.
    auto shown = [this](int id) { return Page().FindWindow(id)->IsShown(); };
    auto enabled = [this](int id) { return Page().FindWindow(id)->IsEnabled(); };
    Choose(kCard);
    EXPECT_TRUE(shown(kCardNumber));
    EXPECT_FALSE(shown(kIban));
    EXPECT_TRUE(enabled(kCardNumber));
    // Another kind keeps the card fields in view, disabled.
    Choose(kPrepayment);
    EXPECT_TRUE(shown(kCardNumber));
    EXPECT_FALSE(enabled(kCardNumber));
    // With debit chosen, the bank fields take the place of the card fields on screen; every bank
    // control is enabled and every card control is disabled.
    Choose(kDebit);
    EXPECT_TRUE(shown(kIban));
    EXPECT_FALSE(shown(kCardNumber));
    for (const int id : {kConsent, kOwner, kIban, kBic, kBankName})
        EXPECT_TRUE(enabled(id)) << id;
    for (const int id : {kCardType, kCardOwner, kCardNumber, kCheckNumber, kValidTo})
        EXPECT_FALSE(enabled(id)) << id;
}

TEST_F(PaymentDialogGuiTest, IbansAreCheckedByTheirRemainderAndStoredNormalised)
{
    // The server must be running so that any BIC check would appear in its log; this test expects
    // none.
    ASSERT_TRUE(m_server.IsRunning());
    const std::vector<std::string> ibans = {"de89 3704 0044 0532 0130 00", "DE89370400440532013001",
                                            "GB82 WEST 1234 5698 7654 32", "gb82west12345698765433", "DE8"};
    // The verdicts come from an independent computation. The fixed expectation guards that oracle
    // before the page is compared with it.
    const std::vector<bool> verdicts = PythonIbanVerdicts(ibans);
    ASSERT_EQ(verdicts, (std::vector<bool>{true, false, true, false, false}));
    Page().OnEnter();
    for (size_t i = 0; i < ibans.size(); ++i) {
        SCOPED_TRACE(ibans[i]);
        // A German IBAN needs no BIC, a British one does.
        TypeDebit(ibans[i].c_str(), wxToupper(ibans[i][0]) == 'D' ? "" : "MIDLGB22");
        ExpectLeave(verdicts[i] ? "" : kBadIban);
    }
    // The record holds the last accepted IBAN, upper-case and without blanks; the two refused
    // IBANs after it did not overwrite it.
    EXPECT_EQ(m_record.GetBankAccount().GetIBAN(), "GB82WEST12345698765432");
    // Neither a German IBAN without a BIC nor a British one with its BIC caused an online check.
    EXPECT_EQ(BicRequests(), 0u);
}

TEST_F(PaymentDialogGuiTest, DebitNeedsConsentBankDataAndABicOutsideGermany)
{
    ASSERT_TRUE(m_server.IsRunning());
    Page().OnEnter();
    // The cases cover a missing consent with everything else valid, an empty owner (reported as
    // incomplete), and an Austrian IBAN without a BIC (reported as a bad BIC). Blanks around a BIC
    // and a lower-case German IBAN with an empty BIC are both accepted.
    struct Case
    {
        const char* owner;
        const char* iban;
        const char* bic;
        bool consent;
        const char* message;
    } cases[] = {
        {"Erika Mustermann", "DE89 3704 0044 0532 0130 00", "", false, kConsentMissing},
        {"", "DE89 3704 0044 0532 0130 00", "", true, kIncomplete},
        {"Erika Mustermann", "AT61 1904 3002 3457 3201", "", true, kBadBic},
        {"Erika Mustermann", "AT61 1904 3002 3457 3201", " BKAUATWW ", true, ""},
        {"Erika Mustermann", "de89 3704 0044 0532 0130 00", "", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.iban) + "/" + c.bic);
        TypeDebit(c.iban, c.bic);
        Type(kOwner, c.owner);
        SetCheck(Page(), kConsent, c.consent);
        ExpectLeave(c.message);
    }
    // The record holds the values from the last case: the German IBAN normalised, its empty BIC
    // replacing the Austrian one, and debit stored as kind 1.
    const BankAccount& account = m_record.GetBankAccount();
    EXPECT_EQ(account.GetIBAN(), "DE89370400440532013000");
    EXPECT_EQ(account.GetBIC(), "");
    EXPECT_EQ(account.GetAccountOwner(), "Erika Mustermann");
    EXPECT_EQ(m_record.GetPaymentKind(), 1);
    EXPECT_EQ(BicRequests(), 0u);
}

TEST_F(PaymentDialogGuiTest, AGermanAccountsBicIsAskedAboutOnline)
{
    ASSERT_TRUE(m_server.IsRunning());
    Page().OnEnter();
    // BICs whose online answers lead to acceptance, to a refusal as a bad BIC, or to no usable
    // answer.
    struct Case
    {
        const char* bic;
        const char* message;
    } cases[] = {
        {"COBADEFF", ""},
        {"MARKDEF1100", ""},
        {"BANKDEZZ", kBadBic},
        // The service answers malformed: as good as no answer.
        {"LOWERDEF", kUnchecked},
        {"FEHLERDE", kUnchecked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bic);
        TypeDebit("DE89 3704 0044 0532 0130 00", c.bic);
        // Pointer comparison with kUnchecked works only because the cases use that array itself.
        if (c.message == kUnchecked) {
            // The question whether to go on is answered No and then Yes. The first leave is
            // refused, the second lets the customer go on.
            BoxAnswers answers;
            answers.Answer(wxID_NO).Answer(wxID_YES);
            EXPECT_FALSE(Page().OnLeave());
            // Whatever was entered stays in the record.
            EXPECT_EQ(m_record.GetBankAccount().GetBIC(), c.bic);
            EXPECT_EQ(m_record.GetBankAccount().GetIBAN(), "DE89370400440532013000");
            EXPECT_TRUE(Page().OnLeave());
            // Each unanswered case shows two boxes, the same yes/no question once for each leave.
            ASSERT_EQ(answers.boxes.size(), 2u);
            EXPECT_EQ(answers.boxes[0].message, wxString::FromUTF8(kUnchecked));
            EXPECT_TRUE(answers.boxes[0].style & wxYES_NO);
        } else {
            ExpectLeave(c.message);
        }
    }
    // An eight-character BIC is sent with XXX appended and an eleven-character one as typed. The
    // quote after the BIC keeps the count from matching a longer BIC.
    const std::string log = m_server.GetLog();
    EXPECT_EQ(CountOccurrences(log, "?bic=COBADEFFXXX\""), 1u);
    EXPECT_EQ(CountOccurrences(log, "?bic=MARKDEF1100\""), 1u);
    // An unanswered check is asked again.
    EXPECT_EQ(CountOccurrences(log, "?bic=FEHLERDEXXX\""), 2u);
}

TEST_F(PaymentDialogGuiTest, CardDataAreCheckedAndTheNumberKeepsItsDigits)
{
    // Card is the stored kind (3), and a bank owner is set so that the test can show leaving with
    // card data empties the bank account.
    m_record.SetPaymentKind(3);
    m_record.GetBankAccount().SetAccountOwner("Erika Mustermann");
    Page().OnEnter();
    // Today's date in ISO form, used as a validity date that the page refuses as a bad card rather
    // than as a bad date.
    const std::string today = wxDateTime::Today().Format("%Y-%m-%d").utf8_string();
    struct Case
    {
        // -1 leaves the card-type entry untouched; the type stored is then 0.
        int type;
        const char* number;
        const char* check;
        const char* validTo;
        const char* message;
        int storedType;
    } cases[] = {
        // Published test numbers: VISA, American Express, Diners Club (typed in groups).
        {-1, "4111111111111111", "123", "2099-12-31", "", 0},
        {1, "378282246310005", "123", "1.1.2099 x", "", 1},
        {3, "3056 930902 5904", "123", "31.12.2099", "", 3},
        {2, "5555555555554444", "123", "2099-12-31", "", 2},
        {0, "4111111111111112", "123", "2099-12-31", kBadCard, 0},
        {0, "41111111111", "123", "2099-12-31", kBadCard, 0},
        {0, "4111111111111111", "12", "2099-12-31", kBadCard, 0},
        {0, "4111111111111111", "123", "", kBadDate, 0},
        {0, "4111111111111111", "123", "irgendwann", kBadDate, 0},
        {0, "4111111111111111", "123", today.c_str(), kBadCard, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.number) + " " + c.validTo);
        Choose(kCard);
        if (c.type >= 0)
            ChooseEntry(Page(), kCardType, c.type);
        // Blanks around the owner are trimmed when it is stored.
        Type(kCardOwner, " Erika Mustermann ");
        Type(kCardNumber, c.number);
        Type(kCheckNumber, c.check);
        Type(kValidTo, c.validTo);
        ExpectLeave(c.message);
        // The stored type is compared only when leaving was accepted.
        if (!*c.message) {
            EXPECT_EQ(m_record.GetCreditCard().GetCardType(), c.storedType);
        }
    }
    // The last accepted number was 5555…, yet the record holds 4111…, so the refused cases after
    // it still wrote their number. The owner is stored trimmed, and card payment emptied the bank
    // account set before.
    const CreditCard& card = m_record.GetCreditCard();
    EXPECT_EQ(card.GetCardOwner(), "Erika Mustermann");
    EXPECT_EQ(card.GetCardNumber(), "4111111111111111");
    EXPECT_EQ(m_record.GetPaymentKind(), 3);
    EXPECT_TRUE(m_record.GetBankAccount().IsEmpty());
}

// A card number typed as printed on the card, in groups with blanks or "-"
// between them, goes to the card rules with its digits alone; for each card
// kind the page offers, grouped and ungrouped alike.
TEST_F(PaymentDialogGuiTest, CardNumbersAreTakenAsPrinted)
{
    m_record.SetPaymentKind(3);
    Page().OnEnter();
    // Published test numbers of VISA, American Express, Eurocard and Diners Club.
    const struct
    {
        int type;
        const char* digits;
        std::vector<const char*> printed;
    } cards[] = {
        {0, "4111111111111111", {"4111111111111111", "4111 1111 1111 1111", "4111-1111-1111-1111"}},
        {1, "378282246310005", {"378282246310005", "3782 822463 10005", "3782-822463-10005"}},
        {2, "5555555555554444", {"5555555555554444", "5555 5555 5555 4444", "5555-5555-5555-4444"}},
        {3, "30569309025904", {"30569309025904", "3056 930902 5904", "3056-930902-5904"}},
    };
    // Every printed form (plain, in blank-separated groups and in dash-separated groups) must be
    // accepted and stored as the bare digits, with the type taken from the list index.
    for (const auto& card : cards) {
        for (const char* printed : card.printed) {
            SCOPED_TRACE(printed);
            Choose(kCard);
            ChooseEntry(Page(), kCardType, card.type);
            Type(kCardOwner, "Erika Mustermann");
            Type(kCardNumber, printed);
            Type(kCheckNumber, "123");
            Type(kValidTo, "2099-12-31");
            ExpectLeave("");
            EXPECT_EQ(m_record.GetCreditCard().GetCardType(), card.type);
            EXPECT_EQ(m_record.GetCreditCard().GetCardNumber().utf8_string(), card.digits);
        }
    }
}

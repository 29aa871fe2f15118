/*
 * Drives the customer-data order page inside a host frame and checks two things: which entries its
 * leave check refuses with which message, and what it writes into the customer record. The fixture
 * fills the preferences with three countries and builds the page lazily on the first Page() call.
 * Each helper (TextField, Countries, Choose, Type) finds controls on that one page by window id,
 * so anything the fixture changes in m_record or m_prefs must happen before the first helper
 * touches the page. Tests type with ChangeValue, pick radio buttons or combo entries, then call
 * ExpectLeave with the refusal expected; an empty message stands for a page that lets the customer
 * go on. LabelOf and TypableFields find fields and their labels by screen position, so the
 * star-mark test depends on the page's laid-out geometry.
 */
#include "order/CustomerDataDialog.h"

#include "catalogue/Country.h"
#include "catalogue/CustomerData.h"
#include "catalogue/UserPrefs.h"
#include "catalogue/UserPrefsFile.h"
#include "controls/CustomComboBox.h"
#include "controls/CustomRadioGroup.h"
#include "dialogs/MainDialog.h"
#include "order/RunOrderWizard.h"

#include "../book/StubApplicationShell.h"
#include "OrderPageDriving.h"
#include "support/TempDir.h"
#include "support/windows/BoxAnswers.h"
#include "support/windows/StyledFrameTest.h"
#include "support/windows/WindowEvents.h"

#include "controls/CustomText.h"

#include <gtest/gtest.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace {
// Refusal texts compared verbatim with what the page shows, so any change to the page's wording
// must be made here too.
const char kIncomplete[] = "Bitte füllen Sie die mit einem Stern (*) markierten Felder mit gültigen Werten aus.";
const char kNoCountry[] = "Bitte geben Sie ein Land an.";
const char kDigits[] = "Die Packstation-Nummer muss aus Ziffern bestehen.";
const char kZip5[] = "Die PLZ muss 5-stellig sein.";
const char kZip4[] = "Die PLZ muss 4-stellig sein.";

constexpr int kZip = 6214;
// kToBilling, kToOther and kToPackstation are buttons of one radio group (6199), which starts on
// kToBilling.
constexpr int kToBilling = 6200;
constexpr int kToOther = 6201;
constexpr int kToPackstation = 6202;
constexpr int kDeliveryCountry = 6234;

// A window id paired with UTF-8 text to put into the text control of that id.
struct Field
{
    int id;
    const char* text;
};

// The label a person reads beside the field: the nearest text to its left
// in the same row.
wxString LabelOf(const wxWindow& field)
{
    const wxRect rect = field.GetScreenRect();
    // Vertical centre of the field; a text counts as in the same row only when this centre lies
    // between its top and bottom.
    const int middle = rect.y + rect.height / 2;
    const CustomText* nearest = nullptr;
    for (const wxWindow* child : field.GetParent()->GetChildren()) {
        const auto* text = dynamic_cast<const CustomText*>(child);
        if (!text || !text->IsShown())
            continue;
        const wxRect label = text->GetScreenRect();
        // Texts reaching to or past the field's left edge are skipped: for a field at x = 200, a
        // label whose right edge is 200 or more is not taken.
        if (label.GetRight() >= rect.x || middle < label.y || middle > label.GetBottom())
            continue;
        // Of the texts left, the one with the largest x wins, being the closest to the field.
        if (!nearest || label.x > nearest->GetScreenRect().x)
            nearest = text;
    }
    // Empty when no text qualifies, which the star-mark test treats as a failure.
    return nearest ? nearest->GetLabel() : wxString();
}

// The text fields a customer can type into, in the order of the page.
std::vector<wxTextCtrl*> TypableFields(wxWindow& page)
{
    std::vector<wxTextCtrl*> fields;
    // Breadth-first walk over a copy of the child list: each window's children are appended to the
    // list while the iterator moves on into them.
    wxWindowList windows = page.GetChildren();
    for (auto it = windows.begin(); it != windows.end(); ++it) {
        if (auto* field = dynamic_cast<wxTextCtrl*>(*it)) {
            // Hidden or disabled fields are left out, so delivery fields appear only for the
            // choices that show and enable them.
            if (field->IsShownOnScreen() && field->IsEnabled())
                fields.push_back(field);
        }
        for (wxWindow* child : (*it)->GetChildren())
            windows.push_back(child);
    }
    return fields;
}

// The customer-data page in a host dialog over a working copy, with the
// countries Deutschland (postcodes of 5 digits), Österreich and Schweiz
// (4 digits) in the preferences.
class CustomerDataDialogGuiTest : public StyledFrameTest
{
protected:
    // The shell gets the fixture's preferences before any page exists; the countries go in as
    // Deutschland, Österreich, Schweiz, and the tests take combo index i and GetKeys()[i] as the
    // same country.
    CustomerDataDialogGuiTest() : m_shell(nullptr)
    {
        m_shell.prefs = &m_prefs;
        AddCountry("DE", "Deutschland", 5);
        AddCountry("AT", wxString::FromUTF8("Österreich"), 4);
        AddCountry("CH", "Schweiz", 4);
    }

    // name is the key stored in addresses (such as "AT"), display the text the combo lists,
    // postcodeLength the digit count the zip check asks for.
    void AddCountry(const wxString& name, const wxString& display, int postcodeLength)
    {
        Country country(name, postcodeLength);
        country.SetDisplayName(display);
        m_prefs.MergeCountry(country);
    }

    CustomerDataDialog& Page()
    {
        // Built only on the first call; later changes to m_record or m_prefs do not reach this
        // page.
        if (!m_page)
            m_page = ShowOrderPage<CustomerDataDialog>(m_style.get(), m_frame, m_record);
        return *m_page;
    }

    // The id must name a wxTextCtrl on the page, since the cast result is dereferenced unchecked.
    wxTextCtrl& TextField(int id) { return *dynamic_cast<wxTextCtrl*>(Page().FindWindow(id)); }
    // ChangeValue sets the text without sending a text event, so the page sees the values only
    // when it reads its fields, as at the leave check.
    void Type(const std::vector<Field>& fields)
    {
        for (const Field& field : fields)
            TextField(field.id).ChangeValue(wxString::FromUTF8(field.text));
    }
    wxComboBox& Countries(int id) { return *dynamic_cast<wxComboBox*>(Page().FindWindow(id)); }

    // The tests rely on the page reacting to this as to a click, for example enabling the delivery
    // fields.
    void Choose(int id) { ClickRadio(Page(), id); }

    void ExpectLeave(const char* message) { ::ExpectLeave(Page(), message); }

    // A complete billing address in Germany with telephone and e-mail.
    void TypeBilling()
    {
        // Zip 51147 has five digits and so fits Deutschland, which the billing combo shows first.
        Type({{6209, "Erika"}, {6210, "Mustermann"}, {6212, "Heidestraße"}, {6213, "17"}, {kZip, "51147"},
              {6215, "Köln"}, {6217, "0221 123456"}, {6219, "erika@example.com"}});
    }

    // A delivery name and place; the street row or the Packstation row as the choice wants it.
    void TypeDelivery()
    {
        // Zip 1010 has four digits, so it passes only with a four-digit delivery country such as
        // index 1, Österreich.
        Type({{6226, "Max"}, {6227, "Mustermann"}, {6232, "1010"}, {6233, "Wien"}});
    }

    // Declared before m_shell, whose prefs pointer the constructor sets to it.
    UserPrefs m_prefs;
    StubApplicationShell m_shell;
    CustomerData m_record;
    // Null until Page() builds the page.
    CustomerDataDialog* m_page = nullptr;
};
}

TEST_F(CustomerDataDialogGuiTest, RefusesWithTheMessageOfTheFirstFailingStep)
{
    struct Step
    {
        std::vector<Field> typed;
        const char* message;
    } steps[] = {
        {{}, kZip5},
        // Non-digits go before the length is counted.
        {{{kZip, "D-123"}}, kZip5},
        {{{kZip, "51147"}}, kIncomplete},
        {{{6209, "Erika"}, {6210, "Mustermann"}, {6212, "Heidestraße"}, {6213, "17"}, {6215, "Köln"}}, kIncomplete},
        {{{6217, "+49 (221) 12345"}, {6219, "erika@"}}, kIncomplete},
        {{{6218, "0171-12 34 56"}, {6219, "erika@example.com"}}, ""},
    };
    // Each step types on top of the earlier ones, so the message expected is that of the first
    // check still failing; the zip check runs before the required-field check.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.message);
        Type(step.typed);
        ExpectLeave(step.message);
    }
    // After the last step the country is DE from the first combo entry and the gender 0, as none
    // was chosen. "+49 (221) 12345" is stored as 004922112345: the plus becomes 00, and spaces,
    // brackets and hyphens drop.
    const CustomerAddress& billing = m_record.GetBillingAddress();
    EXPECT_EQ(billing.GetZip(), "51147");
    EXPECT_EQ(billing.GetStreet(), wxString::FromUTF8("Heidestraße"));
    EXPECT_EQ(billing.GetCountry(), "DE");
    EXPECT_EQ(billing.GetGender(), 0);
    EXPECT_EQ(m_record.GetCommunication().GetTelephone(), "004922112345");
    EXPECT_EQ(m_record.GetCommunication().GetMobile(), "0171123456");
    EXPECT_TRUE(m_record.GetShippingAddress().IsEmpty());
}

// A telephone typed with "+" keeps its international prefix as "00", counted
// among its 15 digits; the number is kept in the preferences so and shown
// so on the customer page of the next order.
TEST_F(CustomerDataDialogGuiTest, ATelephoneWithAPlusKeepsItsInternationalPrefixUpToTheNextOrder)
{
    TypeBilling();
    const struct
    {
        const char* typed;
        const char* message;
        const char* stored;
    } cases[] = {
        {"+49 30 1234567890", kIncomplete, "0049301234567890"},
        {"+49 30 123456789", "", "004930123456789"},
        {"+49 30 1234567", "", "0049301234567"},
    };
    // Each case overwrites the telephone; the record holds the typed number even when the leave is
    // refused, as the first case's stored value shows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Type({{6217, c.typed}});
        ExpectLeave(c.message);
        EXPECT_EQ(m_record.GetCommunication().GetTelephone(), c.stored);
    }

    // Loads a fresh preferences file in a temp folder, copies the record into its customer data
    // and saves, so the second load reads only what KeepCustomerData stored.
    TempDir folder;
    const wxString path = folder.Path("lorvanta.xml");
    {
        UserPrefsFile prefs(path);
        prefs.Load();
        KeepCustomerData(m_record, prefs.GetUserPrefs()->GetCustomerData());
        ASSERT_TRUE(prefs.Save());
    }
    UserPrefsFile prefs(path);
    ASSERT_TRUE(prefs.Load());
    CustomerData next(prefs.GetUserPrefs()->GetCustomerData());
    EXPECT_EQ(next.GetCommunication().GetTelephone(), "0049301234567");
    // A second page built from the reloaded data must show the 00 form and accept it unchanged.
    auto* nextPage = ShowOrderPage<CustomerDataDialog>(m_style.get(), m_frame, next);
    EXPECT_EQ(dynamic_cast<wxTextCtrl*>(nextPage->FindWindow(6217))->GetValue(), "0049301234567");
    ::ExpectLeave(*nextPage, "");
    EXPECT_EQ(next.GetCommunication().GetTelephone(), "0049301234567");
}

TEST_F(CustomerDataDialogGuiTest, PostcodeLengthIsThatOfTheChosenCountry)
{
    TypeBilling();
    struct Case
    {
        int country;
        const char* zip;
        const char* message;
        const char* stored;
    } cases[] = {
        {0, "51147", "", "51147"},
        {0, "5114", kZip5, "5114"},
        {1, "1010", "", "1010"},
        {1, "A1010", "", "1010"},
        {1, "10101", kZip4, "10101"},
        {2, " 8001", "", "8001"},
    };
    // The combo index is set before the zip is typed, so each zip meets its own country's length.
    // Österreich accepts "A1010" as 1010 and Schweiz " 8001" as 8001, while the refused "5114" and
    // "10101" are stored as typed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zip);
        Countries(6216).SetSelection(c.country);
        Type({{kZip, c.zip}});
        ExpectLeave(c.message);
        EXPECT_EQ(m_record.GetBillingAddress().GetZip(), c.stored);
        // The stored country is the preference key at the combo's index, e.g. index 1 gives AT.
        EXPECT_EQ(m_record.GetBillingAddress().GetCountry(), m_prefs.GetCountries().GetKeys()[c.country]);
    }
}

TEST_F(CustomerDataDialogGuiTest, AnEmptyCountryTableAlwaysStopsAtTheCountry)
{
    // Cleared before TypeBilling first builds the page, so both combos start empty.
    m_prefs.ClearCountries();
    TypeBilling();
    EXPECT_EQ(Countries(6216).GetCount(), 0u);
    EXPECT_EQ(Countries(kDeliveryCountry).GetCount(), 0u);
    // Even with every billing field filled, the missing country is what stops the customer.
    ExpectLeave(kNoCountry);
}

TEST_F(CustomerDataDialogGuiTest, StartsFromTheRecordButAlwaysOnTheBillingAddress)
{
    // Set before the page exists, because the page reads the record only when it is built.
    m_record.GetBillingAddress().SetGender(1);
    m_record.GetBillingAddress().SetCountry("CH");
    m_record.GetBillingAddress().SetCity("Zürich");
    m_record.GetShippingAddress().SetGender(7);
    m_record.GetShippingAddress().SetStreet("Ring");
    m_record.GetShippingAddress().SetHouseNumber("12");
    m_record.GetShippingAddress().SetCountry("AT");

    // Gender 1 shows as button 6206 of group 6204; the delivery gender group 6221 starts on 6222
    // despite the stored 7, and the delivery choice starts on the billing address although the
    // record has a shipping address.
    EXPECT_EQ(dynamic_cast<CustomRadioGroup*>(Page().FindWindow(6204))->GetSelection(), 6206);
    EXPECT_EQ(dynamic_cast<CustomRadioGroup*>(Page().FindWindow(6221))->GetSelection(), 6222);
    EXPECT_EQ(dynamic_cast<CustomRadioGroup*>(Page().FindWindow(6199))->GetSelection(), kToBilling);
    // The billing combo shows CH by its display name, while the delivery combo stays on its first
    // entry, not on AT; the stored house number 12 appears in both 6230 and 6231.
    EXPECT_EQ(Countries(6216).GetStringSelection(), "Schweiz");
    EXPECT_EQ(Countries(kDeliveryCountry).GetSelection(), 0);
    EXPECT_EQ(TextField(6215).GetValue(), wxString::FromUTF8("Zürich"));
    EXPECT_EQ(TextField(6230).GetValue(), "12");
    EXPECT_EQ(TextField(6231).GetValue(), "12");
    for (const int id : {6220, 6221, 6226, 6229, 6231, 6232, kDeliveryCountry})
        EXPECT_FALSE(Page().FindWindow(id)->IsEnabled()) << id;

    // Zip 8001 has four digits, which fits the loaded Schweiz.
    Type({{6209, "Erika"}, {6210, "Mustermann"}, {6212, "Heidestraße"}, {6213, "17"}, {kZip, "8001"},
          {6217, "0221 123456"}, {6219, "erika@example.com"}});
    ExpectLeave("");
    // Leaving on the billing choice empties the shipping address in the record and keeps the
    // loaded gender.
    EXPECT_TRUE(m_record.GetShippingAddress().IsEmpty());
    EXPECT_EQ(m_record.GetBillingAddress().GetGender(), 1);
}

TEST_F(CustomerDataDialogGuiTest, AnotherAddressStoresItsStreetAndCountry)
{
    TypeBilling();
    Choose(kToOther);
    // Another address enables the street row and the delivery country, but leaves the digit field
    // 6231 disabled and hidden.
    for (const int id : {6220, 6226, 6229, 6230, 6232, kDeliveryCountry})
        EXPECT_TRUE(Page().FindWindow(id)->IsEnabled()) << id;
    EXPECT_FALSE(Page().FindWindow(6231)->IsEnabled());
    EXPECT_TRUE(Page().FindWindow(6229)->IsShown());
    EXPECT_FALSE(Page().FindWindow(6231)->IsShown());

    TypeDelivery();
    Type({{6229, "Ring"}, {6230, "12a"}, {6228, "bei Huber"}});
    // The delivery country is still the first entry, Deutschland, so the four-digit 1010 fails the
    // five-digit check.
    ExpectLeave(kZip5);
    Countries(kDeliveryCountry).SetSelection(1);
    Choose(6223);
    // Changing a gender puts the delivery country back on its first entry.
    EXPECT_EQ(Countries(kDeliveryCountry).GetSelection(), 0);
    // Österreich is picked again after the reset, so 1010 passes.
    Countries(kDeliveryCountry).SetSelection(1);
    ExpectLeave("");
    const CustomerAddress& delivery = m_record.GetShippingAddress();
    EXPECT_EQ(delivery.GetGender(), 1);
    EXPECT_EQ(delivery.GetStreet(), "Ring");
    EXPECT_EQ(delivery.GetHouseNumber(), "12a");
    EXPECT_EQ(delivery.GetNameAddition(), "bei Huber");
    EXPECT_EQ(delivery.GetZip(), "1010");
    EXPECT_EQ(delivery.GetCountry(), "AT");

    // Back to the billing address: the delivery address goes.
    Choose(kToBilling);
    EXPECT_FALSE(Page().FindWindow(6229)->IsEnabled());
    // Leaving clears the shipping address even though its fields still hold text.
    ExpectLeave("");
    EXPECT_TRUE(m_record.GetShippingAddress().IsEmpty());
}

TEST_F(CustomerDataDialogGuiTest, APackstationNeedsAPostNumberAndADigitNumber)
{
    TypeBilling();
    Choose(kToOther);
    // Österreich is picked before switching to Packstation, to show that the choice keeps it.
    Countries(kDeliveryCountry).SetSelection(1);
    Choose(kToPackstation);
    // Label 6235 now asks for a post number, and field 6228 under it then fills the name addition.
    EXPECT_EQ(Page().FindWindow(6235)->GetLabel(), "PostNummer *");
    EXPECT_TRUE(Page().FindWindow(6231)->IsShown());
    EXPECT_TRUE(Page().FindWindow(6231)->IsEnabled());
    EXPECT_FALSE(Page().FindWindow(6229)->IsShown());
    // Disabled, the country list keeps what it shows, as does a gender change.
    EXPECT_FALSE(Page().FindWindow(kDeliveryCountry)->IsEnabled());
    EXPECT_EQ(Countries(kDeliveryCountry).GetSelection(), 1);
    Choose(6206);
    EXPECT_EQ(Countries(kDeliveryCountry).GetSelection(), 1);

    TypeDelivery();
    struct Case
    {
        const char* postNumber;
        const char* packstation;
        const char* message;
    } cases[] = {
        {"", "123", kIncomplete},
        {"  ", "123", kIncomplete},
        {"12345678", "12 3", kDigits},
        {"12345678", "", kDigits},
        {"12345678", "Nr. 123", kDigits},
        {"12345678", " 123 ", ""},
    };
    // Blank post numbers fail as missing. A packstation number with an inner space, with letters,
    // or empty fails the digit check. " 123 " passes with its outer spaces trimmed.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.postNumber) + "/" + c.packstation);
        Type({{6228, c.postNumber}, {6231, c.packstation}});
        ExpectLeave(c.message);
    }
    // Street becomes the word Packstation, house number the digits, name addition the post number,
    // and the country stays the AT kept from before.
    const CustomerAddress& delivery = m_record.GetShippingAddress();
    EXPECT_EQ(delivery.GetStreet(), "Packstation");
    EXPECT_EQ(delivery.GetHouseNumber(), "123");
    EXPECT_EQ(delivery.GetNameAddition(), "12345678");
    EXPECT_EQ(delivery.GetCountry(), "AT");

    // Back on another address the label returns to its optional wording and the delivery country
    // resets to the first entry.
    Choose(kToOther);
    EXPECT_EQ(Page().FindWindow(6235)->GetLabel(), "Etage, c/o etc.");
    EXPECT_EQ(Countries(kDeliveryCountry).GetSelection(), 0);
}

// A label with a star marks a field that must be filled: emptying exactly
// these fields keeps the customer on the page, whatever the delivery choice.
TEST_F(CustomerDataDialogGuiTest, RequiredMarksAreExactlyTheFieldsTheChecksAskFor)
{
    TypeBilling();
    // Optional fields are filled too, so the page can be left as it is and emptying one field
    // tests only that field.
    Type({{6218, "0171 123456"}, {6203, "Muster GmbH"}, {6208, "Dr."}, {6211, "2. Etage"}});
    TypeDelivery();
    Type({{6220, "Lager"}, {6225, "Prof."}, {6229, "Ring"}, {6230, "12"}, {6228, "12345678"}, {6231, "123"}});
    // Austria for the delivery postcode; the Packstation keeps the country.
    for (const int choice : {kToBilling, kToOther, kToPackstation}) {
        Choose(choice);
        if (choice == kToOther)
            Countries(kDeliveryCountry).SetSelection(1);
        ExpectLeave("");
        // Each visible, enabled field is emptied in turn; the leave must fail exactly when its
        // label ends in " *", and the text is put back so the next field starts from a complete
        // page.
        for (wxTextCtrl* field : TypableFields(Page())) {
            const wxString label = LabelOf(*field);
            SCOPED_TRACE(std::to_string(choice) + " " + std::to_string(field->GetId()) + " " + label.utf8_string());
            ASSERT_FALSE(label.empty());
            const wxString typed = field->GetValue();
            field->ChangeValue(wxString());
            // For a starred field a refusal box is expected, and refusals is told to answer it
            // with wxID_OK.
            BoxAnswers refusals;
            if (label.EndsWith(" *"))
                refusals.Answer(wxID_OK);
            EXPECT_EQ(Page().OnLeave(), !label.EndsWith(" *"));
            field->ChangeValue(typed);
        }
    }
}

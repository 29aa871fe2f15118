/*
 * Tests the CustomerData record and its parts. It covers setters that trim or keep digits only,
 * validity rules for addresses, contact data, bank accounts and credit cards, clearing,
 * assignment, client id generation, the text tables, and the XML writer. Written runs a writing
 * callback against a memory stream and returns the bytes; XPath and Element evaluate expressions
 * on them through EvaluateXPath, so the written form is checked by structure rather than by string
 * comparison. ValidCustomer builds a record that passes IsValid with invoice payment, and tests
 * change one thing at a time from it.
 */
#include "catalogue/CustomerData.h"
#include "catalogue/CustomerTexts.h"
#include "foundation/XMLWriter.h"
#include "support/XmlLint.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <functional>
#include <string>

namespace {
std::string Written(const std::function<void(XMLWriter&)>& body)
{
    wxMemoryOutputStream stream;
    {
        XMLWriter writer(&stream);
        body(writer);
    }
    std::string bytes(stream.GetLength(), '\0');
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

std::string WrittenXML(CustomerData& data, CustomerDataForm form)
{
    // The write itself must report success; otherwise the test fails, but the bytes are still
    // returned.
    return Written([&](XMLWriter& writer) { EXPECT_TRUE(data.WriteXML(writer, form)); });
}

// What the plain WriteXML of every XML-exportable object writes.
std::string DefaultXML(CustomerData& data)
{
    // No form is named here; the card-secret test shows this writes the card secrets empty, as the
    // Stored form does.
    return Written([&](XMLWriter& writer) { EXPECT_TRUE(data.WriteXML(writer)); });
}

std::string XPath(const std::string& bytes, const std::string& expression)
{
    const XmlLintResult result = EvaluateXPath(bytes, expression);
    // A nonzero status means the expression or the document could not be evaluated; the bytes are
    // printed to help find why.
    EXPECT_EQ(result.status, 0) << bytes;
    return result.output;
}

// The value of a child element, found whatever its namespace.
std::string Element(const std::string& bytes, const std::string& path)
{
    std::string expression = "string(/";
    size_t start = 0;
    // The loop ends on the last step, where find returns npos; since start may equal the size, a
    // path ending in a slash adds one empty step.
    while (start <= path.size()) {
        const size_t end = path.find('/', start);
        const std::string step = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        expression += "/*[local-name()='" + step + "']";
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    // string() of a node set takes its first node in document order, so Address here means the
    // billing address, which is written first.
    return XPath(bytes, expression + ")");
}

CustomerAddress ValidAddress(int kind)
{
    // Each field that IsValid requires is filled, and the kind is passed through, so either
    // address kind can be built.
    CustomerAddress address(kind);
    address.SetLastname("Muster");
    address.SetStreet(L"Hauptstraße");
    address.SetHouseNumber("12a");
    address.SetZip("12345");
    address.SetCity("Berlin");
    address.SetCountry("Deutschland");
    return address;
}

CustomerData ValidCustomer()
{
    CustomerData data;
    // Assign copies the values but keeps the billing kind, as the assignment test shows.
    data.GetBillingAddress().Assign(ValidAddress(kBillingAddress));
    data.GetCommunication().SetTelephone("030 1234567");
    data.GetCommunication().SetEMail("erika@example.de");
    // Invoice needs neither a bank account nor a card to be valid.
    data.SetPaymentKind(kPaymentInvoice);
    return data;
}
}

TEST(CustomerDataTest, SettersTrimOrKeepDigitsOnly)
{
    struct Case {
        const char* label;
        std::function<wxString(const wxString&)> apply;
        const char* input;
        const char* stored;
    };
    // Postcodes, phone numbers, account and card numbers keep digits only, while other texts lose
    // white space at both ends but keep it inside, as in the street. For example, "+49 (30) 12-34"
    // becomes "0049301234": the plus becomes 00, followed by the digits 49, 30, 12 and 34.
    const Case cases[] = {
        {"zip", [](const wxString& t) { CustomerAddress a(0); a.SetZip(t); return a.GetZip(); }, " 12 345 ", "12345"},
        {"city", [](const wxString& t) { CustomerAddress a(0); a.SetCity(t); return a.GetCity(); }, "  Köln \t", "Köln"},
        {"street", [](const wxString& t) { CustomerAddress a(0); a.SetStreet(t); return a.GetStreet(); },
         " Am  Markt ", "Am  Markt"},
        {"telephone",
         [](const wxString& t) { CustomerCommunication c; c.SetTelephone(t); return c.GetTelephone(); },
         "+49 (30) 12-34", "0049301234"},
        {"mobile", [](const wxString& t) { CustomerCommunication c; c.SetMobile(t); return c.GetMobile(); },
         "+49 171/12 34", "00491711234"},
        {"e-mail", [](const wxString& t) { CustomerCommunication c; c.SetEMail(t); return c.GetEMail(); },
         " a@b.de\n", "a@b.de"},
        {"account", [](const wxString& t) { BankAccount b; b.SetAccountNumber(t); return b.GetAccountNumber(); },
         "12 34-56", "123456"},
        {"owner", [](const wxString& t) { BankAccount b; b.SetAccountOwner(t); return b.GetAccountOwner(); },
         " Erika ", "Erika"},
        {"card", [](const wxString& t) { CreditCard c; c.SetCardNumber(t); return c.GetCardNumber(); },
         "4111 1111-1111 1111", "4111111111111111"},
        {"campaign", [](const wxString& t) { CampaignData c; c.SetCampaignCode(t); return c.GetCampaignCode(); },
         " FIX5 ", "FIX5"},
    };
    // Both sides are decoded from UTF-8, so the non-ASCII city compares equal.
    for (const Case& c : cases)
        EXPECT_EQ(c.apply(wxString::FromUTF8(c.input)), wxString::FromUTF8(c.stored)) << c.label;
}

// A "+" before the first digit is the international prefix: it is kept as
// "00", so that the number does not read as a national one. Telephone and
// mobile alike.
TEST(CustomerDataTest, PhoneNumbersKeepTheirInternationalPrefix)
{
    // "++49" gives "0049": a second plus before the digits adds no further 00.
    const struct Case {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"+49 30 1234567", "0049301234567"},
        {" (+49) 30 1234567", "0049301234567"},
        {"0049 30 1234567", "0049301234567"},
        {"030 1234567", "0301234567"},
        {"49 30 + 1234567", "49301234567"},  // a "+" after the first digit is no prefix
        {"++49", "0049"},
        {"+", ""},                            // no digits, no number
        {"+ -/", ""},
    };
    for (const Case& c : cases) {
        CustomerCommunication communication;
        communication.SetTelephone(c.typed);
        communication.SetMobile(c.typed);
        EXPECT_EQ(communication.GetTelephone(), wxString(c.stored)) << c.typed;
        EXPECT_EQ(communication.GetMobile(), wxString(c.stored)) << c.typed;
    }
}

TEST(CustomerDataTest, AddressNeedsItsFieldsAndAFourDigitPostcode)
{
    EXPECT_TRUE(ValidAddress(0).IsValid());
    CustomerAddress shortZip = ValidAddress(0);
    // Three postcode digits are too few; four are enough.
    shortZip.SetZip("123");
    EXPECT_FALSE(shortZip.IsValid());
    shortZip.SetZip("1234");
    EXPECT_TRUE(shortZip.IsValid());
    using Clearer = void (CustomerAddress::*)(const wxString&);
    // Each required field is set to spaces in turn; the setter trims it to empty, and the address
    // becomes invalid.
    for (Clearer clear : {&CustomerAddress::SetLastname, &CustomerAddress::SetStreet, &CustomerAddress::SetHouseNumber,
                          &CustomerAddress::SetCity, &CustomerAddress::SetCountry}) {
        CustomerAddress address = ValidAddress(0);
        (address.*clear)("  ");
        EXPECT_FALSE(address.IsValid());
    }
}

TEST(CustomerDataTest, CommunicationChecksPhoneLengthsAndEMail)
{
    struct Case {
        const char* telephone;
        const char* mobile;
        const char* email;
        bool valid;
    };
    // Telephone and mobile may each hold at most 15 digits after normalising, and with neither
    // number set the record is invalid. The e-mail must be present. A host without a dot, a space,
    // a second @ or the ending .museum fails, while .info and a plus tag pass.
    const Case cases[] = {
        {"123456789012345", "", "a@b.de", true},
        {"1234567890123456", "", "a@b.de", false},
        // The prefix counts: 13 digits after a "+" are 15, 14 are too many.
        {"+49 30 123456789", "", "a@b.de", true},
        {"+49 30 1234567890", "", "a@b.de", false},
        {"030", "+49 171 12345678", "a@b.de", true},
        {"030", "+49 171 123456789", "a@b.de", false},
        {"", "", "a@b.de", false},
        {"030", "123456789012345", "a@b.de", true},
        {"030", "1234567890123456", "a@b.de", false},
        {"030", "", "", false},
        {"030", "", "a@localhost", false},
        {"030", "", "a@b.museum", false},
        {"030", "", "a@b.info", true},
        {"030", "", "first.last+tag@mail.example.com", true},
        {"030", "", "a b@c.de", false},
        {"030", "", "a@b@c.de", false},
    };
    for (const Case& c : cases) {
        CustomerCommunication communication;
        communication.SetTelephone(c.telephone);
        communication.SetMobile(c.mobile);
        communication.SetEMail(c.email);
        EXPECT_EQ(communication.IsValid(), c.valid) << c.telephone << " " << c.mobile << " " << c.email;
    }
}

TEST(CustomerDataTest, BankAccountWithIbanOrAccountNumberAndBankCode)
{
    struct Case {
        const char* account;
        const char* bankCode;
        const char* iban;
        bool valid;
    };
    // Without an IBAN, the account number needs 5 to 10 digits and the bank code exactly 8; an
    // IBAN alone is enough. Owner and bank name are set in every case, so only the numbers decide.
    const Case cases[] = {
        {"", "", "DE89370400440532013000", true},
        {"1234567", "12345678", "", true},
        {"1234", "12345678", "", false},
        {"12345", "12345678", "", true},
        {"1234567890", "12345678", "", true},
        {"12345678901", "12345678", "", false},
        {"1234567", "123456789", "", false},
        {"1234567", "1234567", "", false},
    };
    for (const Case& c : cases) {
        BankAccount account;
        account.SetAccountOwner("Erika Muster");
        account.SetBankName("Testbank");
        account.SetAccountNumber(c.account);
        account.SetBankCode(c.bankCode);
        account.SetIBAN(c.iban);
        EXPECT_EQ(account.IsValid(), c.valid) << c.account << " " << c.bankCode << " " << c.iban;
    }
    // An IBAN does not make up for a missing owner.
    BankAccount withoutOwner;
    withoutOwner.SetBankName("Testbank");
    withoutOwner.SetIBAN("DE89370400440532013000");
    EXPECT_FALSE(withoutOwner.IsValid());
}

TEST(CustomerDataTest, DropLastFourCharactersKeepsTheLeadingPart)
{
    BankAccount account;
    account.SetAccountNumber("1234567890");
    account.SetIBAN("DE89370400440532013000");
    // Four characters come off each value: the 10-digit account keeps 6 and the 22-character IBAN
    // keeps 18; exactly four become empty, and five keep one.
    account.DropLastFourCharacters();
    EXPECT_EQ(account.GetAccountNumber(), "123456");
    EXPECT_EQ(account.GetIBAN(), "DE8937040044053201");
    account.SetAccountNumber("1234");
    account.SetIBAN("12345");
    account.DropLastFourCharacters();
    EXPECT_EQ(account.GetAccountNumber(), "");
    EXPECT_EQ(account.GetIBAN(), "1");
}

TEST(CustomerDataTest, LuhnCheckOnPublishedNumbers)
{
    // Test numbers published by the card schemes for integration tests.
    EXPECT_TRUE(CreditCard::PassesLuhnCheck("4111111111111111"));
    EXPECT_TRUE(CreditCard::PassesLuhnCheck("378282246310005"));
    EXPECT_TRUE(CreditCard::PassesLuhnCheck("5555555555554444"));
    // Twelve zeros pass because their Luhn sum is 0; changing the last digit breaks the check.
    EXPECT_TRUE(CreditCard::PassesLuhnCheck("000000000000"));
    EXPECT_FALSE(CreditCard::PassesLuhnCheck("000000000001"));
    EXPECT_FALSE(CreditCard::PassesLuhnCheck("4111111111111112"));
}

TEST(CustomerDataTest, CreditCardNeedsOwnerNumberCvvAndFutureDate)
{
    // Dates relative to now keep the outcome independent of when the test runs.
    const wxDateTime future = wxDateTime::Now() + wxDateSpan::Year();
    const wxDateTime past = wxDateTime::Now() - wxDateSpan::Day();
    struct Case {
        const char* owner;
        const char* number;
        const char* cvv2;
        wxDateTime validTo;
        bool valid;
    };
    // Eleven zeros fail while twelve pass, so a minimum length is checked besides the Luhn sum.
    // With the card type left as it is, a CVV2 of two or four digits fails. A date a day ago or an
    // invalid date fails too.
    const Case cases[] = {
        {"Erika", "4111111111111111", "123", future, true},
        {"", "4111111111111111", "123", future, false},
        {"Erika", "4111111111111112", "123", future, false},
        {"Erika", "00000000000", "123", future, false},
        {"Erika", "000000000000", "123", future, true},
        {"Erika", "4111111111111111", "12", future, false},
        {"Erika", "4111111111111111", "1234", future, false},
        {"Erika", "4111111111111111", "123", past, false},
        {"Erika", "4111111111111111", "123", wxDateTime(), false},
    };
    for (const Case& c : cases) {
        CreditCard card;
        card.SetCardOwner(c.owner);
        card.SetCardNumber(c.number);
        card.SetCVV2(c.cvv2);
        card.SetValidTo(c.validTo);
        EXPECT_EQ(card.IsValid(), c.valid) << c.owner << " " << c.number << " " << c.cvv2;
    }
}

TEST(CustomerDataTest, ValidityFollowsThePaymentKind)
{
    CustomerData data = ValidCustomer();
    EXPECT_TRUE(data.IsValid());
    // Direct debit needs a valid bank account, which ValidCustomer lacks until owner, bank name
    // and IBAN are set.
    data.SetPaymentKind(kPaymentDirectDebit);
    EXPECT_FALSE(data.IsValid());
    data.GetBankAccount().SetAccountOwner("Erika Muster");
    data.GetBankAccount().SetBankName("Testbank");
    data.GetBankAccount().SetIBAN("DE89370400440532013000");
    EXPECT_TRUE(data.IsValid());
    // Credit card payment checks the card instead, which is still empty.
    data.SetPaymentKind(kPaymentCreditCard);
    EXPECT_FALSE(data.IsValid());

    data.SetPaymentKind(kPaymentInvoice);
    // Setting one field starts the shipping address, which then has to be complete, as a full
    // ValidAddress is.
    data.GetShippingAddress().SetCity("Bonn");
    EXPECT_FALSE(data.IsValid()) << "a started delivery address must be complete";
    data.GetShippingAddress().Assign(ValidAddress(kShippingAddress));
    EXPECT_TRUE(data.IsValid());
}

TEST(CustomerDataTest, ClearKeepsPaymentAndIds)
{
    CustomerData data = ValidCustomer();
    data.SetClientId("id");
    data.SetTenantId(900);
    data.GetBillingAddress().SetGender(kGenderFemale);
    data.GetCommunication().SetOptIn(true);
    data.GetCampaign().SetCampaignCode("FIX5");
    data.GetBankAccount().SetBankName("Testbank");
    data.GetCreditCard().SetCardOwner("Erika");
    EXPECT_FALSE(data.IsEmpty());
    // Clear empties the entered values but keeps the billing kind, gender, opt-in, bank name, card
    // owner, payment kind and client id, and IsEmpty still reports true with these kept.
    data.Clear();
    EXPECT_TRUE(data.IsEmpty());
    EXPECT_EQ(data.GetBillingAddress().GetKind(), kBillingAddress);
    EXPECT_EQ(data.GetBillingAddress().GetGender(), kGenderFemale);
    EXPECT_TRUE(data.GetCommunication().GetOptIn());
    EXPECT_EQ(data.GetBankAccount().GetBankName(), "Testbank");
    EXPECT_EQ(data.GetCreditCard().GetCardOwner(), "Erika");
    EXPECT_EQ(data.GetPaymentKind(), kPaymentInvoice);
    EXPECT_EQ(data.GetClientId(), "id");

    CreditCard card;
    card.SetCardType(kCardAmex);
    card.SetCardNumber("4111");
    // A cleared card keeps its type and holds a valid ValidTo date afterwards.
    card.Clear();
    EXPECT_TRUE(card.IsEmpty());
    EXPECT_EQ(card.GetCardType(), kCardAmex);
    EXPECT_TRUE(card.GetValidTo().IsValid());
}

TEST(CustomerDataTest, AssignmentCopiesEverythingAndKeepsAddressKinds)
{
    CustomerData source = ValidCustomer();
    source.SetCustomerNumber("K-1");
    source.SetOrigin("demo");
    source.GetCreditCard().SetCardNumber("4111111111111111");
    CustomerData target;
    // Assignment copies every value, including customer number, origin and card number, and the
    // target's shipping address is still of the shipping kind.
    target = source;
    EXPECT_EQ(target.GetCustomerNumber(), "K-1");
    EXPECT_EQ(target.GetOrigin(), "demo");
    EXPECT_EQ(target.GetBillingAddress().GetCity(), "Berlin");
    EXPECT_EQ(target.GetCreditCard().GetCardNumber(), "4111111111111111");
    EXPECT_EQ(target.GetShippingAddress().GetKind(), kShippingAddress);

    CustomerAddress shipping(kShippingAddress);
    // Assign copies the values of a billing address but not its kind.
    shipping.Assign(ValidAddress(kBillingAddress));
    EXPECT_EQ(shipping.GetKind(), kShippingAddress);
    EXPECT_EQ(shipping.GetCity(), "Berlin");
}

TEST(CustomerDataTest, GeneratedClientIdHasTheVersionFourLayout)
{
    CustomerData data;
    data.GenerateClientId();
    const wxString id = data.GetClientId();
    // Version-4 layout: 36 characters, dashes at 8, 13, 18 and 23, the version digit 4 at 14, one
    // of 8, 9, a or b at 19, and all in lower case.
    ASSERT_EQ(id.length(), 36u);
    EXPECT_EQ(id[14], '4');
    EXPECT_NE(wxString("89ab").Find(id[19]), wxNOT_FOUND) << id;
    for (size_t i : {8, 13, 18, 23})
        EXPECT_EQ(id[i], '-');
    EXPECT_EQ(id, id.Lower());
    // A second call leaves an existing id alone, while a fresh record gets a different one.
    data.GenerateClientId();
    EXPECT_EQ(data.GetClientId(), id);

    CustomerData other;
    other.GenerateClientId();
    EXPECT_NE(other.GetClientId(), id);
}

TEST(CustomerDataTest, TextTablesAndTheirParsers)
{
    // Names come from fixed tables indexed by value; an index past the end or a negative one gives
    // an empty text.
    EXPECT_EQ(PaymentMethodName(0), "Nachnahme");
    EXPECT_EQ(PaymentMethodName(5), "Giropay");
    EXPECT_EQ(PaymentMethodName(6), "");
    EXPECT_EQ(PaymentMethodName(-1), "");
    EXPECT_EQ(GenderName(2), "Familie");
    EXPECT_EQ(CardTypeName(3), "Diners");
    EXPECT_EQ(AddressKindName(1), "shipping");
    // It starts at 7, so each check shows whether the parse wrote to it.
    int value = 7;
    EXPECT_TRUE(ParsePaymentMethod("Vorauskasse", value));
    EXPECT_EQ(value, 4);
    // Parsing is case-sensitive, and a failed parse leaves the value as it was.
    EXPECT_FALSE(ParsePaymentMethod("vorauskasse", value));
    EXPECT_EQ(value, 4);
    EXPECT_TRUE(ParseCardType("Eurocard", value));
    EXPECT_EQ(value, 2);
    EXPECT_TRUE(ParseGender("Frau", value));
    EXPECT_EQ(value, 1);
    // The value still holds 1 from the gender parse, because "Billing" does not match in that
    // case.
    EXPECT_FALSE(ParseAddressKind("Billing", value));
    EXPECT_EQ(value, 1);
}

TEST(CustomerDataTest, WritesTheXmlFormInOrder)
{
    CustomerData data = ValidCustomer();
    data.SetTenantId(900);
    data.SetClientId("c-1");
    data.SetOrigin("demo");
    data.GetBillingAddress().SetGender(kGenderFemale);
    data.GetBankAccount().SetBIC("COBADEFFXXX");
    data.GetCreditCard().SetCardType(kCardEurocard);
    // An hour is set so the check below shows that only the date is written.
    data.GetCreditCard().SetValidTo(wxDateTime(31, wxDateTime::Dec, 2030, 15));
    data.GetCampaign().SetCampaignCode("FIX5");
    const std::string xml = WrittenXML(data, CustomerDataForm::Stored);

    EXPECT_EQ(XPath(xml, "namespace-uri(/*)"), "http://www.lorvanta.de/schema/lorvanta/customer");
    EXPECT_EQ(XPath(xml, "string(/*/@mandant)"), "900");
    EXPECT_EQ(XPath(xml, "string(/*/@client)"), "c-1");
    EXPECT_EQ(XPath(xml, "string(/*/@origin)"), "demo");
    // Seven children in a fixed order, with both addresses written even though the shipping one is
    // empty.
    EXPECT_EQ(XPath(xml, "count(/*/*)"), "7");
    const char* order[] = {"Address", "Address", "Communication", "Payment", "BankAccount", "CreditCard", "Marketing"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(XPath(xml, "local-name(/*/*[" + std::to_string(i + 1) + "])"), order[i]);
    EXPECT_EQ(XPath(xml, "string(/*/*[1]/@type)"), "billing");
    EXPECT_EQ(XPath(xml, "string(/*/*[2]/@type)"), "shipping");
    // The empty shipping address still carries all 11 of its child elements.
    EXPECT_EQ(XPath(xml, "count(/*/*[2]/*)"), "11");
    // Element finds the first Address, which is the billing one.
    EXPECT_EQ(Element(xml, "CustomerData/Address/Gender"), "Frau");
    EXPECT_EQ(Element(xml, "CustomerData/Address/Street"), "Hauptstraße");
    // The telephone is written in its normalised, digits-only form.
    EXPECT_EQ(Element(xml, "CustomerData/Communication/Telephone"), "0301234567");
    // Payment kind, gender and card type are written as their table texts, not as numbers.
    EXPECT_EQ(Element(xml, "CustomerData/Payment"), "Rechnung");
    EXPECT_EQ(Element(xml, "CustomerData/BankAccount/BIC"), "COBADEFFXXX");
    EXPECT_EQ(Element(xml, "CustomerData/CreditCard/CardType"), "Eurocard");
    EXPECT_EQ(Element(xml, "CustomerData/CreditCard/ValidTo"), "2030-12-31");
    EXPECT_EQ(Element(xml, "CustomerData/Marketing/Campaign"), "FIX5");
}

// Card number and CVV2 never reach the preferences or a book file; only the
// order form carries them.
TEST(CustomerDataTest, StoredFormWritesCardSecretsEmpty)
{
    CustomerData data = ValidCustomer();
    data.GetCreditCard().SetCardNumber("4111111111111111");
    data.GetCreditCard().SetCVV2("737");
    data.GetCreditCard().SetCardOwner("Erika Muster");

    // The default WriteXML must withhold the secrets just as the Stored form does.
    for (const std::string& xml : {WrittenXML(data, CustomerDataForm::Stored), DefaultXML(data)}) {
        EXPECT_EQ(xml.find("4111"), std::string::npos) << xml;
        EXPECT_EQ(xml.find("737"), std::string::npos) << xml;
        // The secret elements are still written once each, only empty.
        EXPECT_EQ(XPath(xml, "count(//*[local-name()='CardNo'])"), "1");
        EXPECT_EQ(XPath(xml, "count(//*[local-name()='CVV2'])"), "1");
        EXPECT_EQ(Element(xml, "CustomerData/CreditCard/CardOwner"), "Erika Muster");
    }
    const std::string order = WrittenXML(data, CustomerDataForm::Order);
    // Only the Order form writes the real card number and CVV2.
    EXPECT_EQ(Element(order, "CustomerData/CreditCard/CardNo"), "4111111111111111");
    EXPECT_EQ(Element(order, "CustomerData/CreditCard/CVV2"), "737");
}

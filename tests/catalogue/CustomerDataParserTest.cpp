/*
 * Tests CustomerDataParser, the delegate that turns a CustomerData element into a record. It is
 * used in two settings: as the root delegate of a StatefulParser, and nested inside a larger Book
 * document through Outer. Write produces XML from a record, so a record can be written, read back
 * and compared by writing it again. The tests check which values survive that round trip, how
 * loose input is normalised or defaulted, that the older Field form is understood, and that text
 * split by entities and CDATA is joined.
 */
#include "catalogue/CustomerData.h"
#include "catalogue/CustomerDataParser.h"
#include "catalogue/CustomerTexts.h"
#include "foundation/StatefulParser.h"
#include "foundation/XMLWriter.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <memory>
#include <string>

namespace {
// A book-like outer document that hands its CustomerData element to the reader.
class Outer : public ParserDelegate
{
public:
    // The returned number is the new parser state. In state 0, the document level, only Book is
    // entered. Inside it, CustomerData is handed to the reader through sub, and other elements
    // such as Folders and Pages get 0, which the parse still accepts.
    int StartElement(int state, const wxString& name, const wxArrayString& attributes, ParserDelegate** sub) override
    {
        if (state == 0)
            return name == "Book" ? 1 : 0;
        if (name != "CustomerData")
            return 0;
        *sub = &reader;
        return 2;
    }
    // Public so ReadNested can take the record after parsing.
    CustomerDataParser reader;
};

// customerXml may start with its own XML declaration, which goes.
std::unique_ptr<CustomerData> ReadNested(std::string customerXml)
{
    // An XML declaration may only open a document, so one left in the middle would make the Book
    // document malformed.
    if (customerXml.rfind("<?xml", 0) == 0)
        customerXml.erase(0, customerXml.find("?>") + 2);
    // Sibling elements before and after the record show that the reader works when it is not the
    // root and that parsing goes on to Pages.
    const std::string document = "<Book version=\"2\"><Folders/>" + customerXml + "<Pages/></Book>";
    Outer outer;
    StatefulParser parser(&outer);
    wxMemoryInputStream stream(document.data(), document.size());
    EXPECT_TRUE(parser.Parse(stream)) << parser.GetErrorMessage();
    // TakeCustomerData hands over the record, now owned by the unique_ptr; it is null if no
    // CustomerData element was seen.
    return std::unique_ptr<CustomerData>(outer.reader.TakeCustomerData());
}

std::unique_ptr<CustomerData> Read(const std::string& xml)
{
    CustomerDataParser reader;
    StatefulParser parser(&reader);
    wxMemoryInputStream stream(xml.data(), xml.size());
    EXPECT_TRUE(parser.Parse(stream)) << parser.GetErrorMessage();
    return std::unique_ptr<CustomerData>(reader.TakeCustomerData());
}

std::string Write(CustomerData& data, CustomerDataForm form)
{
    wxMemoryOutputStream stream;
    {
        // The writer lives in its own scope so it is destroyed before the length is read; anything
        // it writes on destruction lands in the buffer.
        XMLWriter writer(&stream);
        data.WriteXML(writer, form);
    }
    // The string is sized to the stream length first so CopyTo fills it completely.
    std::string bytes(stream.GetLength(), '\0');
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

CustomerData FullRecord()
{
    // Every field is set, including markup characters and non-ASCII letters, so the round trip
    // exercises escaping and encoding.
    CustomerData data;
    data.SetTenantId(900);
    data.SetClientId("0f1e2d3c-4b5a-4978-8796-a5b4c3d2e1f0");
    data.SetOrigin("demo");
    CustomerAddress& billing = data.GetBillingAddress();
    billing.SetCompany(L"Muster & Söhne <GmbH>");
    billing.SetGender(kGenderFemale);
    billing.SetTitle("Dr.");
    billing.SetFirstname("Erika");
    billing.SetLastname("Mustermann");
    billing.SetNameAddition(L"c/o Müller");
    billing.SetStreet(L"Heidestraße");
    billing.SetHouseNumber("17");
    billing.SetZip("51147");
    billing.SetCity(L"Köln");
    billing.SetCountry("Deutschland");
    CustomerAddress& shipping = data.GetShippingAddress();
    shipping.SetGender(kGenderMale);
    shipping.SetLastname("Muster");
    shipping.SetCity("Wien");
    shipping.SetZip("1010");
    data.GetCommunication().SetTelephone("0221123456");
    data.GetCommunication().SetMobile("0171987654");
    data.GetCommunication().SetEMail("erika@example.de");
    data.SetPaymentKind(kPaymentCreditCard);
    BankAccount& account = data.GetBankAccount();
    account.SetAccountOwner("Erika Mustermann");
    account.SetAccountNumber("532013000");
    account.SetBankCode("37040044");
    account.SetBankName("Commerzbank");
    account.SetIBAN("DE89370400440532013000");
    account.SetBIC("COBADEFFXXX");
    CreditCard& card = data.GetCreditCard();
    card.SetCardType(kCardDiners);
    card.SetCardOwner("E. Mustermann");
    card.SetCardNumber("4111111111111111");
    card.SetCVV2("123");
    // A time of day is set on purpose: only the day is expected back.
    card.SetValidTo(wxDateTime(28, wxDateTime::Feb, 2031, 13, 45));
    data.GetCampaign().SetCampaignCode("KOMBI");
    return data;
}
}

TEST(CustomerDataParserTest, WrittenRecordReadsBackWithoutCardSecrets)
{
    CustomerData original = FullRecord();
    // Even the order form's secrets are not read back.
    for (CustomerDataForm form : {CustomerDataForm::Stored, CustomerDataForm::Order}) {
        // In both forms, the card number and CVV2 come back empty.
        std::unique_ptr<CustomerData> read = ReadNested(Write(original, form));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->GetCreditCard().GetCardNumber(), "");
        EXPECT_EQ(read->GetCreditCard().GetCVV2(), "");
        EXPECT_EQ(read->GetCreditCard().GetValidTo(), wxDateTime(28, wxDateTime::Feb, 2031));

        // Everything else of the form survives: compare what both write.
        CustomerData expected = original;
        // A copy with the secrets cleared and the time dropped is what the read record should
        // equal. Both are written in the Order form, which includes the card fields.
        expected.GetCreditCard().SetCardNumber("");
        expected.GetCreditCard().SetCVV2("");
        expected.GetCreditCard().SetValidTo(wxDateTime(28, wxDateTime::Feb, 2031));
        // Comparing written bytes checks every field at once without a getter call per field.
        EXPECT_EQ(Write(*read, CustomerDataForm::Order), Write(expected, CustomerDataForm::Order));
        EXPECT_EQ(read->GetShippingAddress().GetKind(), kShippingAddress);
        EXPECT_EQ(read->GetShippingAddress().GetCity(), "Wien");
        // The markup characters in the company name came back unchanged, so they were escaped on
        // writing and unescaped on reading.
        EXPECT_EQ(read->GetBillingAddress().GetCompany(), wxString(L"Muster & Söhne <GmbH>"));
    }
}

TEST(CustomerDataParserTest, ValuesAreNormalisedAndUnknownTextsGetDefaults)
{
    // Loose input: spaces around numbers, unknown gender, payment and card type texts, an unknown
    // address type, an unparsable date and an unknown element.
    std::unique_ptr<CustomerData> read = Read(
        "<CustomerData mandant=\"-1\" client=\" x \">"
        "<Address><Gender>Divers</Gender><Zip> 12 345 </Zip><City>  Bonn </City></Address>"
        "<Address type=\"shipping\"><Gender>Herr</Gender><Lastname>Muster</Lastname></Address>"
        "<Address type=\"elsewhere\"><Firstname>Otto</Firstname></Address>"
        "<Payment>Bar</Payment>"
        "<BankAccount><IBAN>  DE89 3704 0044 0532 0130 00 \n</IBAN><BIC> COBADEFFXXX </BIC>"
        "<AccountNo>53-20</AccountNo></BankAccount>"
        "<CreditCard><CardType>Mastercard</CardType><CardNo>4111111111111111</CardNo><CVV2>123</CVV2>"
        "<ValidTo>morgen</ValidTo></CreditCard>"
        "<Unknown><Lastname>Nein</Lastname></Unknown>"
        "</CustomerData>");
    ASSERT_TRUE(read);
    // A mandant of −1 reads as 0, while the client attribute is kept with its spaces.
    EXPECT_EQ(read->GetTenantId(), 0);
    EXPECT_EQ(read->GetClientId(), " x ");
    const CustomerAddress& billing = read->GetBillingAddress();
    // Divers is no gender text, so the family gender is taken.
    EXPECT_EQ(billing.GetGender(), kGenderFamily);
    EXPECT_EQ(billing.GetZip(), "12345");
    EXPECT_EQ(billing.GetCity(), "Bonn");
    EXPECT_EQ(billing.GetFirstname(), "Otto") << "an unknown address type fills the billing address";
    // The Lastname inside the Unknown element is ignored together with the rest of that element.
    EXPECT_EQ(billing.GetLastname(), "");
    EXPECT_EQ(read->GetShippingAddress().GetGender(), kGenderMale);
    EXPECT_EQ(read->GetShippingAddress().GetLastname(), "Muster");
    // Bar is no payment text, so payment falls back to cash on delivery.
    EXPECT_EQ(read->GetPaymentKind(), kPaymentCashOnDelivery);
    // The IBAN loses only outer white space and keeps its inner spaces, unlike the account number,
    // which keeps digits only.
    EXPECT_EQ(read->GetBankAccount().GetIBAN(), "DE89 3704 0044 0532 0130 00");
    EXPECT_EQ(read->GetBankAccount().GetBIC(), "COBADEFFXXX");
    EXPECT_EQ(read->GetBankAccount().GetAccountNumber(), "5320");
    // An unknown card type gives Visa.
    EXPECT_EQ(read->GetCreditCard().GetCardType(), kCardVisa);
    // Card number and CVV2 found in the input are dropped on reading, not only on writing.
    EXPECT_EQ(read->GetCreditCard().GetCardNumber(), "");
    EXPECT_EQ(read->GetCreditCard().GetCVV2(), "");
    // An unparsable date leaves ValidTo invalid.
    EXPECT_FALSE(read->GetCreditCard().GetValidTo().IsValid());
}

TEST(CustomerDataParserTest, ReadsTheOlderFieldForm)
{
    // The older form names each value in a Field element; an unknown name and a Field without a
    // name are skipped.
    std::unique_ptr<CustomerData> read = ReadNested(
        "<CustomerData mandant=\"12\">"
        "<Field name=\"Vorname\"> Erika </Field>"
        "<Field name=\"Nachname\">Muster</Field>"
        "<Field name=\"Straße, Hausnummer\">Hauptstraße 5</Field>"
        "<Field name=\"Postleitzahl\">D-10115</Field>"
        "<Field name=\"Telefon\">030/123</Field>"
        "<Field name=\"Kontonummer\">12 34 56</Field>"
        "<Field name=\"Aktionscode\"> FIX5</Field>"
        "<Field name=\"Unbekannt\">x</Field>"
        "<Field>ohne Namen</Field>"
        "</CustomerData>");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetTenantId(), 12);
    EXPECT_EQ(read->GetBillingAddress().GetFirstname(), "Erika");
    EXPECT_EQ(read->GetBillingAddress().GetLastname(), "Muster");
    // Street and house number arrive in one field and stay together in the street.
    EXPECT_EQ(read->GetBillingAddress().GetStreet(), wxString(L"Hauptstraße 5"));
    EXPECT_EQ(read->GetBillingAddress().GetHouseNumber(), "");
    // Zip, telephone and account number keep digits only, as their setters do, and the campaign
    // code is trimmed.
    EXPECT_EQ(read->GetBillingAddress().GetZip(), "10115");
    EXPECT_EQ(read->GetCommunication().GetTelephone(), "030123");
    EXPECT_EQ(read->GetBankAccount().GetAccountNumber(), "123456");
    EXPECT_EQ(read->GetCampaign().GetCampaignCode(), "FIX5");
}

TEST(CustomerDataParserTest, TextInPiecesAndCDataIsJoined)
{
    std::unique_ptr<CustomerData> read =
        Read("<CustomerData><Address><Lastname>M&amp;<![CDATA[<Muster>]]>&#x2F;x</Lastname></Address>"
             "<Marketing><Campaign>A<![CDATA[B]]>C</Campaign></Marketing></CustomerData>");
    ASSERT_TRUE(read);
    // Text, entity, CDATA section, character reference and text again are joined in document order
    // into one value.
    EXPECT_EQ(read->GetBillingAddress().GetLastname(), "M&<Muster>/x");
    EXPECT_EQ(read->GetCampaign().GetCampaignCode(), "ABC");
}

TEST(CustomerDataParserTest, NoRecordWithoutCustomerDataElement)
{
    // Without a CustomerData element there is no record, yet Read still expects the parse itself
    // to succeed.
    EXPECT_FALSE(Read("<Customer><Address/></Customer>"));
    // An untaken record goes with the reader.
    CustomerDataParser reader;
    StatefulParser parser(&reader);
    const std::string xml = "<CustomerData mandant=\"5\"/>";
    wxMemoryInputStream stream(xml.data(), xml.size());
    EXPECT_TRUE(parser.Parse(stream));
}

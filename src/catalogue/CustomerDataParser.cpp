/*
 * Reads one CustomerData element as a state machine. StartElement maps each pair of container
 * state and element name through the kChildren table to the next state. Characters collects text
 * only in value states, and EndElement hands that text to EndValue, which calls the matching
 * setter of the record being built. Address values go to the address picked by the latest Address
 * element's type. Older Field elements are routed by their name label through two label tables.
 * The record exists from the CustomerData start until TakeCustomerData hands it out.
 */
#include "catalogue/CustomerDataParser.h"

#include "catalogue/CustomerData.h"
#include "catalogue/CustomerTexts.h"
#include "foundation/XMLAttributes.h"
#include "foundation/XMLExportable.h"

#include <limits>

namespace {
// Reader states. The value states collect their element's text.
enum State {
    // kSkip is the state before a record starts and for elements the table does not know; its text
    // is never collected.
    kSkip = 0,
    kCustomerData = 1,
    kAddress = 2,
    kCompany = 3,
    kGender,
    kTitle,
    kFirstname,
    kLastname,
    kNameAddition,
    kStreet,
    kHouseNo,
    kZip,
    kCity,
    kCountry = 13,
    kCommunication = 14,
    kTelephone = 15,
    kMobile,
    kEMail = 17,
    kBankAccount = 18,
    kPayment = 19,
    kAccountOwner = 20,
    kAccountNo,
    kBankNo,
    kBankName,
    kIBAN,
    kBIC = 25,
    kMarketing = 26,
    kCampaign = 27,
    kCreditCard = 28,
    kCardType = 29,
    kCardOwner = 30,
    kCardNo = 31,
    kValidTo = 33,
    kField = 34
};

// One table row: an element called name inside a container in state parent opens state.
struct Child {
    int parent;
    const wchar_t* name;
    int state;
};

// Which element opens which state inside which container. CVV2 is missing on
// purpose: it is never read back.
const Child kChildren[] = {
    {kCustomerData, L"Address", kAddress},
    {kCustomerData, L"Communication", kCommunication},
    {kCustomerData, L"Payment", kPayment},
    {kCustomerData, L"BankAccount", kBankAccount},
    {kCustomerData, L"CreditCard", kCreditCard},
    {kCustomerData, L"Marketing", kMarketing},
    {kCustomerData, L"Field", kField},
    {kAddress, L"Company", kCompany},
    {kAddress, L"Gender", kGender},
    {kAddress, L"Title", kTitle},
    {kAddress, L"Firstname", kFirstname},
    {kAddress, L"Lastname", kLastname},
    {kAddress, L"NameAddition", kNameAddition},
    {kAddress, L"Street", kStreet},
    {kAddress, L"HouseNo", kHouseNo},
    {kAddress, L"Zip", kZip},
    {kAddress, L"City", kCity},
    {kAddress, L"Country", kCountry},
    {kCommunication, L"Telephone", kTelephone},
    {kCommunication, L"Mobile", kMobile},
    {kCommunication, L"EMail", kEMail},
    {kBankAccount, L"AccountOwner", kAccountOwner},
    {kBankAccount, L"AccountNo", kAccountNo},
    {kBankAccount, L"BankNo", kBankNo},
    {kBankAccount, L"BankName", kBankName},
    {kBankAccount, L"IBAN", kIBAN},
    {kBankAccount, L"BIC", kBIC},
    {kMarketing, L"Campaign", kCampaign},
    {kCreditCard, L"CardType", kCardType},
    {kCreditCard, L"CardOwner", kCardOwner},
    {kCreditCard, L"CardNo", kCardNo},
    {kCreditCard, L"ValidTo", kValidTo},
};

// The containers (states 1, 2, 14, 18, 26 and 28) are left out, so white space between their
// children never reaches m_text. kPayment (19) sits just before the bank values, so the single
// range 19 to 25 covers it and them.
bool CollectsText(int state)
{
    return (state >= kCompany && state <= kCountry) || (state >= kTelephone && state <= kEMail) ||
           (state >= kPayment && state <= kBIC) || state == kCampaign || state == kCardType ||
           state == kCardOwner || state == kValidTo || state == kField;
}

using AddressSetter = void (CustomerAddress::*)(const wxString&);

// The address setters of the states kTitle to kCountry, in state order.
const AddressSetter kAddressSetters[] = {
    &CustomerAddress::SetTitle, &CustomerAddress::SetFirstname, &CustomerAddress::SetLastname,
    &CustomerAddress::SetNameAddition, &CustomerAddress::SetStreet, &CustomerAddress::SetHouseNumber,
    &CustomerAddress::SetZip, &CustomerAddress::SetCity, &CustomerAddress::SetCountry,
};

// Fields of the older form: a German label and where its value goes. The
// address fields fill the current address.
struct AddressField {
    const wchar_t* label;
    AddressSetter setter;
};

const AddressField kAddressFields[] = {
    {L"Firma", &CustomerAddress::SetCompany},
    {L"Vorname", &CustomerAddress::SetFirstname},
    {L"Nachname", &CustomerAddress::SetLastname},
    // Street and house number stay together in the street.
    {L"Stra\u00dfe, Hausnummer", &CustomerAddress::SetStreet},
    {L"Postleitzahl", &CustomerAddress::SetZip},
    {L"Wohnort", &CustomerAddress::SetCity},
    {L"Land", &CustomerAddress::SetCountry},
};

// Setters for old-form labels outside the address; each is a capture-free lambda, so it converts
// to this plain function pointer.
struct DataField {
    const wchar_t* label;
    void (*setter)(CustomerData& data, const wxString& text);
};

const DataField kDataFields[] = {
    {L"Telefon", [](CustomerData& d, const wxString& t) { d.GetCommunication().SetTelephone(t); }},
    {L"E-Mail", [](CustomerData& d, const wxString& t) { d.GetCommunication().SetEMail(t); }},
    {L"Kontoinhaber", [](CustomerData& d, const wxString& t) { d.GetBankAccount().SetAccountOwner(t); }},
    {L"Kontonummer", [](CustomerData& d, const wxString& t) { d.GetBankAccount().SetAccountNumber(t); }},
    {L"Bankleitzahl", [](CustomerData& d, const wxString& t) { d.GetBankAccount().SetBankCode(t); }},
    {L"Kreditinstitut", [](CustomerData& d, const wxString& t) { d.GetBankAccount().SetBankName(t); }},
    {L"Aktionscode", [](CustomerData& d, const wxString& t) { d.GetCampaign().SetCampaignCode(t); }},
};
}

CustomerDataParser::CustomerDataParser() = default;

CustomerDataParser::~CustomerDataParser() = default;

int CustomerDataParser::StartElement(int state, const wxString& name, const wxArrayString& attributes,
                                     ParserDelegate** sub)
{
    // Before a record starts, only an element named CustomerData matters; any other stays in
    // kSkip.
    if (state == kSkip)
        return name == "CustomerData" ? StartCustomerData(attributes) : kSkip;
    // Without a record, for example after TakeCustomerData, nothing further is read.
    if (!m_data)
        return kSkip;
    // The first row whose parent and name both match wins; names are compared exactly, case
    // included.
    for (const Child& child : kChildren) {
        if (child.parent != state || name != child.name)
            continue;
        // Address and Field need their attributes before their children arrive, so they get their
        // own start handlers.
        if (child.state == kAddress)
            return StartAddress(attributes);
        if (child.state == kField)
            return StartField(attributes);
        return child.state;
    }
    // An unknown child, or a known name under the wrong container, is skipped together with its
    // text.
    return kSkip;
}

int CustomerDataParser::StartCustomerData(const wxArrayString& attributes)
{
    // Each CustomerData element starts a fresh record and drops any record not yet taken.
    m_data.reset(new CustomerData);
    const long tenant = XMLExportable::ParseLong(GetAttribute(attributes, "mandant"));
    // A negative tenant or one beyond the int range leaves the default 0.
    if (tenant >= 0 && tenant <= std::numeric_limits<int>::max())
        m_data->SetTenantId(static_cast<int>(tenant));
    wxString value;
    // Client and origin change only when their attribute is present; otherwise they stay empty.
    if (FindAttribute(attributes, "client", &value))
        m_data->SetClientId(value);
    if (FindAttribute(attributes, "origin", &value))
        m_data->SetOrigin(value);
    return kCustomerData;
}

int CustomerDataParser::StartAddress(const wxArrayString& attributes)
{
    // Reset for every Address: unless ParseAddressKind sets another kind from the type attribute,
    // the values go to the billing address, not to the kind of the previous Address.
    m_addressKind = kBillingAddress;
    ParseAddressKind(GetAttribute(attributes, "type"), m_addressKind);
    return kAddress;
}

int CustomerDataParser::StartField(const wxArrayString& attributes)
{
    // A Field without a name has no target, so it and its text are skipped.
    if (!FindAttribute(attributes, "name", &m_fieldName))
        return kSkip;
    return kField;
}

void CustomerDataParser::Characters(int state, const wxString& text)
{
    // One element's text can arrive in several pieces, so the pieces are appended until the
    // element ends.
    if (CollectsText(state))
        m_text += text;
}

void CustomerDataParser::EndElement(int state, const wxString& name)
{
    // Containers have no value of their own; CardNo has one, never collected.
    if (!m_data || (!CollectsText(state) && state != kCardNo))
        return;
    EndValue(state, m_text);
    // Cleared after each value so that the next value element starts from empty text.
    m_text.clear();
}

void CustomerDataParser::EndValue(int state, const wxString& text)
{
    CustomerData& data = *m_data;
    // States kTitle (5) to kCountry (13) index the setter table directly: kZip is 11, and 11 minus
    // 5 is 6, the seventh entry, SetZip.
    if (state >= kTitle && state <= kCountry) {
        (CurrentAddress().*kAddressSetters[state - kTitle])(text);
        return;
    }
    int value = 0;
    switch (state) {
    case kCompany: CurrentAddress().SetCompany(text); break;
    case kGender:
        // Starts as kGenderFamily and is stored as such unless ParseGender replaces it.
        value = kGenderFamily;
        ParseGender(text, value);
        CurrentAddress().SetGender(value);
        break;
    case kTelephone: data.GetCommunication().SetTelephone(text); break;
    case kMobile: data.GetCommunication().SetMobile(text); break;
    case kEMail: data.GetCommunication().SetEMail(text); break;
    // value is still 0 here unless ParsePaymentMethod sets it, the same default as a new record's
    // payment kind.
    case kPayment:
        ParsePaymentMethod(text, value);
        data.SetPaymentKind(value);
        break;
    case kAccountOwner: data.GetBankAccount().SetAccountOwner(text); break;
    case kAccountNo: data.GetBankAccount().SetAccountNumber(text); break;
    case kBankNo: data.GetBankAccount().SetBankCode(text); break;
    case kBankName: data.GetBankAccount().SetBankName(text); break;
    // Strip returns a trimmed copy, so IBAN and BIC reach their setters without surrounding white
    // space.
    case kIBAN: data.GetBankAccount().SetIBAN(text.Strip(wxString::both)); break;
    case kBIC: data.GetBankAccount().SetBIC(text.Strip(wxString::both)); break;
    case kCampaign: data.GetCampaign().SetCampaignCode(text); break;
    case kCardType:
        ParseCardType(text, value);
        data.GetCreditCard().SetCardType(value);
        break;
    case kCardOwner: data.GetCreditCard().SetCardOwner(text); break;
    // The card number's text is never collected: a read card has no number.
    case kCardNo: data.GetCreditCard().SetCardNumber(wxString()); break;
    // An unparsable date is stored as it comes back; CreditCard::IsValid rejects it later.
    case kValidTo: data.GetCreditCard().SetValidTo(XMLExportable::ParseDate(text)); break;
    case kField: EndField(text); break;
    default: break;
    }
}

void CustomerDataParser::EndField(const wxString& text)
{
    // Address labels are tried first, then the others; a label found in neither table is ignored.
    for (const AddressField& field : kAddressFields) {
        if (m_fieldName == field.label) {
            (CurrentAddress().*field.setter)(text);
            return;
        }
    }
    for (const DataField& field : kDataFields) {
        if (m_fieldName == field.label) {
            field.setter(*m_data, text);
            return;
        }
    }
}

CustomerAddress& CustomerDataParser::CurrentAddress()
{
    // Any kind other than billing fills the shipping address.
    return m_addressKind == kBillingAddress ? m_data->GetBillingAddress() : m_data->GetShippingAddress();
}

CustomerData* CustomerDataParser::TakeCustomerData()
{
    // Hands over ownership and leaves m_data null, so later elements are skipped until another
    // CustomerData starts.
    return m_data.release();
}

// Feeds arbitrary wide texts (any 32-bit values, surrogates and controls
// included) to the XMLWriter as element text, attribute values and raw
// numbers: whatever it is given, the document it writes must parse. The same
// texts then fill an order's customer data, invoice and reference position,
// which the order XML writer writes: the document must parse and every value
// must read back as set, less the characters XML cannot hold.
#include "catalogue/CustomerData.h"
#include "foundation/SAXAttributes.h"
#include "foundation/SAXParser.h"
#include "foundation/XMLWriter.h"
#include "order/export/XMLExporter.h"
#include "order/model/OrderData.h"

#include <wx/init.h>
#include <wx/mstream.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {
// Every leaf element's text by its path; an "Attribute" element is named by
// its key as well ("Attribute[Herkunft]").
class OrderReader : public SAXParser
{
public:
    // Keyed by slash-joined path, e.g. "/ExtendedOrder/Order/Agency"; an element that recurs at
    // the same path keeps only the text of the last one closed.
    std::map<std::wstring, std::wstring> values;

    // The bracketed key is the attribute list's second entry; with fewer than two entries the step
    // is the bare element name, so such an "Attribute" never matches an expected "Attribute[...]"
    // key.
    void OnStartElement(const wxString& name, const SAXAttributes& tag) override
    {
        const wxArrayString& attributes = tag.GetList();
        std::wstring step = name.ToStdWstring();
        if (name == "Attribute" && attributes.size() >= 2)
            step += L"[" + attributes[1].ToStdWstring() + L"]";
        m_path.push_back(step);
        // Clearing here drops text seen before a child starts, so a parent records only the text
        // after its last child, and a leaf records all of its text.
        m_text.clear();
    }
    // A parser may report one element's text in several pieces, so they are appended rather than
    // assigned.
    void OnCharacters(const wxString& text) override { m_text += text.ToStdWstring(); }
    // The path is built while the closing element is still on the stack and popped only
    // afterwards: for the stack ExtendedOrder, Order, Agency it gives
    // "/ExtendedOrder/Order/Agency".
    void OnEndElement(const wxString&) override
    {
        std::wstring path;
        for (const std::wstring& step : m_path)
            path += L"/" + step;
        values[path] = m_text;
        m_text.clear();
        m_path.pop_back();
    }

private:
    std::vector<std::wstring> m_path;
    std::wstring m_text;
};

// A value as it reads back: a text with a character that has no UTF-8 form
// is left out whole; the controls XML does not allow, U+FFFE and U+FFFF are
// dropped; line ends become line feeds.
std::wstring ReadBack(const wxString& value)
{
    // Worked case: L"a\x01b\r\r\nc" first loses the U+0001 to give "ab\r\r\nc"; the second pass
    // turns the lone CR into LF and the CR LF pair into one LF, giving "ab\n\nc".
    std::wstring text;
    for (const wxUniChar c : value) {
        const uint32_t code = c.GetValue();
        // One bad character empties the whole result, e.g. L"x\xD800y" reads back as an empty
        // text.
        if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return std::wstring();
        const bool allowed = code >= 0x20 || code == '\t' || code == '\n' || code == '\r';
        if (allowed && code != 0xFFFE && code != 0xFFFF)
            text += static_cast<wchar_t>(code);
    }
    std::wstring lines;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'\r') {
            lines += text[i];
            continue;
        }
        lines += L'\n';
        // Skipping the LF that follows a CR keeps a CR LF pair from becoming two line feeds.
        if (i + 1 < text.size() && text[i + 1] == L'\n')
            ++i;
    }
    return lines;
}

// Each text is written four ways in turn: as element text, as attribute "a", as attribute "b"
// (taken from the mirrored position, so with three texts i=0 pairs with texts[2]), as CDATA on odd
// i or a number on even i, and as a plain element.
void WriteTexts(const std::vector<const wchar_t*>& texts, wxMemoryOutputStream& out)
{
    XMLWriter writer(&out);
    writer.StartElement(L"r", nullptr, false);
    for (size_t i = 0; i < texts.size(); ++i) {
        // The attribute list alternates names and values and ends with nullptr.
        const wchar_t* attributes[] = {L"a", texts[i], L"b", texts[texts.size() - 1 - i], nullptr};
        writer.WriteElement(L"t", attributes, texts[i]);
        if (i % 2)
            writer.WriteCData(texts[i]);
        else
            writer.WriteLongElement(L"n", long(i) - 5);
        writer.WritePlainElement(L"p", texts[i]);
    }
    writer.EndElement(L"r");
}

// The written bytes are copied out of the output stream into a buffer of its full length, and the
// parser reads them back from a memory stream over that buffer; its result is returned unchanged.
bool Parses(wxMemoryOutputStream& out, SAXParser& parser)
{
    std::vector<char> bytes(out.GetLength());
    out.CopyTo(bytes.data(), bytes.size());
    wxMemoryInputStream in(bytes.data(), bytes.size());
    return parser.Parse(in);
}

void CheckOrder(const std::vector<const wchar_t*>& texts)
{
    size_t next = 0;
    // Texts are handed out round-robin, so with three texts the fields get texts 0, 1, 2, 0, ...;
    // the modulo requires at least one text, which the caller ensures.
    auto text = [&]() { return wxString(texts[next++ % texts.size()]); };
    CustomerData customer;
    customer.SetPaymentKind(1);
    std::vector<std::pair<std::wstring, wxString>> expected;
    for (CustomerAddress* address : {&customer.GetBillingAddress(), &customer.GetShippingAddress()}) {
        address->SetCompany(text());
        address->SetTitle(text());
        address->SetFirstname(text());
        address->SetLastname(text());
        address->SetNameAddition(text());
        address->SetStreet(text());
        address->SetHouseNumber(text());
        address->SetCity(text());
        address->SetCountry(text());
    }
    customer.GetCommunication().SetEMail(text());
    customer.GetBankAccount().SetAccountOwner(text());
    customer.GetBankAccount().SetBankName(text());
    customer.GetBankAccount().SetIBAN(text());
    customer.GetBankAccount().SetBIC(text());
    customer.SetOrigin(text());
    customer.SetClientId(text());
    customer.SetCustomerNumber(text());
    OrderData order(customer);
    order.SetAgency(text());
    order.SetPromotionCode(text());
    order.AddText(text());
    order.AddInvoicePosition(new InvoicePosition(text(), 1, 1, 1));
    order.AddRefPosition(new RefPosition(text(), 1, 1, text()));
    order.AddAttachment(new OrderAttachment(0, text(), 1));

    // Expected values come from the model's getters, not from the raw texts, so anything the
    // setters change is already part of what must read back.
    const std::wstring root = L"/ExtendedOrder/Order";
    const std::pair<const wchar_t*, const CustomerAddress*> addresses[] = {
        {L"/Customer/BillingAddress", &customer.GetBillingAddress()},
        {L"/ShippingAddress", &customer.GetShippingAddress()}};
    // Billing fields sit under Customer, while shipping fields sit directly under Order.
    for (const auto& [path, address] : addresses) {
        const std::wstring at = root + path;
        expected.insert(expected.end(), {{at + L"/Company", address->GetCompany()},
                                         {at + L"/Title", address->GetTitle()},
                                         {at + L"/Firstname", address->GetFirstname()},
                                         {at + L"/Lastname", address->GetLastname()},
                                         {at + L"/NameAddition", address->GetNameAddition()},
                                         {at + L"/Street", address->GetStreet()},
                                         {at + L"/HouseNumber", address->GetHouseNumber()},
                                         {at + L"/City", address->GetCity()},
                                         {at + L"/Country", address->GetCountry()}});
    }
    const BankAccount& account = customer.GetBankAccount();
    // Bank fields are expected only for a non-empty account, and IBAN and BIC only when the IBAN
    // is set; otherwise an empty text is expected.
    const bool withBank = !account.IsEmpty();
    const bool withIban = withBank && !account.GetIBAN().empty();
    const std::wstring bank = root + L"/Customer/BankAccount";
    const std::wstring attributes = root + L"/Attributes/Attribute";
    expected.insert(expected.end(),
                    {{root + L"/Customer/BillingAddress/EMail", customer.GetCommunication().GetEMail()},
                     {bank + L"/AccountOwner", withBank ? account.GetAccountOwner() : wxString()},
                     {bank + L"/BankName", withBank ? account.GetBankName() : wxString()},
                     {bank + L"/IBAN", withIban ? account.GetIBAN() : wxString()},
                     {bank + L"/BIC", withIban ? account.GetBIC() : wxString()},
                     {attributes + L"[Herkunft]", customer.GetOrigin()},
                     {attributes + L"[Client-Hash]", customer.GetClientId()},
                     {attributes + L"[Aktionscode]", order.GetPromotionCode()},
                     {root + L"/Customer/CustomerNumber", customer.GetCustomerNumber()},
                     {root + L"/Agency", order.GetAgency()},
                     {root + L"/RefPositions/Position/OrderNumber", order.GetRefPosition(0)->GetOrderNumber()},
                     {root + L"/RefPositions/Position/Attributes/Attribute[Aktionscode]",
                      order.GetRefPosition(0)->GetPromotionCode()},
                     {root + L"/Attachments/Attachment/FileName", order.GetAttachment(0)->GetFileName()},
                     {L"/ExtendedOrder/Invoice/Texts/Text", order.GetText(0)},
                     {L"/ExtendedOrder/Invoice/Positions/Position/Text", order.GetInvoicePosition(0)->GetText()}});

    wxMemoryOutputStream out;
    if (!XMLExporter(order).Write(out))
        std::abort();
    OrderReader reader;
    if (!Parses(out, reader))
        std::abort();
    for (const auto& [path, value] : expected) {
        const auto found = reader.values.find(path);
        // A path that was never written counts as an empty text, so an omitted element and an
        // emptied value compare alike.
        const std::wstring read = found == reader.values.end() ? std::wstring() : found->second;
        if (read != ReadBack(value))
            std::abort();
    }
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Static, so the toolkit stays initialized across every input the fuzzer runs.
    static wxInitializer initializer;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The input as wide characters, cut into texts at every U+0000.
    std::vector<wchar_t> wide(size / sizeof(wchar_t) + 1, 0);
    // Only whole characters are copied: with 4-byte wchar_t, 10 input bytes give 2 characters, and
    // the vector's last zero always ends the final text.
    std::memcpy(wide.data(), data, size / sizeof(wchar_t) * sizeof(wchar_t));
    std::vector<const wchar_t*> texts;
    // The final zero is never a start. Input A,0,B gives wide {A,0,B,0} and the texts "A" and "B";
    // input 0,0 gives two empty texts; empty input gives none.
    for (size_t i = 0; i + 1 < wide.size(); ++i)
        if (i == 0 || wide[i - 1] == 0)
            texts.push_back(&wide[i]);

    wxMemoryOutputStream out;
    WriteTexts(texts, out);
    SAXParser parser;
    // Aborting is how a failed parse is reported to the fuzzer as a crash.
    if (!Parses(out, parser))
        std::abort();
    // Empty input skips the order check, whose round-robin text picking would otherwise divide by
    // zero.
    if (!texts.empty())
        CheckOrder(texts);
    return 0;
}

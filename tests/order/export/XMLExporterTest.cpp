/*
 * These tests check the XML order writer and the order data's own checks. FullOrder builds one
 * complete order; Written serialises it into memory and has xmllint parse it, and Query evaluates
 * an XPath over that fresh output, with E building paths that ignore the namespace. The tests
 * compare the whole output with a golden file, ask one XPath question after each change to the
 * order, read typed values back, and give the writer streams that fail. The OrderData tests cover
 * IsConsistent's sums, null additions, indexes past the end, and tax rates set twice.
 */
#include "order/export/XMLExporter.h"
#include "order/model/OrderData.h"

#include "book/Book.h"
#include "book/roots/HardcoverRoot.h"
#include "catalogue/Cover.h"
#include "catalogue/CustomerData.h"
#include "catalogue/PageLayout.h"

#include "support/LimitedOutputStream.h"
#include "support/TestPaths.h"
#include "support/XmlLint.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <fstream>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace {
// 14 March 2026 in local time, so that the dates read the same in any zone.
wxDateTime LocalTime(int hour, int minute, int second)
{
    return wxDateTime(14, wxDateTime::Mar, 2026, hour, minute, second);
}

// A product layout with one hard cover of the given name.
struct TestLayout {
    PageLayout layout;
    // Kept so that MakeBook can hand this cover to HardcoverRoot; the same cover was given to the
    // layout by AddCover.
    Cover* cover;
    TestLayout(const wxString& name, const wxString& coverName)
        : layout(ProductType::Book, name, wxSize(4000, 1500), wxSize(2000, 1500), wxSize(4060, 1560), 30, 20, 300,
                 2, 24, 96, 2, true),
          cover(new Cover(coverName, CoverType::Hard, wxSize(4300, 1600), wxSize(2100, 1600), wxSize(4380, 1680)))
    {
        layout.AddCover(cover);
    }
};

// A full order: billing and delivery address, direct debit with an IBAN, two
// photo books with options, package files and a template package, three
// invoice lines and two VAT rates.
struct FullOrder {
    FullOrder()
    {
        m_customer.SetClientId("c0ffee00-1234-4abc-9def-20260314");
        m_customer.SetOrigin("Lorvanta-Designer");
        CustomerAddress& billing = m_customer.GetBillingAddress();
        billing.SetGender(1);
        billing.SetTitle("Dr.");
        billing.SetFirstname("Jördis");
        billing.SetLastname("Müller-Lüdenscheidt");
        billing.SetStreet("Hauptstraße");
        billing.SetHouseNumber("12a");
        billing.SetZip("50667");
        billing.SetCity("Köln");
        billing.SetCountry("DE");
        CustomerAddress& delivery = m_customer.GetShippingAddress();
        delivery.SetCompany("Bäckerei Schmitz & Söhne");
        delivery.SetGender(0);
        delivery.SetLastname("Schmitz");
        delivery.SetNameAddition("c/o Lager");
        delivery.SetStreet("Am Hafen");
        delivery.SetZip("20457");
        delivery.SetCity("Hamburg");
        delivery.SetCountry("DE");
        m_customer.GetCommunication().SetTelephone("0221 123456");
        m_customer.GetCommunication().SetEMail("joerdis@example.de");
        m_customer.GetCommunication().SetOptIn(true);
        // Kind 1 is the direct debit whose bank account the cases inspect; kinds 2 and 3 give
        // "Rechnung" and "Kreditkarte", and 6 gives an empty payment method.
        m_customer.SetPaymentKind(1);
        BankAccount& account = m_customer.GetBankAccount();
        account.SetAccountOwner("Jördis Müller");
        account.SetBankName("Sparkasse KölnBonn");
        account.SetIBAN("DE89370400440532013000");
        account.SetBIC("COLSDE33XXX");
        account.SetBankCode("37040044");
        account.SetAccountNumber("532013000");

        // Created after the customer is filled in. The cases change m_customer after construction
        // and expect the output to show those changes, so they rely on the order reading this
        // member when it is written.
        m_order = std::make_unique<OrderData>(m_customer);
        m_order->SetOrderDate(LocalTime(9, 5, 7));
        m_order->SetInvoiceDate(LocalTime(9, 5, 8));
        m_order->SetAgency("4711");
        m_order->SetShippingMethod(1);
        m_order->SetPromotionCode("FRUEHLING");
        m_order->SetTotal(6030);
        m_order->SetSubtotal(5067);
        m_order->SetTax(1900, 916);
        m_order->SetTax(700, 47);
        m_order->AddInvoicePosition(new InvoicePosition("1 x Fotobuch", 4990, 1, 4990));
        m_order->AddInvoicePosition(new InvoicePosition("2 x Fotobuch", 1500, 1, 1500));
        m_order->AddInvoicePosition(new InvoicePosition("Gutschein", -1050, 1, -1050));
        m_order->AddInvoicePosition(new InvoicePosition("Versand", 590, 1, 590));

        OrderPosition* first = AddPosition("Fotobuch A4", "/home/kunde/Bücher/Urlaub 2025.lv", 1);
        first->SetPromotionCode("BUCH5");
        first->SetAttribute("Papier", "matt");
        first->SetAttribute("Veredelung", "Glanz");
        // "Papier" is set a second time; the golden file fixes what the writer makes of the
        // repeated key.
        first->SetAttribute("Papier", "seidenmatt");
        // The attachment sizes are 1 MiB and 512 KiB.
        first->AddAttachment(new OrderAttachment(OrderAttachment::kData, "lv-20260314090507-42-1.dat", 1048576));
        OrderPosition* second = AddPosition("Fotobuch A5", "/home/kunde/Oma.lv", 2);
        second->SetAttribute("Papier", "glänzend");
        second->AddAttachment(new OrderAttachment(OrderAttachment::kData, "lv-20260314090507-42-2.dat", 524288));
    }

    ~FullOrder()
    {
        // The order goes first because its positions hold references to the books; only then is
        // each book's reference from MakeBook released.
        m_order.reset();
        for (Book* book : m_books)
            book->DecRef();
    }

    // A photo book of 24 pages in the file, made at 8:00 on the layout with
    // the template package "Sommer" and the layout digest "d41d8cd9".
    Book* MakeBook(const wxString& layout, const wxString& path, const wxString& cover = "hard")
    {
        // One layout per name is cached, so the cover name only counts the first time a layout
        // name is used; "position without cover" therefore needs the new name "ohne".
        std::unique_ptr<TestLayout>& made = m_layouts[layout];
        if (!made)
            made = std::make_unique<TestLayout>(layout, cover);
        Book* book = new Book(new HardcoverRoot(made->layout, nullptr, *made->cover), nullptr, "d41d8cd9");
        book->SetPath(path);
        book->AppendPages(24);
        book->SetCreationTime(LocalTime(8, 0, 0).GetTicks());
        book->GetRoot().SetPackage("Sommer");
        m_books.push_back(book);
        return book;
    }

    OrderPosition* AddPosition(const wxString& layout, const wxString& path, int copies)
    {
        // The order takes the position pointer, and the position refers to the book that m_books
        // keeps alive.
        auto* position = new OrderPosition(*MakeBook(layout, path), copies);
        m_order->AddPosition(position);
        return position;
    }

    // The order as written; every written order is checked with xmllint.
    std::string Written()
    {
        wxMemoryOutputStream stream;
        XMLExporter exporter(*m_order);
        EXPECT_TRUE(exporter.Write(stream));
        // Copied out of the memory stream, so the bytes can be compared with the golden file and
        // passed to xmllint.
        std::string bytes(stream.GetLength(), '\0');
        stream.CopyTo(bytes.data(), bytes.size());
        // The XPath "true()" only makes xmllint parse the document, so status 0 means the output
        // is well-formed XML.
        EXPECT_EQ(EvaluateXPath(bytes, "true()").status, 0) << bytes;
        return bytes;
    }

    // What the XPath expression gives for the written order; the order's
    // elements are named by local name (E below).
    std::string Query(const std::string& xpath)
    {
        // Each call writes the order again, so any change made before the query shows in the
        // result.
        const XmlLintResult result = EvaluateXPath(Written(), xpath);
        EXPECT_EQ(result.status, 0) << xpath;
        return result.output;
    }

    std::map<wxString, std::unique_ptr<TestLayout>> m_layouts;
    CustomerData m_customer;
    std::unique_ptr<OrderData> m_order;
    std::vector<Book*> m_books;
};

std::string ReadGolden(const char* name)
{
    // A missing golden file reads as an empty string, which the test rejects before comparing.
    std::ifstream file(SourcePath("tests/order/data/").utf8_string() + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// An XPath by local names, each step with its predicate ("Position[3]"):
// the order lives in its namespace.
std::string E(const std::string& path)
{
    std::string xpath;
    std::istringstream steps(path);
    for (std::string step; std::getline(steps, step, '/');) {
        // Without '[', find gives npos, min cuts it to the step's length, and the predicate part
        // is empty.
        const size_t predicate = std::min(step.find('['), step.size());
        xpath += "/*[local-name()='" + step.substr(0, predicate) + "']" + step.substr(predicate);
    }
    return xpath;
}
}

TEST(XMLExporterTest, WritesFullOrderByteForByte)
{
    FullOrder order;
    const std::string golden = ReadGolden("full-order.xml");
    ASSERT_FALSE(golden.empty());
    // Any change of character, attribute order or whitespace in the writer breaks this comparison.
    EXPECT_EQ(order.Written(), golden);
    EXPECT_TRUE(order.m_order->IsConsistent());
}

// Which elements appear for which data; each case changes the full order
// and asks xmllint an XPath question of the result.
TEST(XMLExporterTest, WritesElementsUnderTheirConditions)
{
    // A null change checks the full order as built; each case gets its own FullOrder.
    const struct Case {
        const char* name;
        std::function<void(FullOrder&)> change;
        std::string xpath;
        std::string expected;
    } cases[] = {
        {"delivery address", nullptr, "count(" + E("ExtendedOrder/Order/ShippingAddress") + ")", "1"},
        {"no delivery address", [](FullOrder& t) { t.m_customer.GetShippingAddress().Clear(); },
         "count(" + E("ExtendedOrder/Order/ShippingAddress") + ")", "0"},
        {"numbers typed with the international \"+\"",
         [](FullOrder& t) {
             // The leading "+" becomes "00" and the spaces are dropped, so "+49 221 123456" reads
             // "0049221123456".
             t.m_customer.GetCommunication().SetTelephone("+49 221 123456");
             t.m_customer.GetCommunication().SetMobile("+49 171 9876543");
         },
         "concat(string(" + E("ExtendedOrder/Order/Customer/BillingAddress/Phone") + "),'/',string(" +
             E("ExtendedOrder/Order/Customer/BillingAddress/Mobile") + "))",
         "0049221123456/00491719876543"},
        {"no phone, mobile, e-mail",
         [](FullOrder& t) { t.m_customer.GetCommunication().Clear(); },
         "count(" + E("ExtendedOrder/Order/Customer/BillingAddress") + "/*)", "9"},
        {"IBAN: BIC then IBAN",
         nullptr, "concat(name(" + E("ExtendedOrder/Order/Customer/BankAccount") + "/*[3]),'/',name(" +
                      E("ExtendedOrder/Order/Customer/BankAccount") + "/*[4]),'/',count(" +
                      E("ExtendedOrder/Order/Customer/BankAccount") + "/*))",
         "BIC/IBAN/4"},
        {"empty IBAN: bank number then account number",
         [](FullOrder& t) { t.m_customer.GetBankAccount().SetIBAN(""); },
         "concat(name(" + E("ExtendedOrder/Order/Customer/BankAccount") + "/*[3]),'=',string(" +
             E("ExtendedOrder/Order/Customer/BankAccount") + "/*[3]),'/',name(" +
             E("ExtendedOrder/Order/Customer/BankAccount") + "/*[4]),'=',string(" +
             E("ExtendedOrder/Order/Customer/BankAccount") + "/*[4]))",
         "BankNumber=37040044/AccountNumber=532013000"},
        {"invoice: no bank account though stored", [](FullOrder& t) { t.m_customer.SetPaymentKind(2); },
         "concat(count(" + E("ExtendedOrder/Order/Customer/BankAccount") + "),string(" +
             E("ExtendedOrder/Order/PaymentMethod") + "))",
         "0Rechnung"},
        {"debit without bank data", [](FullOrder& t) { t.m_customer.GetBankAccount().Clear(); },
         "count(" + E("ExtendedOrder/Order/Customer/BankAccount") + ")", "0"},
        {"credit card",
         [](FullOrder& t) {
             // Kind 3 writes CreditCard instead of BankAccount even though bank data is stored.
             // Card type 1 reads "Amex", the card number loses its spaces, and the valid-to date
             // is written in year-month-day form.
             t.m_customer.SetPaymentKind(3);
             CreditCard& card = t.m_customer.GetCreditCard();
             card.SetCardType(1);
             card.SetCardNumber("4111 1111 1111 1111");
             card.SetCardOwner("J. Müller");
             card.SetCVV2("123");
             card.SetValidTo(wxDateTime(1, wxDateTime::Oct, 2028));
         },
         "concat(string(" + E("ExtendedOrder/Order/Customer/CreditCard") + "),'|',count(" +
             E("ExtendedOrder/Order/Customer/BankAccount") + "),'|',string(" + E("ExtendedOrder/Order/PaymentMethod") +
             "))",
         "Amex\n4111111111111111\n2028-10-01\nJ. Müller\n123\n|0|Kreditkarte"},
        {"card kind without card data", [](FullOrder& t) { t.m_customer.SetPaymentKind(3); },
         "count(" + E("ExtendedOrder/Order/Customer/CreditCard") + ")", "0"},
        {"payment kind outside the table", [](FullOrder& t) { t.m_customer.SetPaymentKind(6); },
         "concat('[',string(" + E("ExtendedOrder/Order/PaymentMethod") + "),']')", "[]"},
        {"gender outside the table", [](FullOrder& t) { t.m_customer.GetBillingAddress().SetGender(3); },
         "concat('[',string(" + E("ExtendedOrder/Order/Customer/BillingAddress/Gender") + "),']')", "[]"},
        {"position without cover",
         [](FullOrder& t) { t.m_order->AddPosition(new OrderPosition(*t.MakeBook("ohne", "/b/x.lv", ""), 1)); },
         "string(" + E("ExtendedOrder/Order/Positions/Position[3]/Product/ProductBinding") + ")", "none"},
        {"invalid creation date",
         [](FullOrder& t) {
             // With no path and a creation time of 0, the creation-date attribute is written empty
             // and the file-name attribute is left out, giving "1[]0".
             Book* book = t.MakeBook("Fotobuch A4", "");
             book->SetCreationTime(0);
             t.m_order->AddPosition(new OrderPosition(*book, 1));
         },
         "concat(count(" + E("ExtendedOrder/Order/Positions/Position[3]/Attributes/Attribute") +
             "[@key='Erstellungsdatum']),'[',string(" +
             E("ExtendedOrder/Order/Positions/Position[3]/Attributes/Attribute") +
             "[@key='Erstellungsdatum']),']',count(" +
             E("ExtendedOrder/Order/Positions/Position[3]/Attributes/Attribute") + "[@key='Dateiname']))",
         "1[]0"},
        {"no positions",
         [](FullOrder& t) {
             // The empty order replaces the full one. Type 7 has no name, so the attachment's type
             // is empty. The expected "003Attachments[]6" means: no Positions, no RefPositions,
             // three order attributes, Attachments right after Attributes, and six invoice
             // children.
             t.m_order = std::make_unique<OrderData>(t.m_customer);
             t.m_order->AddAttachment(new OrderAttachment(7, "", 0));
         },
         "concat(count(" + E("ExtendedOrder/Order/Positions") + "),count(" + E("ExtendedOrder/Order/RefPositions") +
             "),count(" + E("ExtendedOrder/Order/Attributes/Attribute") + "),name(" +
             E("ExtendedOrder/Order/Attributes") + "/following-sibling::*[1]),'[',string(" +
             E("ExtendedOrder/Order/Attachments/Attachment") + "/@type" + "),']',count(" +
             E("ExtendedOrder/Invoice") + "/*))",
         "003Attachments[]6"},
        {"reference positions only",
         [](FullOrder& t) {
             // With no ordinary positions, RefPositions is written, and its special characters
             // read back as typed under the key "Aktionscode".
             t.m_order = std::make_unique<OrderData>(t.m_customer);
             t.m_order->AddRefPosition(new RefPosition("A-17 & <B>", 3, 2, "WIEDER"));
         },
         "concat(count(" + E("ExtendedOrder/Order/Positions") + "),'|',string(" +
             E("ExtendedOrder/Order/RefPositions/Position") + "),'|',string(" +
             E("ExtendedOrder/Order/RefPositions/Position/Attributes/Attribute") + "/@key))",
         "0|A-17 & <B>\n3\n2\nWIEDER\n\n|Aktionscode"},
        {"positions hide reference positions",
         [](FullOrder& t) { t.m_order->AddRefPosition(new RefPosition("A-17", 1, 1, "")); },
         "count(" + E("ExtendedOrder/Order/RefPositions") + ")", "0"},
        {"opt-in refused, test order flag absent",
         [](FullOrder& t) { t.m_customer.GetCommunication().SetOptIn(false); },
         "concat(string(" + E("ExtendedOrder/Order/Attributes/Attribute") + "[@key='Opt-In']),count(" +
             E("ExtendedOrder/Order/Attributes/Attribute") + "[@key='Testbestellung']))",
         "N0"},
    };
    // A fresh order per case keeps one change from reaching the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FullOrder order;
        if (c.change)
            c.change(order);
        EXPECT_EQ(order.Query(c.xpath), c.expected);
    }
}

// Whatever the customer typed reads back as typed: XML's special characters,
// "]]>" in a CDATA text, characters beyond the basic plane; only the controls
// XML cannot hold are gone.
TEST(XMLExporterTest, ValuesReadBackAsTyped)
{
    const struct Case {
        const char* typed;
        const char* expected;
        std::function<void(FullOrder&, const wxString&)> set;
        std::string xpath;
    } cases[] = {
        {"O'Brien & <Söhne> \"GmbH\"", "O'Brien & <Söhne> \"GmbH\"",
         [](FullOrder& t, const wxString& v) { t.m_customer.GetBillingAddress().SetLastname(v); },
         E("ExtendedOrder/Order/Customer/BillingAddress/Lastname")},
        {"Straße ]]> 1 ]]]]>>", "Straße ]]> 1 ]]]]>>",
         [](FullOrder& t, const wxString& v) { t.m_customer.GetShippingAddress().SetStreet(v); },
         E("ExtendedOrder/Order/ShippingAddress/Street")},
        {"Zeile\x01\x02\x1f Ende \xF0\x9F\x93\xB7", "Zeile Ende \xF0\x9F\x93\xB7",
         [](FullOrder& t, const wxString& v) { t.m_customer.GetBillingAddress().SetCity(v); },
         E("ExtendedOrder/Order/Customer/BillingAddress/City")},
        {"A&B<C>", "A&B<C>", [](FullOrder& t, const wxString& v) { t.m_order->SetAgency(v); },
         E("ExtendedOrder/Order/Agency")},
        {"Web & \"Shop\" <alt>", "Web & \"Shop\" <alt>", [](FullOrder& t, const wxString& v) { t.m_customer.SetOrigin(v); },
         E("ExtendedOrder/Order/Attributes/Attribute") + "[@key='Herkunft']"},
        {"Matt & <glänzend> ]]>", "Matt & <glänzend> ]]>",
         [](FullOrder& t, const wxString& v) { t.m_order->GetPosition(0)->SetAttribute("Papier & \"Art\"", v); },
         E("ExtendedOrder/Order/Positions/Position/Attributes/Attribute") + "[@key='Papier & \"Art\"']"},
        {"Text ]]> & \xF0\x9F\x98\x80", "Text ]]> & \xF0\x9F\x98\x80",
         [](FullOrder& t, const wxString& v) { t.m_order->AddText(v); }, E("ExtendedOrder/Invoice/Texts/Text")},
        {"Zeile <1> & ]]>", "Zeile <1> & ]]>",
         [](FullOrder& t, const wxString& v) { t.m_order->AddInvoicePosition(new InvoicePosition(v, 0, 1, 0)); },
         E("ExtendedOrder/Invoice/Positions/Position[5]/Text")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        FullOrder order;
        // The bytes are taken as UTF-8. In the third case the controls 0x01, 0x02 and 0x1f are
        // dropped while the space after them stays, so "Zeile\x01\x02\x1f Ende" reads "Zeile
        // Ende".
        c.set(order, wxString::FromUTF8(c.typed));
        EXPECT_EQ(order.Query("string(" + c.xpath + ")"), c.expected);
    }
}

// A file name with "&" and "<" is escaped in the "Dateiname" attribute.
TEST(XMLExporterTest, EscapesFileNameOfPosition)
{
    FullOrder order;
    order.m_order->AddPosition(new OrderPosition(*order.MakeBook("Fotobuch A4", "/tmp/Tom & Jerry <2>.lv"), 1));
    const std::string bytes = order.Written();
    // The raw bytes show the escaping; the query below shows that it reads back to the typed name.
    EXPECT_NE(bytes.find("<Attribute key=\"Dateiname\">Tom &amp; Jerry &lt;2&gt;.lv</Attribute>"), std::string::npos);
    // Only the file name is written, without its folder: "/tmp/Tom & Jerry <2>.lv" reads "Tom &
    // Jerry <2>.lv".
    EXPECT_EQ(order.Query("string(" + E("ExtendedOrder/Order/Positions/Position[3]/Attributes/Attribute") +
                          "[@key='Dateiname'])"),
              "Tom & Jerry <2>.lv");
}

TEST(XMLExporterTest, ReportsStreamThatFails)
{
    FullOrder order;
    XMLExporter exporter(*order.m_order);
    // Broken before: nothing is written.
    LimitedOutputStream broken(0);
    // A write to a stream with room for 0 bytes fails, so the stream is already in error before
    // the exporter sees it.
    broken.Write("x", 1);
    ASSERT_FALSE(broken.IsOk());
    EXPECT_FALSE(exporter.Write(broken));
    EXPECT_EQ(broken.GetData(), "");
    // Full half-way.
    LimitedOutputStream full(100);
    // Room for 100 bytes lets the writer start, and the failure halfway through must still come
    // back as false.
    EXPECT_FALSE(exporter.Write(full));
}

TEST(OrderDataTest, ChecksConsistency)
{
    using Lines = std::vector<InvoicePosition>;
    const struct Case {
        const char* name;
        Lines lines;
        int total;
        int subtotal;
        std::vector<std::pair<int, int>> taxes;
        bool consistent;
    } cases[] = {
        {"three lines", {{"a", 1000, 1, 1000}, {"b", -200, 1, -200}, {"c", 500, 1, 500}}, 1300, 1093, {{1900, 207}}, true},
        {"300 x 2 is not 500", {{"a", 300, 2, 500}}, 500, 500, {}, false},
        {"300 x 2 is 600", {{"a", 300, 2, 600}}, 600, 500, {{1900, 60}, {700, 40}}, true},
        {"lines below 0 and total 0", {{"a", 1000, 1, 1000}, {"b", -1500, 1, -1500}}, 0, 0, {}, true},
        {"lines below 0 and total below 0", {{"a", -500, 1, -500}}, -500, -500, {}, true},
        {"lines not the total", {{"a", 1000, 1, 1000}}, 1100, 1100, {}, false},
        {"subtotal and taxes not the total", {{"a", 1000, 1, 1000}}, 1000, 900, {{1900, 159}}, false},
        {"product taken in 32 bits", {{"a", 2147483647, 2, -2}}, -2, -2, {}, true},
        {"no lines", {}, 0, 0, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CustomerData customer;
        OrderData order(customer);
        for (const InvoicePosition& line : c.lines)
            order.AddInvoicePosition(new InvoicePosition(line));
        order.SetTotal(c.total);
        order.SetSubtotal(c.subtotal);
        for (const auto& tax : c.taxes)
            order.SetTax(tax.first, tax.second);
        EXPECT_EQ(order.IsConsistent(), c.consistent);
    }
}

TEST(OrderDataTest, ListsIgnoreNullAndAnswerNullPastTheEnd)
{
    CustomerData customer;
    OrderData order(customer);
    // Null additions are ignored, so every count stays 0 except the invoice lines, which have one
    // real line.
    order.AddPosition(nullptr);
    order.AddRefPosition(nullptr);
    order.AddAttachment(nullptr);
    order.AddInvoicePosition(nullptr);
    order.AddInvoicePosition(new InvoicePosition("Versand", 590, 1, 590));
    EXPECT_EQ(order.GetPositionCount(), 0u);
    EXPECT_EQ(order.GetRefPositionCount(), 0u);
    EXPECT_EQ(order.GetAttachmentCount(), 0u);
    EXPECT_EQ(order.GetInvoicePositionCount(), 1u);
    // An index past the end gives null, and a missing text gives an empty string.
    EXPECT_EQ(order.GetInvoicePosition(1), nullptr);
    EXPECT_EQ(order.GetPosition(0), nullptr);
    EXPECT_EQ(order.GetText(0), "");
    order.SetTax(1900, 10);
    // A second SetTax at the same rate replaces the first amount, leaving one entry at 94. A rate
    // never set reads 0.
    order.SetTax(1900, 94);
    EXPECT_EQ(order.GetTax(1900), 94);
    EXPECT_EQ(order.GetTax(700), 0);
    EXPECT_EQ(order.GetTaxes().size(), 1u);
    // Only known attachment types have a name; 4 and -1 give an empty string.
    EXPECT_EQ(AttachmentTypeName(3), "cover");
    EXPECT_EQ(AttachmentTypeName(4), "");
    EXPECT_EQ(AttachmentTypeName(-1), "");
}

// The export page as the order dialog runs it: the only page of a modal
// host over an order of demo photo books, each with a picture saved beside
// its book file, and a customer in Germany. A test drives the page inside
// the host's loop: picks a way, presses "Exportieren" and waits until the
// attempt has ended. Nothing may stay in the private temporary folder.
#pragma once

#include "order/export/ExportDialog.h"

#include "book/Book.h"
#include "catalogue/CustomerData.h"
#include "dialogs/MainDialog.h"
#include "order/model/OrderData.h"
#include "render/BuiltinObjects.h"
#include "render/ImageHandlers.h"

#include "../../book/DemoProducts.h"
#include "../../book/StubApplicationShell.h"
#include "../../dialogs/DialogDriving.h"
#include "../OrderPageDriving.h"
#include "../TablePriceModel.h"
#include "support/Decipher.h"
#include "support/PictureFixtures.h"
#include "support/PrivateTempFiles.h"
#include "support/RunTool.h"
#include "support/TempDir.h"
#include "support/WaitForEvents.h"
#include "support/WebServer.h"
#include "support/XmlLint.h"
#include "support/windows/BoxAnswers.h"
#include "support/windows/DialogAnswers.h"
#include "support/windows/StyledFrameTest.h"

#include <gtest/gtest.h>
#include <wx/combobox.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

// What the order XML says under an XPath expression.
inline std::string Evaluate(const std::string& xml, const std::string& xpath)
{
    const XmlLintResult result = EvaluateXPath(xml, xpath);
    EXPECT_EQ(result.status, 0) << xpath;
    return result.output;
}

// The order's set as it arrived in a folder: the order file, one package
// per product and the marker, all of one base name; the marker names the
// order file, the order file deciphers to XML whose attachments name the
// packages with their sizes, and each package is a sound zip archive.
inline void ExpectOrderFileSet(const wxString& base, size_t products, const std::function<wxString(const wxString&)>& path,
                        const std::set<std::string>& names)
{
    std::set<std::string> expected = {(base + "-0.dat").utf8_string(), (base + "-N.dat").utf8_string()};
    for (size_t i = 1; i <= products; ++i)
        expected.insert(wxString::Format("%s-%u.dat", base, unsigned(i)).utf8_string());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(ReadWholeFile(path(base + "-N.dat")), (base + "-0.dat").utf8_string());

    const std::string xml = Decipher(ReadWholeFile(path(base + "-0.dat")));
    ASSERT_EQ(xml.find("<malformed"), std::string::npos);
    // The order XML has a default namespace: elements go by local name.
    EXPECT_EQ(Evaluate(xml, "count(//*[local-name()='Position'])"), std::to_string(products));
    for (size_t i = 1; i <= products; ++i) {
        SCOPED_TRACE(i);
        const wxString package = wxString::Format("%s-%u.dat", base, unsigned(i));
        const std::string attachment = "(//*[local-name()='Position'])[" + std::to_string(i) +
                                       "]/*[local-name()='Attachments']/*[local-name()='Attachment']";
        EXPECT_EQ(Evaluate(xml, "string(" + attachment + "/@type)"), "data");
        EXPECT_EQ(Evaluate(xml, "string(" + attachment + "/*[local-name()='FileName'])"), package.utf8_string());
        EXPECT_EQ(Evaluate(xml, "string(" + attachment + "/*[local-name()='FileSize'])"),
                  std::to_string(ReadWholeFile(path(package)).size()));
        EXPECT_EQ(RunTool({"unzip", "-tqq", path(package).utf8_string()}), 0);
    }
}

class ExportPageTest : public DemoProductsTestOn<StyledFrameTest>
{
protected:
    ExportPageTest() : m_shell(nullptr)
    {
        m_prices.address = "Lorvanta Demo, Postfach 1, 12345 Musterstadt";
        m_shell.prices = &m_prices;
        m_record.GetBillingAddress().SetCountry("DE");
    }

    void SetUp() override
    {
        DemoProductsTestOn<StyledFrameTest>::SetUp();
        InstallImageHandlers();
        RegisterBuiltinObjects();
        ASSERT_TRUE(PrivateTempFiles().empty());
    }

    void TearDown() override
    {
        m_order.reset();
        m_books.clear();
        DemoProductsTestOn<StyledFrameTest>::TearDown();
        EXPECT_TRUE(PrivateTempFiles().empty()) << "a temporary file of the order stayed behind";
    }

    // The order of count photo books, each saved with pictures (distinct
    // files) of the size; the first book's first picture is "bild0.jpg".
    void MakeOrder(size_t count, const wxSize& picture = wxSize(200, 150), size_t picturesPerBook = 1)
    {
        m_order = std::make_unique<OrderData>(m_record);
        for (size_t i = 0; i < count; ++i) {
            HeldBook book = Make("A4-hoch", "heft", 4);
            for (size_t j = 0; j < picturesPerBook; ++j) {
                const unsigned number = unsigned(i * picturesPerBook + j);
                const wxString name = wxString::Format("bild%u.jpg", number);
                ASSERT_TRUE(PictureFixtures::SavePatternJpeg(m_folder.Path(name), picture, number + 1));
                PlacePicture(*book, m_folder.Path(name), wxRect(wxPoint(), picture));
            }
            const wxString path = m_folder.Path(wxString::Format("buch%u.lv", unsigned(i)));
            ASSERT_TRUE(PictureFixtures::WriteBytes(path, "<Book>gespeichert</Book>"));
            book->SetPath(path);
            m_order->AddPosition(new OrderPosition(*book, 1));
            m_books.push_back(std::move(book));
        }
    }

    // Runs the page modally; drive runs inside the host's loop with the
    // page. The host's end code.
    int RunPage(const std::function<void(wxDialog& host, ExportDialog& page)>& drive)
    {
        MainDialog host(false, m_style.get(), m_frame, "Warenkorb");
        m_page = new ExportDialog(m_style.get(), &host, m_order);
        host.AddPage(m_page);
        DialogAnswers answers(DialogAnswers::For<MainDialog>());
        answers.AnswerShown([&](wxDialog& shown) {
            drive(shown, *m_page);
            return shown.IsModal() ? static_cast<int>(wxID_CANCEL) : static_cast<int>(wxID_NONE);
        });
        const int code = host.ShowModal();
        m_page = nullptr;
        return code;
    }

    // Presses the visible button of the id, as a click would.
    static void Press(wxWindow& page, int id)
    {
        SendClick(page.FindWindow(id + kVisibleButtonOffset), wxPoint(5, 5));
    }
    static bool IsEnabled(wxWindow& page, int id) { return page.FindWindow(id + kVisibleButtonOffset)->IsEnabled(); }

    // Presses "Exportieren" and waits until the attempt has ended.
    static bool ExportAndWait(wxDialog& host, ExportDialog& page, const BoxAnswers& boxes, size_t expectedBoxes)
    {
        Press(page, wxID_FORWARD);
        return WaitUntilEnded(host, page, boxes, expectedBoxes);
    }

    // The attempt has ended: the page is idle again after the boxes came,
    // or the host ended.
    static bool WaitUntilEnded(wxDialog& host, ExportDialog& page, const BoxAnswers& boxes, size_t expectedBoxes)
    {
        return WaitForEvents(
            [&] {
                return !host.IsModal() ||
                       (page.GetState() == ExportDialog::kIdle && boxes.boxes.size() >= expectedBoxes);
            },
            60000);
    }

    // The text the status panel shows.
    static wxString Status(ExportDialog& page) { return page.GetMessage(); }

    StubApplicationShell m_shell;
    TablePriceModel m_prices;
    CustomerData m_record;
    std::unique_ptr<OrderData> m_order;
    std::vector<HeldBook> m_books;
    TempDir m_folder;
    ExportDialog* m_page = nullptr;
};

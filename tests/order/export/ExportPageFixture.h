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
#include "support/OrderFileSet.h"
#include "support/PictureFixtures.h"
#include "support/PrivateTempFiles.h"
#include "support/RunTool.h"
#include "support/TempDir.h"
#include "support/WaitForEvents.h"
#include "support/WebServer.h"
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

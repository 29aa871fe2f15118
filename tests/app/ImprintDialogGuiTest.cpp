// The imprint and help texts: the resource text with the price list's
// address, the version and system lines of the imprint, and the dialog that
// shows them.
#include "app/ImprintDialog.h"

#include "../book/StubApplicationShell.h"

#include "catalogue/SimplePriceModel.h"
#include "controls/CustomButton.h"
#include "controls/CustomTextCtrl.h"
#include "foundation/Version.h"
#include "render/ImageCache.h"
#include "support/windows/StyledFrameTest.h"

#include <gtest/gtest.h>
#include <wx/display.h>

#include <limits>

namespace {

// SetUp gives the stub shell a price model whose address the imprint and the agree text are
// expected to show; m_prices outlives the pointer because both are members of the same fixture.
class ImprintDialogTest : public StyledFrameTest
{
protected:
    void SetUp() override
    {
        StyledFrameTest::SetUp();
        // A fatal failure in the frame's SetUp ends this one too, so the shell is never wired to a
        // fixture that failed.
        if (HasFatalFailure())
            return;
        m_prices.SetAddress("Lorvanta Demo GmbH, Musterweg 1, 12345 Musterstadt");
        m_shell.prices = &m_prices;
    }

    SimplePriceModel m_prices{"EUR", std::numeric_limits<long long>::max()};
    StubApplicationShell m_shell{nullptr};
};

// The caches' settings of a test, given back at its end.
class CacheSettings
{
public:
    // Takes the three cache settings at construction; the destructor sets them back, so a test
    // that changes them leaves later tests with the values it found.
    CacheSettings()
        : m_threshold(GetLargeImageThreshold()), m_large(GetLargeImageCacheLimit()), m_small(GetSmallImageCacheLimit())
    {
    }
    ~CacheSettings()
    {
        SetLargeImageThreshold(m_threshold);
        SetLargeImageCacheLimit(m_large);
        SetSmallImageCacheLimit(m_small);
    }

private:
    int m_threshold;
    size_t m_large;
    size_t m_small;
};

// The skinned button that sends the command id.
const CustomButton* ButtonSending(const wxWindow& window, int id)
{
    // Depth-first over the children: a match nested in an earlier child wins over a later sibling;
    // nullptr when nothing anywhere sends the id.
    for (const wxWindow* child : window.GetChildren()) {
        const auto* button = dynamic_cast<const CustomButton*>(child);
        if (button && button->m_commandId == id)
            return button;
        if (const CustomButton* inner = ButtonSending(*child, id))
            return inner;
    }
    return nullptr;
}

// Drops the final character, the trailing newline, before taking what follows the last '\n'; for
// "a\nb\n" this gives "a\nb", then "b".
wxString LastLine(const wxString& text)
{
    wxString trimmed = text;
    trimmed.RemoveLast();
    return trimmed.AfterLast('\n');
}

} // namespace

// Start-up's budgets for the memory figure 640 on the 1280 pixels of the
// test display: a threshold of 320 x 320 = 102,400 pixels (100K), budgets of
// 640 * 60 / 300 = 128 and 640 * 40 / 300 = 85 (rounded down) times 2^20.
TEST_F(ImprintDialogTest, TheImprintEndsWithTheSystemInformation)
{
    // The budgets below are derived from this width, so another display would make the expected
    // cache line meaningless.
    ASSERT_EQ(wxDisplay().GetGeometry().GetWidth(), 1280) << "the test display";
    const CacheSettings kept;
    // (1280 / 4)² = 320 * 320 = 102,400 pixels, which the last line shows as 100K (102,400 /
    // 1024).
    SetLargeImageThreshold((1280 / 4) * (1280 / 4));
    SetLargeImageCacheLimit(size_t(640 * 60 / 300) << 20);
    // 640 * 40 = 25,600 and 25,600 / 300 = 85.33, which integer division cuts to 85 before the
    // shift by 20 makes mebibytes.
    SetSmallImageCacheLimit(size_t(640 * 40 / 300) << 20);

    // With true the version block and the system lines follow the resource text.
    const wxString text = ImprintDialog::BuildText("imprint", true);
    EXPECT_TRUE(text.StartsWith("Lorvanta Demo GmbH\nMusterweg 1\n")) << text;
    EXPECT_TRUE(text.EndsWith("\n")) << text;
    EXPECT_EQ(LastLine(text), "Pixel Cache: 100K / 128M / 85M");
    EXPECT_NE(text.Find("\n\nLorvanta " + GetVersionText() + "\nlorvanta-demo/demo\n"), wxNOT_FOUND) << text;
    EXPECT_NE(text.Find("This software is based in part on the work of the Independent JPEG Group.\n"), wxNOT_FOUND);
    EXPECT_NE(text.Find("\n\nSystem-Info\nDPI: 96 (Bildschirm), "), wxNOT_FOUND) << text;
}

TEST_F(ImprintDialogTest, TextsWithoutSystemInformationAndMissingKeys)
{
    const wxString help = ImprintDialog::BuildText("help", false);
    EXPECT_TRUE(help.StartsWith("So gestalten Sie Ihr Produkt:\n")) << help;
    EXPECT_EQ(help.Find("Lorvanta "), wxNOT_FOUND) << "no version line";
    EXPECT_EQ(help.Find("System-Info"), wxNOT_FOUND);

    // An unknown key yields no text of its own: without system lines the result is empty, and with
    // them it begins at the version block's blank line.
    EXPECT_EQ(ImprintDialog::BuildText("gibt-es-nicht", false), "");
    EXPECT_TRUE(ImprintDialog::BuildText("gibt-es-nicht", true).StartsWith("\n\nLorvanta "));
}

TEST_F(ImprintDialogTest, TheAddressComesFromTheCurrentPricesOrStaysEmpty)
{
    EXPECT_EQ(ImprintDialog::BuildText("agree", false),
              wxString::FromUTF8("Mit Ihrer Bestellung akzeptieren Sie die Allgemeinen Geschäftsbedingungen von:\n"
                                 "Lorvanta Demo GmbH, Musterweg 1, 12345 Musterstadt"));
    // Counted before the next call, so exactly one more request proves each BuildText call asks
    // again rather than reusing earlier prices.
    const int asked = m_shell.priceRequests;
    ImprintDialog::BuildText("help", false);
    EXPECT_EQ(m_shell.priceRequests, asked + 1) << "the prices are asked for every text";

    // Without current prices the placeholder goes, and the dialog opens.
    m_shell.prices = nullptr;
    // Built after the prices were removed, so its text must end right after the colon line with no
    // address.
    ImprintDialog dialog("agree", false, m_style.get(), m_frame, "Impressum");
    auto* text = dynamic_cast<CustomTextCtrl*>(dialog.FindWindow("CustomTextCtrl"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetValue(),
              wxString::FromUTF8("Mit Ihrer Bestellung akzeptieren Sie die Allgemeinen Geschäftsbedingungen von:\n"));
    EXPECT_FALSE(text->IsEditable());
    EXPECT_EQ(dialog.GetTitle(), "Impressum");
    EXPECT_EQ(dialog.GetName(), "textBox");
    EXPECT_EQ(dialog.GetSize(), wxSize(500, 400));
    // The close button is found by the command it sends, wxID_CANCEL, wherever it is nested.
    const CustomButton* close = ButtonSending(dialog, wxID_CANCEL);
    ASSERT_TRUE(close);
    EXPECT_EQ(close->GetLabel(), wxString::FromUTF8("Schließen"));
}

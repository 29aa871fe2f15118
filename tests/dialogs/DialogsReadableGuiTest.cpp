// The dialogs of the designer on the demo tenant, looked at with the
// readable-window check: the element dialogs over the demo's A4 hard-cover
// book (a picture box and a page background showing a photo with an "&" in
// its name, a text box, a clip-art box), the page-count, range and spelling
// dialogs, and the three download dialogs while they fetch.
#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/elements/GraphicsElement.h"
#include "book/elements/ImageElement.h"
#include "book/elements/TextElement.h"
#include "catalogue/PageLayout.h"
#include "catalogue/ResourceRegistry.h"
#include "catalogue/TemplateImage.h"
#include "catalogue/TemplateManager.h"
#include "catalogue/TemplateObjectList.h"
#include "catalogue/TemplatePackage.h"
#include "dialogs/ChangePriceDialog.h"
#include "dialogs/CropDialog.h"
#include "dialogs/DownloadDialog.h"
#include "dialogs/GraphicDialog.h"
#include "dialogs/MultiDownloadDialog.h"
#include "dialogs/PreviewDownloadDialog.h"
#include "dialogs/SelectElementRangeDialog.h"
#include "dialogs/SelectPageDialog.h"
#include "dialogs/SelectPageRangeDialog.h"
#include "dialogs/SpellingDialog.h"
#include "dialogs/TextEntryDialog.h"
#include "foundation/URL.h"
#include "render/Graphic.h"
#include "render/RotatedImageProxy.h"

#include "../book/DemoTenantWindowTest.h"
#include "../book/TestPictures.h"
#include "DialogDriving.h"
#include "support/Md5sum.h"
#include "support/NoSystemProxy.h"
#include "support/PictureFixtures.h"
#include "support/WebServer.h"
#include "support/windows/DialogAnswers.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/stattext.h>

#include <fstream>
#include <memory>

namespace {
// How long a shown download may take to name what it fetches.
constexpr long kLabelTimeoutMs = 10000;
const char* const kObjectName = "Muschel & Sand vom Strand";

class DialogsReadableGuiTest : public DemoTenantWindowTest
{
protected:
    void SetUp() override
    {
        DemoTenantWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        m_book = Make("A4-hoch", "hard", 24);
        ASSERT_TRUE(m_book);
        m_photo = m_folder.Path("Sommer & Meer am Strand von Sankt Peter-Ording.jpg");
        ASSERT_TRUE(PictureFixtures::SavePatternJpeg(m_photo, wxSize(1200, 800)));
    }

    BookRoot& Root() { return m_book->GetRoot(); }
    int MaxScaling() { return static_cast<int>(Root().GetPageLayout().GetMaxScaling()); }
    RotatedImageProxy* Photo() { return new RotatedImageProxy(m_book->CreateImageProxy(m_photo, m_photo)); }

    ImageElement* AddPicture()
    {
        auto* box = new ImageElement(Root(), 100, 100, 1200, 800);
        box->GetImageHolder().SetProxy(Photo());
        Root().GetPage(1)->AddElement(box);
        return box;
    }

    ImageElement* SetBackground(BookPage* page)
    {
        const HeldPicture picture(Photo());
        page->SetBackgroundImage(picture.get());
        return &page->GetBackgroundElement();
    }

    TextElement* AddText()
    {
        auto* box = new TextElement(Root(), 100, 1000, 1500, 400);
        box->GetTextBlock().SetText(wxString::FromUTF8("Sommer & Meer: zwei Wochen an der Nordsee"));
        Root().GetPage(1)->AddElement(box);
        return box;
    }

    GraphicsElement* AddClipArt()
    {
        m_graphic = ResourceRegistry::CreateGraphic("sonne");
        auto* box = new GraphicsElement(Root(), 200, 1500, 900, 900);
        box->SetGraphic(m_graphic);
        Root().GetPage(1)->AddElement(box);
        return box;
    }

    // The dialog shown and checked, then closed.
    void ExpectReadable(wxDialog& dialog)
    {
        EXPECT_TRUE(IsReadable(dialog, dialog.GetTitle()));
        dialog.Hide();
    }

    HeldBook m_book;
    std::shared_ptr<Graphic> m_graphic;
    wxString m_photo;
};

// The template downloads name the file they fetch under their headline.
bool NamesItsFile(wxDialog& dialog, const char* name)
{
    return WaitForEvents([&] { return FindTextStartingWith(dialog, wxString::FromUTF8(name)) != nullptr; },
                         kLabelTimeoutMs);
}

// What the server's slow route sends: 1000 bytes of its counting pattern,
// and their digest, so that a download that ends while it is looked at ends
// well.
struct SlowFile
{
    SlowFile()
    {
        std::ofstream file(path.fn_str(), std::ios::binary);
        for (int n = 0; n < kSize; ++n)
            file.put(static_cast<char>(n % kPatternPeriod));
    }

    static constexpr int kSize = 1000;
    static constexpr int kPatternPeriod = 251;
    TempDir folder;
    wxString path = folder.Path("slow.bin");
};
}

TEST_F(DialogsReadableGuiTest, ElementDialogsAreReadable)
{
    TextEntryDialog::SetSpellingOn(false);
    {
        CropDialog dialog(AddPicture(), MaxScaling(), m_style.get(), m_frame, "Bild bearbeiten");
        ExpectReadable(dialog);
    }
    {
        BookPage* page = Root().GetPage(2);
        CropDialog dialog(page->GetOwnerSpread(), SetBackground(page), MaxScaling(), m_style.get(), m_frame,
                          "Bild bearbeiten");
        ExpectReadable(dialog);
    }
    {
        TextEntryDialog dialog(AddText(), m_style.get(), m_frame, "Text bearbeiten");
        ExpectReadable(dialog);
    }
    {
        GraphicDialog dialog(AddClipArt(), 0, m_style.get(), m_frame, "Clipart bearbeiten");
        ExpectReadable(dialog);
    }
    TextEntryDialog::SetSpellingOn(true);
}

TEST_F(DialogsReadableGuiTest, PageCountRangeAndSpellingDialogsAreReadable)
{
    {
        ChangePriceDialog dialog(*m_book, *m_shell->prices, m_style.get(), m_frame, wxS("Seitenzahl ändern"));
        ExpectReadable(dialog);
    }
    {
        SelectPageRangeDialog dialog(true, m_style.get(), m_frame, "Hintergrundfarbe");
        ExpectReadable(dialog);
    }
    for (const bool imageBox : {true, false}) {
        SelectElementRangeDialog dialog(true, imageBox, m_style.get(), m_frame, "Rahmen");
        ExpectReadable(dialog);
    }
    for (const bool cover : {true, false}) {
        SelectPageDialog dialog(cover, m_style.get(), m_frame, "Hintergrundfarbe");
        ExpectReadable(dialog);
    }
    {
        SpellingDialog dialog(m_style.get(), m_frame, wxS("Rechtschreibprüfung"));
        dialog.SetWord("Nordse");
        wxArrayString suggestions;
        for (const char* word : {"Nordsee", "Nordseite", "Norden"})
            suggestions.Add(word);
        dialog.SetSuggestions(suggestions);
        ExpectReadable(dialog);
    }
}

// Each dialog is looked at inside its own loop while it fetches from the
// test's server, once it names the file; then it is cancelled. The server
// holds the rest of each file back until the dialog has been looked at, since
// a check may wait long for its turn at the keyboard focus.
TEST_F(DialogsReadableGuiTest, DownloadDialogsAreReadableWhileTheyFetch)
{
    NoSystemProxy noProxy;
    WebServer server;
    ASSERT_TRUE(server.IsRunning());
    const SlowFile served;
    const wxString looked = m_folder.Path("angesehen");
    const wxString held = "?pause=0.1&gate=" + looked;
    DialogAnswers answers;
    const auto check = [&looked](wxDialog& dialog) {
        EXPECT_TRUE(IsReadable(dialog, dialog.GetTitle()));
        std::ofstream(looked.fn_str());
        return wxID_CANCEL;
    };
    const auto checkNamed = [&check](wxDialog& dialog) {
        EXPECT_TRUE(NamesItsFile(dialog, "Muschel"));
        return check(dialog);
    };
    answers.AnswerShown(check).AnswerShown(checkNamed).AnswerShown(checkNamed);
    wxString fetched;
    {
        DownloadDialog dialog(URL(server.Url("slow/liste.xml" + held)), wxString(), wxString(), m_frame,
                              "Lorvanta Demo");
        dialog.ShowModal();
        fetched = dialog.GetDownloadedFile();
    }
    // Ended from outside, as no user can end it, the dialog leaves what it
    // fetched so far; its thread is gone with it.
    if (!fetched.empty())
        wxRemoveFile(fetched);
    wxRemoveFile(looked);
    TemplateManager templates(m_folder.Path("lokal.xml"), m_folder.Path("fern.xml"), m_folder.Path("Vorlagen"));
    TemplatePackage package("urlaub", "Urlaub am Meer", wxString(), true, server.Url("slow/urlaub" + held));
    package.AddImage(std::make_unique<TemplateImage>("muschel.png", wxString::FromUTF8(kObjectName), "vorschau.png",
                                                     SlowFile::kSize, Md5sum(served.path.utf8_string())));
    {
        MultiDownloadDialog dialog(templates, package, m_frame, "Vorlagen herunterladen");
        dialog.ShowModal();
    }
    wxRemoveFile(looked);
    {
        const std::unique_ptr<TemplateObjectList> objects(package.AllObjects());
        PreviewDownloadDialog dialog(templates, *objects, m_frame, "Vorschaubilder werden heruntergeladen");
        dialog.ShowModal();
    }
}

// The setup pages of the new-product wizard on the demo tenant: its
// catalogue and its cached price list through a stub application shell (no
// network), a request of the page's product kind, and the page as the first
// page of a host dialog that is not shown. A test may put in a price list or
// a catalogue of its own, and drives the page with the clicks its buttons
// report.
#pragma once

#include "../../book/DemoProducts.h"
#include "../../book/StubApplicationShell.h"

#include "catalogue/LayoutFile.h"
#include "catalogue/PriceListFile.h"
#include "catalogue/SimplePriceModel.h"
#include "catalogue/UserPrefsFile.h"
#include "controls/CustomButton.h"
#include "dialogs/MainDialog.h"
#include "dialogs/MainDialogPlugin.h"
#include "workmodes/NewProductRequest.h"
#include "wizard/setup/ChoiceColumn.h"

#include "support/PriceListText.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"
#include "support/windows/StyledFrameTest.h"

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/mstream.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A click of button as the button reports it, and what the page queued
// meanwhile.
inline void Press(CustomButton* button)
{
    ASSERT_TRUE(button);
    wxCommandEvent click(wxEVT_BUTTON, button->m_commandId);
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
    HandlePendingEvents();
}

// The class of the document's root: the kind of product it was made as.
inline std::string RootKind(const Book& book)
{
    return wxString(book.GetRoot().GetClassInfo()->GetClassName()).utf8_string();
}

// The page's "Weiter >" (wxID_OK) or "Abbrechen" (wxID_CANCEL).
inline CustomButton* DialogButton(wxWindow* page, int id)
{
    return dynamic_cast<CustomButton*>(page->FindWindow(id + 11000));
}

// The labels of the column's shown buttons, in order.
inline std::vector<std::string> ShownLabels(const ChoiceColumn& column)
{
    std::vector<std::string> labels;
    for (const CustomButton* button : column.GetButtons())
        if (button->IsShown())
            labels.push_back(button->GetLabel().utf8_string());
    return labels;
}

// The labels of the column's selected buttons.
inline std::vector<std::string> SelectedLabels(const ChoiceColumn& column)
{
    std::vector<std::string> labels;
    for (const CustomButton* button : column.GetButtons())
        if (button->IsSelected())
            labels.push_back(button->GetLabel().utf8_string());
    return labels;
}

// The column's shown button labelled label; fails the test when there is none.
inline CustomButton* ShownButton(const ChoiceColumn& column, const std::string& label)
{
    for (CustomButton* button : column.GetButtons())
        if (button->IsShown() && button->GetLabel().utf8_string() == label)
            return button;
    ADD_FAILURE() << "no button \"" << label << "\" is shown";
    return nullptr;
}

// The combo box's entry at index chosen, as the user chooses it.
inline void Choose(wxComboBox* box, int index)
{
    box->SetSelection(index);
    wxCommandEvent chosen(wxEVT_COMBOBOX, box->GetId());
    chosen.SetEventObject(box);
    chosen.SetInt(index);
    box->ProcessWindowEvent(chosen);
    HandlePendingEvents();
}

class SetupPageTest : public DemoProductsTestOn<StyledFrameTest>
{
protected:
    void SetUp() override
    {
        DemoProductsTestOn<StyledFrameTest>::SetUp();
        if (HasFatalFailure())
            return;
        m_prefs.Load();
        ASSERT_TRUE(m_priceList.Load());
        m_shell = std::make_unique<StubApplicationShell>(m_factory.get());
        m_shell->prices = m_priceList.GetPriceModel();
    }

    void TearDown() override
    {
        HandlePendingEvents();
        for (auto& request : m_requests)
            request->ReleaseDocument();
        for (MainDialog* host : m_hosts)
            delete host;
        DemoProductsTestOn<StyledFrameTest>::TearDown();
    }

    // The page of the kind, made with request, style, host and extra, as the
    // first page of a new host; a second page follows it, so that leaving
    // forwards shows as the host's page index 1.
    template <class Page, class... Extra>
    Page* MakePage(ProductType kind, Extra&&... extra)
    {
        m_requests.push_back(std::make_unique<NewProductRequest>(kind));
        auto* host = new MainDialog(false, m_style.get(), m_frame, "Lorvanta");
        m_hosts.push_back(host);
        auto* page = new Page(*m_requests.back(), m_style.get(), host, std::forward<Extra>(extra)...);
        host->AddPage(page);
        host->AddPage(new MainDialogPlugin(m_style.get(), host));
        return page;
    }

    // The request of the page made last.
    NewProductRequest& Request() const { return *m_requests.back(); }

    // Presses "Weiter >" on the page: true when the host went on to the
    // next page.
    bool GoForward(wxWindow* page)
    {
        auto* host = static_cast<MainDialogPlugin*>(page)->GetHost();
        const size_t before = host->GetCurrentIndex();
        Press(DialogButton(page, wxID_OK));
        return host->GetCurrentIndex() == before + 1;
    }

    // Prices from price-list text in place of the demo's; none with "".
    void UsePrices(const std::string& text)
    {
        m_ownPrices = text.empty() ? nullptr : ReadPriceList(text);
        ASSERT_TRUE(text.empty() || m_ownPrices);
        m_shell->prices = m_ownPrices.get();
    }

    // A catalogue read from layout-file text in place of the demo's.
    void UseCatalogue(const std::string& layouts)
    {
        wxMemoryInputStream stream(layouts.data(), layouts.size());
        PageLayoutMap* map = ReadPageLayouts(stream, 1);
        ASSERT_TRUE(map);
        UseLayouts(map);
    }

    // A catalogue of the layouts in place of the demo's; it takes them.
    void UseLayouts(PageLayoutMap* layouts)
    {
        m_ownCatalogue = std::make_unique<BookFactory>(1, "", "", layouts, nullptr);
        const PriceModel* prices = m_shell->prices;
        m_shell.reset();
        m_shell = std::make_unique<StubApplicationShell>(m_ownCatalogue.get());
        m_shell->prices = prices;
    }

    // A catalogue of one layout without covers, which no layout file gives.
    void UseCoverlessLayout(ProductType type, const wxString& name)
    {
        auto* layouts = new PageLayoutMap;
        layouts->Put(name, new PageLayout(type, name, wxSize(1000, 1000), wxSize(1000, 1000), wxSize(1000, 1000), 0,
                                          0, 300, 2, 1, 100, 1, false));
        UseLayouts(layouts);
    }

    TempDir m_folder;
    UserPrefsFile m_prefs{m_folder.Path("lorvanta.xml")};
    PriceListFile m_priceList{SourcePath("data/demo/prices/lorvanta-prices.xml"), &m_prefs};
    std::unique_ptr<SimplePriceModel> m_ownPrices;
    std::unique_ptr<BookFactory> m_ownCatalogue;
    std::unique_ptr<StubApplicationShell> m_shell;
    std::vector<std::unique_ptr<NewProductRequest>> m_requests;
    std::vector<MainDialog*> m_hosts;
};

// One layout of a layout file: its product type keyword, page size, outer
// size (none with 0) and covers as name:type pairs (the hard and soft ones
// with their spine for any page count), each displayed under its name.
inline std::string LayoutText(const std::string& name, const std::string& type, int width, int height,
                              const std::vector<std::string>& covers, int outerWidth = 0, int outerHeight = 0)
{
    const std::string size = R"(" width=")" + std::to_string(width) + R"(" height=")" + std::to_string(height) +
                             R"(" pageWidth=")" + std::to_string(width) + R"(" pageHeight=")" +
                             std::to_string(height) + "\"";
    std::string text = R"(<PageLayout name=")" + name + R"(" displayName=")" + name + R"(" type=")" + type +
                       R"(" dpi="300)" + size;
    if (outerWidth > 0)
        text += R"( outerWidth=")" + std::to_string(outerWidth) + R"(" outerHeight=")" +
                std::to_string(outerHeight) + "\"";
    text += R"(><Pages><Page positionX="0" positionY="0"/></Pages>)"
            R"(<ContentLayouts><ContentLayout name="bild" displayName="Bild"><Frameset for="all">)"
            R"(<Frame type="image" positionX="0" positionY="0" width="10" height="10"/></Frameset></ContentLayout>)"
            R"(</ContentLayouts><Backgrounds><Background name="weiss" displayName="Weiss" type="color")"
            R"( content="ffffff" for="all"/></Backgrounds><Covers>)";
    for (const std::string& cover : covers) {
        const std::string coverName = cover.substr(0, cover.find(':'));
        const std::string coverType = cover.substr(cover.find(':') + 1);
        text += R"(<Cover name=")" + coverName + R"(" displayName=")" + coverName + R"(" type=")" + coverType + size +
                ">";
        if (coverType == "hard" || coverType == "soft")
            text += R"(<Spine pages="0" width="40"/>)";
        text += "</Cover>";
    }
    return text + R"(</Covers><LayoutVariants><LayoutVariant name="Standard" displayName="Standard"/>)"
                  R"(</LayoutVariants></PageLayout>)";
}

inline std::string LayoutFileText(const std::vector<std::string>& layouts)
{
    std::string text = "<PageLayouts>";
    for (const std::string& layout : layouts)
        text += layout;
    return text + "</PageLayouts>";
}

/*
 * Builds the photo-book setup page from three framed columns and leads the user through them in
 * order: a binding shows the sizes whose layouts have a cover of that name, a size offers the two
 * ways of making the book, and own design shows the priced page counts. The buttons' client data
 * point at the catalogue's Cover and PageLayout objects, read back through CoverOf and LayoutOf.
 * m_creationMode records how far the choice has gone, and OnLeave turns the selections into the
 * request's settings and creates the document.
 */
#include "wizard/setup/NewBookDialog.h"

#include "catalogue/Cover.h"
#include "catalogue/PageLayout.h"
#include "controls/CustomPanel.h"
#include "dialogs/DialogParts.h"
#include "controls/LargeCustomButton.h"
#include "wizard/RequestCatalogue.h"
#include "workmodes/NewProductRequest.h"
#include "wizard/setup/ChoiceColumn.h"
#include "wizard/setup/PricedCountList.h"
#include "wizard/setup/SetupPageParts.h"

#include <wx/sizer.h>

using DialogParts::Utf8;

namespace {
constexpr int kColumnGap = 20;
constexpr int kCreationGap = 20;
const char* const kChoosePageCount = "Bitte wählen Sie eine Seitenzahl aus.";

// The items of the third column, in their order.
enum CreationItem : size_t { kPageCounts = 0, kAutomaticButton, kButtonGap, kOwnButton, kStretch, kItemCount };

const Cover* CoverOf(const CustomButton* binding)
{
    return binding ? static_cast<const Cover*>(binding->GetClientData()) : nullptr;
}

const PageLayout* LayoutOf(const CustomButton* size)
{
    return size ? static_cast<const PageLayout*>(size->GetClientData()) : nullptr;
}

bool HasBinding(const ChoiceColumn& bindings, const wxString& coverName)
{
    for (const CustomButton* button : bindings.GetButtons())
        if (CoverOf(button)->GetName() == coverName)
            return true;
    return false;
}
} // namespace

NewBookDialog::NewBookDialog(NewProductRequest& request, const GuiStyle* style, MainDialog* host,
                             const wxString& infoText)
    : MainDialogPlugin(style, host), m_request(request)
{
    // One row of three equal columns, 20 pixels apart.
    auto* columns = new wxGridSizer(1, 3, 0, kColumnGap);
    CustomPanel* bindingPanel = SetupPageParts::AddFramedPanel(this, "1. Wählen Sie die Bindung", columns, 1);
    m_bindings = new ChoiceColumn(style, bindingPanel);
    SetupPageParts::FillPanel(bindingPanel, m_bindings);
    CustomPanel* sizePanel = SetupPageParts::AddFramedPanel(this, "2. Wählen Sie die Größe", columns, 1);
    m_sizes = new ChoiceColumn(style, sizePanel);
    SetupPageParts::FillPanel(sizePanel, m_sizes);
    BuildCreationColumn(SetupPageParts::AddFramedPanel(this, "3. Art der Erstellung", columns, 1));

    // One binding per distinct cover name, after the first cover of that
    // name; the sizes show once a binding is chosen.
    for (const PageLayout* layout : RequestCatalogue::LayoutsOf({ProductType::Book})) {
        const CoverMap& covers = layout->GetCovers();
        for (const wxString& name : covers.GetKeys()) {
            Cover* cover = covers.Get(name);
            if (!HasBinding(*m_bindings, name))
                m_bindings->AddButton(cover->GetDisplayName(), name, cover, true);
        }
        // Each layout gets one size button, hidden until a binding is chosen; e.g. layout A with
        // covers hard and soft and layout B with hard only give the bindings hard and soft, both
        // pointing at A's covers, and the sizes A and B.
        m_sizes->AddButton(layout->GetDisplayName(), layout->GetName(), const_cast<PageLayout*>(layout), false);
    }
    m_bindings->Refit();

    SetupPageParts::LayOutPage(this, SetupPageParts::MakeHeadline(this, infoText), columns);
    // The page starts in kNothingChosen, which hides every item of the third column.
    UpdateCreationModeControls();
    Bind(wxEVT_BUTTON, &NewBookDialog::OnButton, this);
}

void NewBookDialog::BuildCreationColumn(CustomPanel* panel)
{
    m_pageCounts = new PricedCountList(GetStyle(), panel);
    m_automaticFill = new LargeCustomButton(
        GetStyle(), panel, ID_AUTOMATIC_FILL,
        Utf8("Automatisch befüllen:\nDie Seitenzahl wird anhand\nder gewählten Bilder\nerrechnet"), wxNullBitmap,
        wxNullBitmap);
    auto* ownDesign = new LargeCustomButton(GetStyle(), panel, ID_OWN_DESIGN,
                                            "Selbst gestalten\nund Designvorlagen benutzen", wxNullBitmap,
                                            wxNullBitmap);
    m_creationSizer = new wxBoxSizer(wxVERTICAL);
    m_creationSizer->Add(m_pageCounts, 1, wxEXPAND);
    m_creationSizer->Add(m_automaticFill, 0, wxEXPAND);
    m_creationSizer->AddSpacer(kCreationGap);
    m_creationSizer->Add(ownDesign, 0, wxEXPAND);
    m_creationSizer->AddStretchSpacer();
    panel->SetSizer(m_creationSizer);
}

void NewBookDialog::UpdateCreationModeControls()
{
    // The loop walks the sizer items by CreationItem index, which must match the order in which
    // BuildCreationColumn adds them. Item 0, the page-count list, shows only in kOwnDesign and the
    // rest only in kSizeChosen: kSizeChosen shows both ways of making, kOwnDesign only the counts,
    // and kNothingChosen and kAutomaticFill nothing.
    for (size_t item = kPageCounts; item < kItemCount; ++item)
        m_creationSizer->Show(item, item == kPageCounts ? m_creationMode == kOwnDesign
                                                        : m_creationMode == kSizeChosen);
    m_creationSizer->Layout();
}

void NewBookDialog::OnButton(wxCommandEvent& event)
{
    if (SetupPageParts::ProceedOn(this, event.GetId()))
        return;
    switch (event.GetId()) {
    case ID_AUTOMATIC_FILL:
        // The controls are not updated here: in kAutomaticFill UpdateCreationModeControls would
        // hide every item, the just-selected button included, so both buttons stay shown.
        m_creationMode = kAutomaticFill;
        m_automaticFill->SetSelected(true);
        return;
    case ID_OWN_DESIGN:
        m_creationMode = kOwnDesign;
        // Hides both ways of making and shows the page counts that ChooseSize already offered; the
        // list is refitted for its new size.
        UpdateCreationModeControls();
        m_pageCounts->Refit();
        return;
    default:
        break;
    }
    const wxObject* sender = event.GetEventObject();
    if (CustomButton* binding = m_bindings->Find(sender))
        ChooseBinding(binding);
    else if (CustomButton* size = m_sizes->Find(sender))
        ChooseSize(size);
    else if (CustomButton* count = m_pageCounts->Find(sender))
        m_pageCounts->Select(count);
}

// The binding keeps the creation mode; size and page count are chosen anew.
void NewBookDialog::ChooseBinding(CustomButton* binding)
{
    const wxString coverName = CoverOf(binding)->GetName();
    m_sizes->HideAll();
    // Page counts belong to a size, so they stay hidden until a size is chosen again.
    m_pageCounts->HideAll();
    // A size stays shown when its layout has a cover of the binding's name, not necessarily the
    // very Cover object the binding points at.
    for (CustomButton* size : m_sizes->GetButtons())
        size->Show(LayoutOf(size)->FindCover(coverName) != nullptr);
    m_bindings->Select(binding);
    m_sizes->Refit();
    m_pageCounts->Refit();
}

// A size always asks anew how the book is made.
void NewBookDialog::ChooseSize(CustomButton* size)
{
    // Read before the size column changes; null when no binding is selected.
    const Cover* binding = CoverOf(m_bindings->GetSelected());
    m_sizes->Select(nullptr);
    m_pageCounts->HideAll();
    m_creationMode = kSizeChosen;
    m_automaticFill->SetSelected(false);
    UpdateCreationModeControls();
    const PageLayout* layout = LayoutOf(size);
    // The binding's client data is the first cover met with that name, so this layout's own cover
    // of the same name is looked up and passed, or null without a binding.
    m_pageCounts->OfferPageCounts(layout, binding ? layout->FindCover(binding->GetName()) : nullptr);
    m_sizes->Select(size);
}

unsigned NewBookDialog::GetSelectedPageCount() const
{
    return m_pageCounts->GetSelectedCount();
}

wxString NewBookDialog::GetSelectedLayoutName() const
{
    const PageLayout* layout = LayoutOf(m_sizes->GetSelected());
    return layout ? layout->GetName() : wxString();
}

wxString NewBookDialog::GetSelectedCoverName() const
{
    const Cover* cover = CoverOf(m_bindings->GetSelected());
    return cover ? cover->GetName() : wxString();
}

bool NewBookDialog::OnLeave()
{
    // kNothingChosen and kSizeChosen are refused with the page-count message, as is own design
    // with no count selected.
    switch (m_creationMode) {
    case kOwnDesign: {
        const unsigned pageCount = GetSelectedPageCount();
        if (pageCount == 0)
            return SetupPageParts::Refuse(this, Utf8(kChoosePageCount));
        m_request.SetPageCountFromPictures(false);
        m_request.SetPageCount(pageCount);
        break;
    }
    case kAutomaticFill:
        m_request.SetPageCountFromPictures(true);
        m_request.SetPageCount(0);
        break;
    default:
        return SetupPageParts::Refuse(this, Utf8(kChoosePageCount));
    }
    m_request.SetPageLayout(GetSelectedLayoutName());
    m_request.SetLayoutVariant(wxString());
    m_request.SetCover(GetSelectedCoverName());
    // The page can be left only when the request made a document.
    return m_request.CreateDocument() != nullptr;
}

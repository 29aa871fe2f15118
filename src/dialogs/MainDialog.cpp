/*
 * Shows a dialog page by page. The pages are MainDialogPlugin windows stacked in one vertical
 * sizer, and only the current one is shown. AddPage makes the first page current. Next, Previous
 * and the button handler move between pages, calling OnEnter on each page that becomes current and
 * OnLeave on the current page before moving forward. Going forward from the last page ends the
 * modal run with the given code, and cancel ends it with 0.
 */
#include "dialogs/MainDialog.h"

#include "catalogue/ResourceRegistry.h"
#include "controls/ControlDecorator.h"
#include "controls/CustomPanel.h"
#include "controls/GuiStyle.h"
#include "dialogs/MainDialogPlugin.h"

#include <wx/icon.h>
#include <wx/sizer.h>

namespace {
const wxSize kClientSize(960, 700);
}

MainDialog::MainDialog(bool framed, const GuiStyle* style, wxWindow* parent, const wxString& title)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN | wxBORDER_NONE, "mainBox"),
      m_pageSizer(new wxBoxSizer(wxVERTICAL))
{
    // The icon is set only when the registry returns one.
    if (const wxIcon* icon = ResourceRegistry::GetAppIcon(0))
        SetIcon(*icon);
    style->ApplyToDialog(this);
    // Escape stands for a page's cancel button only, never for its OK.
    SetEscapeId(wxID_CANCEL);
    wxWindow* outerWindow;
    // In framed mode the content panel sits inside the style's dialog frame. Otherwise the panel
    // fills the dialog directly and no frame is created.
    if (framed) {
        m_frame = style->CreateDialogFrame(this);
        m_content = new CustomPanel(style, m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, "CustomPanel");
        m_content->SetSizer(m_pageSizer);
        m_frame->SetControl(m_content);
        outerWindow = m_frame;
    } else {
        m_content = new CustomPanel(style, this, wxID_ANY, wxDefaultPosition, wxDefaultSize, "CustomPanel");
        m_content->SetSizer(m_pageSizer);
        outerWindow = m_content;
    }
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(outerWindow, 1, wxEXPAND);
    SetSizer(outer);
    SetClientSize(kClientSize);
    Centre(wxBOTH);
    // Button events from the pages' controls travel up to the dialog and reach OnButton.
    Bind(wxEVT_BUTTON, &MainDialog::OnButton, this);
}

void MainDialog::AddPage(MainDialogPlugin* page)
{
    m_pageSizer->Add(page, 1, wxEXPAND, 0);
    // Only the first page added becomes current and gets OnEnter; later pages stay hidden until
    // they are reached.
    if (m_pageSizer->GetItemCount() == 1) {
        m_currentIndex = 0;
        m_currentPage = page;
        page->OnEnter();
        if (m_frame) {
            // The frame label is set only here, so it keeps the first page's label when pages
            // change.
            m_frame->SetLabel(page->GetLabel());
            m_frame->Layout();
        }
    } else {
        page->Hide();
    }
    m_content->Layout();
}

bool MainDialog::Next()
{
    // With three pages the last index is 2, and 2 + 1 >= 3, so Next returns false there.
    if (m_currentIndex + 1 >= m_pageSizer->GetItemCount())
        return false;
    MakeCurrent(m_currentIndex + 1);
    return true;
}

bool MainDialog::Previous()
{
    if (m_currentIndex == 0)
        return false;
    MakeCurrent(m_currentIndex - 1);
    return true;
}

void MainDialog::MakeCurrent(size_t index)
{
    // The old page is hidden before the new one is shown. The index must lie within the sizer's
    // item count.
    m_pageSizer->GetItem(m_currentIndex)->Show(false);
    m_currentIndex = index;
    wxSizerItem* item = m_pageSizer->GetItem(index);
    item->Show(true);
    // An item that is not a MainDialogPlugin leaves no current page. In that case OnEnter is
    // skipped, and so is OnLeave when moving forward later.
    m_currentPage = dynamic_cast<MainDialogPlugin*>(item->GetWindow());
    if (m_currentPage)
        m_currentPage->OnEnter();
    m_content->Layout();
}

void MainDialog::LeaveForwards(int code)
{
    // A page whose OnLeave returns false keeps the dialog on that page.
    if (m_currentPage && !m_currentPage->OnLeave())
        return;
    // Going forward from the last page ends the modal run with the given code.
    if (!Next())
        EndModal(code);
}

void MainDialog::Proceed(int code)
{
    // A positive code moves forward and ends with that code on the last page. Zero ends with 0,
    // and a negative code goes back one page, doing nothing on the first.
    if (code > 0)
        LeaveForwards(code);
    else if (code == 0)
        EndModal(0);
    else
        Previous();
}

// Every button event ends here; the standard ids move or end the dialog.
void MainDialog::OnButton(wxCommandEvent& event)
{
    // OK and Forward both move forward and end with 1 past the last page. Cancel ends with 0, and
    // other ids are ignored here.
    switch (event.GetId()) {
    case wxID_OK:
    case wxID_FORWARD:
        LeaveForwards(1);
        break;
    case wxID_CANCEL:
        EndModal(0);
        break;
    case wxID_BACKWARD:
        Previous();
        break;
    default:
        break;
    }
}

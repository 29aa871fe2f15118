/*
 * Holds the shared body of the download dialogs. The constructor makes a borderless dialog with a
 * vertical column sizer; subclasses fill it through AddHeadline and AddGauge and then call
 * FinishLayout. EndWith and ShowModal together let a transfer end the dialog before it is shown:
 * the code is stored, and ShowModal returns it without running a modal loop.
 */
#include "dialogs/DownloadDialogBase.h"

#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
const int kBorder = 4;
}

DownloadDialogBase::DownloadDialogBase(wxWindow* parent, const wxString& title)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN | wxBORDER_NONE,
               "textBox"),
      m_column(new wxBoxSizer(wxVERTICAL))
{
    EnableCloseButton(false);
    // Only a dialog's own cancel button may end it early.
    SetEscapeId(wxID_NONE);
}

void DownloadDialogBase::AddHeadline(const wxString& headline, bool stretch, int spaceBelow)
{
    auto* title = new wxStaticText(this, wxID_ANY, headline, wxDefaultPosition, wxDefaultSize, 0, "staticText");
    // A stretching headline takes the spare height, while the label and gauge keep their natural
    // height.
    m_column->Add(title, stretch ? 1 : 0, wxEXPAND);
    if (spaceBelow > 0)
        m_column->AddSpacer(spaceBelow);
    // A new label is created on every call, so m_label refers only to the label from the last
    // call.
    m_label = new wxStaticText(this, wxID_ANY, "Datei wird heruntergeladen", wxDefaultPosition, wxDefaultSize, 0,
                               "staticText");
    m_column->Add(m_label, 0, wxEXPAND);
}

wxGauge* DownloadDialogBase::AddGauge(int range)
{
    auto* gauge = new wxGauge(this, wxID_ANY, range, wxDefaultPosition, wxDefaultSize, wxGA_HORIZONTAL,
                              wxDefaultValidator, "gauge");
    m_column->Add(gauge, 0, wxEXPAND);
    return gauge;
}

void DownloadDialogBase::FinishLayout()
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    // The column fills the outer sizer with kBorder pixels on every side, and SetSizerAndFit sizes
    // the dialog to that content.
    outer->Add(m_column, 1, wxEXPAND | wxALL, kBorder);
    SetSizerAndFit(outer);
}

void DownloadDialogBase::EndWith(int code)
{
    // The flag is set before ending, so a later ShowModal returns the stored code instead of
    // showing the dialog.
    m_ended = true;
    if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
}

int DownloadDialogBase::ShowModal()
{
    // After an early EndWith, SetReturnCode has already stored the code that is returned here.
    if (m_ended)
        return GetReturnCode();
    return wxDialog::ShowModal();
}

void DownloadDialogBase::PostToSelf(wxEventType type, int value)
{
    wxCommandEvent event(type);
    event.SetInt(value);
    // AddPendingEvent queues a copy of the event for the dialog's own handlers. The handler
    // therefore runs later from the event loop, not inside this call.
    AddPendingEvent(event);
}

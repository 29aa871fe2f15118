// What the download dialogs share: a borderless modal dialog named "textBox"
// without a working close button or Escape key, with one column (4 pixels
// around it) holding a headline, the label "Datei wird heruntergeladen" and
// a horizontal gauge, and what a dialog adds below. Its transfers end it
// from event handlers, which may also run before the dialog is shown.
#pragma once

#include <wx/dialog.h>

class wxBoxSizer;
class wxGauge;
class wxStaticText;

class DownloadDialogBase : public wxDialog
{
public:
    DownloadDialogBase(wxWindow* parent, const wxString& title);

    // Answers at once when the dialog has ended before it was shown.
    int ShowModal() override;

protected:
    // Adds the headline (stretching when asked), spaceBelow pixels and the label.
    void AddHeadline(const wxString& headline, bool stretch, int spaceBelow);
    wxGauge* AddGauge(int range);
    // Sets the column as the dialog's sizer and sizes the dialog to its content.
    void FinishLayout();
    // Ends the modal run with the code, or decides it when the dialog is not shown yet.
    void EndWith(int code);
    bool HasEnded() const { return m_ended; }
    // Queues a command event with the integer to the dialog itself.
    void PostToSelf(wxEventType type, int value = 0);

    wxBoxSizer* m_column;
    wxStaticText* m_label = nullptr;

private:
    bool m_ended = false;
};

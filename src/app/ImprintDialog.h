// A long text from the resources in a read-only box with a close button: the
// imprint (with the program version, the tenant and the system information
// appended) and the help texts. The placeholder "${address}" becomes the
// postal address of the current price list. Shown modally by its caller,
// which gets wxID_CANCEL back.
#pragma once

#include <wx/dialog.h>

class GuiStyle;

class ImprintDialog : public wxDialog
{
public:
    // The text of the resource key (empty when the key is missing), with the
    // version and system lines appended when withSystemInfo is set.
    ImprintDialog(const wxString& textKey, bool withSystemInfo, const GuiStyle* style, wxWindow* parent,
                  const wxString& title);

    // The text the dialog shows, built as the constructor builds it.
    static wxString BuildText(const wxString& textKey, bool withSystemInfo);
};

/*
 * Builds the dialog's body: a BitmapPanel showing the registry bitmap of the given name at its own
 * size, centred between two stretch spacers and handed to FramedDialog's FinishLayout, after which
 * the client area is fixed and the dialog centred on screen.
 */
#include "dialogs/BitmapDialog.h"

#include "catalogue/ResourceRegistry.h"
#include "controls/BitmapPanel.h"

#include <wx/sizer.h>

namespace {
const wxSize kClientSize(960, 700);
}

BitmapDialog::BitmapDialog(const wxString& bitmapName, const GuiStyle* style, wxWindow* parent,
                           const wxString& title)
    : FramedDialog(style, parent, title)
{
    auto* picture = new BitmapPanel(style, GetPanel(), wxID_ANY, wxDefaultPosition, wxDefaultSize, "BitmapPanel");
    picture->SetBitmap(*ResourceRegistry::GetBitmap(bitmapName));
    picture->m_sizeMode = BitmapPanel::kBitmapSize;
    auto* content = new wxBoxSizer(wxVERTICAL);
    content->AddStretchSpacer();
    content->Add(picture, 0, wxALIGN_CENTRE_HORIZONTAL);
    content->AddStretchSpacer();
    FinishLayout(content);
    SetClientSize(kClientSize);
    Centre(wxBOTH);
}

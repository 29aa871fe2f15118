/*
 * Builds the text of the imprint and help dialogs and lays the dialog out. BuildText takes the
 * resource string, puts the current price list's postal address in place of "${address}" and, when
 * asked, appends the program version, the tenant, the library notices and the display and
 * picture-cache figures. The constructor shows that text in a read-only multiline field on a panel
 * inside the style's info frame, with one close button below it. The dialog is then set to a fixed
 * size and centred.
 */
#include "app/ImprintDialog.h"

#include "book/ApplicationShell.h"
#include "catalogue/Mandant.h"
#include "catalogue/PriceModel.h"
#include "catalogue/ResourceRegistry.h"
#include "controls/ControlDecorator.h"
#include "controls/CustomButton2.h"
#include "controls/CustomPanel.h"
#include "controls/CustomTextCtrl.h"
#include "controls/GuiStyle.h"
#include "foundation/Version.h"
#include "render/FontRegistry.h"
#include "render/ImageCache.h"

#include <wx/sizer.h>

namespace {
// Set after the sizers are built, so the dialog keeps this size whatever the text's length; the
// text field has proportion 1 and takes the height left over.
const wxSize kDialogSize(500, 400);
const int kBorder = 4;
const int kButtonGap = 8;

const char* const kAcknowledgements =
    "Lorvanta-Designer uses the following libraries:\n"
    "This software is based in part on the work of the Independent JPEG Group.\n"
    "This software is based in part on the work of the FreeType Team.\n"
    "This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit "
    "(http://www.openssl.org/)\n";

// The address of the current prices; empty when none can be had (the user
// declined the download or it failed), so that the text still shows.
wxString CurrentAddress()
{
    // With no shell installed there are no prices to ask for, and the placeholder becomes empty.
    ApplicationShell* shell = ApplicationShell::Get();
    // May ask the user before downloading a price list; null means no current prices came.
    const PriceModel* prices = shell ? shell->EnsureCurrentPrices() : nullptr;
    return prices ? prices->Address() : wxString();
}

wxString SystemInfo()
{
    // The two leading newlines set the appended block apart from the resource text.
    wxString info = "\n\nLorvanta " + GetVersionText();
    // The tenant line is added only when the registry has a tenant.
    if (const Mandant* tenant = ResourceRegistry::GetTenant())
        info << "\n" << tenant->GetName() << "/" << tenant->GetOrigin();
    info << "\n" << kAcknowledgements;
    info << "\n\nSystem-Info\n";
    // Screen DPI first, then font DPI.
    info << wxString::Format("DPI: %d (Bildschirm), %d (Schrift)\n", GetScreenDPI(), GetFontDPI());
    info << FormatImageCacheSettings();
    return info;
}
}

// A missing key gives an empty string; Replace then finds nothing, and the result is only the
// system block or nothing.
wxString ImprintDialog::BuildText(const wxString& textKey, bool withSystemInfo)
{
    wxString text = ResourceRegistry::GetString(textKey);
    // Asked for every text, so that opening the dialog without current
    // prices asks for them first.
    text.Replace("${address}", CurrentAddress());
    if (withSystemInfo)
        text << SystemInfo();
    return text;
}

ImprintDialog::ImprintDialog(const wxString& textKey, bool withSystemInfo, const GuiStyle* style, wxWindow* parent,
                             const wxString& title)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, "textBox")
{
    style->ApplyToDialog(this);
    // The frame is the dialog's only child in the outer sizer; the panel made next is its control
    // and holds the text and the button.
    ControlDecorator* frame = style->CreateInfoDialogFrame(this);
    auto* panel = new CustomPanel(style, frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, "CustomPanel");
    auto* text = new CustomTextCtrl(style, panel, wxID_ANY, BuildText(textKey, withSystemInfo), wxDefaultPosition,
                                    wxDefaultSize, wxTE_MULTILINE | wxTE_READONLY | wxBORDER_NONE, "CustomTextCtrl");
    // Gives the read-only field the frame's background colour, so the text sits on the same colour
    // as the frame around it.
    text->SetBackgroundColour(frame->GetBackgroundColour());

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    // The wxID_CANCEL button closes the dialog through wxDialog's default handling, so the modal
    // caller gets wxID_CANCEL back.
    buttons->Add(style->CreateButton(panel, wxID_CANCEL, wxString::FromUTF8("Schließen")));

    auto* column = new wxBoxSizer(wxVERTICAL);
    // A 4-pixel border runs around the text and the button row, with an 8-pixel gap between them.
    column->AddSpacer(kBorder);
    column->Add(text, 1, wxEXPAND);
    column->AddSpacer(kButtonGap);
    column->Add(buttons, 0, wxEXPAND);
    column->AddSpacer(kBorder);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddSpacer(kBorder);
    row->Add(column, 1, wxEXPAND);
    row->AddSpacer(kBorder);
    panel->SetSizer(row);
    frame->SetControl(panel);

    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(frame, 1, wxEXPAND);
    SetSizer(outer);
    SetSize(kDialogSize);
    Layout();
    CentreOnParent(wxBOTH);
}

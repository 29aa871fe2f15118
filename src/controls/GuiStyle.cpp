#include "controls/GuiStyle.h"

#include "catalogue/ResourceRegistry.h"
#include "render/FontRegistry.h"

#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/settings.h>

namespace {
// The size of the system font that stands in when the archive gives no
// usable interface size.
const int kFallbackFontSize = 12;

// Interface texts keep the pixel sizes they were designed with (a point
// was a pixel there): the size the style works out in points becomes the
// font's em size in pixels on this screen, so the texts fit the fixed
// layouts whatever the screen's resolution.
wxFont WithPixelSize(wxFont font, int size)
{
    font.SetFractionalPointSize(size * 72.0 / GetScreenDPI());
    return font;
}

wxFont MakeInterfaceFont()
{
    const int size = ResourceRegistry::GetGuiFontSize();
    if (size <= 0)
        return WithPixelSize(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT), kFallbackFontSize);
    const int scaled = size * 4 / 3;
    return WithPixelSize(MakeFont(scaled, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                                  ResourceRegistry::GetGuiFontName()),
                         scaled);
}
}

GuiStyle::GuiStyle() : m_kind(KindOf(ResourceRegistry::GetString("style"))), m_font(MakeInterfaceFont()) {}

GuiStyleKind GuiStyle::KindOf(const wxString& styleText)
{
    if (styleText == "KVR")
        return GuiStyleKind::KVR;
    if (styleText == "Tessaline")
        return GuiStyleKind::Tessaline;
    return GuiStyleKind::Default;
}

wxColour GuiStyle::Colour(const char* name)
{
    return ResourceRegistry::GetColour(name);
}

wxColour GuiStyle::GetBackgroundColour() const { return Colour("background"); }
wxColour GuiStyle::GetTextColour() const { return Colour("text"); }
wxColour GuiStyle::GetHeadlineColour() const { return Colour("headline"); }
wxColour GuiStyle::GetWarningColour() const { return Colour("warning"); }
wxColour GuiStyle::GetLinkBackgroundColour() const { return Colour("linkBackground"); }
wxColour GuiStyle::GetLinkTextColour() const { return Colour("linkText"); }
wxColour GuiStyle::GetButtonBackgroundColour() const { return Colour("buttonBackground"); }
wxColour GuiStyle::GetButtonTextColour() const { return Colour("buttonText"); }
wxColour GuiStyle::GetButtonActiveBackgroundColour() const { return Colour("buttonActiveBackground"); }
wxColour GuiStyle::GetButtonActiveTextColour() const { return Colour("buttonActiveText"); }
wxColour GuiStyle::GetButtonDisabledBackgroundColour() const { return Colour("buttonDisabledBackground"); }
wxColour GuiStyle::GetButtonDisabledTextColour() const { return Colour("buttonDisabledText"); }
wxColour GuiStyle::GetDialogOuterBorderColour() const { return Colour("dialogOuterBorder"); }
wxColour GuiStyle::GetDialogTitleBackgroundColour() const { return Colour("dialogTitleBackground"); }
wxColour GuiStyle::GetDialogTitleTextColour() const { return Colour("dialogTitleText"); }
wxColour GuiStyle::GetDialogInnerBorderColour() const { return Colour("dialogInnerBorder"); }
wxColour GuiStyle::GetDialogBackgroundColour() const { return Colour("dialogBackground"); }
wxColour GuiStyle::GetDialogTextColour() const { return Colour("dialogText"); }
wxColour GuiStyle::GetLeftBackgroundColour() const { return Colour("leftBackground"); }
wxColour GuiStyle::GetLeftTextColour() const { return Colour("leftText"); }
wxColour GuiStyle::GetRightBackgroundColour() const { return Colour("rightBackground"); }
wxColour GuiStyle::GetRightTextColour() const { return Colour("rightText"); }
wxColour GuiStyle::GetTabBackgroundColour() const { return Colour("tabBackground"); }
wxColour GuiStyle::GetTabTextColour() const { return Colour("tabText"); }
wxColour GuiStyle::GetTabActiveBackgroundColour() const { return Colour("tabActiveBackground"); }
wxColour GuiStyle::GetTabActiveTextColour() const { return Colour("tabActiveText"); }
wxColour GuiStyle::GetMenuBackgroundColour() const { return Colour("menuBackground"); }
wxColour GuiStyle::GetMenuTextColour() const { return Colour("menuText"); }
wxColour GuiStyle::GetBorderColour() const { return Colour("border"); }

void GuiStyle::ApplyToDialog(wxDialog* dialog) const
{
    ApplyTo(dialog);
}

void GuiStyle::ApplyToFrame(wxFrame* frame) const
{
    ApplyTo(frame);
}

void GuiStyle::ApplyToPanel(wxPanel* panel) const
{
    ApplyTo(panel);
}

void GuiStyle::ApplyTo(wxWindow* window) const
{
    if (!window)
        return;
    window->SetBackgroundColour(GetBackgroundColour());
    window->SetForegroundColour(GetTextColour());
    window->SetFont(m_font);
}

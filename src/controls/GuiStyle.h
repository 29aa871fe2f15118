// The look of the application: which tenant style is in force, the interface
// font and the named colours of the resource archive. Made once while the
// resources load and handed to every skinned control, page and dialog, which
// keep the pointer; it is never copied.
#pragma once

#include <wx/colour.h>
#include <wx/font.h>

#include <cstdint>

class BackgroundButton;
class ControlDecorator;
class CustomButton1;
class CustomButton2;
class ItemChooser;
class wxDialog;
class wxFrame;
class wxPanel;
class wxString;
class wxWindow;

// The tenant style, chosen by the resource text "style".
enum class GuiStyleKind : std::int32_t {
    Default = 0,
    KVR = 1,
    Tessaline = 2,
};

class GuiStyle
{
public:
    // Reads the kind and builds the interface font from the resource
    // registry, which loads on first use.
    GuiStyle();
    GuiStyle(const GuiStyle&) = delete;
    GuiStyle& operator=(const GuiStyle&) = delete;

    GuiStyleKind GetKind() const { return m_kind; }
    // The resource face at the tenant's interface size, as a pixel size.
    const wxFont& GetFont() const { return m_font; }

    // "KVR" and "Tessaline" exactly; any other text is the default style.
    static GuiStyleKind KindOf(const wxString& styleText);
    // font at size pixels per em on this screen: interface texts keep the
    // pixel sizes they were designed with (a point was a pixel there), so
    // they fit the fixed layouts whatever the screen's resolution.
    static wxFont WithPixelSize(wxFont font, int size);

    // The named colours, read from the registry on every call; a name the
    // archive lacks gives the registry's default colour.
    wxColour GetBackgroundColour() const;
    wxColour GetTextColour() const;
    wxColour GetHeadlineColour() const;
    wxColour GetWarningColour() const;
    wxColour GetLinkBackgroundColour() const;
    wxColour GetLinkTextColour() const;
    wxColour GetButtonBackgroundColour() const;
    wxColour GetButtonTextColour() const;
    wxColour GetButtonActiveBackgroundColour() const;
    wxColour GetButtonActiveTextColour() const;
    wxColour GetButtonDisabledBackgroundColour() const;
    wxColour GetButtonDisabledTextColour() const;
    wxColour GetDialogOuterBorderColour() const;
    wxColour GetDialogTitleBackgroundColour() const;
    wxColour GetDialogTitleTextColour() const;
    wxColour GetDialogInnerBorderColour() const;
    wxColour GetDialogBackgroundColour() const;
    wxColour GetDialogTextColour() const;
    wxColour GetLeftBackgroundColour() const;
    wxColour GetLeftTextColour() const;
    wxColour GetRightBackgroundColour() const;
    wxColour GetRightTextColour() const;
    wxColour GetTabBackgroundColour() const;
    wxColour GetTabTextColour() const;
    wxColour GetTabActiveBackgroundColour() const;
    wxColour GetTabActiveTextColour() const;
    wxColour GetMenuBackgroundColour() const;
    wxColour GetMenuTextColour() const;
    wxColour GetBorderColour() const;

    // Background "background", foreground "text" and the style's font; a
    // null window is left alone. The three differ only in what they take.
    void ApplyToDialog(wxDialog* dialog) const;
    void ApplyToFrame(wxFrame* frame) const;
    void ApplyToPanel(wxPanel* panel) const;

    // The controls and frames the style's windows share. Each new window
    // belongs to parent and keeps this style; an id of -1 lets the toolkit
    // choose one.

    // The dialog button of every dialog and page: a text button with the
    // window id id + 11000 that reports its clicks under id, at least 100
    // pixels wide, plus an out-of-sight ButtonHelper with the id itself
    // that lookups by id find.
    CustomButton2* CreateButton(wxWindow* parent, int id, const wxString& label) const;
    // Skin-stretched buttons: the large one in white, the header menu's in
    // "menuText" and bold.
    BackgroundButton* CreateLargeButton(wxWindow* parent, int id, const wxString& label) const;
    BackgroundButton* CreateMenuButton(wxWindow* parent, int id, const wxString& label) const;
    // A tool button of skin bitmaps; empty active and disabled names give no
    // bitmap for those states. The label becomes the tooltip.
    CustomButton1* CreateBitmapButton(wxWindow* parent, int id, const wxString& label, const wxString& normal,
                                      const wxString& active, const wxString& disabled) const;
    // The frames of an information dialog, a modal dialog and a group
    // inside a page, in the kind's look.
    ControlDecorator* CreateInfoDialogFrame(wxWindow* parent) const;
    ControlDecorator* CreateDialogFrame(wxWindow* parent) const;
    ControlDecorator* CreatePageFrame(wxWindow* parent) const;
    // A chooser of four slots from the "chooser-" skin bitmaps.
    ItemChooser* CreateItemChooser(wxWindow* parent, int id) const;

private:
    static wxColour Colour(const char* name);
    void ApplyTo(wxWindow* window) const;

    const GuiStyleKind m_kind;
    const wxFont m_font;
};

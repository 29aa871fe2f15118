/*
 * Reads the style name, interface font and named colours and bitmaps from ResourceRegistry and
 * turns them into styled windows. The style kind chosen at construction indexes the three frame
 * tables, and MakeFrame turns a table entry into one of the decorator classes; every colour getter
 * looks its name up afresh on each call. The factories build buttons from registry bitmaps and
 * return windows created on the given parent.
 */
#include "controls/GuiStyle.h"

#include "catalogue/ResourceRegistry.h"
#include "controls/BackgroundButton.h"
#include "controls/ButtonHelper.h"
#include "controls/ControlDecorator1.h"
#include "controls/ControlDecorator3.h"
#include "controls/ControlDecorator5.h"
#include "controls/CustomButton1.h"
#include "controls/CustomButton2.h"
#include "controls/ItemChooser.h"
#include "render/FontRegistry.h"

#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/settings.h>

namespace {
// A dialog button's visible part has its id moved by this much.
const int kVisibleButtonIdOffset = 11000;
// Where the hidden ButtonHelper of a dialog button is moved to.
const wxPoint kOutOfSight(-100, -100);
// Number of chooser slot bitmaps loaded for each state, named with 1 to 4.
const int kChooserSlots = 4;

// The frame kinds the factories choose from, with their size parameters in
// the order of the kind's constructor.
enum class FrameKind { Rounded, Folder, Bitmaps };

struct FrameParameters
{
    FrameKind kind;
    // Entries not given in a table row are zero; Rounded reads five sizes, Folder four, Bitmaps
    // one.
    unsigned sizes[5];
};

// Per style kind: default, KVR, Tessaline.
const FrameParameters kInfoDialogFrames[] = {
    {FrameKind::Rounded, {16, 26, 2, 16, 8}},
    {FrameKind::Folder, {26, 2, 4, 4}},
    {FrameKind::Rounded, {16, 26, 2, 16, 8}},
};
const FrameParameters kDialogFrames[] = {
    {FrameKind::Rounded, {16, 26, 2, 16, 8}},
    {FrameKind::Folder, {26, 2, 4, 4}},
    {FrameKind::Bitmaps, {4}},
};
const FrameParameters kPageFrames[] = {
    {FrameKind::Rounded, {8, 26, 2, 0, 8}},
    {FrameKind::Folder, {26, 2, 0, 0}},
    {FrameKind::Rounded, {8, 26, 2, 0, 8}},
};

const wxBitmap& Skin(const wxString& name)
{
    // Dereferences the registry's bitmap pointer, so callers get a reference to the registry's own
    // bitmap rather than a copy.
    return *ResourceRegistry::GetBitmap(name);
}

ControlDecorator* MakeFrame(const FrameParameters& frame, const GuiStyle* style, wxWindow* parent)
{
    const unsigned* n = frame.sizes;
    switch (frame.kind) {
    case FrameKind::Rounded:
        return new ControlDecorator1(n[0], n[1], n[2], n[3], n[4], style, parent);
    case FrameKind::Folder:
        return new ControlDecorator3(n[0], n[1], n[2], n[3], style, parent);
    case FrameKind::Bitmaps:
        // Bitmaps falls through to the ControlDecorator5 built below, from the three "dialog-"
        // pieces and only the first size.
        break;
    }
    return new ControlDecorator5(Skin("dialog-top"), Skin("dialog-bottom"), Skin("dialog-left"), n[0], style, parent);
}

// A button stretched from the pieces "<prefix>left<suffix>" and so on, the
// active set under "<prefix>act-left<suffix>".
BackgroundButton* MakeBackgroundButton(const GuiStyle* style, wxWindow* parent, int id, const wxString& label,
                                       const wxColour& colour, const wxString& suffix)
{
    // E.g. suffix "-large" gives "button-left-large" through "button-act-right-large", the three
    // normal pieces before the three active ones.
    return new BackgroundButton(style, parent, id, label, colour, Skin("button-left" + suffix),
                                Skin("button-middle" + suffix), Skin("button-right" + suffix),
                                Skin("button-act-left" + suffix), Skin("button-act-middle" + suffix),
                                Skin("button-act-right" + suffix));
}

// The size of the system font that stands in when the archive gives no
// usable interface size.
const int kFallbackFontSize = 12;

wxFont MakeInterfaceFont()
{
    const int size = ResourceRegistry::GetGuiFontSize();
    // A size of zero or less falls back to the system GUI font.
    if (size <= 0)
        return GuiStyle::WithPixelSize(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT), kFallbackFontSize);
    // Integer arithmetic: a size of 9 gives 12, and 10 gives 13.
    const int scaled = size * 4 / 3;
    const wxFont font = MakeFont(scaled, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                                 ResourceRegistry::GetGuiFontName());
    return GuiStyle::WithPixelSize(font, scaled);
}
}

// The kind comes from the registry's "style" string and the font from MakeInterfaceFont, both read
// once here.
GuiStyle::GuiStyle() : m_kind(KindOf(ResourceRegistry::GetString("style"))), m_font(MakeInterfaceFont()) {}

GuiStyleKind GuiStyle::KindOf(const wxString& styleText)
{
    // Comparisons are exact and case-sensitive; any other text gives Default.
    if (styleText == "KVR")
        return GuiStyleKind::KVR;
    if (styleText == "Tessaline")
        return GuiStyleKind::Tessaline;
    return GuiStyleKind::Default;
}

wxFont GuiStyle::WithPixelSize(wxFont font, int size)
{
    // Points from pixels: at a DPI of 96, 12 pixels become 12 × 72 / 96 = 9 points.
    font.SetFractionalPointSize(size * 72.0 / GetScreenDPI());
    return font;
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
    // The three public appliers share ApplyTo and treat dialogs, frames and panels the same.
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

CustomButton2* GuiStyle::CreateButton(wxWindow* parent, int id, const wxString& label) const
{
    // The visible button takes id + 11000 and keeps the real id in m_commandId; e.g. id 5 gives a
    // button with id 11005.
    auto* button = new CustomButton2(this, parent, id + kVisibleButtonIdOffset, label);
    button->m_commandId = id;
    button->SetMinSize(wxSize(100, -1));
    // A helper with the real id and no label, created on the same parent, which owns it, and moved
    // out of sight.
    auto* helper = new ButtonHelper(button, parent, id, wxEmptyString);
    helper->Move(kOutOfSight);
    return button;
}

BackgroundButton* GuiStyle::CreateLargeButton(wxWindow* parent, int id, const wxString& label) const
{
    // White text whatever the style, on the "-large" pieces, at least 150 wide.
    BackgroundButton* button = MakeBackgroundButton(this, parent, id, label, *wxWHITE, "-large");
    button->SetMinSize(wxSize(150, -1));
    return button;
}

BackgroundButton* GuiStyle::CreateMenuButton(wxWindow* parent, int id, const wxString& label) const
{
    // Menu text colour on the "-menu" pieces, in a bold version of the button's font, at least 100
    // wide.
    BackgroundButton* button = MakeBackgroundButton(this, parent, id, label, GetMenuTextColour(), "-menu");
    button->SetFont(button->GetFont().Bold());
    button->SetMinSize(wxSize(100, -1));
    return button;
}

CustomButton1* GuiStyle::CreateBitmapButton(wxWindow* parent, int id, const wxString& label, const wxString& normal,
                                            const wxString& active, const wxString& disabled) const
{
    // An empty name means no bitmap for that state; the normal bitmap is always looked up.
    const auto optional = [](const wxString& name) { return name.empty() ? wxNullBitmap : Skin(name); };
    auto* button = new CustomButton1(this, parent, id, label, Skin(normal), optional(active), optional(disabled));
    button->SetToolTip(label);
    return button;
}

ControlDecorator* GuiStyle::CreateInfoDialogFrame(wxWindow* parent) const
{
    // The style kind's enumerator value indexes the table, so the three rows must follow the
    // kinds' order.
    return MakeFrame(kInfoDialogFrames[static_cast<int>(m_kind)], this, parent);
}

ControlDecorator* GuiStyle::CreateDialogFrame(wxWindow* parent) const
{
    return MakeFrame(kDialogFrames[static_cast<int>(m_kind)], this, parent);
}

ControlDecorator* GuiStyle::CreatePageFrame(wxWindow* parent) const
{
    return MakeFrame(kPageFrames[static_cast<int>(m_kind)], this, parent);
}

ItemChooser* GuiStyle::CreateItemChooser(wxWindow* parent, int id) const
{
    // The vectors hold addresses of the registry's own bitmaps, filled and empty, for slots 1 to 4
    // in order.
    std::vector<const wxBitmap*> filled;
    std::vector<const wxBitmap*> empty;
    for (int slot = 1; slot <= kChooserSlots; ++slot) {
        filled.push_back(&Skin(wxString::Format("chooser-a%d", slot)));
        empty.push_back(&Skin(wxString::Format("chooser-%d", slot)));
    }
    // The "chooser-a" end pieces go first, then the plain ones, then the slot count and the two
    // slot lists.
    return new ItemChooser(this, parent, id, Skin("chooser-aleft"), Skin("chooser-aright"), Skin("chooser-left"),
                           Skin("chooser-right"), kChooserSlots, filled, empty);
}

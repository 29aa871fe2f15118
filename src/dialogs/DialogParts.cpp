/*
 * Builds the recurring pieces of the editing dialogs from a GuiStyle: labelled page frames with a
 * panel inside, plain labels, tool buttons named after skin bitmaps, rows of such buttons, the
 * colour and spin row, and the Cancel/OK row. Each function returns a new window or sizer that the
 * caller places. MakeTwoColumnSection is the only one that finishes its frame itself, by filling
 * the panel through the two column callbacks. Labels arrive as UTF-8 C strings and pass through
 * Utf8.
 */
#include "dialogs/DialogParts.h"

#include "controls/ControlDecorator.h"
#include "controls/CustomButton1.h"
#include "controls/CustomButton2.h"
#include "controls/CustomPanel.h"
#include "controls/GuiStyle.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
// kGap separates the items of a spin row, and kSmallGap separates only the spin control from its
// unit.
const int kGap = 12;
const int kSmallGap = 4;
const int kButtonGap = 20;
}

namespace DialogParts {

wxString Utf8(const char* text)
{
    return wxString::FromUTF8(text);
}

ControlDecorator* MakeSection(const GuiStyle& style, wxWindow* parent, const char* label, CustomPanel*& panel)
{
    ControlDecorator* frame = style.CreatePageFrame(parent);
    frame->SetLabel(Utf8(label));
    // The panel is created as the frame's child but is not handed to it with SetControl. The
    // caller does that after filling the panel, as MakeTwoColumnSection does.
    panel = new CustomPanel(&style, frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, "CustomPanel");
    return frame;
}

ControlDecorator* MakeTwoColumnSection(const GuiStyle& style, wxWindow* parent, const char* label,
                                       const std::function<wxSizer*(wxWindow*)>& left,
                                       const std::function<wxSizer*(wxWindow*)>& right)
{
    constexpr int kColumnGap = 20;
    CustomPanel* panel = nullptr;
    ControlDecorator* frame = MakeSection(style, parent, label, panel);
    // The sizer has one row and two columns. A grid sizer gives both cells the same width, so each
    // column gets half of the panel minus the gap.
    auto* columns = new wxGridSizer(1, 2, 0, kColumnGap);
    // Both callbacks receive the panel as parent, so their controls must be its children. The left
    // callback runs before the right one.
    columns->Add(left(panel), 1, wxEXPAND);
    columns->Add(right(panel), 1, wxEXPAND);
    panel->SetSizer(columns);
    frame->SetControl(panel);
    return frame;
}

wxStaticText* MakeLabel(wxWindow* parent, const char* text)
{
    return new wxStaticText(parent, wxID_ANY, Utf8(text));
}

CustomButton1* MakeToolButton(const GuiStyle& style, wxWindow* parent, int id, const char* label, const char* bitmap,
                              bool disabledToo)
{
    // For the bitmap "color" the skin names are "button-color" and "button-act-color", plus
    // "button-dis-color" only when disabledToo is set. Otherwise an empty name is passed for the
    // disabled image.
    const wxString name(bitmap);
    return style.CreateBitmapButton(parent, id, Utf8(label), "button-" + name, "button-act-" + name,
                                    disabledToo ? "button-dis-" + name : wxString());
}

wxSizer* MakeToolRow(const GuiStyle& style, wxWindow* parent, const ToolButton* tools, size_t count,
                     const std::function<void(const ToolButton&, CustomButton1*, wxSizerItem*)>& made)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // A count of zero yields an empty row. Otherwise tools must point to at least count entries.
    for (const ToolButton* tool = tools; tool != tools + count; ++tool) {
        CustomButton1* button = MakeToolButton(style, parent, tool->id, tool->label, tool->bitmap);
        row->Add(button, 0, wxALIGN_CENTRE_VERTICAL);
        // made runs once per button, in array order, after the button is in the row. Its third
        // argument is the spacer's sizer item, or null when gapAfter is zero and no spacer was
        // added.
        made(*tool, button, tool->gapAfter ? row->AddSpacer(tool->gapAfter) : nullptr);
    }
    return row;
}

wxSizer* MakeSpinRow(wxWindow* colourButton, wxWindow* label, wxWindow* spin, wxWindow* unit)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(colourButton, 0, wxALIGN_CENTRE_VERTICAL);
    row->AddSpacer(kGap);
    row->Add(label, 0, wxALIGN_CENTRE_VERTICAL);
    row->AddSpacer(kGap);
    row->Add(spin, 0, wxALIGN_CENTRE_VERTICAL);
    row->AddSpacer(kSmallGap);
    row->Add(unit, 0, wxALIGN_CENTRE_VERTICAL);
    return row;
}

wxSizer* MakeDialogButtons(const GuiStyle& style, wxWindow* dialog)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    // The stretch spacer pushes both buttons to the right edge, with Cancel first and OK last.
    row->Add(style.CreateButton(dialog, wxID_CANCEL, "Abbrechen"));
    row->AddSpacer(kButtonGap);
    row->Add(style.CreateButton(dialog, wxID_OK, "OK"));
    return row;
}

}

// The pieces the element editing dialogs are built from: labelled page
// frames, labels, tool buttons of skin bitmaps, the row of a colour button
// with a spin control, and the Cancel/OK row. Texts are UTF-8.
#pragma once

#include <wx/string.h>

#include <functional>

class ControlDecorator;
class CustomButton1;
class CustomPanel;
class GuiStyle;
class wxSizer;
class wxSizerItem;
class wxStaticText;
class wxWindow;

namespace DialogParts {

wxString Utf8(const char* text);

// A labelled page frame with its panel ("CustomPanel"), which the caller
// fills and hands to the frame.
ControlDecorator* MakeSection(const GuiStyle& style, wxWindow* parent, const char* label, CustomPanel*& panel);

// A labelled page frame whose panel holds two columns of half the width
// each, 20 pixels apart; left and right make each column's sizer on the
// panel.
ControlDecorator* MakeTwoColumnSection(const GuiStyle& style, wxWindow* parent, const char* label,
                                       const std::function<wxSizer*(wxWindow*)>& left,
                                       const std::function<wxSizer*(wxWindow*)>& right);

wxStaticText* MakeLabel(wxWindow* parent, const char* text);

// A tool button of the skin bitmaps "button-" and "button-act-" with the
// name, and "button-dis-" with it when disabledToo; the label is its tooltip.
CustomButton1* MakeToolButton(const GuiStyle& style, wxWindow* parent, int id, const char* label, const char* bitmap,
                              bool disabledToo = false);

// One button of a row of tool buttons, with the gap that follows it.
struct ToolButton
{
    int id;
    const char* label;
    const char* bitmap;
    int gapAfter;
};

// A row of tool buttons, each followed by its gap; made tells the caller of
// each button and its gap (null when it has none).
wxSizer* MakeToolRow(const GuiStyle& style, wxWindow* parent, const ToolButton* tools, size_t count,
                     const std::function<void(const ToolButton&, CustomButton1*, wxSizerItem*)>& made);

// A colour button, a label, a spin control and its unit in a row.
wxSizer* MakeSpinRow(wxWindow* colourButton, wxWindow* label, wxWindow* spin, wxWindow* unit);

// A stretching spacer, "Abbrechen" and, 20 pixels on, "OK".
wxSizer* MakeDialogButtons(const GuiStyle& style, wxWindow* dialog);

}

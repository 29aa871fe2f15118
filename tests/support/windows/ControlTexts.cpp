#include "ControlTexts.h"

#include "PaintedPicture.h"

#include "catalogue/ResourceRegistry.h"
#include "controls/CustomButton.h"
#include "controls/CustomButton1.h"
#include "controls/InfoPanel.h"
#include "controls/pickers/ImageListBox.h"
#include "render/DCContext.h"
#include "render/MemoryDC.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>

namespace {
// The frame and padding of the toolkit's fields and boxes, left out where
// their text's contrast is measured.
constexpr int kFieldFrame = 4;

wxRect ClientRect(const wxWindow& window)
{
    return wxRect(window.GetClientSize());
}

// A text the toolkit lays out itself: it needs its best size, starting at
// the top left corner, and is looked for anywhere in the control.
PlacedText NativeText(const wxWindow& control, const wxString& text, const wxSize& needed, int frame)
{
    PlacedText placed;
    placed.text = text;
    placed.room = ClientRect(control);
    placed.needed = wxRect(needed);
    placed.inkArea = wxRect(placed.room).Deflate(frame);
    return placed;
}

// The dialogs keep their warning lines laid out and hide them by drawing
// them in the "dialogBackground" colour until they warn.
bool IsHiddenWarning(const wxStaticText& text)
{
    return text.GetForegroundColour() == ResourceRegistry::GetColour("dialogBackground");
}

bool IsShortened(const wxStaticText& text)
{
    return text.HasFlag(wxST_ELLIPSIZE_START | wxST_ELLIPSIZE_MIDDLE | wxST_ELLIPSIZE_END);
}

bool PlaceLabel(wxWindow& window, std::vector<PlacedText>& texts)
{
    auto* control = dynamic_cast<wxControl*>(&window);
    const bool labelled = dynamic_cast<wxStaticText*>(&window) || dynamic_cast<wxCheckBox*>(&window) ||
                          dynamic_cast<wxRadioButton*>(&window) || dynamic_cast<wxButton*>(&window);
    if (!control || !labelled)
        return false;
    const wxString text = control->GetLabelText();
    const auto* staticText = dynamic_cast<wxStaticText*>(control);
    if (text.empty() || (staticText && IsHiddenWarning(*staticText)))
        return true;
    PlacedText placed = NativeText(*control, text, control->GetBestSize(), 0);
    placed.shortened = staticText && IsShortened(*staticText);
    texts.push_back(placed);
    return true;
}

// Fields scroll their text sideways: only their height must hold it.
bool PlaceField(wxWindow& window, std::vector<PlacedText>& texts)
{
    auto* field = dynamic_cast<wxTextCtrl*>(&window);
    if (!field)
        return false;
    if (field->IsMultiLine() || field->GetValue().empty())
        return true;
    const wxSize needed(field->GetClientSize().x, field->GetBestSize().y);
    texts.push_back(NativeText(*field, field->GetValue(), needed, kFieldFrame));
    return true;
}

// Boxes show the chosen entry: they must be wide enough for their longest one.
bool PlaceChoice(wxWindow& window, std::vector<PlacedText>& texts)
{
    wxString text;
    if (auto* combo = dynamic_cast<wxComboBox*>(&window))
        text = combo->GetValue();
    else if (auto* choice = dynamic_cast<wxChoice*>(&window))
        text = choice->GetStringSelection();
    else if (auto* spin = dynamic_cast<wxSpinCtrl*>(&window))
        text = wxString::Format("%d", spin->GetValue());
    else
        return false;
    if (!text.empty())
        texts.push_back(NativeText(window, text, window.GetBestSize(), kFieldFrame));
    return true;
}

// The window painted by draw into a picture of its client size, over its
// parent's background as its paint handler clears it.
wxImage Painted(const wxWindow& window, const PaintedPicture::Painter& draw)
{
    const wxColour background = window.GetParent() ? window.GetParent()->GetBackgroundColour() : *wxWHITE;
    return PaintedPicture(window.GetClientSize(), draw, true, background).GetImage();
}

// The contrast of the text a window paints: its painting with the text
// against its painting with stand-in (given by setText) in its place. The
// text is a copy: setText may change the string the window hands out.
TextContrast PaintedTextContrast(const wxWindow& window, const PaintedPicture::Painter& draw,
                                 const std::function<void(const wxString&)>& setText, wxString text,
                                 const wxString& standIn)
{
    const wxImage withText = Painted(window, draw);
    setText(standIn);
    const wxImage withoutText = Painted(window, draw);
    setText(text);
    return MeasurePaintedTextContrast(withText, withoutText);
}

// A blank stands for the label, so that the picture of a large button stays
// where it was.
TextContrast ButtonLabelContrast(CustomButton& button)
{
    return PaintedTextContrast(
        button, [&button](wxDC& dc, const wxRect& rect) { button.Draw(dc, rect); },
        [&button](const wxString& label) { button.SetLabel(label); }, button.GetLabel(), " ");
}

// Bitmap buttons show their label as a tooltip.
bool PlaceButton(wxWindow& window, std::vector<PlacedText>& texts)
{
    auto* button = dynamic_cast<CustomButton*>(&window);
    if (!button)
        return false;
    if (dynamic_cast<CustomButton1*>(button) || button->GetLabel().empty())
        return true;
    PlacedText placed;
    placed.text = button->GetLabel();
    placed.room = ClientRect(*button);
    placed.needed = wxRect(button->GetMinSize());
    placed.contrast = [button] { return ButtonLabelContrast(*button); };
    texts.push_back(placed);
    return true;
}

TextContrast InfoTextContrast(InfoPanel& panel)
{
    return PaintedTextContrast(
        panel, [&panel](wxDC& dc, const wxRect& rect) { panel.Draw(dc, rect); },
        [&panel](const wxString& text) { panel.SetText(text); }, panel.GetTextBlock().GetText(), wxString());
}

// The text wrapped at the width inside the margins must fit inside them.
bool PlaceInfoText(wxWindow& window, std::vector<PlacedText>& texts)
{
    auto* panel = dynamic_cast<InfoPanel*>(&window);
    if (!panel)
        return false;
    TextBlock& block = panel->GetTextBlock();
    if (block.GetText().empty())
        return true;
    PlacedText placed;
    placed.text = block.GetText();
    placed.room = ClientRect(*panel).Deflate(panel->m_margin);
    MemoryDC dc;
    DCContext context(&dc);
    placed.needed = wxRect(placed.room.GetPosition(), block.GetExtent(placed.text, context, panel->GetFont(),
                                                                       placed.room.GetSize()));
    placed.contrast = [panel] { return InfoTextContrast(*panel); };
    texts.push_back(placed);
    return true;
}

// The rows of file names that show; rows of pictures carry no text.
bool PlaceListRows(wxWindow& window, std::vector<PlacedText>& texts)
{
    auto* list = dynamic_cast<ImageListBox*>(&window);
    if (!list)
        return false;
    for (size_t row = list->GetVisibleRowsBegin(); row < list->GetVisibleRowsEnd(); ++row) {
        if (!list->IsFileItem(static_cast<int>(row)))
            continue;
        PlacedText placed;
        placed.text = list->GetItemName(static_cast<int>(row));
        placed.room = list->GetItemRect(row).Intersect(ClientRect(*list));
        placed.needed = placed.room;
        texts.push_back(placed);
    }
    return true;
}
}

bool PlaceControlTexts(wxWindow& window, std::vector<PlacedText>& texts)
{
    for (const TextProbe probe : {PlaceLabel, PlaceField, PlaceChoice, PlaceButton, PlaceInfoText, PlaceListRows}) {
        if (probe(window, texts))
            return true;
    }
    return false;
}

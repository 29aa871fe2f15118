/*
 * Edits one text box, either on a page or on the spine, and keeps a live preview, a fit warning
 * and spelling marks up to date. The constructor builds four sections with events off. The
 * controls' handlers then call UpdatePreview to restyle the rich-text field, CheckFit to test a
 * styled copy of the element, or both. Typing starts a one-second timer; when it fires, the
 * composed text goes to the spell checker and the ranges it returns are moved back to field
 * positions so they can be underlined. m_changingField silences the text events that the program's
 * own edits raise. After OK has passed Validate, CreateCommand builds the undo command from a
 * fresh styled copy.
 */
#include "dialogs/TextEntryDialog.h"

#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/containers/Spine.h"
#include "book/elements/ImageElement.h"
#include "book/elements/TextElement.h"
#include "book/spreads/FacingPages.h"
#include "catalogue/PageLayout.h"
#include "controls/ControlDecorator.h"
#include "controls/CustomButton1.h"
#include "controls/CustomButton2.h"
#include "controls/CustomCheckBox.h"
#include "controls/CustomComboBox.h"
#include "controls/CustomPanel.h"
#include "controls/CustomSpinCtrl.h"
#include "controls/GuiStyle.h"
#include "dialogs/DialogParts.h"
#include "dialogs/ElementGrowthLimit.h"
#include "dialogs/InteractiveWordCorrection.h"
#include "editor/ColourChooser.h"
#include "editor/commands/BackgroundCommand.h"
#include "editor/commands/CommonBGCommand.h"
#include "editor/commands/CompoundCommand.h"
#include "editor/commands/PropertiesCommand.h"
#include "foundation/ComposeAccents.h"
#include "foundation/Numbers.h"
#include "platform/PlatformFactories.h"
#include "platform/SpellChecker.h"
#include "platform/WordBoundaryList.h"
#include "render/ColourFunctions.h"
#include "render/FontInfo.h"
#include "render/FontRegistry.h"

#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/scopeguard.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <vector>

using namespace DialogParts;

namespace {
const int kSectionGap = 20;
const int kSideMargin = 40;
const int kGridGap = 12;
const int kSmallGap = 4;
// The pause after the last change before misspellings are looked for again.
const int kSpellingPauseMs = 1000;
const wxSize kClientSize(960, 700);
const double kMillimetresPerInch = 25.4;

// m_onSpine picks which of the two warnings the warning line shows. Validate also shows the spine
// text in a message box.
const char kSpineWarning[] =
    "Der angegebene Text passt nicht in die Textbox, bitte verkleinern Sie die Schriftgröße.";
const char kPageWarning[] = "Der Text passt nicht in die Textbox. Vergrößern Sie die Box oder kürzen Sie den Text.\n"
                            "Sie können auch die Schriftgröße verkleinern oder versuchen, Wörter zu trennen oder "
                            "Zeilenumbrüche zu entfernen.";
const char kGrowQuestion[] =
    "Der angegebene Text passt nicht in die Textbox. Soll die Größe der Box automatisch angepasst werden?";
const char kTooLongCaption[] = "Text zu lang";

// The alignment and style ids form two contiguous ranges; CreateToolButtons files each button by
// its id, so the display order here does not decide any index.
const ToolButton kToolButtons[] = {
    {TextEntryDialog::ID_ALIGN_LEFT, "Linksbündig", "text-left", 4},
    {TextEntryDialog::ID_ALIGN_CENTRE, "Zentriert", "text-center", 4},
    {TextEntryDialog::ID_ALIGN_RIGHT, "Rechtsbündig", "text-right", 4},
    {TextEntryDialog::ID_JUSTIFY, "Blocksatz", "text-justify", 12},
    {TextEntryDialog::ID_NORMAL, "Normal", "text-normal", 4},
    {TextEntryDialog::ID_BOLD, "Fett", "text-bold", 4},
    {TextEntryDialog::ID_ITALIC, "Kursiv", "text-italic", 4},
    {TextEntryDialog::ID_BOLD_ITALIC, "Fett kursiv", "text-bolditalic", 12},
    {TextEntryDialog::ID_TEXT_COLOUR, "Farbe", "color", 0},
};

// The rich-text alignments in the text block's order: left, right, centre, justified.
const wxTextAttrAlignment kFieldAlignments[] = {wxTEXT_ALIGNMENT_LEFT, wxTEXT_ALIGNMENT_RIGHT,
                                                wxTEXT_ALIGNMENT_CENTRE, wxTEXT_ALIGNMENT_JUSTIFIED};

// The style index is these bits combined: normal 0, bold 1, italic 2, bold italic 3. These are
// also the offsets of ID_NORMAL to ID_BOLD_ITALIC.
const int kBoldBit = 1;
const int kItalicBit = 2;
const int kItalicStyle = 93;
const int kUprightStyle = 90;
const int kBoldWeight = 700;
const int kNormalWeight = 400;

// Styles the field without entries in its own undo history.
const int kFieldStyleFlags = wxRICHTEXT_SETSTYLE_NONE;

// One value for every dialog in the run; it starts on.
bool spellingOn = true;

// An index outside 0 to 3 leaves every button of the group deselected.
void SelectOne(const std::array<CustomButton1*, 4>& group, int index)
{
    for (size_t i = 0; i < group.size(); ++i)
        group[i]->SetSelected(static_cast<int>(i) == index);
}

int SelectedIndex(const std::array<CustomButton1*, 4>& group)
{
    for (size_t i = 0; i < group.size(); ++i) {
        if (group[i]->IsSelected())
            return static_cast<int>(i);
    }
    // With no button selected the first one (left or normal) counts.
    return 0;
}

// The ranges found in the plain text moved to the field's text, in which a
// precomposed letter of the plain text stands as a letter and its accent.
void MoveToField(WordBoundaryList& ranges, const wxString& field, const wxString& plain)
{
    // fieldIndex[p] is the field position of plain character p. One extra entry maps the end
    // position, so ranges that end at the text's end can be moved too.
    std::vector<wxInt64> fieldIndex;
    fieldIndex.reserve(plain.length() + 1);
    size_t f = 0;
    for (size_t p = 0; p < plain.length(); ++p) {
        fieldIndex.push_back(static_cast<wxInt64>(f));
        // A character that matches takes one field position; otherwise it took two (letter and
        // accent). For field "Cafe" + U+0301 and plain "Café" the map is 0, 1, 2, 3, 5, so range
        // [0, 4) becomes [0, 5).
        f += (f < field.length() && field[f] == plain[p]) ? 1 : 2;
    }
    fieldIndex.push_back(static_cast<wxInt64>(f));
    for (WordBoundary* range : ranges) {
        range->begin = fieldIndex[static_cast<size_t>(range->begin)];
        range->end = fieldIndex[static_cast<size_t>(range->end)];
    }
}
}

// Each alignment and each style button shares one handler that works out its index from the event
// id.
wxBEGIN_EVENT_TABLE(TextEntryDialog, wxDialog)
    EVT_BUTTON(TextEntryDialog::ID_ALIGN_LEFT, TextEntryDialog::OnAlignment)
    EVT_BUTTON(TextEntryDialog::ID_ALIGN_RIGHT, TextEntryDialog::OnAlignment)
    EVT_BUTTON(TextEntryDialog::ID_ALIGN_CENTRE, TextEntryDialog::OnAlignment)
    EVT_BUTTON(TextEntryDialog::ID_JUSTIFY, TextEntryDialog::OnAlignment)
    EVT_BUTTON(TextEntryDialog::ID_NORMAL, TextEntryDialog::OnFontStyle)
    EVT_BUTTON(TextEntryDialog::ID_BOLD, TextEntryDialog::OnFontStyle)
    EVT_BUTTON(TextEntryDialog::ID_ITALIC, TextEntryDialog::OnFontStyle)
    EVT_BUTTON(TextEntryDialog::ID_BOLD_ITALIC, TextEntryDialog::OnFontStyle)
    EVT_BUTTON(TextEntryDialog::ID_BACKGROUND_COLOUR, TextEntryDialog::OnBackgroundColour)
    EVT_BUTTON(TextEntryDialog::ID_TEXT_COLOUR, TextEntryDialog::OnTextColour)
    EVT_BUTTON(TextEntryDialog::ID_FRAME_COLOUR, TextEntryDialog::OnFrameColour)
    EVT_CHECKBOX(TextEntryDialog::ID_SPELLING, TextEntryDialog::OnSpellingSwitch)
    EVT_COMBOBOX(TextEntryDialog::ID_FACE, TextEntryDialog::OnFace)
    EVT_SPINCTRL(TextEntryDialog::ID_SIZE, TextEntryDialog::OnSize)
    EVT_SPINCTRL(TextEntryDialog::ID_LINE_SPACING, TextEntryDialog::OnLayoutSpin)
    EVT_SPINCTRL(TextEntryDialog::ID_FRAME_WIDTH, TextEntryDialog::OnLayoutSpin)
    EVT_SPINCTRL(TextEntryDialog::ID_OPACITY, TextEntryDialog::OnOpacity)
    EVT_TEXT(TextEntryDialog::ID_TEXT, TextEntryDialog::OnTextChanged)
    EVT_TIMER(TextEntryDialog::ID_SPELLING_TIMER, TextEntryDialog::OnSpellingTimer)
wxEND_EVENT_TABLE()

TextEntryDialog::TextEntryDialog(TextElement* element, const GuiStyle* style, wxWindow* parent,
                                 const wxString& title)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxCLIP_CHILDREN,
               "textBox"),
      m_element(element),
      m_style(style)
{
    CreateControls();
}

TextEntryDialog::~TextEntryDialog() = default;

bool TextEntryDialog::IsSpellingOn()
{
    return spellingOn;
}

void TextEntryDialog::SetSpellingOn(bool on)
{
    spellingOn = on;
}

void TextEntryDialog::CreateControls()
{
    // Controls report their first values while they are made: nothing of
    // that reaches the handlers before the dialog is complete.
    SetEvtHandlerEnabled(false);
    m_style->ApplyToDialog(this);
    // The timer's events arrive with ID_SPELLING_TIMER and reach OnSpellingTimer through the event
    // table.
    m_spellingTimer.SetOwner(this, ID_SPELLING_TIMER);
    // Being on the spine picks the warning text, hides the frame section and the opacity controls,
    // and sends a coloured background to MakeSpineCommand.
    m_onSpine = dynamic_cast<Spine*>(m_element->GetOwner()) != nullptr;
    // Must run before the background section, because the opacity spin's first value depends on
    // m_backgroundColour.
    InitColours();

    wxWindow* text = CreateTextSection();
    wxWindow* font = CreateFontSection();
    wxWindow* background = CreateBackgroundSection();
    wxWindow* frame = CreateFrameSection();
    LayOut(text, font, background, frame);
    SetEvtHandlerEnabled(true);

    // Runs after events are back on. CheckFit lights the warning at once when the stored text
    // already fails to fit.
    UpdatePreview();
    CheckFit();
    SetClientSize(kClientSize);
    Centre(wxBOTH);
}

void TextEntryDialog::InitColours()
{
    if (m_onSpine) {
        const auto* spine = static_cast<const Spine*>(m_element->GetOwner());
        const ImageElement& picture = spine->GetBackgroundElement();
        const bool showsPicture = picture.IsValid() && !picture.IsEmpty();
        // When a picture covers the spine its colour does not count; the invalid colour makes the
        // opacity start at 0 and the preview stay white.
        m_backgroundColour = showsPicture ? wxColour() : spine->GetBackgroundColour();
    } else {
        m_backgroundColour = m_element->GetBackgroundColour();
    }
    m_textColour = m_element->GetTextBlock().GetColour();
    m_frameColour = m_element->GetBorderColour();
}

wxWindow* TextEntryDialog::CreateTextSection()
{
    CustomPanel* panel = nullptr;
    ControlDecorator* section = MakeSection(*m_style, this, "Text", panel);
    wxStaticText* prompt = MakeLabel(panel, "Geben Sie hier den gewünschten Text ein:");
    m_warning = new wxStaticText(panel, wxID_ANY, Utf8(m_onSpine ? kSpineWarning : kPageWarning),
                                 wxDefaultPosition, wxDefaultSize, 0, "staticText");
    // Always laid out, so that showing it never moves anything.
    m_warning->SetForegroundColour(m_style->GetDialogBackgroundColour());
    m_text = new wxRichTextCtrl(panel, ID_TEXT, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                wxRE_MULTILINE | wxWANTS_CHARS, wxDefaultValidator, "text");
    // Goes through ReplaceText so that filling the field does not start the spelling timer.
    ReplaceText(m_element->GetText());
    auto* spelling = new CustomCheckBox(panel, ID_SPELLING, Utf8("Rechtschreibprüfung"));
    m_spelling = spelling->m_checkBox;
    m_spelling->SetValue(IsSpellingOn());

    auto* switchRow = new wxBoxSizer(wxHORIZONTAL);
    switchRow->AddStretchSpacer();
    switchRow->Add(spelling, 0, wxALIGN_CENTRE_VERTICAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(prompt, 0, wxEXPAND);
    column->AddSpacer(kSmallGap);
    column->Add(m_warning, 0, wxEXPAND);
    column->AddSpacer(kSmallGap);
    // Only the text field stretches when the dialog grows.
    column->Add(m_text, 1, wxEXPAND);
    column->AddSpacer(kSmallGap);
    column->Add(switchRow, 0, wxEXPAND);
    panel->SetSizer(column);
    section->SetControl(panel);
    return section;
}

wxWindow* TextEntryDialog::CreateFontSection()
{
    CustomPanel* panel = nullptr;
    ControlDecorator* section = MakeSection(*m_style, this, "Schrift", panel);
    const wxFont& font = m_element->GetFont();

    m_face = new CustomComboBox(panel, ID_FACE, wxDefaultPosition, wxDefaultSize, wxCB_DROPDOWN | wxCB_READONLY,
                                wxDefaultValidator, "comboBox");
    m_face->Append(GetFontFaceNames());
    const wxString face = MapFontFace(font.GetFaceName());
    // A face the program has no information on, or one missing from the list, falls back to the
    // first entry, or to no selection when the list is empty.
    if (!FindFontInfo(face) || !m_face->SetStringSelection(face))
        m_face->SetSelection(m_face->IsListEmpty() ? wxNOT_FOUND : 0);
    // The spin holds the size in screen units converted at the layout's DPI; MakeDocumentFont
    // converts it back.
    m_size = new CustomSpinCtrl(m_style, panel, ID_SIZE, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                wxSP_ARROW_KEYS, 6, 1000, DPIToScreen(font.GetPointSize(), GetLayoutDpi()));
    m_lineSpacing = new CustomSpinCtrl(m_style, panel, ID_LINE_SPACING, wxEmptyString, wxDefaultPosition,
                                       wxDefaultSize, wxSP_ARROW_KEYS, 10, 200,
                                       m_element->GetTextBlock().GetLineHeight());

    // Five columns. Row one holds the face label and combo, the size label and spin, and a spacer
    // in the growable last column. Row two holds an empty cell, the tool buttons under the combo,
    // the spacing label and spin, and "%".
    auto* grid = new wxFlexGridSizer(5, kGridGap, kGridGap);
    grid->AddGrowableCol(4);
    const int centred = wxALIGN_CENTRE_VERTICAL;
    grid->Add(MakeLabel(panel, "Schriftart:"), 0, centred);
    grid->Add(m_face, 0, centred);
    grid->Add(MakeLabel(panel, "Größe:"), 0, centred);
    grid->Add(m_size, 0, centred);
    grid->AddStretchSpacer();
    grid->AddSpacer(0);
    grid->Add(CreateToolButtons(panel), 0, centred);
    grid->Add(MakeLabel(panel, "Zeilenabstand:"), 0, centred);
    grid->Add(m_lineSpacing, 0, centred);
    grid->Add(MakeLabel(panel, "%"), 0, centred);
    panel->SetSizer(grid);
    section->SetControl(panel);
    return section;
}

wxSizer* TextEntryDialog::CreateToolButtons(wxWindow* parent)
{
    wxSizer* row = MakeToolRow(*m_style, parent, kToolButtons, WXSIZEOF(kToolButtons),
                               [this](const ToolButton& tool, CustomButton1* button, wxSizerItem*) {
                                   // The colour button matches neither range and is kept only in
                                   // the row.
                                   if (tool.id >= ID_ALIGN_LEFT && tool.id <= ID_JUSTIFY)
                                       m_alignmentButtons[tool.id - ID_ALIGN_LEFT] = button;
                                   else if (tool.id >= ID_NORMAL && tool.id <= ID_BOLD_ITALIC)
                                       m_styleButtons[tool.id - ID_NORMAL] = button;
                               });
    const int alignment = m_element->GetTextBlock().GetHorizontalAlignment();
    // A stored alignment outside 0 to 3 shows as left.
    SelectOne(m_alignmentButtons, alignment >= 0 && alignment < 4 ? alignment : 0);
    const wxFont& font = m_element->GetFont();
    const bool bold = font.GetWeight() == kBoldWeight;
    const bool italic = font.GetStyle() == kItalicStyle;
    // For example, a bold upright font gives 1 | 0 = 1 and selects the bold button.
    SelectOne(m_styleButtons, (bold ? kBoldBit : 0) | (italic ? kItalicBit : 0));
    return row;
}

wxWindow* TextEntryDialog::CreateBackgroundSection()
{
    CustomPanel* panel = nullptr;
    ControlDecorator* section = MakeSection(*m_style, this, "Hintergrund", panel);
    CustomButton1* colour = MakeToolButton(*m_style, panel, ID_BACKGROUND_COLOUR, "Farbe", "color");
    wxStaticText* label = MakeLabel(panel, "Deckkraft:");
    m_opacity = new CustomSpinCtrl(m_style, panel, ID_OPACITY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                   wxSP_ARROW_KEYS, 0, 100,
                                   m_backgroundColour.IsOk() ? m_element->GetOpacity() : 0);
    wxStaticText* unit = MakeLabel(panel, "%");
    // The spine's background has no opacity of its own.
    for (wxWindow* window : {static_cast<wxWindow*>(label), static_cast<wxWindow*>(m_opacity),
                             static_cast<wxWindow*>(unit)})
        window->Show(!m_onSpine);
    panel->SetSizer(MakeSpinRow(colour, label, m_opacity, unit));
    section->SetControl(panel);
    return section;
}

wxWindow* TextEntryDialog::CreateFrameSection()
{
    CustomPanel* panel = nullptr;
    ControlDecorator* section = MakeSection(*m_style, this, "Rahmen", panel);
    CustomButton1* colour = MakeToolButton(*m_style, panel, ID_FRAME_COLOUR, "Farbe", "color");
    const int millimetres =
        wxRound(m_element->GetBorderWidth() * kMillimetresPerInch / static_cast<double>(GetLayoutDpi()));
    m_frameWidth = new CustomSpinCtrl(m_style, panel, ID_FRAME_WIDTH, wxEmptyString, wxDefaultPosition,
                                      wxDefaultSize, wxSP_ARROW_KEYS, 0, 10, millimetres);
    panel->SetSizer(MakeSpinRow(colour, MakeLabel(panel, "Stärke:"), m_frameWidth, MakeLabel(panel, "mm")));
    section->SetControl(panel);
    return section;
}

void TextEntryDialog::LayOut(wxWindow* text, wxWindow* font, wxWindow* background, wxWindow* frame)
{
    auto* lowerRow = new wxBoxSizer(wxHORIZONTAL);
    lowerRow->Add(background, 1, wxEXPAND);
    // On the spine the frame section is hidden and not added to the row, so the background section
    // takes the whole width.
    if (m_onSpine) {
        frame->Hide();
    } else {
        lowerRow->AddSpacer(kSectionGap);
        lowerRow->Add(frame, 1, wxEXPAND);
    }

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(kSectionGap);
    column->Add(text, 1, wxEXPAND);
    column->AddSpacer(kSectionGap);
    column->Add(font, 0, wxEXPAND);
    column->AddSpacer(kSectionGap);
    column->Add(lowerRow, 0, wxEXPAND);
    column->AddSpacer(kSectionGap);
    column->Add(MakeDialogButtons(*m_style, this), 0, wxEXPAND);
    column->AddSpacer(kSectionGap);

    auto* margins = new wxBoxSizer(wxHORIZONTAL);
    margins->AddSpacer(kSideMargin);
    margins->Add(column, 1, wxEXPAND);
    margins->AddSpacer(kSideMargin);
    SetSizer(margins);
}

wxString TextEntryDialog::GetPlainText() const
{
    return ComposeAccents(m_text->GetValue());
}

int TextEntryDialog::GetLayoutDpi() const
{
    return static_cast<int>(m_element->GetRoot().GetPageLayout().GetDpi());
}

int TextEntryDialog::GetAlignment() const
{
    return SelectedIndex(m_alignmentButtons);
}

int TextEntryDialog::GetStyleIndex() const
{
    return SelectedIndex(m_styleButtons);
}

int TextEntryDialog::GetFrameWidthInDots() const
{
    // The inverse of the conversion in CreateFrameSection: 2 mm at 300 dpi gives 2 × 300 / 25.4 ≈
    // 23.6 dots, rounded.
    return static_cast<int>(MulDivRound(m_frameWidth->GetValue(), GetLayoutDpi(), kMillimetresPerInch));
}

wxFont TextEntryDialog::MakeChosenFont(int pointSize, bool underlined) const
{
    const int style = GetStyleIndex();
    // Bit 2 of the style index gives the italic slant and bit 1 the bold weight.
    return MakeFont(pointSize, wxFONTFAMILY_DEFAULT, (style & kItalicBit) ? kItalicStyle : kUprightStyle,
                    (style & kBoldBit) ? kBoldWeight : kNormalWeight, underlined, m_face->GetValue());
}

wxFont TextEntryDialog::MakeDocumentFont() const
{
    return MakeChosenFont(ScreenToDPI(m_size->GetValue(), GetLayoutDpi()), false);
}

void TextEntryDialog::UpdatePreview()
{
    // The preview uses the spin's screen size as it stands, while the stored font goes through
    // MakeDocumentFont.
    const wxFont font = MakeChosenFont(m_size->GetValue(), false);
    EnableStyleButtons(m_face->GetValue());
    {
        // Restyling raises text events; the flag keeps OnTextChanged from running CheckFit or the
        // timer for them. The scope guard clears it however the block is left.
        m_changingField = true;
        wxON_BLOCK_EXIT_SET(m_changingField, false);
        ApplyPreviewStyle(font);
        // Must follow ApplyPreviewStyle, which restyles the whole content and so removes earlier
        // underlines.
        ApplyMisspellingMarks(font);
        // Styles set outside the field's undo history leave its layout as it was.
        m_text->GetBuffer().Invalidate(wxRICHTEXT_ALL);
        m_text->LayoutContent();
    }
    m_text->Refresh();
}

void TextEntryDialog::EnableStyleButtons(const wxString& face)
{
    const FontInfo* info = FindFontInfo(face);
    // The order matches the style index. A face without font information enables every style, and
    // a disabled button may still stay selected.
    const bool available[] = {!info || info->HasRegular(), !info || info->HasBold(), !info || info->HasItalic(),
                              !info || info->HasBoldItalic()};
    for (size_t i = 0; i < m_styleButtons.size(); ++i)
        m_styleButtons[i]->Enable(available[i]);
}

void TextEntryDialog::ApplyPreviewStyle(const wxFont& font)
{
    const int opacity = m_opacity->GetValue();
    const bool shaded = opacity != 0 && m_backgroundColour.IsOk();
    // White unless there is a valid colour and some opacity; then white blended with the colour by
    // the opacity.
    const wxColour background = shaded ? BlendColours(*wxWHITE, opacity, m_backgroundColour) : *wxWHITE;
    // White on white would vanish: the field shows such text light grey.
    const bool tooBright = opacity == 0 && ColourBrightness(m_textColour) >= 241;
    const wxColour textColour = tooBright ? wxColour(240, 240, 240) : m_textColour;

    wxRichTextAttr style;
    style.SetFont(font);
    style.SetTextColour(textColour);
    style.SetBackgroundColour(background);
    // GetAlignment is always 0 to 3, so the index stays inside kFieldAlignments.
    style.SetAlignment(kFieldAlignments[GetAlignment()]);
    m_text->SetFont(font);
    m_text->SetBackgroundColour(background);
    m_text->SetBasicStyle(style);
    // Basic and default style give typed text the same look; SetStyleEx covers the text already
    // there.
    m_text->SetDefaultStyle(style);
    m_text->SetStyleEx(wxRichTextRange(0, m_text->GetLastPosition()), style, kFieldStyleFlags);
}

void TextEntryDialog::ApplyMisspellingMarks(const wxFont& font)
{
    // Null means no marks: spelling is off, or no check has run yet.
    if (!m_misspellings)
        return;
    wxRichTextAttr mark;
    mark.SetFont(font.Underlined());
    const wxInt64 last = m_text->GetLastPosition();
    for (const WordBoundary* word : *m_misspellings) {
        // The text may have shrunk since the check ran, before the timer fired, so ranges are
        // clipped to the current end; a range that is empty after clipping is skipped.
        const wxInt64 begin = std::min(word->begin, last);
        const wxInt64 end = std::min(word->end, last);
        if (begin < end)
            m_text->SetStyleEx(wxRichTextRange(static_cast<long>(begin), static_cast<long>(end)), mark,
                               kFieldStyleFlags);
    }
}

bool TextEntryDialog::CheckFit()
{
    // Builds a whole styled copy on each call and asks it whether the text fits.
    const bool fits = MakeStyledCopy()->IsQualityOk();
    // The warning stays laid out and only changes colour: background colour hides it, warning
    // colour shows it.
    m_warning->SetForegroundColour(fits ? m_style->GetDialogBackgroundColour() : m_style->GetWarningColour());
    m_warning->Refresh();
    return fits;
}

void TextEntryDialog::UpdateSpelling()
{
    // Clearing first means a switched-off check leaves null and the preview loses its underlines.
    m_misspellings.reset();
    if (IsSpellingOn()) {
        const wxString field = m_text->GetValue();
        const wxString plain = ComposeAccents(field);
        m_misspellings = GetSpellChecker()->FindMisspelledWords(plain);
        // The checker worked on the composed text, so its ranges are moved to the field, where
        // accents may take two positions.
        MoveToField(*m_misspellings, field, plain);
    }
    UpdatePreview();
}

std::unique_ptr<TextElement> TextEntryDialog::MakeStyledCopy() const
{
    std::unique_ptr<TextElement> copy(static_cast<TextElement*>(m_element->Clone(nullptr)));
    // In document units, not the screen units of the size spin.
    copy->SetFont(MakeDocumentFont());
    copy->SetBorderWidth(GetFrameWidthInDots());
    copy->SetBorderColour(m_frameColour);
    TextBlock& block = copy->GetTextBlock();
    block.SetText(GetPlainText());
    block.SetHorizontalAlignment(GetAlignment());
    block.SetColour(m_textColour);
    block.SetLineHeight(m_lineSpacing->GetValue());
    return copy;
}

void TextEntryDialog::OfferGrowth(TextElement& copy)
{
    if (copy.IsQualityOk())
        return;
    if (wxMessageBox(Utf8(kGrowQuestion), kTooLongCaption, wxYES_NO | wxICON_QUESTION, this) != wxYES)
        return;
    const wxRect limit = ElementGrowthLimit(*m_element);
    const wxSize optimal = copy.GetOptimalSize();
    const wxSize current = copy.GetSize();
    // The width gets an extra 1/25 (4 %) of the optimal width. Each side grows to at least its
    // current length and at most the limit's. Optimal 500 × 300 and current 400 × 350 under a 600
    // × 600 limit give 520 × 350.
    const wxSize size(std::min(std::max(optimal.x + optimal.x / 25, current.x), limit.width),
                      std::min(std::max(optimal.y, current.y), limit.height));
    wxPoint position = copy.GetPosition();
    // GetRight is the last pixel inside, so the limit ends at GetRight() + 1; a box that would
    // pass it moves back. Limit x 0 to 599, x 200, width 520: 720 > 600, so x becomes 80.
    if (position.x + size.x > limit.GetRight() + 1)
        position.x = limit.GetRight() + 1 - size.x;
    if (position.y + size.y > limit.GetBottom() + 1)
        position.y = limit.GetBottom() + 1 - size.y;
    copy.SetSize(size);
    copy.SetPosition(position);
}

Command* TextEntryDialog::CreateCommand(BookDocument& document)
{
    std::unique_ptr<TextElement> copy = MakeStyledCopy();
    OfferGrowth(*copy);
    const int opacity = m_opacity->GetValue();
    // On the spine the opacity is hidden; choosing a colour raises it from 0 to 100
    // (OnBackgroundColour), so a chosen colour goes to the spine itself.
    if (opacity != 0 && m_onSpine)
        return MakeSpineCommand(document, copy.release());
    // At opacity 0 the box stores an invalid colour, meaning no background.
    copy->SetBackgroundColour(opacity != 0 ? m_backgroundColour : wxColour());
    copy->SetOpacity(opacity);
    return new PropertiesCommand(document, *m_element, copy.release());
}

// The colour chosen on the spine becomes the spine's own background: its
// picture goes, and the cover spread no longer shares one background.
Command* TextEntryDialog::MakeSpineCommand(BookDocument& document, TextElement* copy)
{
    auto* spine = static_cast<Spine*>(m_element->GetOwner());
    auto* command = new CompoundCommand(Utf8("Buchrücken ändern"));
    command->Add(new PropertiesCommand(document, *m_element, copy));
    // Only done when the spine belongs to a spread.
    if (FacingPages* spread = spine->GetOwnerSpread())
        command->Add(new CommonBGCommand(document, *spread, false));
    ImageElement& background = spine->GetBackgroundElement();
    auto* plain = static_cast<ImageElement*>(background.Clone(nullptr));
    // The clone keeps everything but its picture; with the proxy cleared it replaces the spine's
    // background image.
    plain->GetImageHolder().SetProxy(nullptr);
    command->Add(new PropertiesCommand(document, background, plain));
    command->Add(new BackgroundCommand(document, *spine, m_backgroundColour));
    return command;
}

bool TextEntryDialog::Validate()
{
    if (IsSpellingOn()) {
        InteractiveWordCorrection correction(m_style, this);
        // The correction dialog walks the user through each rejected word of the composed text.
        const wxString corrected = GetSpellChecker()->CorrectText(GetPlainText(), correction);
        if (correction.IsCancelled()) {
            // A cancelled correction keeps the dialog open with its text as it was.
            Refresh();
            return false;
        }
        // The corrected text is composed, so a field holding decomposed accents differs even with
        // no word changed, and it is replaced by the composed form. The marks are then found again
        // for the new text.
        if (corrected != m_text->GetValue()) {
            ReplaceText(corrected);
            UpdateSpelling();
        }
    }
    // CheckFit always updates the warning; only the spine refuses. A page box passes, and
    // CreateCommand offers to grow it.
    if (!CheckFit() && m_onSpine) {
        wxMessageBox(Utf8(kSpineWarning), kTooLongCaption, wxOK | wxICON_EXCLAMATION, this);
        return false;
    }
    return true;
}

void TextEntryDialog::ReplaceText(const wxString& text)
{
    m_changingField = true;
    wxON_BLOCK_EXIT_SET(m_changingField, false);
    m_text->ChangeValue(text);
}

void TextEntryDialog::OnAlignment(wxCommandEvent& event)
{
    // For example ID_ALIGN_CENTRE (6102) minus 6100 gives 2, the centre entry of kFieldAlignments.
    SelectOne(m_alignmentButtons, event.GetId() - ID_ALIGN_LEFT);
    UpdatePreview();
}

void TextEntryDialog::OnFontStyle(wxCommandEvent& event)
{
    // ID_BOLD_ITALIC (6113) minus 6110 gives 3, both style bits.
    SelectOne(m_styleButtons, event.GetId() - ID_NORMAL);
    UpdatePreview();
}

void TextEntryDialog::OnBackgroundColour(wxCommandEvent&)
{
    const wxColour chosen = ChooseColour(this, m_backgroundColour);
    if (!chosen.IsOk())
        return;
    m_backgroundColour = chosen;
    // A colour at opacity 0 would not show; the opacity becomes 100 without a spin event, and the
    // preview is updated here.
    if (m_opacity->GetValue() == 0)
        m_opacity->SetValueWithoutEvent(100);
    UpdatePreview();
}

void TextEntryDialog::OnTextColour(wxCommandEvent&)
{
    const wxColour chosen = ChooseColour(this, m_textColour);
    if (!chosen.IsOk())
        return;
    m_textColour = chosen;
    UpdatePreview();
}

void TextEntryDialog::OnFrameColour(wxCommandEvent&)
{
    // The field shows no frame, so only the stored colour changes; CheckFit and CreateCommand read
    // it through the styled copy.
    const wxColour chosen = ChooseColour(this, m_frameColour);
    if (chosen.IsOk())
        m_frameColour = chosen;
}

void TextEntryDialog::OnSpellingSwitch(wxCommandEvent&)
{
    // Changes the switch for every text dialog of the run.
    SetSpellingOn(m_spelling->GetValue());
    UpdateSpelling();
}

void TextEntryDialog::OnFace(wxCommandEvent&)
{
    // Face and size change both the preview and how much text fits.
    UpdatePreview();
    CheckFit();
}

void TextEntryDialog::OnSize(wxSpinEvent&)
{
    UpdatePreview();
    CheckFit();
}

void TextEntryDialog::OnLayoutSpin(wxSpinEvent&)
{
    // The preview shows neither line spacing nor frame width, so only the fit is checked again.
    CheckFit();
}

void TextEntryDialog::OnOpacity(wxSpinEvent&)
{
    // Opacity changes only the preview, not the fit.
    UpdatePreview();
}

void TextEntryDialog::OnTextChanged(wxCommandEvent&)
{
    // The program's own changes of content and style come here too on
    // GTK; they must not start the timer, or each spelling update would
    // start the next one.
    if (m_changingField)
        return;
    // The fit is checked on every keystroke. StartOnce restarts a running timer, so spelling runs
    // one second after the last change.
    CheckFit();
    if (IsSpellingOn())
        m_spellingTimer.StartOnce(kSpellingPauseMs);
}

void TextEntryDialog::OnSpellingTimer(wxTimerEvent&)
{
    UpdateSpelling();
}

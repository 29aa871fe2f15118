// The dialog "Text bearbeiten": the text of a text box (also the spine's)
// in a rich-text field that previews font, size, style, alignment and
// colours, with the line spacing, the box's background colour and opacity
// and its frame. A warning line turns visible as soon as the text no longer
// fits the box; misspelled words are underlined after each pause in typing,
// and OK walks the user through them in the spelling dialog. The dialog
// changes nothing itself: after OK the caller takes its undo command.
#pragma once

#include <wx/colour.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include <array>
#include <memory>

class BookDocument;
class Command;
class CustomButton1;
class CustomSpinCtrl;
class GuiStyle;
class TextElement;
class WordBoundaryList;
class wxCheckBox;
class wxComboBox;
class wxRichTextCtrl;
class wxSizer;
class wxSpinEvent;
class wxStaticText;

class TextEntryDialog : public wxDialog
{
public:
    enum
    {
        ID_TEXT = 6099,
        // The alignment buttons, in the text block's alignment order.
        ID_ALIGN_LEFT = 6100,
        ID_ALIGN_RIGHT = 6101,
        ID_ALIGN_CENTRE = 6102,
        ID_JUSTIFY = 6103,
        ID_SPELLING = 6104,
        ID_BACKGROUND_COLOUR = 6105,
        ID_FACE = 6106,
        ID_TEXT_COLOUR = 6107,
        ID_SIZE = 6108,
        ID_LINE_SPACING = 6109,
        // The style buttons: bold adds one, italic two.
        ID_NORMAL = 6110,
        ID_BOLD = 6111,
        ID_ITALIC = 6112,
        ID_BOLD_ITALIC = 6113,
        ID_OPACITY = 6115,
        ID_FRAME_WIDTH = 6116,
        ID_FRAME_COLOUR = 6117,
        ID_SPELLING_TIMER = 6118,
    };

    // The element stays the caller's and must outlive the dialog.
    TextEntryDialog(TextElement* element, const GuiStyle* style, wxWindow* parent, const wxString& title);
    ~TextEntryDialog() override;

    // The undo command that gives the element the dialog's settings, owned
    // by the caller; after wxID_OK only. When the text does not fit, the
    // user is asked whether the box should grow.
    Command* CreateCommand(BookDocument& document);

    // Runs when OK is pressed: with the spelling switch on, the text is
    // corrected word by word; on the spine a text that does not fit is
    // refused. False keeps the dialog open.
    bool Validate() override;

    // The field's text with decomposed accented letters composed: what the
    // dialog checks, corrects and stores.
    wxString GetPlainText() const;

    // The spelling switch, shared by every text dialog of the run; on at
    // start and never stored.
    static bool IsSpellingOn();
    static void SetSpellingOn(bool on);

private:
    void CreateControls();
    void InitColours();
    wxWindow* CreateTextSection();
    wxWindow* CreateFontSection();
    wxSizer* CreateToolButtons(wxWindow* parent);
    wxWindow* CreateBackgroundSection();
    wxWindow* CreateFrameSection();
    void LayOut(wxWindow* text, wxWindow* font, wxWindow* background, wxWindow* frame);

    // Shows the text in the chosen font, colours and alignment, with the
    // misspelled words underlined.
    void UpdatePreview();
    // Whether the plain text fits the box as the dialog would style it; the
    // warning line shows the answer.
    bool CheckFit();
    // Finds the misspelled words again (none while the switch is off).
    void UpdateSpelling();

    void ApplyPreviewStyle(const wxFont& font);
    void ApplyMisspellingMarks(const wxFont& font);
    void EnableStyleButtons(const wxString& face);
    // The face, style and weight chosen, at pointSize.
    wxFont MakeChosenFont(int pointSize, bool underlined) const;
    // The font the box gets: the chosen size in the document's units.
    wxFont MakeDocumentFont() const;
    int GetAlignment() const;
    int GetStyleIndex() const;
    int GetFrameWidthInDots() const;
    int GetLayoutDpi() const;
    // A copy of the element with the dialog's font, frame, text, alignment,
    // colour and line spacing; background and opacity as the element's.
    std::unique_ptr<TextElement> MakeStyledCopy() const;
    // Asks whether the copy that does not fit should grow, and grows it.
    void OfferGrowth(TextElement& copy);
    Command* MakeSpineCommand(BookDocument& document, TextElement* copy);
    // Replaces the field's text; nothing the program changes starts the
    // spelling timer.
    void ReplaceText(const wxString& text);

    void OnAlignment(wxCommandEvent& event);
    void OnFontStyle(wxCommandEvent& event);
    void OnBackgroundColour(wxCommandEvent& event);
    void OnTextColour(wxCommandEvent& event);
    void OnFrameColour(wxCommandEvent& event);
    void OnSpellingSwitch(wxCommandEvent& event);
    void OnFace(wxCommandEvent& event);
    void OnSize(wxSpinEvent& event);
    void OnLayoutSpin(wxSpinEvent& event);
    void OnOpacity(wxSpinEvent& event);
    void OnTextChanged(wxCommandEvent& event);
    void OnSpellingTimer(wxTimerEvent& event);

    TextElement* const m_element;
    const GuiStyle* const m_style;
    bool m_onSpine = false;
    wxTimer m_spellingTimer;
    // Where the misspelled words lie in the field; null when not looked for.
    std::unique_ptr<WordBoundaryList> m_misspellings;
    wxColour m_backgroundColour;
    wxColour m_textColour;
    wxColour m_frameColour;
    // Set while the program itself changes the field.
    bool m_changingField = false;

    wxRichTextCtrl* m_text = nullptr;
    wxStaticText* m_warning = nullptr;
    wxCheckBox* m_spelling = nullptr;
    wxComboBox* m_face = nullptr;
    CustomSpinCtrl* m_size = nullptr;
    CustomSpinCtrl* m_lineSpacing = nullptr;
    CustomSpinCtrl* m_opacity = nullptr;
    CustomSpinCtrl* m_frameWidth = nullptr;
    std::array<CustomButton1*, 4> m_alignmentButtons{};
    std::array<CustomButton1*, 4> m_styleButtons{};

    wxDECLARE_EVENT_TABLE();
};

// The editor's dialogs as the program shows them: the element dialogs and
// the page and range choices, modal, in the program's look.
#pragma once

#include "editor/EditorDialogs.h"

class GuiStyle;

class ModalEditorDialogs : public EditorDialogs
{
public:
    // The style outlives the dialogs.
    explicit ModalEditorDialogs(const GuiStyle* style) : m_style(style) {}

    Command* EditText(TextElement& box, BookDocument& document, wxWindow* parent, const wxString& title) override;
    Command* EditImage(ImageElement& box, int maxScaling, BookDocument& document, wxWindow* parent,
                       const wxString& title) override;
    Command* EditBackground(FacingPages* spread, ImageElement& background, int maxScaling, BookDocument& document,
                            wxWindow* parent, const wxString& title) override;
    Command* EditGraphic(GraphicsElement& box, BookDocument& document, wxWindow* parent,
                         const wxString& title) override;
    std::optional<int> ChoosePage(bool cover, wxWindow* parent, const wxString& title) override;
    std::optional<int> ChoosePageRange(bool facing, wxWindow* parent, const wxString& title) override;
    std::optional<ElementRange> ChooseElementRange(bool facing, bool imageBox, wxWindow* parent,
                                                   const wxString& title) override;

private:
    const GuiStyle* m_style;
};

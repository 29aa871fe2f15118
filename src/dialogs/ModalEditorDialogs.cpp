/*
 * Each method builds the matching dialog on the stack with the shared style, runs it modally and
 * turns its outcome into a result. The edit methods return the dialog's command after OK, and the
 * choice methods return the dialog's selection. Any other closing code gives null or an empty
 * optional. The dialog lives only for the call, so every answer is read from it before it is
 * destroyed on return.
 */
#include "dialogs/ModalEditorDialogs.h"

#include "dialogs/CropDialog.h"
#include "dialogs/GraphicDialog.h"
#include "dialogs/SelectElementRangeDialog.h"
#include "dialogs/SelectPageDialog.h"
#include "dialogs/SelectPageRangeDialog.h"
#include "dialogs/TextEntryDialog.h"

namespace {

// The dialog's command after OK, null after Cancel.
template <class Dialog>
Command* CommandAfterOk(Dialog& dialog, BookDocument& document)
{
    // CreateCommand is called only when ShowModal returned wxID_OK; any other code, including
    // closing the window, yields null without asking the dialog for a command.
    return dialog.ShowModal() == wxID_OK ? dialog.CreateCommand(document) : nullptr;
}

} // namespace

Command* ModalEditorDialogs::EditText(TextElement& box, BookDocument& document, wxWindow* parent,
                                      const wxString& title)
{
    TextEntryDialog dialog(&box, m_style, parent, title);
    return CommandAfterOk(dialog, document);
}

Command* ModalEditorDialogs::EditImage(ImageElement& box, int maxScaling, BookDocument& document, wxWindow* parent,
                                       const wxString& title)
{
    CropDialog dialog(&box, maxScaling, m_style, parent, title);
    return CommandAfterOk(dialog, document);
}

Command* ModalEditorDialogs::EditBackground(FacingPages* spread, ImageElement& background, int maxScaling,
                                            BookDocument& document, wxWindow* parent, const wxString& title)
{
    // The spread is passed along with the background, which selects CropDialog's other constructor
    // from the one EditImage uses.
    CropDialog dialog(spread, &background, maxScaling, m_style, parent, title);
    return CommandAfterOk(dialog, document);
}

Command* ModalEditorDialogs::EditGraphic(GraphicsElement& box, BookDocument& document, wxWindow* parent,
                                         const wxString& title)
{
    GraphicDialog dialog(&box, 0, m_style, parent, title);
    return CommandAfterOk(dialog, document);
}

std::optional<int> ModalEditorDialogs::ChoosePage(bool cover, wxWindow* parent, const wxString& title)
{
    SelectPageDialog dialog(cover, m_style, parent, title);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    // The dialog's 0, 1 or 2 (back or left, front or right, spine) reaches the caller unchanged.
    return dialog.GetSelection();
}

std::optional<int> ModalEditorDialogs::ChoosePageRange(bool facing, wxWindow* parent, const wxString& title)
{
    SelectPageRangeDialog dialog(facing, m_style, parent, title);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    // The dialog's range code reaches the caller unchanged.
    return dialog.GetRange();
}

std::optional<EditorDialogs::ElementRange> ModalEditorDialogs::ChooseElementRange(bool facing, bool imageBox,
                                                                                  wxWindow* parent,
                                                                                  const wxString& title)
{
    SelectElementRangeDialog dialog(facing, imageBox, m_style, parent, title);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    // Both values are read from the same dialog before it goes out of scope; the kind flag is true
    // whenever the own-kind choice is not taken.
    return ElementRange{dialog.GetRange(), dialog.IncludesOtherBoxKind()};
}

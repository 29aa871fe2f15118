// The modal dialogs the editing views open: the element dialogs and the
// choices of a page of a spread and of the range a background colour or a
// frame goes to. The dialogs live in the library above the editor, which
// implements this interface; the application installs it at start-up. The
// dialogs change nothing themselves: they answer an undo command for the
// view to submit, or a choice.
#pragma once

#include <optional>

class BookDocument;
class Command;
class FacingPages;
class GraphicsElement;
class ImageElement;
class TextElement;
class wxString;
class wxWindow;

class EditorDialogs
{
public:
    // The frame choice of SelectElementRangeDialog.
    struct ElementRange {
        // 0 this page, 1 this spread, 2 all pages.
        int range = 0;
        bool includesOtherBoxKind = false;
    };

    virtual ~EditorDialogs();

    // The installed dialogs; null before start-up installed them.
    static EditorDialogs* Get();
    // Installs dialogs (not owned), or none with null.
    static void Set(EditorDialogs* dialogs);

    // Each runs its dialog modally over parent and answers the undo command
    // of the edit (owned by the caller) after OK, null after Cancel. The
    // boxes stay the caller's.
    virtual Command* EditText(TextElement& box, BookDocument& document, wxWindow* parent, const wxString& title) = 0;
    virtual Command* EditImage(ImageElement& box, int maxScaling, BookDocument& document, wxWindow* parent,
                               const wxString& title) = 0;
    // The background element of a page of spread (null: a page in none).
    virtual Command* EditBackground(FacingPages* spread, ImageElement& background, int maxScaling,
                                    BookDocument& document, wxWindow* parent, const wxString& title) = 0;
    virtual Command* EditGraphic(GraphicsElement& box, BookDocument& document, wxWindow* parent,
                                 const wxString& title) = 0;

    // Which page of a spread: 0 the left (back) page, 1 the right (front)
    // page, 2 the spine (only when cover); none after Cancel.
    virtual std::optional<int> ChoosePage(bool cover, wxWindow* parent, const wxString& title) = 0;
    // Where a background colour goes: 0 this page, 1 this spread (only when
    // facing), 2 all pages without background picture, 3 all pages.
    virtual std::optional<int> ChoosePageRange(bool facing, wxWindow* parent, const wxString& title) = 0;
    // Where a box's frame goes.
    virtual std::optional<ElementRange> ChooseElementRange(bool facing, bool imageBox, wxWindow* parent,
                                                           const wxString& title) = 0;
};

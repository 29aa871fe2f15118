// A wizard page that lays one content layout of the new photo book onto all
// of its inner pages at once: the content layouts usable on first, last,
// left and right pages alike, beside a short explanation, and the button
// "Buch gestalten". No flow offers it yet.
#pragma once

#include "dialogs/MainDialogPlugin.h"

class Book;
class LayoutSelectBox;

class LayoutSelectDialog : public MainDialogPlugin
{
public:
    // document is where the wizard keeps its new document; it is read each
    // time the page becomes current and when it is left.
    LayoutSelectDialog(Book* const& document, const GuiStyle* style, MainDialog* host);

    void OnEnter() override;
    // Applies the chosen content layout to every inner page; always true,
    // changing nothing without a choice the document's layout has.
    bool OnLeave() override;

    wxString GetSelectedLayoutName() const;
    LayoutSelectBox* GetBox() const { return m_box; }

private:
    Book* const& m_document;
    LayoutSelectBox* m_box;
};

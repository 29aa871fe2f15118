// The modal host of every multi-step interaction (start pages, wizards,
// order steps): it stacks a sequence of pages, shows exactly one, and moves
// between them on the pages' buttons. wxID_OK and wxID_FORWARD go forwards
// once the current page allows it and finish on the last page (code 1),
// wxID_BACKWARD goes back, wxID_CANCEL ends with 0; pages may also proceed
// or end the dialog with a code of their own. The host makes no buttons:
// each page makes those it wants with GuiStyle::CreateButton.
#pragma once

#include <wx/dialog.h>

class ControlDecorator;
class CustomPanel;
class GuiStyle;
class MainDialogPlugin;
class wxBoxSizer;

class MainDialog : public wxDialog
{
public:
    // A borderless dialog named "mainBox" with a client area of 960 x 700,
    // centred; framed puts the pages inside the style's dialog frame, which
    // takes the first page's label as its title.
    MainDialog(bool framed, const GuiStyle* style, wxWindow* parent, const wxString& title);

    // The panel that pages are made on (MainDialogPlugin does so).
    CustomPanel* GetContentPanel() const { return m_content; }
    ControlDecorator* GetFrame() const { return m_frame; }

    // Appends a page made with this host; the first becomes current.
    void AddPage(MainDialogPlugin* page);
    // Make the next or previous page current; false at the end or the start.
    bool Next();
    bool Previous();
    // code > 0: leave forwards (finishing with code on the last page) once
    // the current page allows it; 0: end with 0; code < 0: go back.
    void Proceed(int code);

    MainDialogPlugin* GetCurrentPage() const { return m_currentPage; }
    size_t GetCurrentIndex() const { return m_currentIndex; }

private:
    // Shows the page at index in place of the current one.
    void MakeCurrent(size_t index);
    // Forwards from the current page after it allowed it, or finish with code.
    void LeaveForwards(int code);
    void OnButton(wxCommandEvent& event);

    CustomPanel* m_content;
    wxBoxSizer* m_pageSizer;
    ControlDecorator* m_frame = nullptr;
    size_t m_currentIndex = 0;
    MainDialogPlugin* m_currentPage = nullptr;
};

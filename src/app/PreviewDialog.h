// The preview window: a top-level frame that shows the open document
// read-only, one unit (spread or page) at a time, in a page browser without
// editing tools. Page Up, Page Down, Home and End page through the units.
// While it is open its parent (the main window) is disabled; every way of
// closing enables the parent again and tells it, by a PreviewClosedEvent,
// which unit was shown last. Not modal: the caller shows it.
#pragma once

#include <wx/frame.h>

#include <memory>

class BookDocument;
class BookView;
class GuiStyle;
class PageBrowser;

class PreviewDialog : public wxFrame
{
public:
    // The menu commands of the paging keys.
    enum { kPreviousUnit = 6000, kNextUnit, kFirstUnit, kLastUnit };

    // The current work mode's preview view of the document shows unit; the
    // parent is disabled.
    PreviewDialog(BookDocument& document, size_t unit, const GuiStyle* style, wxWindow* parent,
                  const wxString& title);
    // Deletes the preview view.
    ~PreviewDialog() override;

    PageBrowser* GetBrowser() const { return m_browser; }
    // Null when no work mode could make one.
    BookView* GetView() const { return m_view.get(); }

private:
    void BuildWindows(const GuiStyle* style);
    void OnPaging(wxCommandEvent& event);
    void OnCloseButton(wxCommandEvent& event);
    // Enables the parent, posts the unit shown last to it and destroys the
    // window.
    void OnClose(wxCloseEvent& event);

    PageBrowser* m_browser = nullptr;
    std::unique_ptr<BookView> m_view;
};

// The template page of the default styles' wizards: a grid of the design
// templates made for the new document, led by a cell for no template; for a
// photo book filled automatically, background packages instead, of which the
// page only records the chosen one. "Gestalten" applies the choice.
#pragma once

#include "dialogs/MainDialogPlugin.h"

class NewProductRequest;
class TemplateListBox;

class TemplateSelectDialog : public MainDialogPlugin
{
public:
    static constexpr int ID_LIST = 6000;

    TemplateSelectDialog(NewProductRequest& request, const GuiStyle* style, MainDialog* host,
                         const wxString& headline, const wxString& noTemplateLabel,
                         const wxString& noTemplateBitmap, bool showPageCounts);

    // Lists the templates anew for the current document.
    void OnEnter() override;
    // Applies the chosen cell; false keeps the page (declined or failed
    // package download, a template book that does not load, no document).
    bool OnLeave() override;

    TemplateListBox* GetList() const { return m_list; }

private:
    wxWindow* BuildFrame(const wxString& noTemplateLabel, const wxString& noTemplateBitmap, bool showPageCounts);
    wxSizer* BuildButtons();
    void OnButton(wxCommandEvent& event);

    NewProductRequest& m_request;
    TemplateListBox* m_list = nullptr;
};

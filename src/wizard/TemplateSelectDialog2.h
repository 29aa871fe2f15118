// The template page of the "Tessaline" wizards: a chooser of the template
// books made for the new document, led by an item for no template. A click
// on an item applies it and finishes; the corner button cancels the wizard.
#pragma once

#include "wizard/SkinnedChooserPage.h"

class TemplateSelectDialog2 : public SkinnedChooserPage
{
public:
    // noTemplateBitmap is kept for the flows' sake; this page shows no
    // pictures.
    TemplateSelectDialog2(NewProductRequest& request, const GuiStyle* style, MainDialog* host,
                          const wxString& noTemplateLabel, const wxString& noTemplateBitmap);

    void OnEnter() override;
    // True with the template's book, or without a template while the request
    // holds a document; false keeps the page.
    bool OnLeave() override;

private:
    wxString m_noTemplateLabel;
    wxString m_noTemplateBitmap;
};

#include "wizard/TemplateSelectDialog2.h"

#include "catalogue/TemplateBook.h"
#include "controls/ItemChooser.h"
#include "workmodes/NewProductRequest.h"
#include "wizard/ApplyTemplateBook.h"
#include "wizard/TemplateOffer.h"

TemplateSelectDialog2::TemplateSelectDialog2(NewProductRequest& request, const GuiStyle* style, MainDialog* host,
                                             const wxString& noTemplateLabel, const wxString& noTemplateBitmap)
    : SkinnedChooserPage(style, host, request, "heading-template", wxID_CANCEL), m_noTemplateLabel(noTemplateLabel),
      m_noTemplateBitmap(noTemplateBitmap)
{
}

// The emptied page is drawn before the previews are looked for, which may
// take a download.
void TemplateSelectDialog2::OnEnter()
{
    ItemChooser* chooser = GetChooser();
    chooser->Clear();
    Layout();
    Refresh();
    Update();
    const std::vector<TemplateObject*> books = TemplateOffer::MatchingBooks(GetRequest().GetDocument());
    chooser->AddItem(m_noTemplateLabel, nullptr);
    for (TemplateObject* book : books)
        chooser->AddItem(book->GetDisplayName(), book);
    chooser->Refresh();
}

// Without a document (none could be made before) the wizard must not end:
// it would hand over nothing.
bool TemplateSelectDialog2::OnLeave()
{
    auto* book = dynamic_cast<TemplateBook*>(static_cast<TemplateObject*>(GetChosenData()));
    if (!book)
        return GetRequest().GetDocument() != nullptr;
    return ApplyTemplateBook(this, GetRequest(), *book);
}

#include "catalogue/RemoteObjectFinder.h"

#include "catalogue/TemplateBackground.h"
#include "catalogue/TemplateBook.h"
#include "catalogue/TemplateManager.h"

#include <wx/filefn.h>

void RemoteObjectFinder::VisitBackground(TemplateBackground& background)
{
    AddWhenPreviewMissing(background);
}

void RemoteObjectFinder::VisitBook(TemplateBook& book)
{
    AddWhenPreviewMissing(book);
}

void RemoteObjectFinder::AddWhenPreviewMissing(TemplateObject& object)
{
    if (object.GetPreviewImage().empty() || !object.GetPackage())
        return;
    // The package folder is made now, so that the download has a place to go.
    if (m_manager.PackageDirectory(*object.GetPackage()).empty())
        return;
    // A preview whose path is refused cannot be fetched either.
    const wxString preview = m_manager.PreviewFilePath(object);
    if (!preview.empty() && !wxFileExists(preview))
        m_result.Append(&object);
}

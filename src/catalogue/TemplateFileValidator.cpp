#include "catalogue/TemplateFileValidator.h"

#include "catalogue/TemplateManager.h"

#include <wx/filefn.h>

void TemplateFileValidator::VisitObject(TemplateObject& object)
{
    // An empty (refused) path is no file either.
    const wxString path = m_manager.ObjectFilePath(object);
    if (path.empty() || !wxFileExists(path))
        m_valid = false;
}

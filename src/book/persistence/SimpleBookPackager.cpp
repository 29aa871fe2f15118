/*
 * A packager that copies nothing: AddFile returns the picture's path unchanged, or with names-only
 * only its name and extension, so "/a/b.jpg" becomes "b.jpg".
 */
#include "book/persistence/SimpleBookPackager.h"

#include <wx/filename.h>

SimpleBookPackager::SimpleBookPackager(bool namesOnly, const wxString& creatorName,
                                       const wxString& creatorVersion)
    : BookPackager(creatorName, creatorVersion), m_namesOnly(namesOnly)
{
}

wxString SimpleBookPackager::AddFile(const wxString& fileName, const wxString&, bool)
{
    return m_namesOnly ? wxFileName(fileName).GetFullName() : fileName;
}

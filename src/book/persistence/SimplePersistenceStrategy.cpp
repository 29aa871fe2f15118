/*
 * A strategy built on a SimpleBookPackager that keeps the base class's save and removal hooks and
 * only chooses where the backup goes.
 */
#include "book/persistence/SimplePersistenceStrategy.h"

#include "book/persistence/SimpleBookPackager.h"

#include <wx/filename.h>

SimplePersistenceStrategy::SimplePersistenceStrategy(const wxString& path, bool namesOnly,
                                                     const BookFactory& factory, const wxString& creatorName,
                                                     const wxString& creatorVersion)
    : PersistenceStrategy(path, new SimpleBookPackager(namesOnly, creatorName, creatorVersion), factory)
{
}

wxString SimplePersistenceStrategy::GetBackupName() const
{
    wxFileName name(GetPath());
    // Only the name part changes, so the extension and folder stay: "/x/Reise.lv" gives
    // "/x/Reise.vorher.lv".
    name.SetName(wxString::Format(wxS("%s.vorher"), name.GetName()));
    return name.GetFullPath();
}

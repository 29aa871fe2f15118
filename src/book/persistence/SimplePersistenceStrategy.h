// A document whose pictures stay where they are: the file refers to them by
// path, or by name alone. Its backup lies beside it; nothing else belongs to it.
#pragma once

#include "book/persistence/PersistenceStrategy.h"

class SimplePersistenceStrategy : public PersistenceStrategy
{
public:
    SimplePersistenceStrategy(const wxString& path, bool namesOnly, const BookFactory& factory,
                              const wxString& creatorName, const wxString& creatorVersion);

    // "Urlaub.vorher.lv" beside "Urlaub.lv".
    wxString GetBackupName() const override;
};

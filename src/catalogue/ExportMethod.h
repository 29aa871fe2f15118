// One way an order leaves the program, with the label of the transfer page
// and the named text parameters that the order transfer reads (for uploads:
// host, user, password, folder and protocol per server class and number).
//
// The parameters hold upload passwords. They are handed out one by one to
// the transfer that needs them and are never logged, shown, written to a file
// or dumped as a whole.
#pragma once

#include "foundation/NamedObject.h"
#include "foundation/StringMap.h"

class ExportMethod : public NamedObject
{
public:
    // The display name starts as the name.
    explicit ExportMethod(const wxString& name);

    // The parameter's value, or the empty text when it is not set.
    wxString GetParameter(const wxString& name) const;
    bool HasParameter(const wxString& name) const;
    void SetParameter(const wxString& name, const wxString& value) { m_parameters[name] = value; }

private:
    StringMap m_parameters;
};

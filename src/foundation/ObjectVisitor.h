// Visitor over the object directory: called for every registered object and
// around every folder.
#pragma once

#include <wx/string.h>

class wxObject;
class ObjectDirectory;

class ObjectVisitor
{
public:
    virtual ~ObjectVisitor() = default;
    // name is the entry name in its folder, not the full path.
    virtual void Visit(const wxString& name, wxObject* object) = 0;
    virtual void EnterFolder(const wxString& name, ObjectDirectory* folder) {}
    virtual void LeaveFolder(const wxString& name, ObjectDirectory* folder) {}
};

// The program-wide registry of named objects: a tree of folders addressed by
// "/"-separated paths whose first component is a category ("rotate", "mirror",
// "color", "shape", "gradient", "calendar", "workmode") and whose last
// component is the object's name. The directory never owns what it holds.
// Registrations and lookups happen on the GUI thread; there is no lock.
#pragma once

#include <wx/hashmap.h>
#include <wx/list.h>
#include <wx/object.h>
#include <wx/string.h>

class ObjectVisitor;

WX_DECLARE_STRING_HASH_MAP(wxObject*, ObjectMap);

class ObjectDirectory : public wxObject
{
public:
    ObjectDirectory();

    static ObjectDirectory* GetRoot();

    // Registers object under category/name; see RegisterPath.
    static wxObject* Register(const wxString& category, const wxString& name, wxObject* object);
    // Stores object under path, creating missing folders. Answers the object
    // that was stored there before, or null when there was none or when the
    // registration was refused (a folder in the way of the object, or an
    // object in the way of a folder). A null object removes the entry.
    static wxObject* RegisterPath(const wxString& path, wxObject* object);

    static wxObject* Find(const wxString& category, const wxString& name, wxClassInfo* type);
    // The object under path when it is of class type (or derived), else null.
    static wxObject* FindPath(const wxString& path, wxClassInfo* type);
    // Every registered object of class type, in walk order. The caller owns
    // the list (not the objects).
    static wxObjectList* FindAllOfType(wxClassInfo* type);
    // The entry name of object, or "none" when it is not registered.
    static const wxString& GetName(wxObject* object);
    static void Accept(ObjectVisitor& visitor);

    // One folder: store (null removes) and look up an entry by its name.
    wxObject* Put(const wxString& name, wxObject* object);
    wxObject* Get(const wxString& name) const;

    // Walks this folder's entries in the map's order, entering sub-folders.
    void Walk(ObjectVisitor& visitor);

private:

    ObjectMap m_entries;

    wxDECLARE_DYNAMIC_CLASS(ObjectDirectory);
};

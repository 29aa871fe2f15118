/*
 * Keeps the registry as a tree of ObjectDirectory folders, each a hash map from entry name to
 * object, under one root that is made on first use and never deleted. A path is split into
 * components. Registration walks them and creates missing folders; a look-up walks them without
 * creating anything. Both refuse to pass through an object or to end on a folder. Whole-tree
 * queries, by type or by object name, run a visitor over every entry through Accept and Walk.
 */
#include "foundation/ObjectDirectory.h"

#include "foundation/FindObjectName.h"
#include "foundation/FindObjectsByType.h"
#include "foundation/ObjectVisitor.h"

#include <wx/tokenzr.h>

wxIMPLEMENT_DYNAMIC_CLASS(ObjectDirectory, wxObject);

namespace {
// Empty components are dropped, so "//shape//star/" is "shape/star".
wxArrayString SplitPath(const wxString& path)
{
    // wxTOKEN_STRTOK drops empty tokens, so a leading, trailing or doubled separator adds no
    // component, and an empty path gives no components at all.
    return wxStringTokenize(path, "/", wxTOKEN_STRTOK);
}

ObjectDirectory* AsFolder(wxObject* object)
{
    // A folder is recognised by its run-time class, so any ObjectDirectory stored as an entry
    // counts as a folder, never as a leaf.
    return object && object->IsKindOf(wxCLASSINFO(ObjectDirectory)) ? static_cast<ObjectDirectory*>(object)
                                                                      : nullptr;
}

// One component of a path: not empty, no separator.
bool IsComponent(const wxString& text)
{
    return !text.empty() && text.find('/') == wxString::npos;
}

// The object found at the end of a path when it is of class type.
wxObject* OfType(wxObject* found, wxClassInfo* type)
{
    // Folders are never answers: a path that ends on a folder yields null whatever type is asked,
    // and a null type yields null too.
    return found && type && !AsFolder(found) && found->IsKindOf(type) ? found : nullptr;
}
}

ObjectDirectory::ObjectDirectory() : m_entries(100) {}

ObjectDirectory* ObjectDirectory::GetRoot()
{
    // Made on the first call and never deleted, so the pointer stays valid for the whole run.
    static ObjectDirectory* root = new ObjectDirectory;
    return root;
}

wxObject* ObjectDirectory::Register(const wxString& category, const wxString& name, wxObject* object)
{
    return RegisterPath(category + "/" + name, object);
}

wxObject* ObjectDirectory::RegisterPath(const wxString& path, wxObject* object)
{
    const wxArrayString components = SplitPath(path);
    ObjectDirectory* folder = GetRoot();
    for (size_t i = 0; i < components.GetCount(); ++i) {
        wxObject* found = folder->Get(components[i]);
        const bool last = i + 1 == components.GetCount();
        if (last) {
            // A folder is never replaced by an object. With a null object, Put removes the entry
            // and found is the removed object.
            if (AsFolder(found))
                return nullptr;
            folder->Put(components[i], object);
            return found;
        }
        if (!found) {
            ObjectDirectory* created = new ObjectDirectory;
            folder->Put(components[i], created);
            folder = created;
        } else if (ObjectDirectory* sub = AsFolder(found)) {
            folder = sub;
        } else {
            // An object standing where a folder is needed refuses the whole registration.
            return nullptr;
        }
    }
    return nullptr;
}

wxObject* ObjectDirectory::Find(const wxString& category, const wxString& name, wxClassInfo* type)
{
    // A readers' look-up, once per attribute of every element read: a plain
    // category and name (or none) need no path to be made and split.
    if (IsComponent(category) && (name.empty() || IsComponent(name))) {
        // E.g. Find("color", "red", type) looks up "color" in the root and "red" in that folder.
        // An empty name answers the category entry itself, which OfType rejects when it is a
        // folder.
        wxObject* found = GetRoot()->Get(category);
        if (!name.empty()) {
            ObjectDirectory* folder = AsFolder(found);
            found = folder ? folder->Get(name) : nullptr;
        }
        return OfType(found, type);
    }
    // An empty category, or a part holding a separator, goes through the general walk. E.g.
    // "shape" and "stars/five" become "shape/stars/five".
    return FindPath(category + "/" + name, type);
}

wxObject* ObjectDirectory::FindPath(const wxString& path, wxClassInfo* type)
{
    const wxArrayString components = SplitPath(path);
    ObjectDirectory* folder = GetRoot();
    for (size_t i = 0; i < components.GetCount(); ++i) {
        wxObject* found = folder->Get(components[i]);
        if (!found)
            return nullptr;
        ObjectDirectory* sub = AsFolder(found);
        if (i + 1 < components.GetCount()) {
            if (!sub)
                return nullptr;
            folder = sub;
            continue;
        }
        return OfType(found, type);
    }
    return nullptr;
}

wxObjectList* ObjectDirectory::FindAllOfType(wxClassInfo* type)
{
    // The list is handed to the visitor, which is run over the whole tree.
    wxObjectList* list = new wxObjectList;
    FindObjectsByType visitor(type, list);
    Accept(visitor);
    return list;
}

const wxString& ObjectDirectory::GetName(wxObject* object)
{
    // A static "none" lets the function return a reference whether or not a name was found.
    static const wxString none("none");
    FindObjectName visitor(object);
    Accept(visitor);
    return visitor.GetFoundName() ? *visitor.GetFoundName() : none;
}

void ObjectDirectory::Accept(ObjectVisitor& visitor)
{
    ObjectDirectory* root = GetRoot();
    // The root is announced with an empty name, so every entry is visited between one outer
    // EnterFolder and LeaveFolder pair.
    visitor.EnterFolder(wxString(), root);
    root->Walk(visitor);
    visitor.LeaveFolder(wxString(), root);
}

void ObjectDirectory::Walk(ObjectVisitor& visitor)
{
    // Visits entries in hash-map order, not insertion order; the recursion goes as deep as the
    // folders are nested.
    for (ObjectMap::iterator it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (ObjectDirectory* sub = AsFolder(it->second)) {
            visitor.EnterFolder(it->first, sub);
            sub->Walk(visitor);
            visitor.LeaveFolder(it->first, sub);
        } else {
            visitor.Visit(it->first, it->second);
        }
    }
}

wxObject* ObjectDirectory::Put(const wxString& name, wxObject* object)
{
    ObjectMap::iterator it = m_entries.find(name);
    wxObject* previous = it == m_entries.end() ? nullptr : it->second;
    // A non-null object inserts or overwrites and a null one erases, so no entry ever holds null
    // and a null from Get always means absent.
    if (object)
        m_entries[name] = object;
    else if (it != m_entries.end())
        m_entries.erase(it);
    return previous;
}

wxObject* ObjectDirectory::Get(const wxString& name) const
{
    ObjectMap::const_iterator it = m_entries.find(name);
    return it == m_entries.end() ? nullptr : it->second;
}

/*
 * Browses the file system for pictures. SetFolder takes only existing folders, makes them absolute
 * and rereads. Rereading fills the choice with "/" and the path's components, fills the list with
 * subfolders and picture files, and then applies the sort order. GoUp and OpenItem move through
 * SetFolder or the stored path and then post the folder-changed notice, which SetFolder alone
 * never posts.
 */
#include "controls/pickers/DefaultImageSelectBox.h"

#include "controls/pickers/ImageListBox.h"
#include "platform/PlatformFactories.h"

#include <wx/choice.h>
#include <wx/dir.h>
#include <wx/log.h>

wxIMPLEMENT_CLASS(DefaultImageSelectBox, ImageSelectBox);

DefaultImageSelectBox::DefaultImageSelectBox(const GuiStyle* style, wxWindow* parent, wxWindowID id,
                                             const wxPoint& position, const wxSize& size, const wxString& name)
    : ImageSelectBox(2, style, parent, id, position, size, name)
{
    // The working folder with a separator appended, so DirName takes all of it as folders.
    SetFolder(wxGetCwd() + wxS("/"));
}

void DefaultImageSelectBox::SetFolder(const wxString& path)
{
    // An empty or missing path leaves the folder, the choice and the list as they were.
    if (path.empty() || !wxDirExists(path))
        return;
    m_folder = wxFileName::DirName(path);
    // Resolves "." and ".." and makes a relative path absolute: "/a/b/../c" becomes "/a/c".
    m_folder.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    ReadFolder();
}

wxString DefaultImageSelectBox::GetFolder() const
{
    return m_folder.GetPath(wxPATH_GET_VOLUME);
}

void DefaultImageSelectBox::GoUp(int level)
{
    // Drops components until level remain: in /a/b/c, level 1 leaves /a and level 0 leaves the
    // root. A negative level or one of at least the count changes nothing, yet the list is reread
    // and the notice is posted.
    while (level >= 0 && static_cast<size_t>(level) < m_folder.GetDirCount())
        m_folder.RemoveLastDir();
    ReadFolder();
    NotifyFolderChanged();
}

void DefaultImageSelectBox::OpenItem(int row)
{
    ImageListBox* list = GetList();
    if (!list->IsFileItem(row))
        return;
    // Folder and entry rows both count as file items; for a row that is no folder, SetFolder
    // changes nothing, but the notice below is still posted.
    SetFolder(list->GetItemName(row));
    NotifyFolderChanged();
}

void DefaultImageSelectBox::ReadFolder()
{
    FillChoice();
    GetList()->Clear();
    ListEntries();
    ApplySortOrder();
}

void DefaultImageSelectBox::FillChoice()
{
    wxChoice* choice = GetChoice();
    choice->Clear();
    choice->Append(wxS("/"));
    for (const wxString& component : m_folder.GetDirs())
        choice->Append(component);
    // Entry 0 is "/", so the last component sits at the component count: for /a/b the entries are
    // "/", "a", "b" and 2 is chosen.
    choice->SetSelection(static_cast<int>(m_folder.GetDirCount()));
}

// The folder is outside input: a folder that vanished or cannot be read
// lists nothing, entries that cannot be looked at are skipped.
void DefaultImageSelectBox::ListEntries()
{
    // Silences the toolkit's error messages until the function returns.
    wxLogNull quiet;
    wxDir dir;
    if (!wxDirExists(GetFolder()) || !dir.Open(GetFolder()))
        return;
    ImageListBox* list = GetList();
    // With a trailing separator, so appending an entry name gives its full path.
    const wxString base = m_folder.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
    wxString name;
    for (bool more = dir.GetFirst(&name, wxString(), wxDIR_FILES | wxDIR_DIRS); more; more = dir.GetNext(&name)) {
        const wxString path = base + name;
        // Folders become folder rows; other entries go in only when IsImageFile accepts their
        // name, all with sort key 0.
        if (wxDirExists(path))
            list->AddFolder(path, 0);
        else if (IsImageFile(name))
            list->AddImageFile(path, 0);
    }
}

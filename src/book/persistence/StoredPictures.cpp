/*
 * Updates the record of what a document stored in its image folder: the names the book file refers
 * to as copies, and the full paths of left-overs. Start switches to another folder. Saved and
 * Named update the record after a save, and RemoveLeftOvers deletes the files.
 */
#include "book/persistence/StoredPictures.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

void StoredPictures::Start(const wxString& folder, Names named)
{
    m_folder = folder;
    m_named = std::move(named);
}

bool StoredPictures::IsOwn(const std::wstring& name) const
{
    return m_named.count(name) || m_leftOvers.count(PathOf(name));
}

void StoredPictures::Saved(Names named, const Names& kept)
{
    // Left-overs of this folder are dropped and then replaced by those the save kept, while
    // left-overs recorded for other folders stay.
    for (auto it = m_leftOvers.begin(); it != m_leftOvers.end();) {
        if (wxFileName(*it).GetPath() == m_folder)
            it = m_leftOvers.erase(it);
        else
            ++it;
    }
    for (const std::wstring& name : kept)
        m_leftOvers.insert(PathOf(name));
    Named(std::move(named));
}

void StoredPictures::Named(Names named)
{
    // A name the book file now refers to is no longer a left-over.
    for (const std::wstring& name : named)
        m_leftOvers.erase(PathOf(name));
    m_named = std::move(named);
}

void StoredPictures::RemoveLeftOvers()
{
    wxLogNull quiet;
    // Deletion failures are ignored, and the list is cleared either way.
    for (const wxString& path : m_leftOvers)
        wxRemoveFile(path);
    m_leftOvers.clear();
}

wxString StoredPictures::PathOf(const std::wstring& name) const
{
    return wxFileName(m_folder, wxString(name)).GetFullPath();
}

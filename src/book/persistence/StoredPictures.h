// What the saves of a document know of its image folder beyond what the
// book file names: which pictures there the document stored itself (copies
// its book file names, or a save made or kept), and which picture files its
// undo history can still bring back. A save deletes only pictures the
// document stored itself, and none that the history holds; a picture kept
// for the history alone goes with the first save after the history let go
// of it, or when the document closes. Everything else in the folder, the
// user's own files among it, stays.
//
// Kept with the book: changed on the GUI thread, or by the saver thread
// while the GUI thread leaves the book alone.
#pragma once

#include <wx/string.h>

#include <string>
#include <unordered_set>

class StoredPictures
{
public:
    // Names of files in the image folder.
    using Names = std::unordered_set<std::wstring>;
    // Full paths of files.
    using Files = std::unordered_set<wxString>;

    // The image folder the record is of; empty before the first save.
    const wxString& GetFolder() const { return m_folder; }
    // Turns to another image folder, whose document file names the copies
    // named. Left-overs in the folder before stay recorded.
    void Start(const wxString& folder, Names named);
    // The picture of that name in the folder was stored there by the
    // document: its book file names it as a copy, or a save left it there.
    bool IsOwn(const std::wstring& name) const;
    // A save copied a picture to the path; until a save names it, it is a
    // left-over (so is a copy that a failed save could not remove).
    void AddCopy(const wxString& path) { m_leftOvers.insert(path); }
    // After a successful save of the folder: its book file names the copies
    // named; the document's other pictures still in the folder are kept.
    void Saved(Names named, const Names& kept);
    // After a successful save whose clean-up could not look into the
    // folder: its book file names the copies named, which are no left-overs
    // any more; the other left-overs stay.
    void Named(Names named);
    const Names& GetNamed() const { return m_named; }
    const Files& GetLeftOvers() const { return m_leftOvers; }

    // The picture files the undo history can bring back; the document
    // gives them before each save.
    void SetHeld(Files files) { m_held = std::move(files); }
    const Files& GetHeld() const { return m_held; }

    // Deletes the left-overs: the history that kept them is gone.
    void RemoveLeftOvers();

private:
    wxString PathOf(const std::wstring& name) const;

    wxString m_folder;
    Names m_named;
    Files m_leftOvers;
    Files m_held;
};

#include "book/persistence/SubdirBookPackager.h"

#include "foundation/FileUtils.h"
#include "foundation/PathComponent.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>

namespace {

// What XML 1.0 allows in text; the XML writer drops everything else.
bool IsXmlChar(wxUniChar c)
{
    const unsigned code = c.GetValue();
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

std::wstring_view WideView(const wxString& text)
{
    return std::wstring_view(text.wc_str(), text.length());
}

bool EndsWith(std::wstring_view text, std::wstring_view end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

SubdirBookPackager::SubdirBookPackager(const wxString& imageFolder, const wxString& creatorName,
                                       const wxString& creatorVersion, const wxString& keptName)
    : BookPackager(creatorName, creatorVersion), m_imageFolder(imageFolder), m_keptName(keptName)
{
}

bool SubdirBookPackager::IsStorableName(const wxString& fullName)
{
    return IsStorableName(WideView(fullName));
}

bool SubdirBookPackager::IsStorableName(std::wstring_view fullName)
{
    return std::all_of(fullName.begin(), fullName.end(), [](wchar_t c) { return IsXmlChar(wxUniChar(c)); });
}

wxString SubdirBookPackager::MakeStorableName(const wxString& fullName)
{
    wxString name;
    for (wxUniChar c : fullName)
        name << (IsXmlChar(c) ? c : wxUniChar('_'));
    return name;
}

wxString SubdirBookPackager::AddFile(const wxString& fileName, const wxString& key, bool)
{
    // One look-up per picture: the entry made here is filled in below (it
    // stays empty when the copy fails, so that a later box tries again).
    wxString& known = m_storedByKey.try_emplace(key).first->second;
    if (!known.empty())
        return known;
    // A picture stored by an earlier save is named as it is.
    const std::wstring_view stored = NameInImageFolder(fileName);
    if (!stored.empty() && IsStorableName(stored)) {
        Record(known, key, fileName);
        return fileName;
    }
    const wxFileName split(fileName);
    wxString fullName = split.GetFullName();
    if (split.GetPath() == m_imageFolder && IsStorableName(fullName)) {
        Record(known, key, fileName);
        return fileName;
    }
    const wxString target = ChooseTarget(MakeStorableName(fullName));
    // Made durable all at once before the book file refers to the copies.
    if (CopyFileToNew(fileName, target, false)) {
        m_unsynced = true;
        m_copies.push_back(target);
        if (m_record)
            m_record->AddCopy(target);
        wxLogNull quiet;
        wxDateTime accessed, modified;
        if (wxFileName(fileName).GetTimes(&accessed, &modified, nullptr))
            wxFileName(target).SetTimes(&accessed, &modified, nullptr);
        Record(known, key, target);
    } else {
        GetErrors().Add(wxS("Bild kann nicht kopiert werden."));
    }
    return target;
}

std::wstring_view SubdirBookPackager::NameInImageFolder(const wxString& fileName) const
{
    const size_t folderLength = m_imageFolder.length();
    if (folderLength == 0 || fileName.length() <= folderLength + 1 || fileName[folderLength] != '/' ||
        fileName.compare(0, folderLength, m_imageFolder) != 0)
        return {};
    // The characters where they stand: a save asks this of every picture.
    const std::wstring_view name(fileName.wc_str() + folderLength + 1, fileName.length() - folderLength - 1);
    return IsSinglePathComponent(name.data(), name.size()) ? name : std::wstring_view();
}

wxString SubdirBookPackager::ChooseTarget(const wxString& fullName) const
{
    const wxFileName base(m_imageFolder, fullName);
    wxString target = base.GetFullPath();
    for (int counter = 2; wxFileName::Exists(target, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW); ++counter) {
        wxFileName candidate(base);
        candidate.SetName(wxString::Format(wxS("%s-%d"), base.GetName(), counter));
        target = candidate.GetFullPath();
    }
    return target;
}

void SubdirBookPackager::Record(wxString& storedByKey, const wxString& key, const wxString& storedPath)
{
    storedByKey = storedPath;
    // The stored path names a file in the image folder: its name is what
    // follows the last "/".
    const std::wstring_view path = WideView(storedByKey);
    const std::wstring_view fullName = path.substr(path.rfind(L'/') + 1);
    // A picture without a name of its own leaves the file to the clean-up.
    if (key.empty())
        m_usedNames.erase(fullName);
    else
        m_usedNames.insert(fullName);
}

std::vector<wxString> SubdirBookPackager::RemoveCopies()
{
    wxLogNull quiet;
    std::vector<wxString> kept;
    for (const wxString& copy : m_copies) {
        if (!wxRemoveFile(copy))
            kept.push_back(copy);
    }
    m_copies.clear();
    return kept;
}

bool SubdirBookPackager::MakeDurable()
{
    if (!m_unsynced)
        return true;
    if (!SyncFileSystemOf(m_imageFolder)) {
        GetErrors().Add(wxS("Bild kann nicht kopiert werden."));
        return false;
    }
    m_unsynced = false;
    return true;
}

void SubdirBookPackager::Commit()
{
    // Without a record of what the document stored there, nothing is the
    // document's to delete.
    if (!m_record)
        return;
    // The listing that told the write which pictures are there, when the
    // pictures lay in the image folder; the files this save added to the
    // folder since are its own copies and the backup, both kept.
    const wxCharBuffer folder = m_imageFolder.fn_str();
    const auto* names = folder.data() ? GetFiles().ListFolder(folder.data()) : nullptr;
    if (!names) {
        // Nothing is deleted; the copies the book file names must not be
        // taken for left-overs when the document closes.
        m_record->Named(CopyNames());
        return;
    }
    wxLogNull quiet;
    const std::wstring_view kept = WideView(m_keptName);
    const StoredPictures::Names held = HeldNames();
    StoredPictures::Names keptForHistory;
    // Converted into one buffer and looked up as they stand: the folder
    // holds a name for every picture of the book.
    std::wstring name;
    for (const std::string& native : *names) {
        FromFileSystemName(native, name);
        if (name.empty() || EndsWith(name, L".lv") || name == kept || m_usedNames.count(name) ||
            !m_record->IsOwn(name))
            continue;
        if (held.count(name) || !wxRemoveFile(wxFileName(m_imageFolder, wxString(name)).GetFullPath()))
            keptForHistory.insert(name);
    }
    m_record->Saved(CopyNames(), keptForHistory);
}

StoredPictures::Names SubdirBookPackager::HeldNames() const
{
    StoredPictures::Names names;
    for (const wxString& path : m_record->GetHeld()) {
        const std::wstring_view name = NameInImageFolder(path);
        if (!name.empty())
            names.emplace(name);
    }
    return names;
}

StoredPictures::Names SubdirBookPackager::CopyNames() const
{
    StoredPictures::Names names;
    for (const auto& [key, stored] : m_storedByKey) {
        // A picture the user placed from the image folder itself is no copy.
        if (key.empty() || stored.empty() || key == stored)
            continue;
        const std::wstring_view path = WideView(stored);
        names.emplace(path.substr(path.rfind(L'/') + 1));
    }
    return names;
}

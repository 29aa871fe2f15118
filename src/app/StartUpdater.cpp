#include "app/StartUpdater.h"

#include "catalogue/LayoutFile.h"
#include "catalogue/UpdateCheck.h"
#include "catalogue/UpdateData.h"
#include "catalogue/WebRequest.h"
#include "foundation/ExecuteCommand.h"
#include "foundation/FileUtils.h"
#include "foundation/PathComponent.h"
#include "foundation/URL.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include <cstdint>
#include <memory>

namespace {
const char* const kSetupProgram = "LorvantaSetup";
// Inside the update folder: the copy of the list, and the entry's files by
// their targets, so that no target can take the list's place.
const char* const kListCopy = "update.xml";
const char* const kFilesFolder = "files/";

bool IsHttps(const wxString& address)
{
    return URL(address).GetScheme().Lower() == "https";
}

// The folder of the user's own that the setup program starts from; removed
// with everything in it unless the hand-over succeeded.
class UpdateFolder
{
public:
    UpdateFolder() : m_path(CreateUniqueFolder(GetTempFolder() + "lorvanta-update-")) {}
    ~UpdateFolder()
    {
        if (!m_kept && !m_path.empty())
            DeleteFolder(m_path);
    }
    UpdateFolder(const UpdateFolder&) = delete;
    UpdateFolder& operator=(const UpdateFolder&) = delete;

    bool IsOk() const { return !m_path.empty(); }
    const wxString& GetPath() const { return m_path; }
    void Keep() { m_kept = true; }

    // Copies the file to the path below the folder, creating what folders
    // it names (0700); the new file is created exclusively, so it never
    // replaces a file or follows a link, and gets mode 0700 or 0600.
    bool Add(const wxString& from, const wxString& relative, bool executable) const
    {
        wxString folder = m_path;
        const wxArrayString parts = wxStringTokenize(relative, "/", wxTOKEN_RET_EMPTY_ALL);
        if (parts.empty())
            return false;
        for (size_t i = 0; i < parts.size(); ++i) {
            if (!IsSinglePathComponent(parts[i]))
                return false;
            if (i + 1 == parts.size())
                break;
            folder += parts[i] + "/";
            if (!wxDirExists(folder) && !wxMkdir(folder, 0700))
                return false;
        }
        const wxString to = folder + parts.Last();
        return CopyFileToNew(from, to, false) && wxFileName(to).SetPermissions(executable ? 0700 : 0600);
    }

private:
    wxString m_path;
    bool m_kept = false;
};

bool HasExpectedContent(const wxString& path, const UpdateFile& file)
{
    wxFileInputStream stream(path);
    if (!stream.IsOk() || static_cast<std::uint64_t>(stream.GetLength()) != file.GetSize())
        return false;
    return StreamDigest(stream).IsSameAs(file.GetMD5(), false);
}

// Fetches one file of the entry from where the list names it, relative to
// the list's address, and puts it into the folder when it is what the list says.
bool FetchFile(const UpdateFile& file, const wxString& listAddress, const UpdateFolder& folder)
{
    const wxString address = ResolveURL(listAddress, file.GetSource());
    if (!IsHttps(address))
        return false;
    const wxString downloaded = RunWebRequest(URL(address));
    if (downloaded.empty())
        return false;
    const bool added = HasExpectedContent(downloaded, file) &&
                       folder.Add(downloaded, kFilesFolder + file.GetTarget(), file.IsExecutable());
    wxRemoveFile(downloaded);
    return added;
}

bool ListsSetupProgram(const UpdateData& entry)
{
    for (const UpdateFile* file : entry.GetFiles()) {
        if (file->GetTarget() == kSetupProgram && file->IsExecutable())
            return true;
    }
    return false;
}
}

bool StartUpdater(const wxString& listPath, const wxString& programPath, const wxString& listAddress)
{
    wxLogNull quiet;
    if (!IsHttps(listAddress))
        return false;
    const std::unique_ptr<UpdateData> entry(ReadUpdateEntry(listPath));
    if (!entry || !ListsSetupProgram(*entry))
        return false;
    UpdateFolder folder;
    if (!folder.IsOk() || !folder.Add(listPath, kListCopy, false))
        return false;
    for (const UpdateFile* file : entry->GetFiles()) {
        if (!FetchFile(*file, listAddress, folder))
            return false;
    }
    const wxString programFolder = wxFileName(MakeAbsolutePath(programPath)).GetPath();
    wxArrayString arguments;
    arguments.Add(folder.GetPath() + kFilesFolder + kSetupProgram);
    arguments.Add(folder.GetPath() + kListCopy);
    arguments.Add(programFolder);
    if (ExecuteCommand(arguments, wxEXEC_ASYNC) <= 0)
        return false;
    folder.Keep();
    return true;
}

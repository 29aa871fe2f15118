/*
 * Builds the copy in two passes: the tree walk hard-links or copies every file except the tenant
 * archive, then the archive is rewritten entry by entry with the service base in place of the
 * demo's.
 */
#include "ProgramFolderCopy.h"

#include "TestPaths.h"
#include "ZipFixture.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <memory>

#include <unistd.h>

namespace {
const char* const kArchive = "resource.db";

bool LinkOrCopy(const wxString& from, const wxString& to)
{
    // A hard link fails across file systems, and a plain copy is made in its place.
    return ::link(from.fn_str(), to.fn_str()) == 0 || wxCopyFile(from, to);
}

bool CopyTree(const wxString& from, const wxString& to, const wxString& except)
{
    wxArrayString files;
    wxDir::GetAllFiles(from, &files);
    for (const wxString& file : files) {
        wxFileName relative(file);
        relative.MakeRelativeTo(from);
        // The archive is skipped because RebaseArchive writes its own version at that path.
        if (relative.GetFullPath() == except)
            continue;
        const wxString path = to + "/" + relative.GetFullPath();
        // Missing parent folders are made first; the first failure stops the whole walk.
        if (!wxFileName::Mkdir(wxPathOnly(path), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL) || !LinkOrCopy(file, path))
            return false;
    }
    return true;
}

// The build's archive with the demo's base address replaced in resource.xml.
bool RebaseArchive(const wxString& to, const std::string& base)
{
    wxFFileInputStream file(BinaryPath(wxString("program/") + kArchive));
    wxZipInputStream zip(file);
    const std::string demoBase = LORVANTA_DEMO_BASE;
    ZipMembers members;
    while (std::unique_ptr<wxZipEntry> entry{zip.GetNextEntry()}) {
        std::string bytes;
        char buffer[65536];
        // Reads the entry's whole content in chunks until a read yields nothing.
        while (zip.Read(buffer, sizeof buffer).LastRead() > 0)
            bytes.append(buffer, zip.LastRead());
        if (entry->GetName() == "resource.xml")
            for (size_t at = bytes.find(demoBase); at != std::string::npos; at = bytes.find(demoBase, at + base.size()))
                bytes.replace(at, demoBase.size(), base);
        members.emplace_back(entry->GetName().utf8_string(), bytes);
    }
    return !members.empty() && WriteZip(to, members);
}
}

bool CopyProgramFolder(const wxString& folder, const wxString& serviceBase)
{
    return CopyTree(BinaryPath("program"), folder + "/program", kArchive) &&
           CopyTree(BinaryPath("Resources"), folder + "/Resources", wxString()) &&
           RebaseArchive(folder + "/program/" + kArchive, serviceBase.utf8_string());
}

// File-system helpers: the temporary folder and its free space, the system
// font folders, the mounted volumes, deleting folder trees, normalising paths
// and copying files. Failures show only in the results; callers word messages.
#pragma once

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/string.h>

#include <string>
#include <vector>

// TMPDIR, TMP or TEMP (the first that is set and not empty), else the system's
// temporary folder, always ending in "/". Computed once per process; safe to
// call from any thread.
wxString GetTempFolder();
// This process's own folder inside the temporary folder, ending in "/": mode
// 0700 and owned by the user, so no one else can read what lies in it or put
// a file or link under a name the program picks. Made on first use (again
// when it went away meanwhile) and removed with everything in it when the
// process ends; empty when it cannot be made. Safe to call from any thread.
wxString GetPrivateTempFolder();
// A new folder made exclusively (mkdtemp) with mode 0700 under the prefix
// and six random characters, e.g. GetTempFolder() + "lorvanta-update-";
// its path ending in "/", or empty when it cannot be made.
wxString CreateUniqueFolder(const wxString& prefix);
// Free space on the temporary folder's volume in whole MB (bytes >> 20); 0 when unknown.
unsigned GetTempFolderFreeSpace();
// The folders that hold the system's installed fonts. Computed once per
// process; safe to call from any thread.
const wxArrayString& GetFontFolders();

// Appends each mounted volume's root path, display name and kind: 2 when the
// volume is write-protected, 3 when files can be written to it.
void ListVolumes(wxArrayString& paths, wxArrayString& names, wxArrayInt& kinds);

// Deletes the folder with everything in it. A symbolic link inside the tree is
// removed as a link; the folder it points to is never entered. False when the
// folder does not exist or as soon as one removal fails (what was removed
// stays removed).
bool DeleteFolder(const wxString& path);
// Called after a document's picture folder was created; nothing to do here.
void OnFolderCreated(const wxString& path);

// The path with ".", ".." and "~" resolved, made absolute against base, or
// against the current folder when base is empty.
wxString MakeAbsolutePath(const wxString& path, const wxString& base = wxString());
// path resolved against base (itself made absolute first), with environment
// variables, dots and "~" expanded and links resolved; letter case is kept.
wxString ResolvePath(const wxString& base, const wxString& path);

// The mode of a new document file: 0666 less the process's umask. The mask
// is read once per process without being changed, so this is safe from any
// thread.
int GetDocumentPermissions();

// Opens the file for reading when it is a regular file (or a link to one);
// a FIFO, socket, device or folder is refused without waiting for a writer
// or touching the device. The descriptor, which the caller closes, or -1.
int OpenRegularFile(const wxString& path);

// Copies the file over `to`, then gives it mode 0755 when executable, else 0644.
// False when the copy fails; a failed mode change is ignored.
bool CopyFileWithMode(const wxString& from, const wxString& to, bool executable);
// Copies the file to `to`, which must not exist yet (it is created
// exclusively, so an existing file is never touched), and flushes it to the
// disc unless sync is false (a caller copying many files makes them durable
// at once with SyncFileSystemOf). False when from cannot be read, `to` exists
// or the copy did not complete; a copy that failed half-way is removed again.
bool CopyFileToNew(const wxString& from, const wxString& to, bool sync = true);
// Writes everything still in memory of the file system that holds the
// folder to the disc, in one pass. False when the folder cannot be opened or
// a write failed.
bool SyncFileSystemOf(const wxString& folder);

// The names of the folder's plain files (links to them too, hidden ones
// included), read from the listing itself where it tells the kind, without
// looking at each file; false when the folder cannot be read.
bool ListPlainFiles(const wxString& folder, wxArrayString& names);
// The same with the folder and the names in the file system's encoding;
// links, when given, gets the names of every symbolic link in the folder,
// whatever it leads to.
bool ListPlainFileNames(const std::string& folder, std::vector<std::string>& names,
                        std::vector<std::string>* links = nullptr);
// A name in the file system's encoding as text; plain ASCII, the common
// case, is widened as it stands without asking the converter.
wxString FromFileSystemName(const std::string& name);
// The same into wide, whose memory is kept, so that a loop over a folder's
// names needs none of its own; empty where the name cannot be converted.
void FromFileSystemName(const std::string& name, std::wstring& wide);
// Writes a copy of the file over `to` through an AtomicFileWriter: `to` then
// holds either its old content or all of from's, never a part. False when
// from cannot be read or the copy did not complete.
bool CopyFileAtomically(const wxString& from, const wxString& to);

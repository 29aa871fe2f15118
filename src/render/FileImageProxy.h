// A picture file read on demand. The proxy learns the file's own size from
// the first read and its camera orientation from the file's headers (or
// that read, when it comes first); it remembers the file's modification
// time and drops its pictures when the file changes on disk.
// A file that cannot be read gives a 32 × 32 black placeholder and IsOk()
// false; its size stays (-1, -1) unless it was known before.
//
// The pixels are kept as stored in the file; the orientation is reported,
// not applied (the rotated proxy turns the picture).
#pragma once

#include "render/ImageProxy.h"

#include <wx/filename.h>

#include <atomic>
#include <optional>
#include <string>

class FileExistenceCache;
class wxDateTime;

class FileImageProxy : public ImageProxy
{
public:
    FileImageProxy(const wxString& fileName, const wxString& originalFileName, wxBitmapType type);
    // Everything but the full picture; the two times are copied.
    FileImageProxy(const FileImageProxy& other);
    ~FileImageProxy() override;

    wxImage* LoadImage(const wxSize& size) override;
    // Read without failure and the file is there now.
    bool IsOk() override;
    // As IsOk, asking files whether the file is there (a save asks about
    // many files at once).
    bool IsOkAsking(FileExistenceCache& files);
    const wxString& GetFileName() override;
    const wxString& GetOriginalFileName() override;
    // Whether name is the original file name; compares with the file name,
    // which a save has just read, when that is the original.
    bool IsOriginalFileName(const wxString& name) const
    {
        return name == (m_originalIsFileName ? m_fileName : m_originalFileName);
    }
    // The remembered time; read from the file (and remembered) when none is.
    const wxDateTime* GetModificationTime() override;
    // The file's time differs from the remembered one in whole seconds. A
    // change noticed here already drops the pictures and size of the old file.
    bool HasFileChanged() override;
    void SetModificationTime(const wxDateTime& time) override;
    void CheckFile() override;
    // As CheckFile, asking files for the file's state (a save checks every
    // picture, most of them in one or two folders).
    void CheckFileAsking(FileExistenceCache& files);
    wxSize GetSize() override;
    int GetOrientation() override;
    void Release(unsigned flags) override;
    void OnExit() override;
    FileImageProxy* AsFileProxy() override { return this; }
    // Starts fetching what a save reads of the proxy: its first members
    // and its paths (for a caller about to save many pictures).
    void PrefetchForSave() const;

    // The whole file, decoded once and kept (owned by the proxy).
    wxImage* LoadFullImage();
    // A new picture of the file decoded at a reduced scale whose sides reach
    // down to about minimum (JPEG files; other formats are read whole). The
    // caller owns it. The read settles the size and orientation; a read that
    // was not reduced becomes the full picture too.
    wxImage* LoadReducedImage(const wxSize& minimum);

protected:
    // Whether a read has told the file's own size.
    bool IsSizeKnown() const;

private:
    bool FileExists() const;
    // The file's modification time, when it is there as a plain file; asks
    // files for the file's state when given.
    bool ReadFileTime(wxDateTime& time, FileExistenceCache* files = nullptr) const;
    void CheckFileTime(FileExistenceCache* files);
    // Notes the file's current time; a change drops every cached picture and
    // the size, which the next question reads from the new file.
    void RefreshFileTimes();
    void NoteFileTime(const wxDateTime& now);
    // A new picture read from the file; invalid when the read failed.
    wxImage* ReadPicture(const wxSize& minimum) const;
    // The orientation from the file's headers, without decoding it.
    void ReadHeaderOrientation();
    // Takes size and orientation from a successful read.
    void TakeReadResults(const wxImage& picture, const wxSize& size);
    // Keeps a picture sharing picture's data as the full picture, counted.
    void KeepFullImage(const wxImage& picture);
    void DropFullImage();

    // What a save asks of every picture comes first, side by side: a save
    // of a large book reaches each proxy once, and the fewer blocks of memory
    // it reaches there, the less it waits for them.
    // The full path in the file system's encoding, set as the proxy is made
    // and never changed (as the file name and m_file); empty when it has none.
    std::string m_nativePath;
    wxString m_fileName;
    wxString m_originalFileName;
    // Whether the original file name is the file name itself.
    const bool m_originalIsFileName;
    // Whether the last read of the file succeeded; written under the lock,
    // read without it too.
    std::atomic<bool> m_loaded{true};
    // What the last save's existence check of the file kept (see
    // FileExistenceCache::Stamp).
    std::atomic<unsigned long long> m_existenceStamp{0};
    // Held in place, so that a pointer handed out stays valid and asking
    // for a time reaches no other block of memory.
    std::optional<wxDateTime> m_rememberedTime;
    std::optional<wxDateTime> m_lastSeenTime;
    wxBitmapType m_type;
    wxImage* m_fullImage = nullptr;
    wxSize m_originalSize{-1, -1};
    int m_orientation = 1;
    // Whether m_orientation came from the headers of the current file.
    bool m_orientationRead = false;
    wxFileName m_file;
};

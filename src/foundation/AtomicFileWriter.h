// Replaces a file as a whole: the new content goes to a private temporary
// file beside the target ("<target>.tmp-" and six random characters), and
// only when every write, the flush to disk and the close succeeded is it
// renamed over the target. On any failure the old file stays as it was and
// the temporary file is removed; one left behind by a save that was killed
// is removed by the first save of the same target in a later process once it
// is an hour old.
#pragma once

#include <wx/string.h>

#include <memory>

class wxFile;
class wxFileOutputStream;
class wxOutputStream;

class AtomicFileWriter
{
public:
    // Removes the target's stale temporary files (the first writer of the
    // target in this process), then creates a new one exclusively beside
    // target with the given permissions (owner read and write by default).
    explicit AtomicFileWriter(const wxString& target, int permissions = 0600);
    // Removes the temporary file unless Commit succeeded.
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // The stream to write the new content to; null when the temporary file
    // could not be created.
    wxOutputStream* GetStream();
    // Checks the stream, flushes and closes the file, then renames it over the
    // target; false when any step failed.
    bool Commit();
    // As Commit, and the file replaced, if there was one, is kept at
    // previousPath (on the same file system), replacing what is there. Where
    // the file system can, the two files swap names in one step and the old
    // one then moves on; elsewhere it is linked (or copied) to a new name
    // first. Only replacing the target decides the result: where the old file
    // cannot be kept, previousPath stays as it was.
    bool Commit(const wxString& previousPath);

private:
    // Checks the stream, flushes and closes the file; false when any step
    // failed.
    bool Finish();
    // Renames the finished file over the target.
    bool Replace();
    void Discard();

    wxString m_target;
    wxString m_tempPath;
    std::unique_ptr<wxFile> m_file;
    std::unique_ptr<wxFileOutputStream> m_stream;
};

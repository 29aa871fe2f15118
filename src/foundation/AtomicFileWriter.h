// Replaces a file as a whole: the new content goes to a private temporary
// file beside the target ("<target>.tmp-" and six random characters), and
// only when every write, the flush to disk and the close succeeded is it
// renamed over the target. On any failure the old file stays as it was and
// the temporary file is removed; one left behind by a save that was killed
// is removed by the first save of the same target in a later process once it
// is an hour old.
//
// A writer can keep the file it replaces (a document's backup) at a path
// of its own. Such a writer gathers the new content in memory and makes its
// file only at Commit, where the file kept the time before, which is about
// to go, takes the new content over its own blocks, so that the disc
// neither frees them nor takes new ones. The blocks that a larger content
// needs beyond them are taken first: a disc without room for them leaves
// that file as it was, at its path.
#pragma once

#include <wx/string.h>

#include <memory>

class wxFile;
class wxOutputStream;
struct stat;

class AtomicFileWriter
{
public:
    // Removes the target's stale temporary files (the first writer of the
    // target in this process), then creates a new one exclusively beside
    // target with the given permissions (owner read and write by default).
    //
    // previousPath, when given: where Commit keeps the file it replaces (on
    // the target's file system), replacing what is there. No file is made
    // before Commit, and the stream is null when the target's folder cannot
    // be written. At Commit, while a plain file stands at the target, a plain
    // file of this user with no other name at previousPath is moved beside
    // the target and written over, once the disc gave it the room the new
    // content needs (without that room it goes back untouched and a new file
    // takes the content); anything else there stays as it is until the
    // replaced file takes its place. A commit that fails while the content
    // is written over that file (a fault of the disc, or a file system that
    // puts every change into new blocks) has lost it; the target stays as
    // it was.
    explicit AtomicFileWriter(const wxString& target, int permissions = 0600,
                              const wxString& previousPath = wxString());
    // Removes the temporary file unless Commit succeeded.
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // The stream to write the new content to; null when the temporary file
    // could not be created (with a previous path: when the target's folder
    // cannot be written).
    wxOutputStream* GetStream();
    // Checks the stream, flushes and closes the file, then renames it over the
    // target; false when any step failed. With a previous path, the file
    // replaced, if there was one, is then kept there: where the file system
    // can, the two files swap names in one step and the old one then moves
    // on; elsewhere it is linked (or copied) to a new name first. Only
    // replacing the target decides the result: where the old file cannot be
    // kept, what is at previousPath stays, unless it was taken over; then
    // neither is kept.
    bool Commit();

private:
    // Checks the stream, writes what was gathered, flushes and closes the
    // file; false when any step failed.
    bool Finish();
    // A new file beside the target, exclusively, with the permissions.
    bool CreateTempFile();
    // Moves the file at the previous path beside the target and opens it,
    // when the target and it are as the constructor says and the disc has
    // room for size bytes in it; otherwise the file stays as it was.
    bool TakeOverPreviousFile(size_t size);
    // Gives the open file (whose status is given) the blocks for size bytes;
    // when the disc has not that many, the file is left as it was.
    static bool Reserve(int fd, size_t size, const struct stat& status);
    static bool IsOwnSingleFile(const struct stat& status);
    // The gathered content into the file kept before, or into a new one.
    bool WriteGathered();
    // Renames the finished file over the target.
    bool Replace();
    void Discard();

    wxString m_target;
    wxString m_previousPath;
    int m_permissions;
    wxString m_tempPath;
    std::unique_ptr<wxFile> m_file;
    std::unique_ptr<wxOutputStream> m_stream;
};

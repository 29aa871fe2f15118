// An output stream that replaces a file as a whole: the bytes go to a new
// temporary file beside the target, and only Commit, once every write, the
// flush to disk and the close have succeeded, renames it over the target.
// Until then, and after any failure, the target keeps its old content; a
// stream destroyed without a successful Commit removes its temporary file.
#pragma once

#include <wx/file.h>
#include <wx/stream.h>
#include <wx/string.h>

class ReplacingFileOutputStream : public wxOutputStream
{
public:
    // permissions: the mode the new file gets, exactly as given (the umask
    // does not apply).
    explicit ReplacingFileOutputStream(const wxString& target, int permissions = 0644);
    ~ReplacingFileOutputStream() override;
    ReplacingFileOutputStream(const ReplacingFileOutputStream&) = delete;
    ReplacingFileOutputStream& operator=(const ReplacingFileOutputStream&) = delete;

    // True while the temporary file is open and no write has failed.
    bool IsOk() const override;
    // Flushes and closes the temporary file, gives it its permissions and
    // renames it over the target; false, with the target untouched, when any
    // of that or an earlier write failed.
    bool Commit();

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override;
    wxFileOffset OnSysTell() const override;

private:
    void Discard();

    wxString m_target;
    int m_permissions;
    wxString m_temporary;
    wxFile m_file;
    bool m_failed = false;
};

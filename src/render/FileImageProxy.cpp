/*
 * Wraps one picture file that is decoded on demand and tracks the file's modification time, so
 * that a change on disk drops the cached pictures, size and orientation. Loaders go through
 * ReadPicture, record size and orientation with TakeReadResults, and keep the full picture in
 * m_fullImage. Each entry point takes Lock() before touching that state. A failed read leaves a 32
 * × 32 placeholder and m_loaded false. Orientation comes from ExifReader on the file's headers
 * only while no decode has told the size.
 */
#include "render/FileImageProxy.h"

#include "foundation/FileExistenceCache.h"
#include "foundation/FileUtils.h"
#include "foundation/Prefetch.h"
#include "render/ExifReader.h"
#include "render/ImageCache.h"
#include "render/JpegImageHandler.h"

#include <wx/datetime.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include <sys/stat.h>

#include <memory>

namespace {

// The picture file as a stream, when it is a regular file; a FIFO, socket,
// device or folder in its place is no picture, and is never waited on.
std::unique_ptr<wxFileInputStream> OpenPictureFile(const wxString& path)
{
    const int descriptor = OpenRegularFile(path);
    if (descriptor < 0)
        return nullptr;
    // The stream reads from the descriptor that passed the regular-file check, so what is checked
    // and what is read are the same open file.
    return std::make_unique<wxFileInputStream>(descriptor);
}

// Empty for a path the file system's encoding cannot hold.
std::string NativePath(const wxFileName& file)
{
    const wxCharBuffer path = file.GetFullPath().fn_str();
    // fn_str gives null data when the encoding cannot hold the path; the empty result sends
    // ReadFileTime and IsOkAsking to the wxFileName checks instead.
    return path.data() ? std::string(path.data(), path.length()) : std::string();
}

}

FileImageProxy::FileImageProxy(const wxString& fileName, const wxString& originalFileName, wxBitmapType type)
    : m_fileName(fileName),
      m_originalFileName(originalFileName),
      m_originalIsFileName(originalFileName == fileName),
      m_type(type),
      m_file(fileName)
{
    m_nativePath = NativePath(m_file);
}

// m_fullImage stays null, so the copy decodes on its first load; m_loaded is atomic and is copied
// through load(), and m_existenceStamp starts again at 0.
FileImageProxy::FileImageProxy(const FileImageProxy& other)
    : ImageProxy(),
      m_nativePath(other.m_nativePath),
      m_fileName(other.m_fileName),
      m_originalFileName(other.m_originalFileName),
      m_originalIsFileName(other.m_originalIsFileName),
      m_loaded(other.m_loaded.load()),
      m_rememberedTime(other.m_rememberedTime),
      m_lastSeenTime(other.m_lastSeenTime),
      m_type(other.m_type),
      m_originalSize(other.m_originalSize),
      m_orientation(other.m_orientation),
      m_orientationRead(other.m_orientationRead),
      m_file(other.m_file)
{
}

FileImageProxy::~FileImageProxy()
{
    auto lock = Lock();
    DropPicture(m_fullImage);
}

wxImage* FileImageProxy::LoadImage(const wxSize& size)
{
    auto lock = Lock();
    // A request at the file's own size gets a copy; any other size is scaled. After a failed read
    // the size stays (-1, -1), so the placeholder is scaled to the request.
    const wxImage* full = LoadFullImage();
    if (size == GetSize())
        return new wxImage(*full);
    return CoverScaleImage(*full, size);
}

bool FileImageProxy::IsOk()
{
    auto lock = Lock();
    // m_loaded starts true, so a proxy never read yet is OK whenever the file exists.
    return m_loaded && FileExists();
}

void FileImageProxy::PrefetchForSave() const
{
    // The members a save reads are those before the type.
    PrefetchBytes(this, reinterpret_cast<const char*>(&m_type) - reinterpret_cast<const char*>(this));
    // The byte count is the offset of m_type, which covers every member declared before it.
    __builtin_prefetch(m_nativePath.data());
    __builtin_prefetch(m_fileName.wx_str());
}

// An empty native path falls back to wxFileName's own check and does not use the cache.
bool FileImageProxy::IsOkAsking(FileExistenceCache& files)
{
    // Without the lock: the paths never change, and whether the last read
    // failed is read whole. A save asks this of every picture.
    return m_loaded && (m_nativePath.empty() ? FileExists() : files.FileExists(m_nativePath, m_existenceStamp));
}

const wxString& FileImageProxy::GetFileName()
{
    return m_fileName;
}

const wxString& FileImageProxy::GetOriginalFileName()
{
    return m_originalFileName;
}

const wxDateTime* FileImageProxy::GetModificationTime()
{
    auto lock = Lock();
    wxDateTime time;
    // The file's time is read only when none is remembered; if it cannot be read, the result is
    // null.
    if (!m_rememberedTime && ReadFileTime(time))
        m_rememberedTime = time;
    return m_rememberedTime ? &*m_rememberedTime : nullptr;
}

bool FileImageProxy::HasFileChanged()
{
    auto lock = Lock();
    wxDateTime time;
    // With no remembered time there is nothing to compare, and a file that is gone counts as
    // unchanged.
    if (!m_rememberedTime || !ReadFileTime(time))
        return false;
    // A change seen here drops what was read of the old file, so that the
    // size asked next (to fit the crop again) is the new file's.
    NoteFileTime(time);
    // Compared in whole seconds: with 10:00:05 remembered and 10:00:05.7 on disk, st_mtime gives
    // 10:00:05 and nothing has changed.
    return time.GetTicks() != m_rememberedTime->GetTicks();
}

void FileImageProxy::SetModificationTime(const wxDateTime& time)
{
    auto lock = Lock();
    // Assigned in place: a pointer handed out before stays valid.
    m_rememberedTime = time;
}

void FileImageProxy::CheckFile()
{
    CheckFileTime(nullptr);
}

void FileImageProxy::CheckFileAsking(FileExistenceCache& files)
{
    CheckFileTime(&files);
}

void FileImageProxy::CheckFileTime(FileExistenceCache* files)
{
    auto lock = Lock();
    wxDateTime now;
    // A missing or non-regular file leaves every remembered time and picture as it was.
    if (!ReadFileTime(now, files))
        return;
    NoteFileTime(now);
    // The file's current time becomes the remembered one, so a later HasFileChanged compares
    // against the file as it is now.
    if (m_lastSeenTime)
        SetModificationTime(*m_lastSeenTime);
}

wxSize FileImageProxy::GetSize()
{
    auto lock = Lock();
    // Only a whole decode tells the size, so an unknown size costs a full read.
    if (!IsSizeKnown())
        LoadFullImage();
    return m_originalSize;
}

int FileImageProxy::GetOrientation()
{
    auto lock = Lock();
    // Header reading is skipped once a decode has told the size, because the decode's orientation
    // is kept then.
    if (!IsSizeKnown() && !m_orientationRead)
        ReadHeaderOrientation();
    return m_orientation;
}

void FileImageProxy::Release(unsigned flags)
{
    auto lock = Lock();
    ImageProxy::Release(flags);
    if (!m_fullImage)
        return;
    // A deep release alone forgets only a failed read's placeholder.
    const bool deepOnly = (flags & (kReleaseLarge | kReleaseAll)) == 0 && (flags & kReleaseDeep) != 0;
    if (IsReleased(m_fullImage->GetSize(), flags) || (deepOnly && !m_loaded))
        DropFullImage();
}

void FileImageProxy::OnExit()
{
}

wxImage* FileImageProxy::LoadFullImage()
{
    auto lock = Lock();
    if (m_fullImage)
        return m_fullImage;
    // The time is noted before reading, so a changed file drops the old size before the new one is
    // recorded.
    RefreshFileTimes();
    TouchCachedImage(this);
    wxImage* picture = ReadPicture(wxDefaultSize);
    if (picture->IsOk()) {
        TakeReadResults(*picture, picture->GetSize());
    } else {
        *picture = wxImage(32, 32, true);
        m_loaded = false;
    }
    m_fullImage = picture;
    AddCachedPixels(*m_fullImage);
    return m_fullImage;
}

wxImage* FileImageProxy::LoadReducedImage(const wxSize& minimum)
{
    auto lock = Lock();
    // A full picture already in memory is copied for any minimum, without decoding again.
    if (m_fullImage)
        return new wxImage(*m_fullImage);
    RefreshFileTimes();
    wxImage* picture = ReadPicture(minimum);
    if (!picture->IsOk()) {
        *picture = wxImage(32, 32, true);
        m_loaded = false;
        // The placeholder is kept as the full picture, so the read is not retried until a release
        // drops it.
        KeepFullImage(*picture);
        return picture;
    }
    // The two options tell the file's size when the handler reduced the decode. For example, a
    // 4000 × 3000 JPEG decoded at 500 × 375 records 4000 × 3000 and is not kept as the full
    // picture.
    if (picture->HasOption(wxIMAGE_OPTION_ORIGINAL_WIDTH) && picture->HasOption(wxIMAGE_OPTION_ORIGINAL_HEIGHT)) {
        const wxSize original(picture->GetOptionInt(wxIMAGE_OPTION_ORIGINAL_WIDTH), picture->GetOptionInt(wxIMAGE_OPTION_ORIGINAL_HEIGHT));
        TakeReadResults(*picture, original);
        if (picture->GetSize() == original)
            KeepFullImage(*picture);
    } else {
        TakeReadResults(*picture, picture->GetSize());
        // Without the options the read was whole, so it also serves as the full picture.
        KeepFullImage(*picture);
    }
    return picture;
}

void FileImageProxy::ReadHeaderOrientation()
{
    // This is set before reading, so a failed header read is not repeated until NoteFileTime sees
    // a change.
    m_orientationRead = true;
    wxLogNull quiet;
    const std::unique_ptr<wxFileInputStream> stream = OpenPictureFile(m_file.GetFullPath());
    const int orientation = stream && stream->IsOk() ? ExifReader::ReadFileOrientation(*stream) : 0;
    // A zero from the reader (no EXIF, or no tag) becomes 1, the value for a picture stored
    // upright.
    m_orientation = orientation > 0 ? orientation : 1;
}

bool FileImageProxy::IsSizeKnown() const
{
    return m_originalSize.x != -1 && m_originalSize.y != -1;
}

bool FileImageProxy::FileExists() const
{
    return m_file.FileExists();
}

bool FileImageProxy::ReadFileTime(wxDateTime& time, FileExistenceCache* files) const
{
    if (m_nativePath.empty())
        return FileExists() && m_file.GetTimes(nullptr, &time, nullptr);
    // One look at the file tells both; to the second, as the toolkit tells it.
    struct stat status;
    const bool known = files ? files->Stat(m_nativePath, status) : ::stat(m_nativePath.c_str(), &status) == 0;
    // A folder, device or other non-regular file counts as no file.
    if (!known || !S_ISREG(status.st_mode))
        return false;
    time.Set(static_cast<time_t>(status.st_mtime));
    return true;
}

void FileImageProxy::RefreshFileTimes()
{
    wxDateTime now;
    if (ReadFileTime(now))
        NoteFileTime(now);
}

void FileImageProxy::NoteFileTime(const wxDateTime& now)
{
    if (!m_lastSeenTime) {
        m_lastSeenTime = now;
    } else if (m_lastSeenTime->GetTicks() != now.GetTicks()) {
        // A new time drops every cached picture and resets the size to unknown and the orientation
        // to unread, so the next question reads the new file.
        Release(kReleaseAll);
        *m_lastSeenTime = now;
        m_originalSize = wxSize(-1, -1);
        m_orientationRead = false;
    }
    // The remembered time is filled only when empty; otherwise SetModificationTime and CheckFile
    // set it.
    if (!m_rememberedTime)
        m_rememberedTime = now;
}

wxImage* FileImageProxy::ReadPicture(const wxSize& minimum) const
{
    wxImage* picture = new wxImage;
    // wxDefaultSize is (-1, -1), so LoadFullImage sets no minimum and gets a whole decode.
    if (minimum.x > 0 || minimum.y > 0) {
        picture->SetOption(kImageOptionMinWidth, minimum.x);
        picture->SetOption(kImageOptionMinHeight, minimum.y);
    }
    // A broken file is a placeholder, not a message.
    wxLogNull quiet;
    const std::unique_ptr<wxFileInputStream> file = OpenPictureFile(m_file.GetFullPath());
    // An unopened file returns the default-constructed image, which is not OK and so counts as a
    // failed read.
    if (!file || !file->IsOk())
        return picture;
    wxBufferedInputStream buffered(*file);
    picture->LoadFile(buffered, m_type, -1);
    return picture;
}

void FileImageProxy::TakeReadResults(const wxImage& picture, const wxSize& size)
{
    m_originalSize = size;
    m_orientation = picture.HasOption(kImageOptionOrientation) ? picture.GetOptionInt(kImageOptionOrientation) : 1;
    m_loaded = true;
}

void FileImageProxy::KeepFullImage(const wxImage& picture)
{
    // wxImage copies share their pixel data, so keeping this does not duplicate the decoded
    // picture.
    m_fullImage = new wxImage(picture);
    AddCachedPixels(*m_fullImage);
}

void FileImageProxy::DropFullImage()
{
    DropPicture(m_fullImage);
    // m_loaded returns to true, so the next load tries the file again instead of reporting the old
    // failure.
    m_loaded = true;
}

/*
 * Scrolling list of two row sets: file and folder rows in m_files take list indices 0 to F-1, and
 * image rows in m_images follow from F, so list index n is m_images[n - F] once n >= F. Drawing an
 * image row whose thumbnail is not ready queues an ImageWorkItem on a worker made with the first
 * job. The worker's progress monitor sends events with id 0 that redraw the whole list. A left
 * press arms a drag that the first motion starts; motion without a press updates the tooltip.
 */
#include "controls/pickers/ImageListBox.h"

#include "book/ApplicationShell.h"
#include "book/document/BookDataObject.h"
#include "catalogue/ResourceRegistry.h"
#include "controls/GuiStyle.h"
#include "controls/pickers/ImageWorkItem.h"
#include "foundation/BackgroundThread.h"
#include "foundation/CompareNatural.h"
#include "foundation/EventProgressMonitor.h"
#include "render/ImageProxy.h"
#include "render/RectHelpers.h"
#include "render/RotatedImageProxy.h"

#include <wx/dc.h>
#include <wx/dnd.h>
#include <wx/filename.h>

#include <algorithm>

namespace {
// The image row height is the 150-pixel thumbnail plus the 2-pixel margins above and below it.
constexpr int kFileRowHeight = 24;
constexpr int kImageRowHeight = 154;
// Where the tick and the detail lines start, right of the thumbnail.
constexpr int kBesideThumbnail = 158;
// The picture proxies of file rows are asked for with this thumbnail size.
constexpr int kProxyThumbnailSize = 50;

// Restores the device context's font when the row is drawn.
class FontKeeper
{
public:
    // Remembers the font at construction, so the font a row sets does not pass on to the next row.
    explicit FontKeeper(wxDC& dc) : m_dc(dc), m_font(dc.GetFont()) {}
    ~FontKeeper() { m_dc.SetFont(m_font); }

private:
    wxDC& m_dc;
    wxFont m_font;
};

// The difference of two sort keys as the 32-bit value the order compares.
int KeyOrder(int64_t higher, int64_t lower)
{
    // Subtracts in 64 bits and keeps the low 32 bits as a signed value; zero passes to the next
    // criterion. With higher = 1 and lower = 3 the result is -2.
    return static_cast<int32_t>(static_cast<uint64_t>(higher - lower));
}

// Called with (b, a), the difference is negative when a has the higher key, so higher keys come
// first; then folders before files; then path, ignoring case.
bool FileRowBefore(const std::unique_ptr<ImageListFileEntry>& a, const std::unique_ptr<ImageListFileEntry>& b)
{
    if (const int byKey = KeyOrder(b->sortKey, a->sortKey))
        return byKey < 0;
    if (a->folder != b->folder)
        return a->folder;
    return a->path.CmpNoCase(b->path) < 0;
}

// Rows without a time go after all rows with one.
bool TimeBefore(const std::unique_ptr<ImageListImageEntry>& a, const std::unique_ptr<ImageListImageEntry>& b)
{
    // A row without a valid time is never before another, and it follows every row that has one;
    // timed rows go from earliest to latest.
    const wxDateTime* ta = a->GetProxy()->GetModificationTime();
    const wxDateTime* tb = b->GetProxy()->GetModificationTime();
    if (!ta || !ta->IsValid())
        return false;
    if (!tb || !tb->IsValid())
        return true;
    return ta->IsEarlierThan(*tb);
}

// Higher key first as in FileRowBefore, then path in natural order, so "img2" comes before
// "img10".
bool KeyThenNameBefore(const std::unique_ptr<ImageListImageEntry>& a, const std::unique_ptr<ImageListImageEntry>& b)
{
    if (const int byKey = KeyOrder(b->sortKey, a->sortKey))
        return byKey < 0;
    return CompareNatural(a->path, b->path) < 0;
}

void DrawSkinBitmap(wxDC& dc, const char* name, int x, int y)
{
    // A skin bitmap that is not registered draws nothing, and its width and height count as 0.
    if (const wxBitmap* bitmap = ResourceRegistry::GetBitmap(name))
        dc.DrawBitmap(*bitmap, x, y, true);
}

int SkinBitmapWidth(const char* name)
{
    const wxBitmap* bitmap = ResourceRegistry::GetBitmap(name);
    return bitmap ? bitmap->GetWidth() : 0;
}

int SkinBitmapHeight(const char* name)
{
    const wxBitmap* bitmap = ResourceRegistry::GetBitmap(name);
    return bitmap ? bitmap->GetHeight() : 0;
}

} // namespace

wxBEGIN_EVENT_TABLE(ImageListBox, wxVListBox)
    EVT_LEFT_DOWN(ImageListBox::OnLeftDown)
    EVT_LEFT_UP(ImageListBox::OnLeftUp)
    EVT_MOTION(ImageListBox::OnMotion)
    EVT_COMMAND(0, MonitorProgressEvent, ImageListBox::OnThumbnailProgress)
wxEND_EVENT_TABLE()

wxIMPLEMENT_CLASS(ImageListBox, wxVListBox);

ImageListBox::ImageListBox(int dragKind, const GuiStyle* style, wxWindow* parent, wxWindowID id,
                           const wxPoint& position, const wxSize& size, long windowStyle, const wxString& name)
    : wxVListBox(parent, id, position, size, windowStyle, name), m_style(style), m_dragKind(dragKind)
{
    // Without a parent the toolkit's own font and colours stay.
    if (!parent)
        return;
    SetFont(parent->GetFont());
    SetForegroundColour(parent->GetForegroundColour());
    SetBackgroundColour(parent->GetBackgroundColour());
}

ImageListBox::~ImageListBox()
{
    // Clear ends the worker before the rows go, so no job outlives its row.
    Clear();
}

int ImageListBox::AddFolder(const wxString& path, int64_t sortKey)
{
    // The display name is the last path component: "/a/b/pics" is shown as "pics".
    return AddFolder(path, wxFileName(path).GetFullName(), sortKey);
}

int ImageListBox::AddFolder(const wxString& path, const wxString& name, int64_t sortKey)
{
    return AddFileRow(path, name, sortKey, true);
}

int ImageListBox::AddEntry(const wxString& path, int64_t sortKey)
{
    return AddEntry(path, wxFileName(path).GetFullName(), sortKey);
}

int ImageListBox::AddEntry(const wxString& path, const wxString& name, int64_t sortKey)
{
    return AddFileRow(path, name, sortKey, false);
}

int ImageListBox::AddFileRow(const wxString& path, const wxString& name, int64_t sortKey, bool folder)
{
    auto row = std::make_unique<ImageListFileEntry>();
    row->name = name;
    row->sortKey = sortKey;
    row->path = path;
    row->folder = folder;
    m_files.push_back(std::move(row));
    UpdateCount();
    // The index in m_files equals the list index, because file rows come first; each file row
    // added moves every image row down by one.
    return static_cast<int>(m_files.size()) - 1;
}

int ImageListBox::AddImageFile(const wxString& path, int64_t sortKey)
{
    return AddImageFile(path, wxFileName(path).GetFullName(), path, sortKey);
}

int ImageListBox::AddImageFile(const wxString& pictureFile, const wxString& name, const wxString& entryPath,
                               int64_t sortKey)
{
    ApplicationShell* shell = ApplicationShell::Get();
    // No shell or no proxy adds nothing and answers -1; the proxy is asked for at thumbnail size
    // 50 and wrapped in a RotatedImageProxy.
    ImageProxy* file = shell ? shell->GetImageProxy(pictureFile, kProxyThumbnailSize) : nullptr;
    if (!file)
        return -1;
    auto row = std::make_unique<ImageListImageEntry>(new RotatedImageProxy(file), name, entryPath, sortKey, false);
    return AddImageRow(std::move(row), pictureFile);
}

int ImageListBox::AddImage(ImageProxy* proxy, const wxString& name, int64_t sortKey)
{
    return AddImage(proxy, name, proxy->GetFileName(), sortKey);
}

int ImageListBox::AddImage(ImageProxy* proxy, const wxString& name, const wxString& path, int64_t sortKey)
{
    // The row keeps a reference of its own, so the caller keeps its own reference.
    proxy->IncRef();
    auto row = std::make_unique<ImageListImageEntry>(proxy, name, path, sortKey, true);
    return AddImageRow(std::move(row), proxy->GetFileName());
}

int ImageListBox::AddImageRow(std::unique_ptr<ImageListImageEntry> row, const wxString& usedName)
{
    // The tick compares usedName case-sensitively: the picture file here, or the proxy's file name
    // for AddImage; SetUsedFiles later compares the row's path instead.
    if (m_usedFiles)
        row->used = m_usedFiles->Index(usedName, true) != wxNOT_FOUND;
    m_images.push_back(std::move(row));
    UpdateCount();
    // Image rows follow every file row, so the new row's list index is the total count minus one.
    return static_cast<int>(m_files.size() + m_images.size()) - 1;
}

void ImageListBox::UpdateCount()
{
    // Only the count changes; redrawing is left to the caller.
    SetItemCount(m_files.size() + m_images.size());
}

ImageListFileEntry* ImageListBox::FileRow(int index) const
{
    // Out of range, or negative, gives null.
    if (index < 0 || static_cast<size_t>(index) >= m_files.size())
        return nullptr;
    return m_files[index].get();
}

ImageListImageEntry* ImageListBox::ImageRow(int index) const
{
    // Indices inside the file range give null: with 3 file and 2 image rows, index 4 is image 1
    // and index 5 is null.
    if (index < 0 || static_cast<size_t>(index) < m_files.size())
        return nullptr;
    const size_t image = index - m_files.size();
    return image < m_images.size() ? m_images[image].get() : nullptr;
}

int ImageListBox::RemoveItem(int index)
{
    if (FileRow(index)) {
        // A file row has no thumbnail job, so it is erased directly.
        m_files.erase(m_files.begin() + index);
    } else if (ImageListImageEntry* row = ImageRow(index)) {
        // The row's jobs go first: a queued one is dropped, a running one
        // is waited for, so no decode for the row outlives it.
        if (m_worker) {
            const uint64_t id = row->GetId();
            // Jobs are found by the row's id, not by its address, so only this row's jobs are
            // taken.
            m_worker->RemoveItems([id](const WorkItem& job) {
                return static_cast<const ImageWorkItem&>(job).GetRowId() == id;
            });
        }
        m_images.erase(m_images.begin() + (index - m_files.size()));
    }
    UpdateCount();
    Refresh();
    // An index of neither kind changes nothing, but the count is set again and the list is redrawn
    // all the same.
    return static_cast<int>(GetItemCount());
}

void ImageListBox::StopWorker()
{
    // The worker goes first, because it reports to the monitor through a plain pointer.
    m_worker.reset();
    m_monitor.reset();
}

void ImageListBox::Clear()
{
    StopWorker();
    m_files.clear();
    m_images.clear();
    UpdateCount();
}

void ImageListBox::Sort(int kind)
{
    // File rows are sorted the same way for every kind.
    std::stable_sort(m_files.begin(), m_files.end(), FileRowBefore);
    if (kind == 1) {
        std::stable_sort(m_images.begin(), m_images.end(), [](const auto& a, const auto& b) {
            return CompareNatural(a->path, b->path) < 0;
        });
    } else if (kind == 2) {
        std::stable_sort(m_images.begin(), m_images.end(), TimeBefore);
    } else if (kind != 3) {
        // Kind 3 leaves the image rows in their order.
        std::stable_sort(m_images.begin(), m_images.end(), KeyThenNameBefore);
    }
    Refresh();
}

void ImageListBox::SetUsedFiles(const wxArrayString* files)
{
    m_usedFiles = files;
    // Null only forgets the list; the ticks shown stay until rows are added again.
    if (!files)
        return;
    for (auto& row : m_images)
        row->used = files->Index(row->path, true) != wxNOT_FOUND;
    Refresh();
}

bool ImageListBox::IsImageItem(int index) const
{
    return ImageRow(index) != nullptr;
}

bool ImageListBox::IsFileItem(int index) const
{
    return FileRow(index) != nullptr;
}

wxString ImageListBox::GetItemName(int index) const
{
    if (const ImageListFileEntry* row = FileRow(index))
        return row->path;
    const ImageListImageEntry* row = ImageRow(index);
    return row ? row->path : wxString();
}

ImageProxy* ImageListBox::GetImage(int index) const
{
    const ImageListImageEntry* row = ImageRow(index);
    return row ? row->GetProxy() : nullptr;
}

int ImageListBox::FindItem(const wxString& path) const
{
    // Exact, case-sensitive match; the first hit wins, searching file rows before image rows.
    for (size_t i = 0; i < m_files.size(); ++i)
        if (m_files[i]->path == path)
            return static_cast<int>(i);
    for (size_t i = 0; i < m_images.size(); ++i)
        if (m_images[i]->path == path)
            return static_cast<int>(m_files.size() + i);
    return -1;
}

// The data is always taken: on a row it replaces and deletes the old data, and for an index of
// neither kind it is deleted at once.
void ImageListBox::SetItemData(int index, wxClientData* data)
{
    if (ImageListFileEntry* row = FileRow(index))
        row->clientData.reset(data);
    else if (ImageListImageEntry* image = ImageRow(index))
        image->clientData.reset(data);
    else
        delete data;
}

wxClientData* ImageListBox::GetItemData(int index) const
{
    if (const ImageListFileEntry* row = FileRow(index))
        return row->clientData.get();
    const ImageListImageEntry* row = ImageRow(index);
    return row ? row->clientData.get() : nullptr;
}

bool ImageListBox::IsUsedItem(int index) const
{
    const ImageListImageEntry* row = ImageRow(index);
    return row && row->used;
}

void ImageListBox::AddWorkItem(WorkItem* job)
{
    if (!m_worker) {
        // The monitor is made first and posts to this list with id 0, the id the event table
        // listens on.
        m_monitor = std::make_unique<EventProgressMonitor>(this, 0, 0);
        m_worker = std::make_unique<BackgroundThread>();
        m_worker->SetMonitor(m_monitor.get());
        m_worker->Start();
    }
    // A job the worker refuses is deleted here.
    if (!m_worker->AddItem(job))
        delete job;
}

wxCoord ImageListBox::OnMeasureItem(size_t n) const
{
    return n < m_files.size() ? kFileRowHeight : kImageRowHeight;
}

void ImageListBox::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const
{
    // A selected row takes the button background of the style.
    const wxColour colour = IsSelected(n) ? m_style->GetButtonBackgroundColour() : GetBackgroundColour();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(rect);
}

void ImageListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    // Restores the font after the row has set its own.
    FontKeeper keeper(dc);
    // On the selection's colour the texts take the buttons' text colour.
    dc.SetTextForeground(IsSelected(n) ? m_style->GetButtonTextColour() : GetForegroundColour());
    if (const ImageListFileEntry* row = FileRow(static_cast<int>(n)))
        DrawFileRow(dc, rect, *row);
    else if (ImageListImageEntry* image = ImageRow(static_cast<int>(n)))
        DrawImageRow(dc, rect, *image);
}

void ImageListBox::DrawFileRow(wxDC& dc, const wxRect& rect, const ImageListFileEntry& row) const
{
    dc.SetFont(m_style->GetFont());
    // Centers the name vertically: a 14-pixel text in a 24-pixel row starts 5 pixels down.
    const int textHeight = dc.GetTextExtent(row.name).y;
    int x = rect.x;
    if (row.folder) {
        DrawSkinBitmap(dc, "fm-folder", rect.x + 2, rect.y + 2);
        // A folder's name starts 8 pixels after the folder icon.
        x += SkinBitmapWidth("fm-folder") + 8;
    }
    dc.DrawText(row.name, x, rect.y + (rect.height - textHeight) / 2);
}

// A row whose job is queued or running is not available yet: its proxy is
// not asked, since the worker holds the proxy's lock while it decodes.
bool ImageListBox::IsAvailable(ImageListImageEntry& row) const
{
    // A ready row answers at once, without locking the proxy.
    if (row.ready)
        return true;
    // Queued rows answer without taking the lock, so drawing never waits for a decode.
    if (row.GetThumbnailState()->queued)
        return false;
    ImageProxy& proxy = *row.GetProxy();
    auto lock = proxy.Lock();
    // A cached image or bitmap of non-zero size, and a proxy that is OK, count as available.
    return (proxy.GetCachedImageSize() != wxSize(0, 0) || proxy.GetCachedBitmapSize() != wxSize(0, 0)) &&
           proxy.IsOk();
}

bool ImageListBox::PrepareThumbnail(ImageListImageEntry& row) const
{
    if (IsAvailable(row))
        return true;
    ThumbnailState& state = *row.GetThumbnailState();
    if (state.queued)
        return false;
    // A picture that could not be decoded waits for its file to change.
    const int64_t failed = state.failedStamp;
    // A failure is retried only when the file's stamp has changed since then; an unchanged file is
    // not queued again.
    if (failed != ThumbnailState::kNoFailure && failed == ThumbnailState::FileStamp(row.GetProxy()->GetFileName()))
        return false;
    // Drawing is const, but queueing starts or feeds the worker, hence the cast.
    const_cast<ImageListBox*>(this)->AddWorkItem(new ImageWorkItem(row, GetThumbnailSize()));
    // Even a newly queued job answers false; the placeholder shows until a progress event redraws
    // the list.
    return false;
}

void ImageListBox::DrawImageRow(wxDC& dc, const wxRect& rect, ImageListImageEntry& row) const
{
    if (!PrepareThumbnail(row)) {
        // The placeholder stands in for the thumbnail, and the tick and detail lines are skipped.
        DrawSkinBitmap(dc, "fm-wait", rect.x + 2, rect.y + 2);
        return;
    }
    ImageProxy& proxy = *row.GetProxy();
    wxRect fitted;
    // FitRect gives the area inside the 150 × 150 box for the picture's size; the bitmap is drawn
    // at that offset plus the 2-pixel margin.
    FitRect(wxRect(proxy.GetSize()), wxRect(GetThumbnailSize()), &fitted, wxALIGN_CENTER);
    // A picture with zero width or height draws no thumbnail, but still gets its tick and detail
    // lines.
    if (fitted.width > 0 && fitted.height > 0) {
        auto lock = proxy.Lock();
        if (const wxBitmap* bitmap = proxy.GetBitmap(fitted.GetSize()))
            dc.DrawBitmap(*bitmap, rect.x + 2 + fitted.x, rect.y + 2 + fitted.y, true);
    }
    if (row.used)
        DrawSkinBitmap(dc, "fm-check", rect.x + kBesideThumbnail,
                       rect.y + 2 + (GetThumbnailSize().y - SkinBitmapHeight("fm-check")) / 2);
    if (m_displayFlags & kDetailLines)
        DrawDetailLines(dc, rect, row);
}

void ImageListBox::DrawDetailLines(wxDC& dc, const wxRect& rect, const ImageListImageEntry& row) const
{
    const wxArrayString lines = DetailLines(row);
    // There are always at least two lines: the name and the size.
    if (lines.size() < 2)
        return;
    dc.SetFont(m_style->GetFont());
    const int lineHeight = dc.GetTextExtent(lines[1]).y;
    // The block is centered as three lines even without a date: with 16-pixel lines in a 154-pixel
    // row, it starts 53 pixels down.
    int y = rect.y + (rect.height - 3 * lineHeight) / 2;
    for (const wxString& line : lines) {
        dc.DrawText(line, rect.x + kBesideThumbnail, y);
        y += lineHeight;
    }
}

wxArrayString ImageListBox::GetDetailLines(int index) const
{
    const ImageListImageEntry* row = ImageRow(index);
    return row ? DetailLines(*row) : wxArrayString();
}

wxArrayString ImageListBox::DetailLines(const ImageListImageEntry& row)
{
    wxArrayString lines;
    ImageProxy& proxy = *row.GetProxy();
    const wxSize size = proxy.GetSize();
    lines.Add(wxFileName(proxy.GetFileName()).GetFullName());
    // German labels; the date reads day.month.year in local time, with tm.mon counted from 0,
    // hence + 1.
    lines.Add(wxString::Format(wxS("Größe: %u x %u"), unsigned(size.x), unsigned(size.y)));
    const wxDateTime* time = proxy.GetModificationTime();
    if (time && time->IsValid()) {
        const wxDateTime::Tm tm = time->GetTm(wxDateTime::Local);
        lines.Add(wxString::Format(wxS("Datum: %02u.%02u.%04u %02u:%02u:%02u"), unsigned(tm.mday),
                                   unsigned(tm.mon) + 1, unsigned(tm.year), unsigned(tm.hour), unsigned(tm.min),
                                   unsigned(tm.sec)));
    }
    return lines;
}

wxString ImageListBox::GetTooltipText(int index) const
{
    ImageListImageEntry* row = ImageRow(index);
    if (!row)
        return wxString();
    // The pixel size is added only with the flag set and the thumbnail available, so the proxy is
    // not asked while a decode runs.
    if (!(m_displayFlags & kTooltipPixelSize) || !IsAvailable(*row))
        return row->name;
    const wxSize size = row->GetProxy()->GetSize();
    return wxString::Format(wxS("%s\n%u x %u Pixel"), row->name, unsigned(size.x), unsigned(size.y));
}

void ImageListBox::OnLeftDown(wxMouseEvent& event)
{
    // Remembers the row under the press; Skip lets the list's own handling select it.
    m_dragArmed = true;
    m_dragRow = VirtualHitTest(event.GetPosition().y);
    event.Skip();
}

void ImageListBox::OnLeftUp(wxMouseEvent& event)
{
    m_dragArmed = false;
    event.Skip();
}

void ImageListBox::OnMotion(wxMouseEvent& event)
{
    event.Skip();
    if (!m_dragArmed) {
        // The tooltip is set only when its text changes, not on every move.
        const wxString tip = GetTooltipText(VirtualHitTest(event.GetPosition().y));
        if (tip != GetToolTipText())
            SetToolTip(tip);
        return;
    }
    // Disarmed at the first motion, so a press starts at most one drag; folder and file rows never
    // drag.
    m_dragArmed = false;
    // The row pressed on, which the toolkit's own click handling made current.
    const int current = m_dragRow;
    if (!IsImageItem(current))
        return;
    BookDataObject data;
    // The data carries the list's drag kind and the row's path.
    data.SetData(m_dragKind, GetItemName(current));
    StartDrag(data);
}

void ImageListBox::StartDrag(wxDataObject& data)
{
    wxDropSource source(this);
    source.SetData(data);
    source.DoDragDrop(wxDrag_CopyOnly);
}

void ImageListBox::OnThumbnailProgress(wxCommandEvent&)
{
    // Each progress event redraws every row, so thumbnails that came in replace their
    // placeholders.
    RefreshAll();
}

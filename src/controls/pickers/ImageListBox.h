// The scrolling list behind every picture, layout and background picker:
// folder and file rows (an icon and a name) above image rows (a 150 × 150
// thumbnail, optionally a tick and three detail lines). Thumbnails of picture
// files are decoded on a worker of the list's own, in the order the rows are
// first drawn; placeholders show until they are in. Dragging an image row
// offers a BookDataObject of the list's drag kind with the row's path.
//
// Threads: only the GUI thread adds, removes, sorts and draws rows. The worker
// reaches a row only through its job, which holds its own proxy reference
// and the row's shared thumbnail state (ImageWorkItem); removing a row drops
// its queued jobs and waits for a running one.
#pragma once

#include "controls/pickers/ImageListFileEntry.h"
#include "controls/pickers/ImageListImageEntry.h"

#include <wx/arrstr.h>
#include <wx/vlbox.h>

#include <memory>

class BackgroundThread;
class EventProgressMonitor;
class GuiStyle;
class ImageProxy;
class WorkItem;
class wxDataObject;

class ImageListBox : public wxVListBox
{
public:
    // Bits of the display flags.
    enum DisplayFlags : int {
        kTooltipPixelSize = 2, // the tooltip of an image row adds its pixel size
        kDetailLines = 4,      // file name, size and date beside each thumbnail
    };

    // With a parent the list takes its font and colours.
    ImageListBox(int dragKind, const GuiStyle* style, wxWindow* parent, wxWindowID id = wxID_ANY,
                 const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize, long windowStyle = 0,
                 const wxString& name = wxS("ImageListBox"));
    ~ImageListBox() override;

    // Each answers the new row's index (-1 when no picture proxy could be
    // made) and sets the item count without redrawing.
    int AddFolder(const wxString& path, int64_t sortKey);
    int AddFolder(const wxString& path, const wxString& name, int64_t sortKey);
    int AddEntry(const wxString& path, int64_t sortKey);
    int AddEntry(const wxString& path, const wxString& name, int64_t sortKey);
    // A picture file decoded in the background; named after the file.
    int AddImageFile(const wxString& path, int64_t sortKey);
    int AddImageFile(const wxString& pictureFile, const wxString& name, const wxString& entryPath, int64_t sortKey);
    // A picture drawn at once; takes one reference on proxy of its own.
    int AddImage(ImageProxy* proxy, const wxString& name, int64_t sortKey);
    int AddImage(ImageProxy* proxy, const wxString& name, const wxString& path, int64_t sortKey);

    // Answers the new row count.
    int RemoveItem(int index);
    // Ends the worker (queued jobs dropped, a running one waited for) and
    // deletes every row.
    void Clear();
    // Folder and file rows by key, kind and path; image rows by kind 1 (path
    // in natural order), 2 (file time) or any other (key, then path).
    void Sort(int kind);
    // Not owned; null leaves the ticks as they are.
    void SetUsedFiles(const wxArrayString* files);

    bool IsImageItem(int index) const;
    bool IsFileItem(int index) const;
    // The row's path, not its display name.
    wxString GetItemName(int index) const;
    // Null for a folder or file row.
    ImageProxy* GetImage(int index) const;
    // The first row with that path, folder and file rows first; -1 for none.
    int FindItem(const wxString& path) const;
    // Replaces (and deletes) the row's client data.
    void SetItemData(int index, wxClientData* data);
    wxClientData* GetItemData(int index) const;
    // Whether the row is ticked as used.
    bool IsUsedItem(int index) const;

    int GetDisplayFlags() const { return m_displayFlags; }
    void SetDisplayFlags(int flags) { m_displayFlags = flags; }
    int GetDragKind() const { return m_dragKind; }
    static wxSize GetThumbnailSize() { return wxSize(150, 150); }

    // The three detail lines of an image row (the date line only when the
    // file's time is known).
    wxArrayString GetDetailLines(int index) const;
    // The tooltip of a row: empty for folder and file rows.
    wxString GetTooltipText(int index) const;

    // Queues a thumbnail job; the first starts the worker.
    void AddWorkItem(WorkItem* job);

    wxCoord OnMeasureItem(size_t n) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;

protected:
    // Drags data from the list, copy only; the result is not used.
    virtual void StartDrag(wxDataObject& data);

private:
    int AddFileRow(const wxString& path, const wxString& name, int64_t sortKey, bool folder);
    int AddImageRow(std::unique_ptr<ImageListImageEntry> row, const wxString& usedName);
    void UpdateCount();
    ImageListImageEntry* ImageRow(int index) const;
    ImageListFileEntry* FileRow(int index) const;
    // Whether the row's thumbnail can be drawn now; queues its job when not.
    bool PrepareThumbnail(ImageListImageEntry& row) const;
    bool IsAvailable(ImageListImageEntry& row) const;
    void DrawFileRow(wxDC& dc, const wxRect& rect, const ImageListFileEntry& row) const;
    void DrawImageRow(wxDC& dc, const wxRect& rect, ImageListImageEntry& row) const;
    void DrawDetailLines(wxDC& dc, const wxRect& rect, const ImageListImageEntry& row) const;
    static wxArrayString DetailLines(const ImageListImageEntry& row);
    void StopWorker();

    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnThumbnailProgress(wxCommandEvent& event);

    const GuiStyle* m_style;
    ImageListFileEntries m_files;
    ImageListImageEntries m_images;
    int m_displayFlags = 0;
    bool m_dragArmed = false;
    int m_dragRow = wxNOT_FOUND;
    int m_dragKind;
    // Made with the first thumbnail job; the monitor outlives the worker.
    std::unique_ptr<EventProgressMonitor> m_monitor;
    std::unique_ptr<BackgroundThread> m_worker;
    const wxArrayString* m_usedFiles = nullptr;

    wxDECLARE_EVENT_TABLE();
    wxDECLARE_CLASS(ImageListBox);
};

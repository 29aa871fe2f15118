// The modal dialog that fetches every file of a design-template package into
// the package's folder, one after the other, skipping files that are already
// there with the right size and digest. It ends with wxID_OK when every file
// is present and intact, and with wxID_CANCEL at the first file that fails
// or when the user cancels (after a warning); files fetched so far stay.
#pragma once

#include "dialogs/DownloadDialogBase.h"

#include <cstdint>
#include <memory>

class FileDownload;
class TemplateManager;
class TemplateObject;
class TemplateObjectList;
class TemplatePackage;
class wxButton;
class wxGauge;

wxDECLARE_EVENT(MultiDownloadNextEvent, wxCommandEvent);
wxDECLARE_EVENT(MultiDownloadProgressEvent, wxCommandEvent);
wxDECLARE_EVENT(MultiDownloadFinishedEvent, wxCommandEvent);

class MultiDownloadDialog : public DownloadDialogBase
{
public:
    // The manager places the package's files; both outlive the dialog.
    MultiDownloadDialog(TemplateManager& manager, TemplatePackage& package, wxWindow* parent,
                        const wxString& title);
    // Waits for a running transfer.
    ~MultiDownloadDialog() override;

protected:
    // A modal warning box over the dialog, captioned with the application's display name.
    virtual void ShowWarning(const wxString& text);

private:
    void OnCancel(wxCommandEvent& event);
    void OnNext(wxCommandEvent& event);
    void OnProgress(wxCommandEvent& event);
    void OnFinished(wxCommandEvent& event);

    void StartTransfer();
    // Counts the current file as done and goes on with the next.
    void Advance();
    void Fail(const wxString& message);
    bool IsIntact() const;
    void SetGauge(std::uint64_t bytes);

    TemplateManager& m_manager;
    TemplatePackage& m_package;
    std::unique_ptr<TemplateObjectList> m_objects;
    std::uint64_t m_totalSize;
    std::uint64_t m_bytesDone = 0;
    // Bytes per gauge step, so that a large package still fits the gauge's range.
    std::uint64_t m_bytesPerStep = 1;
    size_t m_index = 0;
    TemplateObject* m_current = nullptr;
    wxString m_localPath;
    std::unique_ptr<FileDownload> m_transfer;
    bool m_cancelled = false;
    wxGauge* m_gauge;
    wxButton* m_cancel;

    wxDECLARE_EVENT_TABLE();
};

// The modal dialog that fetches the missing preview pictures of a list of
// design-template objects into their packages' folders. A preview that
// cannot be fetched is left out silently; the dialog always ends with
// wxID_OK after every object was tried.
#pragma once

#include "dialogs/DownloadDialogBase.h"

#include <memory>

class FileDownload;
class TemplateManager;
class TemplateObject;
class TemplateObjectList;
class wxGauge;

wxDECLARE_EVENT(PreviewDownloadNextEvent, wxCommandEvent);
wxDECLARE_EVENT(PreviewDownloadFinishedEvent, wxCommandEvent);

class PreviewDownloadDialog : public DownloadDialogBase
{
public:
    // The manager places the files; it and the objects outlive the dialog.
    PreviewDownloadDialog(TemplateManager& manager, const TemplateObjectList& objects, wxWindow* parent,
                          const wxString& title);
    // Waits for a running transfer.
    ~PreviewDownloadDialog() override;

private:
    void OnNext(wxCommandEvent& event);
    void OnFinished(wxCommandEvent& event);
    // Counts the current object as tried and goes on with the next.
    void Advance();

    TemplateManager& m_manager;
    const TemplateObjectList& m_objects;
    size_t m_index = 0;
    TemplateObject* m_current = nullptr;
    wxString m_localPath;
    std::unique_ptr<FileDownload> m_transfer;
    wxGauge* m_gauge;

    wxDECLARE_EVENT_TABLE();
};

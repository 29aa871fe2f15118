// The last page of the order dialog "Warenkorb", titled "Übertragung": the
// customer picks how the order travels (upload, disc when a writer is
// there, or a folder on a writable volume), and the page writes the order's
// file set and hands it to the transfer, one step at a time, as the
// progress monitor of both. Every attempt ends by removing all its
// temporary files; a successful one ends the order dialog.
#pragma once

#include "dialogs/MainDialogPlugin.h"
#include "catalogue/ExportMethodKind.h"
#include "foundation/ProgressMonitor.h"

#include <wx/arrstr.h>

#include <memory>

class CustomComboBox;
class InfoPanel;
class MultiExporter;
class OrderData;
class TempFile;
class TransferStrategy;
class wxCommandEvent;
class wxGauge;
class wxRadioButton;
class wxSizer;

class ExportDialog : public MainDialogPlugin, public ProgressMonitor
{
public:
    enum Ids {
        ID_CANCEL_TRANSFER = 6299,
        ID_WAY_INFO = 6300,
        ID_STATUS = 6301,
        ID_UPLOAD = 6302,
        ID_DISC = 6303,
        ID_FOLDER = 6304,
        ID_VOLUMES = 6305,
    };
    enum State {
        kIdle = 0,
        kStarted = 1,
        kExported = 2,      // packages, order file and marker written
        kPrepared = 3,      // the current transfer step is prepared
        kTransferring = 4,  // the current transfer step runs
        kCancelled = 5,
    };

    // The order is where the workflow keeps the order record that the
    // summary page built; read when an export starts.
    ExportDialog(const GuiStyle* style, MainDialog* host, std::unique_ptr<OrderData>& order);
    // Stops a running transfer and removes every file of the attempt.
    ~ExportDialog() override;

    // The monitor of the product export and of the transfer steps; each
    // lets pending events run, so the page stays responsive and its cancel
    // button is seen. SetPosition answers false once the export is cancelled
    // or the order dialog has been closed; an attempt that the close ends
    // goes quietly, and the transfer never starts.
    void SetRange(size_t range) override;
    bool SetPosition(size_t position) override;
    void SetMessage(const wxString& text) override;

    int GetState() const { return m_state; }
    // 0 upload, 1 disc, 2 folder (ExportMethodKind).
    int GetWay() const { return m_way; }
    // The base of the file set's names; empty until an export needs it.
    const wxString& GetBaseName() const { return m_baseName; }
    // The root folders of the volumes the folder choice lists, in its order.
    const wxArrayString& GetVolumePaths() const { return m_volumePaths; }

    // The status of a running transfer step: the strategy's text, with the
    // remaining time estimated from the seconds elapsed and the progress
    // value on the scale 0 to 10000 once it reaches a whole percent.
    static wxString ProgressStatus(const wxString& statusText, long elapsedSeconds, int value);

private:
    wxSizer* MakeChoiceColumn(wxWindow* parent);
    wxSizer* MakeProgressColumn(wxWindow* parent);
    void AddWay(wxWindow* parent, wxSizer* column, int id, int kind, bool offered);
    void ListWritableVolumes();
    wxString MethodText(const char* suffix) const;
    void ShowStatus(const wxString& text);
    void EnableChoice(bool enable);

    bool IsChosen(ExportMethodKind kind) const;
    void OnWayChanged(wxCommandEvent& event);
    void OnExport(wxCommandEvent& event);
    // Which way is chosen; false after telling the customer what is missing.
    bool ChooseWay();
    void OnCancel(wxCommandEvent& event);
    // The order dialog still runs: it has not been closed.
    bool IsDialogRunning() const;
    void OnNextStep(wxCommandEvent& event);
    void OnTransferProgress(wxCommandEvent& event);
    void PostNextStep();

    // The steps of the states: the product export, the end of a transfer
    // step, its preparation and its start.
    void ExportProducts();
    void TransferStepEnded(bool succeeded);
    void PrepareStep();
    void StartStep();
    // Shows the transfer's messages with OK and Cancel; true for OK, else
    // the attempt is finished as cancelled.
    bool AskRetry();
    void FailWithTransferMessages();

    // The file set: the base name, the packages' attachments, the order file
    // and the marker. Each false when a file cannot be written.
    const wxString& BaseName();
    wxString TargetName(size_t index);
    bool WriteProducts();
    void AttachPackages();
    bool WriteOrderFile();
    bool WriteMarker();
    void CreateTransfer();

    void Finish(bool succeeded, const wxString& text);
    void RemoveAttemptFiles();

    std::unique_ptr<OrderData>& m_order;
    int m_way = 0;
    int m_state = kIdle;
    std::unique_ptr<MultiExporter> m_job;
    std::unique_ptr<TempFile> m_orderFile;
    std::unique_ptr<TempFile> m_markerFile;
    std::unique_ptr<TransferStrategy> m_transfer;
    wxString m_baseName;
    wxArrayString m_volumePaths;
    long m_startTime = 0;

    wxRadioButton* m_ways[3] = {};
    CustomComboBox* m_volumes = nullptr;
    InfoPanel* m_wayInfo = nullptr;
    InfoPanel* m_status = nullptr;
    wxGauge* m_stepGauge = nullptr;
    wxGauge* m_percentGauge = nullptr;
    wxWindow* m_cancelTransfer = nullptr;
    wxWindow* m_dialogButtons[3] = {};
};

/*
 * Implements the last order page. The customer picks a way (upload, disc or a writable folder),
 * and "Exportieren" starts an attempt that runs as a state machine. Each step is a
 * ThreadFinishedEvent handled by OnNextStep: kStarted packs the products, writes the encrypted
 * order file and the marker, kExported prepares a transfer step, kPrepared starts it, and
 * kTransferring waits for its end. The page is also the exporter's ProgressMonitor, and its
 * updates yield to the event loop. Finish ends every attempt: it returns to kIdle, re-enables the
 * choice, deletes the transfer and the temporary files, and on success moves on.
 */
#include "order/export/ExportDialog.h"

#include "book/ApplicationShell.h"
#include "book/Book.h"
#include "book/document/CheckBookFiles.h"
#include "catalogue/ExportMethod.h"
#include "catalogue/ExportMethodKind.h"
#include "catalogue/ExportOptions.h"
#include "catalogue/PriceModel.h"
#include "catalogue/ResourceRegistry.h"
#include "controls/ControlDecorator.h"
#include "controls/CustomButton2.h"
#include "controls/CustomComboBox.h"
#include "controls/CustomRadioButton.h"
#include "controls/CustomText.h"
#include "controls/GuiStyle.h"
#include "controls/InfoPanel.h"
#include "controls/ProgramEvents.h"
#include "dialogs/DialogParts.h"
#include "dialogs/MainDialog.h"
#include "dialogs/PageMessages.h"
#include "foundation/CryptOutputStream.h"
#include "foundation/FileUtils.h"
#include "foundation/Numbers.h"
#include "foundation/TempFile.h"
#include "foundation/Version.h"
#include "order/OrderMessage.h"
#include "order/OrderPageLayout.h"
#include "order/export/CDStrategy.h"
#include "order/export/FTPStrategy.h"
#include "order/export/FileStrategy.h"
#include "order/export/MultiExporter.h"
#include "order/export/PackageExporter.h"
#include "order/export/RunExporter.h"
#include "order/export/XMLExporter.h"
#include "order/model/OrderData.h"
#include "platform/PlatformFactories.h"

#include <wx/app.h>
#include <wx/datetime.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <string>

namespace {
constexpr int kGap = 8;
// The only volume kind, as ListVolumes reports it, that ListWritableVolumes accepts.
constexpr int kWritableVolume = 3;
// Transfer progress events report values out of this scale. For example, 2500 shows as 25 percent.
constexpr unsigned long kTransferScale = 10000;
// The upload tries a failed file once more, from a server chosen anew.
constexpr unsigned kUploadRetries = 1;
const char kCancelledText[] = "Abgebrochen.";

// Null when the registry has no export options or no method of this kind. AddWay then offers no
// button for it.
const ExportMethod* Method(int kind)
{
    const ExportOptions* options = ResourceRegistry::GetExportOptions();
    return options ? options->GetMethod(static_cast<ExportMethodKind>(kind)) : nullptr;
}

long Now()
{
    // Seconds since the epoch, so differences give elapsed seconds for the time estimate.
    return static_cast<long>(wxDateTime::Now().GetTicks());
}

wxString Utf8(const char* text)
{
    return wxString::FromUTF8(text);
}

// The monitor's updates run inside the step handler: the window repaints
// and the cancel button is seen. The buttons that would start anything
// else are disabled meanwhile.
void LetEventsRun()
{
    // Without an application object there is no loop to yield to, and nothing runs.
    if (wxTheApp)
        wxTheApp->Yield();
}
}

ExportDialog::ExportDialog(const GuiStyle* style, MainDialog* host, std::unique_ptr<OrderData>& order)
    : MainDialogPlugin(style, host), m_order(order)
{
    SetLabel("Warenkorb");
    // The columns keep their halves of the width, whatever their texts; the
    // texts wrap within them.
    ControlDecorator* frame = DialogParts::MakeTwoColumnSection(
        *style, this, "Übertragung", [this](wxWindow* panel) { return MakeChoiceColumn(panel); },
        [this](wxWindow* panel) { return MakeProgressColumn(panel); });

    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(frame, 1, wxEXPAND);
    const std::vector<CustomButton2*> buttons = LayOutOrderPage(
        *this, content, {{wxID_CANCEL, "Abbrechen"}, {wxID_BACKWARD, Utf8("< Zurück")}, {wxID_FORWARD, "Exportieren"}});
    // m_dialogButtons keeps the layout order: 0 is "Abbrechen", 1 is "Zurück", 2 is "Exportieren".
    std::copy(buttons.begin(), buttons.end(), m_dialogButtons);

    Bind(wxEVT_RADIOBUTTON, &ExportDialog::OnWayChanged, this);
    Bind(wxEVT_BUTTON, &ExportDialog::OnExport, this, wxID_FORWARD);
    Bind(wxEVT_BUTTON, &ExportDialog::OnCancel, this, ID_CANCEL_TRANSFER);
    // This one event type drives every step. PostNextStep posts it, and the strategies send it
    // when a transfer step ends.
    Bind(ThreadFinishedEvent, &ExportDialog::OnNextStep, this);
    Bind(ThreadProgressEvent, &ExportDialog::OnTransferProgress, this);
}

// Files of an attempt that Finish has not yet removed are deleted with the page.
ExportDialog::~ExportDialog()
{
    RemoveAttemptFiles();
}

wxSizer* ExportDialog::MakeChoiceColumn(wxWindow* parent)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new CustomText(parent, wxID_ANY, Utf8("Bitte wählen Sie, wie Sie die Daten übertragen möchten:")), 0);
    // The toolkit always selects one button of a group: a hidden first
    // member holds that selection until the customer picks a way.
    auto* unchosen = new wxRadioButton(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    unchosen->Hide();
    AddWay(parent, column, ID_UPLOAD, static_cast<int>(ExportMethodKind::Ftp), true);
    // The disc way is offered only when a writer is available. The other ways need only a
    // configured method.
    AddWay(parent, column, ID_DISC, static_cast<int>(ExportMethodKind::Disc), IsCDWriterAvailable());
    AddWay(parent, column, ID_FOLDER, static_cast<int>(ExportMethodKind::Folder), true);
    // The volume list exists only when the folder way is offered. It stays disabled until that way
    // is chosen.
    if (m_ways[static_cast<int>(ExportMethodKind::Folder)]) {
        m_volumes = new CustomComboBox(parent, ID_VOLUMES, wxDefaultPosition, wxDefaultSize, wxCB_READONLY);
        ListWritableVolumes();
        m_volumes->Disable();
        column->AddSpacer(kGap);
        column->Add(m_volumes, 0, wxEXPAND);
    }
    column->AddSpacer(kGap);
    auto* start = new InfoPanel(GetStyle(), parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, "InfoPanel");
    start->SetText(ResourceRegistry::GetString("export-start"));
    column->Add(start, 1, wxEXPAND);
    column->AddSpacer(kGap);
    m_wayInfo = new InfoPanel(GetStyle(), parent, ID_WAY_INFO, wxDefaultPosition, wxDefaultSize, "InfoPanel");
    m_wayInfo->SetForegroundColour(GetStyle()->GetWarningColour());
    m_wayInfo->SetText(MethodText("info"));
    column->Add(m_wayInfo, 1, wxEXPAND);
    return column;
}

// m_ways is indexed by method kind. A way that is missing or not offered leaves its slot null, and
// IsChosen and EnableChoice skip null slots.
void ExportDialog::AddWay(wxWindow* parent, wxSizer* column, int id, int kind, bool offered)
{
    const ExportMethod* method = Method(kind);
    if (!method || !offered)
        return;
    auto* way = new CustomRadioButton(parent, id, method->GetDisplayName());
    m_ways[kind] = way->m_radioButton;
    column->AddSpacer(kGap);
    column->Add(way, 0);
}

void ExportDialog::ListWritableVolumes()
{
    wxArrayString paths;
    wxArrayString names;
    wxArrayInt kinds;
    ListVolumes(paths, names, kinds);
    // Names and paths are appended together, so a combo box selection is also an index into
    // m_volumePaths.
    for (size_t i = 0; i < paths.size(); ++i) {
        if (kinds[i] != kWritableVolume || !wxFileName::IsDirWritable(paths[i]))
            continue;
        m_volumes->Append(names[i]);
        m_volumePaths.Add(paths[i]);
    }
}

wxSizer* ExportDialog::MakeProgressColumn(wxWindow* parent)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new CustomText(parent, wxID_ANY, "Daten vorbereiten:"), 0);
    column->AddSpacer(kGap);
    // The step gauge shows a single step until CreateTransfer sets the strategy's step count.
    m_stepGauge = new wxGauge(parent, wxID_ANY, 1);
    column->Add(m_stepGauge, 0, wxEXPAND);
    column->AddSpacer(kGap);
    column->Add(new CustomText(parent, wxID_ANY, Utf8("Daten übertragen:")), 0);
    column->AddSpacer(kGap);
    m_percentGauge = new wxGauge(parent, wxID_ANY, 100);
    column->Add(m_percentGauge, 0, wxEXPAND);
    column->AddSpacer(kGap);
    m_cancelTransfer = GetStyle()->CreateButton(parent, ID_CANCEL_TRANSFER, "Abbrechen");
    // It stays disabled until ChooseWay picks the upload. The disc and folder ways never enable
    // it.
    m_cancelTransfer->Disable();
    column->Add(m_cancelTransfer, 0);
    column->AddSpacer(kGap);
    m_status = new InfoPanel(GetStyle(), parent, ID_STATUS, wxDefaultPosition, wxDefaultSize, "InfoPanel");
    column->Add(m_status, 1, wxEXPAND);
    return column;
}

wxString ExportDialog::MethodText(const char* suffix) const
{
    // The resource key is the way's kind name, a dash and the suffix. The "${address}" placeholder
    // becomes the price model's address, or nothing when no prices are available.
    wxString text = ResourceRegistry::GetString(wxString::Format("%s-%s", ExportMethodKindName(m_way), suffix));
    ApplicationShell* shell = ApplicationShell::Get();
    const PriceModel* prices = shell ? shell->EnsureCurrentPrices() : nullptr;
    text.Replace("${address}", prices ? prices->Address() : wxString());
    return text;
}

void ExportDialog::ShowStatus(const wxString& text)
{
    m_status->SetText(text);
    // A new text can change the panel's height, so the parent lays out again. Update paints at
    // once because steps run inside one handler.
    m_status->GetParent()->Layout();
    m_status->Refresh();
    m_status->Update();
}

void ExportDialog::EnableChoice(bool enable)
{
    for (wxRadioButton* way : m_ways)
        if (way)
            way->Enable(enable);
}

// Monitor ---------------------------------------------------------------

void ExportDialog::SetRange(size_t range)
{
    ProgressMonitor::SetRange(range);
    // The base class records the range, and the step gauge mirrors it starting from zero.
    m_stepGauge->SetRange(static_cast<int>(range));
    m_stepGauge->SetValue(0);
    LetEventsRun();
}

bool ExportDialog::SetPosition(size_t position)
{
    ProgressMonitor::SetPosition(position);
    m_stepGauge->SetValue(static_cast<int>(ProgressMonitor::GetPosition()));
    LetEventsRun();
    // A false return asks the running exporter to stop, after a cancel or once the order dialog is
    // closed.
    return m_state != kCancelled && IsDialogRunning();
}

void ExportDialog::SetMessage(const wxString& text)
{
    ProgressMonitor::SetMessage(text);
    ShowStatus(text);
    LetEventsRun();
}

// Choice and buttons ----------------------------------------------------------

bool ExportDialog::IsChosen(ExportMethodKind kind) const
{
    const wxRadioButton* way = m_ways[static_cast<int>(kind)];
    return way && way->GetValue();
}

void ExportDialog::OnWayChanged(wxCommandEvent&)
{
    // The first way found chosen sets m_way. If none is chosen, m_way keeps its earlier value.
    for (ExportMethodKind kind : {ExportMethodKind::Disc, ExportMethodKind::Folder, ExportMethodKind::Ftp}) {
        if (IsChosen(kind)) {
            m_way = static_cast<int>(kind);
            break;
        }
    }
    if (m_volumes)
        m_volumes->Enable(m_way == static_cast<int>(ExportMethodKind::Folder));
    m_wayInfo->SetText(MethodText("info"));
    m_wayInfo->GetParent()->Layout();
    m_wayInfo->Refresh();
}

bool ExportDialog::ChooseWay()
{
    // m_way is set even when the choice is refused below, so MethodText follows the way last
    // checked.
    if (IsChosen(ExportMethodKind::Disc)) {
        m_way = static_cast<int>(ExportMethodKind::Disc);
        return true;
    }
    if (IsChosen(ExportMethodKind::Folder)) {
        m_way = static_cast<int>(ExportMethodKind::Folder);
        // The folder way also needs a chosen volume, because CreateTransfer uses the selection as
        // an index.
        if (m_volumes->GetSelection() != wxNOT_FOUND)
            return true;
        ShowOrderWarning(this, Utf8("Bitte wählen Sie ein Ziel aus."));
        return false;
    }
    if (!IsChosen(ExportMethodKind::Ftp)) {
        ShowOrderWarning(this, Utf8("Bitte wählen Sie einen Übertragungsweg aus."));
        return false;
    }
    m_way = static_cast<int>(ExportMethodKind::Ftp);
    m_cancelTransfer->Enable();
    return true;
}

void ExportDialog::OnExport(wxCommandEvent&)
{
    // The forward button starts the export here; it never leaves the page.
    if (m_state != kIdle || !ChooseWay())
        return;
    m_state = kStarted;
    m_baseName.clear();
    // The job is built only when none exists. Finish deletes it, so each attempt packs the
    // products again.
    if (!m_job) {
        m_job = std::make_unique<MultiExporter>();
        // The packages name the program as its message boxes do.
        const wxString program = PageMessages::Caption();
        // One exporter per order position, in order. Package file i later becomes target i + 1.
        for (size_t i = 0; m_order && i < m_order->GetPositionCount(); ++i) {
            // The export rewrites the document into the package; the order
            // holds it read-only, the basket owns it.
            Book* document = const_cast<Book*>(&m_order->GetPosition(i)->GetDocument());
            m_job->AddExporter(std::make_unique<PackageExporter>(document, program, GetProgramVersion()));
        }
    }
    // The choice and all three buttons stay disabled during the attempt, and Finish re-enables
    // them.
    EnableChoice(false);
    for (wxWindow* button : m_dialogButtons)
        button->Disable();
    // The first step runs from a posted event, so this button handler returns before any work
    // starts.
    PostNextStep();
}

void ExportDialog::OnCancel(wxCommandEvent&)
{
    // A cancel is ignored before an attempt starts or when one is already cancelled. The
    // strategy's Cancel runs at once. The next step event then finds kCancelled and finishes. A
    // disc burn cannot be stopped, so its end event closes the attempt.
    if (m_state < kStarted || m_state == kCancelled)
        return;
    m_state = kCancelled;
    if (m_transfer)
        m_transfer->Cancel();
}

void ExportDialog::PostNextStep()
{
    wxCommandEvent next(ThreadFinishedEvent, 0);
    // An int of 1 reads as success when TransferStepEnded receives the event.
    next.SetInt(1);
    wxPostEvent(this, next);
}

// Steps -------------------------------------------------------------------

bool ExportDialog::IsDialogRunning() const
{
    return GetHost()->IsModal();
}

void ExportDialog::OnNextStep(wxCommandEvent& event)
{
    // The order dialog was closed meanwhile: nothing more is sent.
    if (m_state != kIdle && !IsDialogRunning()) {
        // Checked before the switch, so a closed dialog ends the attempt from any running state.
        Finish(false, kCancelledText);
        return;
    }
    switch (m_state) {
    case kCancelled:
        Finish(false, kCancelledText);
        break;
    case kTransferring:
        TransferStepEnded(event.GetInt() != 0);
        break;
    case kStarted:
        ExportProducts();
        break;
    case kExported:
        PrepareStep();
        break;
    case kPrepared:
        StartStep();
        break;
    default:
        // Idle: a late event of an attempt that has ended starts nothing.
        break;
    }
}

void ExportDialog::ExportProducts()
{
    for (size_t i = 0; m_order && i < m_order->GetPositionCount(); ++i) {
        Book& document = const_cast<Book&>(m_order->GetPosition(i)->GetDocument());
        // Missing document files end the attempt before anything is written.
        if (CheckBookFiles(document, this, false) != kBookFilesComplete) {
            Finish(false, Utf8("Bitte überprüfen Sie die Bildboxen und fügen Sie andere Bilder ein."));
            return;
        }
    }
    if (!WriteProducts()) {
        // The message names the temporary folder and at most three of the exporter's errors.
        Finish(false, wxString::Format(Utf8("Fehler beim Export. Bitte stellen Sie sicher, daß in dem Verzeichnis "
                                            "genug Speicherplatz frei ist:\n\n%s\n\n%s"),
                                       GetTempFolder(), m_job->GetErrors().GetTextLimited(3)));
        return;
    }
    m_state = kExported;
    PostNextStep();
}

void ExportDialog::TransferStepEnded(bool succeeded)
{
    m_percentGauge->SetValue(0);
    // A failed step ends the attempt with the strategy's messages.
    if (!succeeded) {
        FailWithTransferMessages();
        return;
    }
    SetPosition(ProgressMonitor::GetPosition() + 1);
    // The attempt succeeds when the step count reaches the range. A disc has a single step, so its
    // first successful burn moves the position from 0 to 1 and finishes.
    if (ProgressMonitor::GetPosition() == GetRange()) {
        Finish(true, MethodText("success"));
        return;
    }
    // More steps remain, so the next one is prepared at once, without posting an event.
    m_state = kExported;
    PrepareStep();
}

void ExportDialog::PrepareStep()
{
    // The strategy and its file list are built once per attempt, on the first step.
    if (!m_transfer)
        CreateTransfer();
    ShowStatus("Initialisierung...");
    // The step index passed is the number of steps already completed.
    const int prepared = m_transfer->Start(ProgressMonitor::GetPosition());
    // An upload's preparation lets the window's events run while it tests
    // the server: a cancel or a close meanwhile ends the attempt.
    if (m_state == kCancelled || !IsDialogRunning()) {
        Finish(false, kCancelledText);
        return;
    }
    switch (prepared) {
    case TransferStrategy::kReady:
        m_state = kPrepared;
        StartStep();
        break;
    case TransferStrategy::kRetry:
        if (AskRetry()) {
            // The messages shown are cleared, and the step is prepared again from kExported.
            m_transfer->GetErrors().Clear();
            PostNextStep();
        }
        break;
    default:
        FailWithTransferMessages();
        break;
    }
}

void ExportDialog::StartStep()
{
    ShowStatus(m_transfer->GetStatusText());
    switch (m_transfer->Transfer(this, ThreadFinishedEvent, ThreadProgressEvent, kTransferScale)) {
    case TransferStrategy::kReady:
        // The start time feeds the remaining-time estimate in OnTransferProgress.
        m_startTime = Now();
        m_state = kTransferring;
        break;
    // The state stays kPrepared, so the posted event calls StartStep again.
    case TransferStrategy::kRetry:
        // The same step starts again; its messages stay.
        if (AskRetry())
            PostNextStep();
        break;
    default:
        FailWithTransferMessages();
        break;
    }
}

bool ExportDialog::AskRetry()
{
    // Shows up to three messages. OK retries; any other answer finishes the attempt as cancelled.
    const int answer = wxMessageBox(m_transfer->GetErrors().GetTextLimited(3), PageMessages::Caption(),
                                    wxOK | wxCANCEL | wxICON_INFORMATION, this);
    if (answer == wxOK)
        return true;
    Finish(false, kCancelledText);
    return false;
}

void ExportDialog::FailWithTransferMessages()
{
    Finish(false, m_transfer->GetErrors().GetTextLimited(3));
}

void ExportDialog::OnTransferProgress(wxCommandEvent& event)
{
    const int value = event.GetInt();
    // Example: a value of 2500 gives 2500 × 100 / 10000 = 25 percent.
    const long percent = MulDivRound(value, 100, kTransferScale);
    if (m_transfer)
        ShowStatus(ProgressStatus(m_transfer->GetStatusText(), Now() - m_startTime, value));
    m_percentGauge->SetValue(static_cast<int>(percent));
}

wxString ExportDialog::ProgressStatus(const wxString& statusText, long elapsedSeconds, int value)
{
    // No estimate is shown while the progress rounds to zero percent.
    if (MulDivRound(value, 100, kTransferScale) <= 0)
        return statusText;
    // The time left is the elapsed time × (scale − value) / value. For 60 s at 2500, that is 60 ×
    // 7500 / 2500 = 180 s, shown as 00:03:00. A negative result counts as zero.
    const long left = MulDivRound(elapsedSeconds, static_cast<double>(kTransferScale) - value, value);
    const unsigned long remaining = left > 0 ? static_cast<unsigned long>(left) : 0;
    return wxString::Format(Utf8("%s (geschätzte Dauer: %02lu:%02lu:%02lu)"), statusText, remaining / 3600,
                            (remaining % 3600) / 60, remaining % 60);
}

// The file set ------------------------------------------------------------

const wxString& ExportDialog::BaseName()
{
    // The name is made once per attempt, since OnExport clears it. It has the form lv-, then the
    // timestamp, then a random number.
    if (m_baseName.empty())
        m_baseName = wxString::Format("lv-%s-%u", wxDateTime::Now().Format("%Y%m%d%H%M%S"),
                                      static_cast<unsigned>(RandomNumber()));
    return m_baseName;
}

wxString ExportDialog::TargetName(size_t index)
{
    // Index 0 is the order file and indices 1 to n are the packages. The marker uses "-N.dat"
    // instead.
    return wxString::Format("%s-%u.dat", BaseName(), static_cast<unsigned>(index));
}

bool ExportDialog::WriteProducts()
{
    SetMessage("Produkte werden exportiert.");
    // The page itself is the exporter's progress monitor.
    if (!RunExporter(*m_job, *this))
        return false;
    AttachPackages();
    // The attachments are set before the order file is written, so the order file lists each
    // package's target name and size.
    return WriteOrderFile() && WriteMarker();
}

void ExportDialog::AttachPackages()
{
    // Each position gets one data attachment for package i. Positions beyond the number of files
    // keep their attachments.
    for (size_t i = 0; m_order && i < m_job->GetFileCount() && i < m_order->GetPositionCount(); ++i) {
        OrderPosition* position = m_order->GetPosition(i);
        position->ClearAttachments();
        const wxULongLong size = wxFileName::GetSize(m_job->GetFileName(i));
        position->AddAttachment(new OrderAttachment(OrderAttachment::kData, TargetName(i + 1),
                                                    static_cast<int64_t>(size.GetValue())));
    }
}

bool ExportDialog::WriteOrderFile()
{
    m_orderFile = std::make_unique<TempFile>("lvo");
    bool written = false;
    // An empty temporary path stands for a temp file that could not be made, and nothing is
    // written.
    if (m_order && !m_orderFile->GetPath().empty()) {
        wxFileOutputStream file(m_orderFile->GetPath());
        std::unique_ptr<CryptOutputStream> cipher(file.IsOk() ? OpenCryptOutputStream(file, ' ') : nullptr);
        if (cipher) {
            written = XMLExporter(*m_order).Write(*cipher);
            // Close is called before the result is tested, so the cipher and the file close even
            // after a failed write.
            written = cipher->Close() && written;
        }
        written = file.Close() && written;
    }
    // On failure the temporary file object is dropped, and WriteProducts reports the error.
    if (!written)
        m_orderFile.reset();
    return written;
}

bool ExportDialog::WriteMarker()
{
    m_markerFile = std::make_unique<TempFile>("lvo");
    wxFile marker;
    const std::string name = TargetName(0).utf8_string();
    // The marker holds the order file's target name in UTF-8. The first failing step ends the
    // write.
    const bool written = !m_markerFile->GetPath().empty() && marker.Open(m_markerFile->GetPath(), wxFile::write) &&
                         marker.Write(name.data(), name.size()) == name.size() && marker.Close();
    if (!written)
        m_markerFile.reset();
    return written;
}

void ExportDialog::CreateTransfer()
{
    switch (static_cast<ExportMethodKind>(m_way)) {
    case ExportMethodKind::Disc:
        m_transfer = std::make_unique<CDStrategy>();
        break;
    case ExportMethodKind::Folder:
        // The volume path at the combo box index. ChooseWay has made sure a selection exists.
        m_transfer = std::make_unique<FileStrategy>(m_volumePaths[m_volumes->GetSelection()]);
        break;
    default:
        // An upload that fails tries each file once more, as kUploadRetries sets.
        m_transfer = std::make_unique<FTPStrategy>(kUploadRetries, true);
        break;
    }
    // The order file goes first, then the packages in order, and the marker last.
    m_transfer->AddFile(m_orderFile->GetPath(), TargetName(0));
    for (size_t i = 0; i < m_job->GetFileCount(); ++i)
        m_transfer->AddFile(m_job->GetFileName(i), TargetName(i + 1));
    m_transfer->AddFile(m_markerFile->GetPath(), BaseName() + "-N.dat");
    // The gauge's range becomes the strategy's step count, and the position restarts at zero.
    SetRange(m_transfer->GetStepCount());
}

// The end of an attempt -------------------------------------------------------

void ExportDialog::Finish(bool succeeded, const wxString& text)
{
    SetMessage(text);
    EnableChoice(true);
    m_cancelTransfer->Disable();
    // Only "Abbrechen" and "Exportieren" are enabled again here.
    m_dialogButtons[0]->Enable();
    m_dialogButtons[2]->Enable();
    RemoveAttemptFiles();
    // The state returns to kIdle, so late events of this attempt start nothing.
    m_state = kIdle;
    // After the order dialog was closed no one is there to read the outcome.
    if (!IsDialogRunning())
        return;
    ShowOrderWarning(this, text);
    if (succeeded)
        Proceed(1);
}

void ExportDialog::RemoveAttemptFiles()
{
    // The strategy goes first, and a disc writer's destruction cancels a running burn, before the
    // job deletes the package files.
    m_transfer.reset();
    if (m_job)
        m_job->RemoveFiles();
    m_job.reset();
    m_orderFile.reset();
    m_markerFile.reset();
}

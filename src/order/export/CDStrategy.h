// The transfer onto a blank CD or DVD: every file goes straight to the disc
// writer, and one step burns them all onto a volume "LORVANTA20". Without a
// blank disc the disc is ejected and the customer asked for another.
#pragma once

#include "order/export/TransferStrategy.h"

#include <memory>

class CDWriter;

class CDStrategy : public TransferStrategy
{
public:
    // Takes the system's first burner (CreateCDWriter).
    CDStrategy();
    // Deletes the writer, which cancels a running burn.
    ~CDStrategy() override;

    // Into the disc's root folder under the target name.
    void AddFile(const wxString& source, const wxString& target) override;
    size_t GetStepCount() const override { return 1; }
    // kReady with a blank disc; kFailed without a burner; kRetry (the disc
    // ejected) with any other disc or none.
    int Prepare() override;
    // "Brenne Daten auf CD..."
    wxString GetStatusText() const override;
    // Starts the burn: kReady; kRetry when the files do not fit the disc;
    // kFailed otherwise. No progress events.
    int Transfer(wxEvtHandler* handler, wxEventType finishType, wxEventType progressType,
                 unsigned long scale) override;
    // A burn cannot be stopped half-way without spoiling the disc.
    void Cancel() override {}

private:
    void OnBurnFinished(wxCommandEvent& event);

    std::unique_ptr<CDWriter> m_writer;
    // A file the writer refused: the disc would lack it.
    bool m_fileMissing = false;
    wxEvtHandler* m_handler = nullptr;
    wxEventType m_finishType = wxEVT_NULL;
};

/*
 * Tracks the run state of an export job in the step index (-1 while not started) and the prepared
 * flag; each public call checks that state before calling the virtual hook and adds a numbered
 * German message on misuse.
 */
#include "order/export/Exporter.h"

#include <wx/filefn.h>
#include <wx/log.h>

Exporter::Exporter(Book* document) : m_document(document)
{
}

Exporter::~Exporter()
{
    m_stepIndex = -1;
}

bool Exporter::PrepareOnce(ProgressMonitor& monitor)
{
    // A failed Prepare leaves the flag false, so the next call runs Prepare again.
    if (!m_prepared)
        m_prepared = Prepare(monitor);
    return m_prepared;
}

bool Exporter::Start()
{
    if (IsStarted()) {
        m_errors.Add("0001 Bereits initialisiert.");
        return false;
    }
    if (!Init())
        return false;
    m_stepIndex = 0;
    return true;
}

bool Exporter::Next()
{
    if (!m_prepared || !IsStarted()) {
        m_errors.Add("0002 Nicht initialisiert.");
        return false;
    }
    if (!Step())
        return false;
    ++m_stepIndex;
    return true;
}

bool Exporter::End()
{
    if (!IsStarted()) {
        m_errors.Add("0003 Nicht initialisiert.");
        return false;
    }
    const bool finished = Finish();
    // The index returns to -1 even when Finish fails, so Start may be called again.
    m_stepIndex = -1;
    return finished;
}

void Exporter::Cancel()
{
    if (!IsStarted())
        return;
    Abort();
    m_stepIndex = -1;
}

size_t Exporter::GetFileCount() const
{
    return m_files.GetCount();
}

wxString Exporter::GetFileName(size_t index) const
{
    return index < m_files.GetCount() ? m_files[index] : wxString();
}

void Exporter::RemoveFiles()
{
    // wxLogNull keeps wxRemoveFile from logging files that are already gone.
    wxLogNull quiet;
    for (const wxString& path : m_files)
        wxRemoveFile(path);
    m_files.Clear();
}

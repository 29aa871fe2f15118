// The base of every export job: prepared once, then started, stepped one
// index at a time and finished, or cancelled. A job collects its German
// messages in its own error list and keeps the paths of the files it wrote.
// Callers drive a job through the non-virtual operations (or RunExporter);
// the kinds implement the virtual ones. Everything runs on the GUI thread.
#pragma once

#include "foundation/ErrorList.h"

#include <wx/arrstr.h>
#include <wx/string.h>

class Book;
class ProgressMonitor;

class Exporter
{
public:
    // The document is what the job exports; not owned, null for none.
    explicit Exporter(Book* document = nullptr);
    // Leaves the produced files on the disc: the owner calls RemoveFiles first.
    virtual ~Exporter();
    Exporter(const Exporter&) = delete;
    Exporter& operator=(const Exporter&) = delete;

    // Runs Prepare unless it has succeeded before; true when the job is prepared.
    bool PrepareOnce(ProgressMonitor& monitor);
    // Init and the step index 0; fails with "0001 Bereits initialisiert."
    // on a job that is already started.
    bool Start();
    // The step of the current index, then the next index; fails with
    // "0002 Nicht initialisiert." on a job that is not prepared and started.
    bool Next();
    // Finish, and the job is no longer started; fails with
    // "0003 Nicht initialisiert." on a job that is not started.
    bool End();
    // Abort on a started job, which is then no longer started.
    void Cancel();

    bool IsPrepared() const { return m_prepared; }
    bool IsStarted() const { return m_stepIndex >= 0; }
    // -1 while not started, else the index of the next step.
    int GetStepIndex() const { return m_stepIndex; }
    Book* GetDocument() const { return m_document; }
    ErrorList& GetErrors() { return m_errors; }
    const ErrorList& GetErrors() const { return m_errors; }

    virtual size_t GetFileCount() const;
    // The path of produced file i; empty when i is out of range.
    virtual wxString GetFileName(size_t index) const;
    // Deletes every produced file and empties the list.
    virtual void RemoveFiles();
    virtual int GetStepCount() const = 0;

protected:
    // Opens what the steps need.
    virtual bool Init() { return true; }
    // Completes the output after the last step.
    virtual bool Finish() { return true; }
    // Drops unfinished output.
    virtual void Abort() {}
    // Work done once before the run.
    virtual bool Prepare(ProgressMonitor& monitor) = 0;
    // The step of GetStepIndex().
    virtual bool Step() = 0;

    // Appends the path of a file the job wrote.
    void AddFile(const wxString& path) { m_files.Add(path); }

private:
    Book* m_document;
    wxArrayString m_files;
    ErrorList m_errors;
    int m_stepIndex = -1;
    bool m_prepared = false;
};

// The export job that builds one product's order package: a zip archive
// (deflate level 6, UTF-8 names, each entry stamped with the local time at
// which it is added) holding "book.dat", the document rewritten for
// printing, "book.lv.orig", the document's own file when it has one, and
// "image%u.img", the pictures of "book.dat" in the order the writer handed
// them over. Prepare writes "book.dat" into a private temporary file and
// collects the pictures; step 0 stores the two document entries, step i
// picture i - 1. The entries are deflated on worker threads a few steps
// ahead, so a step only copies finished data into the archive; a cancel
// drops the work ahead. The archive is the job's one produced file.
#pragma once

#include "order/export/Exporter.h"

#include <memory>

class EntryDeflater;
class TempFile;
class TransferBookPackager;
class wxFFileOutputStream;
class wxZipOutputStream;

class PackageExporter : public Exporter
{
public:
    // The creator strings go into "book.dat". deflateThreads: the workers
    // that deflate ahead; 0 deflates each entry within its step.
    PackageExporter(Book* document, const wxString& creatorName, const wxString& creatorVersion);
    PackageExporter(Book* document, const wxString& creatorName, const wxString& creatorVersion,
                    unsigned deflateThreads);
    // Removes the book data file and the exported pictures; the archive
    // stays until RemoveFiles.
    ~PackageExporter() override;

    // The pictures plus 1; valid after Prepare.
    int GetStepCount() const override;

protected:
    bool Prepare(ProgressMonitor& monitor) override;
    bool Init() override;
    bool Step() override;
    bool Finish() override;
    void Abort() override;

private:
    // Book::Write through the packager into the book data file.
    bool WriteBookData();
    bool StoreDocument();
    void CloseStreams();

    std::unique_ptr<TempFile> m_bookData;
    // Buffered file output, whose write error stays once it happened: the
    // toolkit's archive forgets a failed last write of an entry otherwise.
    std::unique_ptr<wxFFileOutputStream> m_fileStream;
    std::unique_ptr<wxZipOutputStream> m_archiveStream;
    std::unique_ptr<TransferBookPackager> m_packager;
    std::unique_ptr<EntryDeflater> m_deflater;
    unsigned m_deflateThreads;
    // The entry of picture 0: after "book.dat" and, when present, "book.lv.orig".
    size_t m_firstPicture = 1;
};

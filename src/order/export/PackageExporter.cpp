/*
 * Builds the zip package in stages. Prepare writes the document through the packager into a
 * temporary file and collects its pictures. Init opens the output and queues every entry on the
 * deflater. Each Step copies finished entries into the archive, and Finish closes both streams.
 */
#include "order/export/PackageExporter.h"

#include "book/Book.h"
#include "foundation/EntryDeflater.h"
#include "foundation/ProgressMonitor.h"
#include "foundation/TempFile.h"
#include "foundation/XMLWriter.h"
#include "order/export/TransferBookPackager.h"

#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

namespace {
constexpr int kCompressionLevel = 6;
const char kBookDataFailed[] = "1001 Fehler beim Schreiben der Bestelldaten.";
}

PackageExporter::PackageExporter(Book* document, const wxString& creatorName, const wxString& creatorVersion)
    : PackageExporter(document, creatorName, creatorVersion, EntryDeflater::DefaultThreads())
{
}

PackageExporter::PackageExporter(Book* document, const wxString& creatorName, const wxString& creatorVersion,
                                 unsigned deflateThreads)
    : Exporter(document), m_packager(std::make_unique<TransferBookPackager>(creatorName, creatorVersion)),
      m_deflateThreads(deflateThreads)
{
}

PackageExporter::~PackageExporter()
{
    CloseStreams();
}

int PackageExporter::GetStepCount() const
{
    // One step for the document entries plus one per picture: 3 pictures give 4 steps.
    return static_cast<int>(m_packager->GetPictures().GetCount()) + 1;
}

bool PackageExporter::Prepare(ProgressMonitor& monitor)
{
    m_packager->SetMonitor(&monitor);
    if (!WriteBookData()) {
        GetErrors().AddAll(m_packager->GetErrors());
        // A write that failed without a message of the writer's own.
        if (!m_packager->GetErrors().HasErrors())
            GetErrors().Add(kBookDataFailed);
        return false;
    }
    monitor.SetMessage("Bestellung wird vorbereitet");
    return true;
}

bool PackageExporter::WriteBookData()
{
    // wxLogNull keeps toolkit log messages quiet while the file is created and written; failures
    // show up only through the return value.
    wxLogNull quiet;
    m_bookData = std::make_unique<TempFile>(wxS("lvt"));
    if (m_bookData->GetPath().empty())
        return false;
    wxFileOutputStream stream(m_bookData->GetPath());
    if (!stream.IsOk())
        return false;
    bool written;
    {
        // The writer lives in its own block, so it is destroyed before the stream's state is
        // checked and the stream closed.
        XMLWriter writer(&stream);
        written = GetDocument()->Write(writer, *m_packager);
    }
    // A message left by the packager fails the write even when every stream call succeeded.
    return written && stream.IsOk() && stream.Close() && !m_packager->GetErrors().HasErrors();
}

bool PackageExporter::Init()
{
    CloseStreams();
    const wxString path = TempFile::CreateFile(wxS("lvt"));
    if (!path.empty()) {
        // The file is recorded as the job's file before it is opened, so it is listed even when
        // the open below fails.
        AddFile(path);
        wxLogNull quiet;
        m_fileStream = std::make_unique<wxFFileOutputStream>(path);
    }
    if (!m_fileStream || !m_fileStream->IsOk()) {
        m_fileStream.reset();
        GetErrors().Add(wxString::FromUTF8("1002 Kann Ausgabedatei nicht öffnen."));
        return false;
    }
    m_archiveStream = std::make_unique<wxZipOutputStream>(*m_fileStream, kCompressionLevel, wxConvUTF8);
    m_deflater = std::make_unique<EntryDeflater>(m_deflateThreads, kCompressionLevel);
    // Entry 0 is "book.dat", even when Prepare left no book data file.
    m_deflater->Add("book.dat", m_bookData ? m_bookData->GetPath() : wxString());
    const wxString& original = GetDocument()->GetPath();
    if (!original.empty())
        m_deflater->Add("book.lv.orig", original);
    // 1 without an original and 2 with one: the pictures start right after the document entries.
    m_firstPicture = m_deflater->GetCount();
    const wxArrayString& pictures = m_packager->GetPictures();
    for (size_t i = 0; i < pictures.GetCount(); ++i)
        m_deflater->Add(wxString::Format("image%u.img", static_cast<unsigned>(i)), pictures[i]);
    m_deflater->Start();
    return true;
}

bool PackageExporter::Step()
{
    const int step = GetStepIndex();
    if (step == 0)
        return StoreDocument();
    // Step s writes picture s - 1. With an original, step 3 writes entry 2 + 3 - 1 = 4, picture 2.
    if (m_deflater->WriteEntry(m_firstPicture + step - 1, *m_archiveStream))
        return true;
    GetErrors().Add(wxString::Format(wxString::FromUTF8("1007 Fehler beim Hinzufügen eines Bildes (%i)."), step));
    return false;
}

bool PackageExporter::StoreDocument()
{
    const bool data = m_deflater->WriteEntry(0, *m_archiveStream);
    if (!data)
        GetErrors().Add(wxString::FromUTF8("1005 Fehler beim Hinzufügen der Bestelldaten (0)."));
    // Without an original, entry 0 is the only document entry.
    if (m_firstPicture == 1)
        return data;
    if (data && m_deflater->WriteEntry(1, *m_archiveStream))
        return true;
    // Also reached after a failed entry 0, so that case carries both messages.
    GetErrors().Add(wxString::FromUTF8("1006 Fehler beim Hinzufügen der Bestelldaten (0)."));
    return false;
}

bool PackageExporter::Finish()
{
    m_deflater.reset();
    wxLogNull quiet;
    const bool closed = m_archiveStream->Close();
    m_archiveStream.reset();
    // The file is closed only when the archive closed cleanly; either failure gives message 1003.
    const bool written = closed && m_fileStream->IsOk() && m_fileStream->Close();
    m_fileStream.reset();
    if (!written)
        GetErrors().Add("1003 Fehler beim Schreiben in die Datei.");
    return written;
}

void PackageExporter::Abort()
{
    CloseStreams();
}

void PackageExporter::CloseStreams()
{
    m_deflater.reset();
    wxLogNull quiet;
    m_archiveStream.reset();
    m_fileStream.reset();
}

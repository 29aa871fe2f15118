/*
 * Names each picture handed over after its place in the list, so the document's references match
 * the package entries.
 */
#include "order/export/TransferBookPackager.h"

#include "foundation/ProgressMonitor.h"

TransferBookPackager::TransferBookPackager(const wxString& creatorName, const wxString& creatorVersion)
    : BookPackager(creatorName, creatorVersion)
{
}

wxString TransferBookPackager::AddFile(const wxString& fileName, const wxString&, bool)
{
    if (fileName.empty())
        return wxString();
    m_pictures.Add(fileName);
    const unsigned count = static_cast<unsigned>(m_pictures.GetCount());
    if (m_monitor)
        m_monitor->SetMessage(wxString::Format("Verarbeite Bild %u", count));
    // The count is taken after the append: the third picture has count 3 and is named image2.img.
    return wxString::Format("image%u.img", count - 1);
}

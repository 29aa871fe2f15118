/*
 * Swaps the picture of each box or background whose file went missing. The new picture is made
 * from the same file name in the renamed folder, and the holder's other settings stay.
 */
#include "book/visitors/BookPathReplacer.h"

#include "book/Book.h"
#include "book/elements/ImageElement.h"
#include "render/RotatedImageProxy.h"

#include <wx/filename.h>

void BookPathReplacer::VisitImage(ImageElement& element)
{
    ImageHolder& holder = element.GetImageHolder();
    RotatedImageProxy* picture = holder.GetProxy();
    if (!picture)
        return;
    const wxString path = MovedPath(picture->GetFileName());
    if (path.empty())
        return;
    ImageProxy* moved = m_book.CreateImageProxy(path, path);
    moved->Release(ImageProxy::kReleaseDeep);
    holder.SetImage(moved);
}

wxString BookPathReplacer::MovedPath(const wxString& fileName) const
{
    const wxFileName file(fileName);
    const wxString folder = file.GetPath(wxPATH_GET_VOLUME);
    // Only files that are gone and lie under the old prefix are moved.
    if (!folder.StartsWith(m_oldPrefix) || file.FileExists())
        return wxString();
    // With old prefix /old and new prefix /new, /old/trip/a.jpg becomes /new/trip/a.jpg. It is
    // taken only if that file exists.
    const wxFileName moved(m_newPrefix + folder.Mid(m_oldPrefix.length()), file.GetFullName());
    return moved.FileExists() ? moved.GetFullPath() : wxString();
}

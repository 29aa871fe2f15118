/*
 * Scans a book file as a ParserDelegate and collects the names of picture copies that lie directly
 * in the image folder. Read builds a reader for the file's absolute folder and lets ParseFile call
 * StartTag for each element. It then moves the collected names out of the reader.
 */
#include "book/persistence/StoredPictureReader.h"

#include "foundation/FileUtils.h"
#include "foundation/ParseFile.h"

#include <wx/filename.h>

StoredPictureReader::StoredPictureReader(const wxString& documentFolder, const wxString& imageFolder)
    : m_documentFolder(documentFolder), m_imageFolder(imageFolder)
{
}

StoredPictures::Names StoredPictureReader::Read(const wxString& path, const wxString& imageFolder)
{
    StoredPictureReader reader(wxFileName(MakeAbsolutePath(path)).GetPath(), imageFolder);
    // A file broken half-way keeps the names read before the break.
    ParseFile(path, &reader);
    return std::move(reader.m_names);
}

int StoredPictureReader::StartTag(int, const wxString& name, const SAXAttributes& attributes, ParserDelegate**)
{
    // Every element is entered: picture boxes lie inside pages of any kind.
    constexpr int kInside = 1;
    if (name != wxS("ImageElement") && name != wxS("BackgroundElement"))
        return kInside;
    // The attributes are indexed once, so both look-ups below use the same index.
    m_attributes.Reset(attributes);
    wxString file;
    wxString original;
    // A box without a file, without an original, or whose original is the file itself was not
    // copied by a save and is skipped.
    if (!m_attributes.FindText("file", file) || file.empty() || !m_attributes.FindText("origFile", original) ||
        original == file)
        return kInside;
    // A relative file is taken against the document's folder, and it counts only when its folder
    // equals the image folder exactly, so a file in a subfolder is skipped.
    const wxFileName stored(MakeAbsolutePath(file, m_documentFolder));
    if (stored.GetPath() == m_imageFolder)
        m_names.insert(stored.GetFullName().ToStdWstring());
    return kInside;
}

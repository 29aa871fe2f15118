// Reads from a book file which pictures of the document's image folder a
// save stored there as copies: the "file" of every picture box and
// background that also has an "origFile", the user's original elsewhere.
// A picture the user put into the folder and placed from there has none.
#pragma once

#include "book/persistence/StoredPictures.h"
#include "foundation/AttributeIndex.h"
#include "foundation/ParserDelegate.h"

class StoredPictureReader : public ParserDelegate
{
public:
    // The names of the copies in imageFolder that the book file at path
    // names; none when the file is missing or cannot be read.
    static StoredPictures::Names Read(const wxString& path, const wxString& imageFolder);

    int StartTag(int state, const wxString& name, const SAXAttributes& attributes, ParserDelegate** sub) override;
    bool TakesCharacters(int) const override { return false; }

private:
    StoredPictureReader(const wxString& documentFolder, const wxString& imageFolder);

    wxString m_documentFolder;
    wxString m_imageFolder;
    StoredPictures::Names m_names;
    AttributeIndex m_attributes;
};

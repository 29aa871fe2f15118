// What is dragged from the pickers onto a page: a kind and a text in the
// program's own data format "de.kintrope.lorvanta.data". The payload is one
// block in native byte order: the kind (32 bits), the number of characters
// n (32 bits; -1 means up to the terminating 0), n UTF-32 characters and a
// terminating 0. Kinds: 1 a recent document, 2 a picture file, 3 a content
// layout, 4 a layout background, 6 a design-template background.
//
// The data may come from another program through the clipboard: a block
// shorter than 12 bytes, with a length that does not fit it, or with -1 and
// no 0 inside counts as no data (kind 0, empty text).
#pragma once

#include <wx/dataobj.h>

class BookDataObject : public wxCustomDataObject
{
public:
    enum Kind : int {
        kRecentDocument = 1,
        kPictureFile = 2,
        kContentLayout = 3,
        kLayoutBackground = 4,
        kTemplateBackground = 6,
    };

    // Empty, in the shared format (made on first use, kept for the process).
    BookDataObject();

    // Replaces the payload with kind and text, storing the text's real length.
    // (It hides the toolkit's SetData (size, data), which the toolkit still
    // calls as wxCustomDataObject with a dropped block.)
    void SetData(int kind, const wxString& text);
    // 0 without data or with a malformed block.
    int GetKind() const;
    // Empty without data; characters that are no Unicode code point are
    // left out, and so is a NUL inside a counted text.
    wxString GetText() const;

    static const wxDataFormat& GetFormat();

private:
    long GetTextLength() const;
};

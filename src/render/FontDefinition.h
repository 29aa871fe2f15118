// One style variant of one of the tenant's font faces, read from the
// resource description: the face name (the object's name), bold and italic,
// and the font file (searched in the font folders) with the face's index in
// it, or font bytes held in memory.
#pragma once

#include "foundation/NamedObject.h"

class FontDefinition : public NamedObject
{
public:
    FontDefinition(const wxString& face, bool bold, bool italic, const wxString& fileName, long faceIndex)
        : NamedObject(face), m_bold(bold), m_italic(italic), m_fileName(fileName), m_faceIndex(faceIndex)
    {
    }

    bool IsBold() const { return m_bold; }
    bool IsItalic() const { return m_italic; }
    const wxString& GetFileName() const { return m_fileName; }
    long GetFaceIndex() const { return m_faceIndex; }

    // Font bytes in memory (not owned; they must outlive the program's use
    // of the font), null when the font is read from its file.
    const void* GetFontData() const { return m_fontData; }
    unsigned long GetFontDataSize() const { return m_fontDataSize; }
    void SetFontData(const void* data, unsigned long size)
    {
        m_fontData = data;
        m_fontDataSize = size;
    }

private:
    bool m_bold;
    bool m_italic;
    wxString m_fileName;
    long m_faceIndex;
    const void* m_fontData = nullptr;
    unsigned long m_fontDataSize = 0;

    wxDECLARE_ABSTRACT_CLASS(FontDefinition);
};

// The spine of a bound cover from a page count on: its width, the cover's
// page height, and the frames placed on it.
#pragma once

#include "catalogue/FrameSet.h"
#include "foundation/XMLExportable.h"

#include <wx/gdicmn.h>

class SpineVariant : public XMLExportable
{
public:
    // The frames serve the cover positions.
    SpineVariant(unsigned long pages, const wxSize& size);

    // The smallest page count from which this spine applies.
    unsigned long GetPages() const { return m_pages; }
    const wxSize& GetSize() const { return m_size; }
    FrameSet& GetFrames() { return m_frames; }
    const FrameSet& GetFrames() const { return m_frames; }

    // An empty "Spine" element with pages, width and height.
    bool WriteXML(XMLWriter& writer) override;

private:
    unsigned long m_pages;
    wxSize m_size;
    FrameSet m_frames;
};

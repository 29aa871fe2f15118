// An entry of the resource archive's shapes or graphics: the archive entry of
// its SVG drawing and, for a frame-like shape, of the drawing of its interior,
// whether the frame keeps its own colours and whether it lies over the picture.
#pragma once

#include "foundation/NamedObject.h"

class ShapeDefinition : public NamedObject
{
public:
    ShapeDefinition(const wxString& name, const wxString& displayName, const wxString& file,
                    const wxString& interior, bool colored, bool onTop);

    const wxString& GetFile() const { return m_file; }
    // Empty when the shape has no interior drawing.
    const wxString& GetInterior() const { return m_interior; }
    bool IsColored() const { return m_colored; }
    bool IsOnTop() const { return m_onTop; }

private:
    wxString m_file;
    wxString m_interior;
    bool m_colored;
    bool m_onTop;
};

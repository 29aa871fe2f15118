// Turns integer points about a centre by a whole-degree angle, then scales and
// offsets them. A positive angle turns counter-clockwise on the screen, as the
// drawing contexts do. Page elements keep one for their rotation; the editor
// maps mouse positions back with the inverse.
#pragma once

#include <wx/gdicmn.h>

class ImageTransformation
{
public:
    // Angle 0, centre and offset (0, 0), scale 1.
    ImageTransformation() = default;

    // Normalises to 0..359 and recomputes sine and cosine.
    void SetAngle(int degrees);
    void SetCentre(const wxPoint& centre) { m_centre = centre; }
    void SetOffset(const wxPoint& offset) { m_offset = offset; }
    void SetScale(double x, double y);

    int GetAngle() const { return m_angle; }
    double GetSine() const { return m_sine; }
    double GetCosine() const { return m_cosine; }
    const wxPoint& GetCentre() const { return m_centre; }

    wxPoint Apply(const wxPoint& p) const;
    wxPoint ApplyInverse(const wxPoint& p) const;

private:
    int m_angle = 0;
    double m_sine = 0.0;
    double m_cosine = 1.0;
    wxPoint m_centre;
    wxPoint m_offset;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
};

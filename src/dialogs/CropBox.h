// The picture preview of the picture dialog: the whole picture scaled into
// the panel with the crop rectangle over it, which the user moves by
// dragging its inside and, when a maxScaling is set, resizes by dragging an
// edge. The crop keeps the frame's aspect ratio and never shrinks below the
// smallest size that still prints sharply. Rotation, mirror, colour effect
// and opacity show live; a mask shape shows as its outline, an edge gradient
// as a guide rectangle, the element's border as a frame around the crop.
// The box works on its own copy of the picture: nothing in the document
// changes until the dialog builds its command.
//
// The crop is kept in picture pixels of the turned picture; everything on
// screen derives from it. A drag moves only the screen rectangle and stores
// the crop when it ends, then posts a CropChangedEvent.
#pragma once

#include "controls/CustomPanel.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include <memory>

class ColorEffect;
class Gradient;
class GuiStyle;
class ImageMirror;
class ImageRotation;
class OffscreenBuffer;
class RotatedImageProxy;
class Shape;
class TransformedImageProxy;

class CropBox : public CustomPanel
{
public:
    enum DragMode { kNoDrag = 0, kMove = 1, kTopEdge = 2, kLeftEdge = 3, kBottomEdge = 4, kRightEdge = 5 };

    // Copies picture (the caller keeps its proxy); the crop starts as the
    // largest centred crop of the frame's aspect ratio.
    CropBox(RotatedImageProxy* picture, const wxSize& frameSize, const GuiStyle* style, wxWindow* parent,
            wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
            const wxSize& size = wxDefaultSize, const wxString& name = "TestPanel");
    ~CropBox() override;

    // The layout's largest number of output dots per picture pixel; 0 lets
    // the user only move the crop. No relayout.
    void SetMaxScaling(int maxScaling);
    // The frame the crop fills, in dots; the crop keeps its share of it.
    void SetFrameSize(const wxSize& size);
    // The crop at (x, y), width wide (0: the largest), its height from the
    // frame's aspect ratio; pulled inside the picture.
    void SetCrop(int x, int y, int width);
    // In picture pixels of the turned picture.
    wxRect GetCrop() const { return m_crop; }

    // A turn resets the crop to the largest centred one; a mirror keeps it.
    void SetRotation(ImageRotation* rotation);
    ImageRotation* GetRotation() const;
    void SetMirror(ImageMirror* mirror);
    ImageMirror* GetMirror() const;
    // Takes the effect over (null for none).
    void SetColorEffect(ColorEffect* effect);
    ColorEffect* GetColorEffect() const;
    // Registered objects, not owned; null for none.
    void SetShape(Shape* shape);
    Shape* GetShape() const { return m_shape; }
    void SetGradient(Gradient* gradient);
    Gradient* GetGradient() const { return m_gradient; }
    // An invalid colour is ignored. The setters below do not repaint.
    void SetFrameColour(const wxColour& colour);
    const wxColour& GetFrameColour() const { return m_frameColour; }
    // The element's border width in dots.
    void SetFrameWidth(long width);
    // Percent.
    void SetOpacity(int percent);

    // Where the picture and the crop lie in the window.
    const wxRect& GetDisplayRect() const { return m_display; }
    const wxRect& GetScreenCrop() const { return m_screenCrop; }
    const wxSize& GetMinScreenCrop() const { return m_minScreenCrop; }
    // The screen crop grown by the screen frame width on every side.
    wxRect GetOuterRect() const;
    // The frame's width on screen: the border width scaled like the crop,
    // at least 2 pixels.
    int GetScreenFrameWidth() const;

    // The client area as the panel paints it.
    void Draw(wxDC& dc);

private:
    // Places the picture in the client area and derives the screen limits
    // and, unless limitsOnly, the screen crop from the crop.
    void LayOut(bool limitsOnly);
    void UpdateAspectUnits();
    // The largest crop of the frame's aspect ratio inside the picture.
    void ResetCrop();
    // The preview must be drawn again from the picture.
    void InvalidatePreview();
    // The picture on white at the opacity, scaled into the display rectangle.
    const wxBitmap& GetPreview();
    void DrawShapeOutline(wxDC& dc);
    void DrawFrame(wxDC& dc, const wxRect& outer, int thickness) const;
    void DrawGradientGuide(wxDC& dc, const wxRect& outer, int thickness) const;
    void DrawHandles(wxDC& dc, const wxRect& outer) const;
    // What a press at point would drag; kNoDrag outside the frame.
    DragMode ModeAt(const wxPoint& point) const;
    void DragTo(const wxPoint& point);
    void ResizeByHeight(int height, bool keepBottom);
    void ResizeByWidth(int width, bool keepRight);
    void StoreScreenCrop();
    void EndDrag();

    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    std::unique_ptr<OffscreenBuffer> m_offscreen;
    std::unique_ptr<wxBitmap> m_paintBitmap;
    // The scaled picture, kept while picture, effect, opacity and display
    // stay, so that a drag repaints without scaling the picture again.
    wxBitmap m_preview;
    wxImage m_previewImage;
    bool m_previewValid = false;
    // The copy belongs to the transformed proxy, of which the box holds one
    // reference.
    RotatedImageProxy* m_picture = nullptr;
    TransformedImageProxy* m_transformed = nullptr;
    Shape* m_shape = nullptr;
    Gradient* m_gradient = nullptr;
    wxRect m_frame;
    wxRect m_image;
    wxRect m_crop;
    wxRect m_screenCrop;
    wxRect m_display;
    double m_scale = 0.0;
    wxPoint m_dragOffset;
    DragMode m_dragMode = kNoDrag;
    int m_maxScaling = 0;
    wxSize m_aspect;
    wxSize m_minScreenCrop;
    wxSize m_maxScreenCrop;
    wxSize m_maxCrop;
    wxColour m_frameColour{255, 0, 0};
    long m_frameWidth = 0;
    int m_opacity = 100;

    wxDECLARE_EVENT_TABLE();
};

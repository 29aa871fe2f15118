// A gmock stand-in for the drawing interface, for tests of anything that
// draws through a RenderContext.
#pragma once

#include "render/RenderContext.h"

#include <gmock/gmock.h>

// Each method is declared with override, so a signature that drifts from RenderContext fails to
// compile. Calls without an expectation take gmock's default action: GetSize returns a zero
// wxSize, GetRotation returns 0.0 and void methods do nothing.
class MockRenderContext : public RenderContext
{
public:
    MOCK_METHOD(wxSize, GetSize, (), (override));
    MOCK_METHOD(void, SetPen, (const wxColour&, int, int, int), (override));
    MOCK_METHOD(void, SetFillColour, (const wxColour&), (override));
    MOCK_METHOD(void, SetOpacity, (int), (override));
    MOCK_METHOD(void, SetFont, (const wxString&, int, int, int, bool), (override));
    MOCK_METHOD(void, PushMatrix, (), (override));
    MOCK_METHOD(void, PopMatrix, (), (override));
    MOCK_METHOD(void, RotateAround, (const wxPoint&, double), (override));
    MOCK_METHOD(double, GetRotation, (const wxPoint&), (override));
    MOCK_METHOD(void, Translate, (int, int), (override));
    MOCK_METHOD(void, Scale, (double, double), (override));
    MOCK_METHOD(void, ResetMatrix, (), (override));
    MOCK_METHOD(void, SetClippingRect, (const wxRect&), (override));
    MOCK_METHOD(void, ResetClipping, (), (override));
    // Either out pointer may be null. The default action writes neither, so MeasuringContext
    // installs its own action, which checks each pointer before writing.
    MOCK_METHOD(void, GetTextExtent, (const wxString&, int*, int*), (override));
    // By default widths stays empty; text layout needs an action that appends one running width
    // per character, as MeasuringContext does.
    MOCK_METHOD(void, GetPartialTextExtents, (const wxString&, wxArrayInt&), (override));
    MOCK_METHOD(void, Clear, (const wxColour&), (override));
    MOCK_METHOD(void, DrawPoint, (const wxPoint&), (override));
    MOCK_METHOD(void, DrawPoints, (const wxPoint*, size_t), (override));
    MOCK_METHOD(void, DrawPointList, (const PointList&), (override));
    MOCK_METHOD(void, DrawRealPointList, (const RealPointList&), (override));
    MOCK_METHOD(void, DrawRectangle, (const wxRect&), (override));
    MOCK_METHOD(void, DrawLine, (const wxPoint&, const wxPoint&), (override));
    MOCK_METHOD(void, DrawLines, (const wxPoint*, size_t), (override));
    MOCK_METHOD(void, DrawLineList, (const PointList&), (override));
    MOCK_METHOD(void, DrawRealLineList, (const RealPointList&), (override));
    // Reserved1 and Reserved2 take and return nothing, and they are mocked here because the base
    // declares them overridable.
    MOCK_METHOD(void, Reserved1, (), (override));
    MOCK_METHOD(void, Reserved2, (), (override));
    MOCK_METHOD(void, DrawText, (const wxPoint&, const wxString&), (override));
    MOCK_METHOD(void, DrawPolygon, (const wxPoint*, size_t), (override));
    MOCK_METHOD(void, DrawPolygonList, (const PointList&), (override));
    MOCK_METHOD(void, DrawRealPolygonList, (const RealPointList&), (override));
    MOCK_METHOD(void, DrawShape, (const Shape&, const wxRect&), (override));
    MOCK_METHOD(void, DrawShapeOutline, (const Shape&, const wxRect&), (override));
    MOCK_METHOD(void, DrawGraphic, (const Graphic&, const wxRect&), (override));
    MOCK_METHOD(void, DrawGraphicColoured, (const Graphic&, const wxRect&), (override));
    MOCK_METHOD(void, DrawImage, (const wxPoint&, const wxImage&), (override));
    // The proxy is passed by non-const reference, so actions and matchers see the caller's object
    // itself.
    MOCK_METHOD(void, DrawImageProxy, (TransformedImageProxy&, const wxRect&, const wxRect&), (override));
};

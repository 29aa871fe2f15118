// A drawing context for layout tests whose text measures are simple to work
// out by hand: every character is as wide as the current point size, every
// text as high as twice the point size. It records the texts drawn.
#pragma once

#include "MockRenderContext.h"

#include <gmock/gmock.h>

#include <vector>

class MeasuringContext : public testing::NiceMock<MockRenderContext>
{
public:
    struct Drawn
    {
        wxPoint at;
        wxString text;
    };

    explicit MeasuringContext(int pointSize = 10) : m_pointSize(pointSize)
    {
        using testing::_;
        ON_CALL(*this, SetFont(_, _, _, _, _)).WillByDefault([this](const wxString&, int size, int, int, bool) {
            m_pointSize = size;
        });
        ON_CALL(*this, GetTextExtent(_, _, _)).WillByDefault([this](const wxString& text, int* width, int* height) {
            ++measures;
            if (text == " -")
                ++layouts;
            if (width)
                *width = static_cast<int>(text.length()) * m_pointSize;
            if (height)
                *height = 2 * m_pointSize;
        });
        ON_CALL(*this, GetPartialTextExtents(_, _)).WillByDefault([this](const wxString& text, wxArrayInt& widths) {
            for (size_t i = 1; i <= text.length(); ++i)
                widths.Add(static_cast<int>(i) * m_pointSize);
        });
        ON_CALL(*this, DrawText(_, _)).WillByDefault([this](const wxPoint& at, const wxString& text) {
            drawn.push_back({at, text});
        });
    }

    int PointSize() const { return m_pointSize; }

    std::vector<Drawn> drawn;
    int measures = 0;
    // Wrappings begin by measuring " -".
    int layouts = 0;

private:
    int m_pointSize;
};

/*
 * One process-wide measuring context: a small image with an anti-aliased context drawing onto it,
 * built on first call and never destroyed.
 */
#include "book/elements/SharedMeasuringContext.h"

#include "render/AGGContext.h"

#include <wx/image.h>

namespace {

const int kPictureSize = 32;

}

SharedMeasuringContext& SharedMeasuringContext::Get()
{
    // Made once, thread-safely, and kept until the program ends.
    static SharedMeasuringContext* shared = new SharedMeasuringContext;
    return *shared;
}

// m_picture is declared before m_context, so the image exists before the context that draws onto
// it is built.
SharedMeasuringContext::SharedMeasuringContext()
    : m_picture(std::make_unique<wxImage>(kPictureSize, kPictureSize, false)),
      m_context(std::make_unique<AGGContext>(m_picture.get(), wxRect(0, 0, kPictureSize, kPictureSize)))
{
}

SharedMeasuringContext::~SharedMeasuringContext() = default;

RenderContext& SharedMeasuringContext::GetContext()
{
    return *m_context;
}

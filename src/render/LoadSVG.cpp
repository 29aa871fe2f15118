#include "render/LoadSVG.h"

#include "render/AGGPathRenderer.h"

#include <exception>
#include <memory>

AGGPathRenderer* LoadSVG(const char* data, int length)
{
    if (!data || length < 0)
        return nullptr;
    try {
        auto graphic = std::make_unique<AGGPathRenderer>();
        graphic->Load(data, length);
        return graphic.release();
    } catch (const std::exception&) {
        // The reader's messages are for debugging only; the resource is
        // simply left out.
        return nullptr;
    }
}

// The anti-aliased context over a 32 × 32 picture on which text boxes
// measure their paddings and their text. One for the program, made on first
// use; the GUI thread and the loader thread both measure on it, one at a
// time: hold the lock for as long as the context is used.
#pragma once

#include <memory>
#include <mutex>

class AGGContext;
class RenderContext;
class wxImage;

class SharedMeasuringContext
{
public:
    static SharedMeasuringContext& Get();

    std::unique_lock<std::mutex> Lock() { return std::unique_lock<std::mutex>(m_mutex); }
    RenderContext& GetContext();

private:
    SharedMeasuringContext();
    ~SharedMeasuringContext();

    std::mutex m_mutex;
    std::unique_ptr<wxImage> m_picture;
    std::unique_ptr<AGGContext> m_context;
};

// Counts the JPEG decodes of the process while it lives: the program's JPEG
// reading step, installed in place of the registered one, counts every read.
// Made after the program's image handlers are installed; its end puts the
// program's own step back.
#pragma once

#include "render/JpegImageHandler.h"

#include <wx/image.h>

#include <atomic>

class JpegDecodeCounter
{
public:
    JpegDecodeCounter()
    {
        Replace(new CountingHandler(m_count));
    }
    ~JpegDecodeCounter() { Replace(new JpegImageHandler); }
    JpegDecodeCounter(const JpegDecodeCounter&) = delete;
    JpegDecodeCounter& operator=(const JpegDecodeCounter&) = delete;

    int GetCount() const { return m_count; }
    void Reset() { m_count = 0; }

private:
    class CountingHandler : public JpegImageHandler
    {
    public:
        explicit CountingHandler(std::atomic<int>& count) : m_count(count) {}
        bool LoadFile(wxImage* image, wxInputStream& stream, bool verbose, int index) override
        {
            ++m_count;
            return JpegImageHandler::LoadFile(image, stream, verbose, index);
        }

    private:
        std::atomic<int>& m_count;
    };

    static void Replace(wxImageHandler* handler)
    {
        if (wxImageHandler* installed = wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
            wxImage::RemoveHandler(installed->GetName());
        wxImage::InsertHandler(handler);
    }

    std::atomic<int> m_count{0};
};

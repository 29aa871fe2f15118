// An in-memory output stream that behaves like a file on a disk that fills
// up: it takes at most `perWrite` bytes per write and `capacity` bytes in all;
// a write that reaches the capacity stores what still fits and sets the write
// error, as a real short write does.
#pragma once

#include <wx/stream.h>

#include <limits>
#include <string>

class LimitedOutputStream : public wxOutputStream
{
public:
    explicit LimitedOutputStream(size_t capacity, size_t perWrite = std::numeric_limits<size_t>::max())
        : m_capacity(capacity), m_perWrite(perWrite)
    {
    }

    const std::string& GetData() const { return m_data; }
    size_t GetWriteCount() const { return m_writes; }

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override;
    wxFileOffset OnSysTell() const override { return static_cast<wxFileOffset>(m_data.size()); }

private:
    size_t m_capacity;
    size_t m_perWrite;
    size_t m_writes = 0;
    std::string m_data;
};

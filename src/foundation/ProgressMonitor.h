// Receiver of progress from long work: a range, a position within it and a
// message. One monitor serves one thread at a time.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>

class ProgressMonitor
{
public:
    virtual ~ProgressMonitor() = default;

    // Stores the range and sets the position back to 0.
    virtual void SetRange(size_t range);
    // Stores the smaller of position and the range; always true.
    virtual bool SetPosition(size_t position);
    virtual void SetMessage(const wxString& text);

    uint64_t GetRange() const { return m_range; }
    uint64_t GetPosition() const { return m_position; }
    const wxString& GetMessage() const { return m_message; }
    // The position in percent of the range, rounded; 0 for a range of 0.
    int GetPercentage() const;

private:
    uint64_t m_range = 1;
    uint64_t m_position = 0;
    wxString m_message;
};

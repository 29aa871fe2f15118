/*
 * Stores a range, a position and a message; the position is clamped to the range and reported as a
 * rounded percentage.
 */
#include "foundation/ProgressMonitor.h"

#include "foundation/Numbers.h"

void ProgressMonitor::SetRange(size_t range)
{
    m_range = range;
    m_position = 0;
}

bool ProgressMonitor::SetPosition(size_t position)
{
    m_position = position < m_range ? position : m_range;
    return true;
}

void ProgressMonitor::SetMessage(const wxString& text)
{
    m_message = text;
}

int ProgressMonitor::GetPercentage() const
{
    if (m_range == 0)
        return 0;
    // E.g. position 1 of range 3 gives 33.33, rounded to 33; 2 of 3 gives 67.
    return static_cast<int>(MulDivRound(static_cast<double>(m_position), 100, static_cast<double>(m_range)));
}

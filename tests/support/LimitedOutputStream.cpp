/*
 * Short writes for the capped in-memory stream.
 */
#include "LimitedOutputStream.h"

#include <algorithm>

size_t LimitedOutputStream::OnSysWrite(const void* buffer, size_t size)
{
    ++m_writes;
    const size_t room = m_capacity - m_data.size();
    const size_t taken = std::min({size, m_perWrite, room});
    m_data.append(static_cast<const char*>(buffer), taken);
    // Only running out of capacity is an error; a cut made by perWrite alone is an ordinary short
    // write.
    if (taken < size && taken == room)
        m_lasterror = wxSTREAM_WRITE_ERROR;
    return taken;
}

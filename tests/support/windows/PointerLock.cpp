/*
 * Holds an exclusive flock on the build's tests folder from construction to close; an unopenable
 * folder means no lock.
 */
#include "PointerLock.h"

#include "support/TestPaths.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

PointerLock::PointerLock() : m_descriptor(open(BinaryPath("tests").utf8_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (m_descriptor < 0)
        return;
    while (flock(m_descriptor, LOCK_EX) != 0 && errno == EINTR) {
    }
}

PointerLock::~PointerLock()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

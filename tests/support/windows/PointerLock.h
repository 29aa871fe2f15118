// Held while a test drives the real pointer (wxUIActionSimulator) or takes
// the keyboard focus: the window tests of one build run in parallel on one
// virtual display, and two of them moving its single pointer at once would
// steal each other's presses, two raising their windows each other's focus. The lock is an advisory lock on the build's test folder, shared
// by every test program of the build and gone with the process.
#pragma once

class PointerLock
{
public:
    // Waits until no other test of this build holds the pointer.
    PointerLock();
    ~PointerLock();
    PointerLock(const PointerLock&) = delete;
    PointerLock& operator=(const PointerLock&) = delete;

private:
    int m_descriptor;
};

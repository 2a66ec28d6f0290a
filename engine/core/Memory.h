#pragma once
// The heap between scenes: a screen's pictures come and go in large blocks, and the allocator
// keeps freed pages unless asked to give them back.

namespace eng {

// Gives the pages of freed memory back to the system where the C library can (glibc).
void releaseFreedMemory();
// Every thread shares one heap (glibc): set before main by Memory.cpp itself.

} // namespace eng

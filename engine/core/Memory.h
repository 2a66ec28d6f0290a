#pragma once
// The heap between scenes: a screen's pictures come and go in large blocks, and the allocator
// keeps freed pages unless asked to give them back.

namespace eng {

// Gives the pages of freed memory back to the system where the C library can (glibc).
void releaseFreedMemory();
// Large blocks (pictures) straight from the system and back to it when freed, instead of the
// allocator's own adaptive limit, which grows with every large block freed and then keeps them
// in the heap, where they fragment it; and one heap for all threads. Once, at start.
void keepLargeBlocksOutOfTheHeap();

} // namespace eng

#pragma once

namespace xlsx {

// While it lives, memory freed at the top of the heap stays with the process instead of going back
// to the system at once. Writing a workbook sets up and drops a compressor for every part of the
// file; handing that memory back and faulting it in again each time costs more than the cells.
// On leaving, the allocator's usual threshold returns, so the next free gives the memory back.
class HeapTrimScope {
public:
    HeapTrimScope();
    ~HeapTrimScope();
    HeapTrimScope(const HeapTrimScope&) = delete;
    HeapTrimScope& operator=(const HeapTrimScope&) = delete;
};

}  // namespace xlsx

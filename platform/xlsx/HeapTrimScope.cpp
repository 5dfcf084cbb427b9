/*
 * Raises the allocator's trim threshold on construction and sets it to a fixed lower value on
 * destruction, where M_TRIM_THRESHOLD is defined; elsewhere both do nothing.
 */
#include "platform/xlsx/HeapTrimScope.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace xlsx {

namespace {

#ifdef M_TRIM_THRESHOLD
constexpr int keptBytes = 64 * 1024 * 1024;
constexpr int defaultTrimThreshold = 128 * 1024;  // glibc's own default
#endif

}  // namespace

HeapTrimScope::HeapTrimScope()
{
#ifdef M_TRIM_THRESHOLD
    mallopt(M_TRIM_THRESHOLD, keptBytes);
#endif
}

HeapTrimScope::~HeapTrimScope()
{
#ifdef M_TRIM_THRESHOLD
    mallopt(M_TRIM_THRESHOLD, defaultTrimThreshold);
#endif
}

}  // namespace xlsx

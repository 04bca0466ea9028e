#pragma once
// Counts every heap allocation of the process (malloc, calloc, realloc, and so operator new
// and the C libraries' allocations too) by standing in for the C allocator's entry points in
// the benchmark executable that links HeapCounter.cpp. Any thread's allocations count.
#include <cstdint>

namespace bench {

// Allocations made since the process started.
uint64_t HeapAllocations();

}  // namespace bench

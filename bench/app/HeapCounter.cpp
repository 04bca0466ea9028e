/*
 * Each replacement adds one to a shared atomic counter and then passes the request on unchanged to
 * glibc, whose result the caller gets; free is not replaced, so releasing memory leaves the count
 * alone.
 */
#include "bench/app/HeapCounter.h"

#include <atomic>
#include <cstddef>

// glibc's own entry points, which these definitions forward to.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
}

namespace {
// Constant-initialised, so allocations made before main count too.
std::atomic<uint64_t> allocations{0};
}

extern "C" {
void* malloc(size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(p, size);
}
}

namespace bench {

uint64_t HeapAllocations() {
  return allocations.load(std::memory_order_relaxed);
}

}  // namespace bench

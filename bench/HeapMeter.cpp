/*
 * Takes the place of the process's malloc family, forwarding each call to glibc while two atomic
 * counters, shared by all threads, track the bytes in use and their highest value. A block is
 * measured by its usable size, which may exceed the size asked for, both when it is added and when
 * it is removed, so the two cancel out.
 */
#include "HeapMeter.h"

#include <atomic>
#include <cerrno>
#include <malloc.h>

// glibc's own allocator entry points, which the interposed functions below forward to.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* pointer);
}

namespace {

std::atomic<std::size_t> current{0};
std::atomic<std::size_t> peak{0};

void* Counted(void* pointer) {
    if (pointer != nullptr) {
        // fetch_add returns the total before the addition, so the size is added again: 100 in use
        // plus a block of 32 gives 132.
        std::size_t now = current.fetch_add(malloc_usable_size(pointer), std::memory_order_relaxed) +
                          malloc_usable_size(pointer);
        std::size_t high = peak.load(std::memory_order_relaxed);
        // A failed exchange reloads high, so the loop ends once this total is stored or another
        // thread has stored one at least as high.
        while (now > high && !peak.compare_exchange_weak(high, now, std::memory_order_relaxed)) {
        }
    }
    return pointer;
}

void Uncount(void* pointer) {
    if (pointer != nullptr)
        current.fetch_sub(malloc_usable_size(pointer), std::memory_order_relaxed);
}

} // namespace

extern "C" {

void* malloc(std::size_t size) {
    return Counted(__libc_malloc(size));
}

void* calloc(std::size_t count, std::size_t size) {
    return Counted(__libc_calloc(count, size));
}

void* realloc(void* pointer, std::size_t size) {
    // Uncounted first, because realloc may free the old block and its size could then no longer be
    // read.
    Uncount(pointer);
    void* result = __libc_realloc(pointer, size);
    // With size 0 glibc frees the block and returns null, so only a real failure counts the old
    // block again.
    if (result == nullptr && size != 0) {
        Counted(pointer); // the old block stays
        return nullptr;
    }
    return Counted(result);
}

void free(void* pointer) {
    // The size has to be read while the block is still allocated.
    Uncount(pointer);
    __libc_free(pointer);
}

void* memalign(std::size_t alignment, std::size_t size) {
    return Counted(__libc_memalign(alignment, size));
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return Counted(__libc_memalign(alignment, size));
}

int posix_memalign(void** result, std::size_t alignment, std::size_t size) {
    void* pointer = Counted(__libc_memalign(alignment, size));
    // The error is returned as a code, and the caller's pointer stays untouched.
    if (pointer == nullptr)
        return ENOMEM;
    *result = pointer;
    return 0;
}

void* valloc(std::size_t size) {
    return Counted(__libc_memalign(4096, size));
}

} // extern "C"

namespace HeapMeter {

bool Counting() {
    return true;
}
std::size_t Current() {
    return current.load();
}
std::size_t Peak() {
    return peak.load();
}
void ResetPeak() {
    // Restarts from the bytes now in use, not from zero, since live blocks still count.
    peak.store(current.load());
}

} // namespace HeapMeter

#pragma once
// The process's peak of memory since a mark: what a step took at its worst, a picture made and
// freed within it included. From Linux's /proc, the resident size; under AddressSanitizer the heap
// in use, as the resident size there holds freed memory kept in quarantine and the shadow's.
#include <QFile>

#if defined(__SANITIZE_ADDRESS__)
#define TOLMAR_PEAK_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOLMAR_PEAK_HEAP 1
#endif
#endif

#ifdef TOLMAR_PEAK_HEAP
#include <atomic>
#include <cstddef>
// The sanitizer runtime's allocator calls (gcc ships no header of them).
extern "C" {
std::size_t __sanitizer_get_current_allocated_bytes();
std::size_t __sanitizer_get_allocated_size(const void* p);
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                              void (*free_hook)(const volatile void*));
}
#endif

namespace testsupport {

#ifdef TOLMAR_PEAK_HEAP
namespace peakheap {

inline std::atomic<long long> inUse{0}, peak{0};

inline void allocated(const volatile void*, std::size_t size)
{
    const long long now = inUse.fetch_add(static_cast<long long>(size), std::memory_order_relaxed) + static_cast<long long>(size);
    long long was = peak.load(std::memory_order_relaxed);
    while (now > was && !peak.compare_exchange_weak(was, now, std::memory_order_relaxed)) {}
}

// Called before the block is freed: its size can still be read.
inline void freed(const volatile void* p)
{
    inUse.fetch_sub(static_cast<long long>(__sanitizer_get_allocated_size(const_cast<const void*>(p))),
                    std::memory_order_relaxed);
}

}  // namespace peakheap
#endif

// Starts counting the peak afresh; false where the system keeps no such count.
inline bool markPeakMemory()
{
#ifdef TOLMAR_PEAK_HEAP
    static const bool hooked = __sanitizer_install_malloc_and_free_hooks(peakheap::allocated, peakheap::freed) != 0;
    // What was allocated before the hooks or the mark is counted from the allocator's own figure.
    peakheap::inUse = static_cast<long long>(__sanitizer_get_current_allocated_bytes());
    peakheap::peak = peakheap::inUse.load();
    return hooked;
#else
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
#endif
}

// The peak since the mark, in MB (0 where it cannot be read).
inline double peakMemoryMb()
{
#ifdef TOLMAR_PEAK_HEAP
    return static_cast<double>(peakheap::peak.load()) / (1024 * 1024);
#else
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
#endif
}

}  // namespace testsupport

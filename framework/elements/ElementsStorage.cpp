#include "framework/elements/Elements.h"

#include <array>
#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

// A compartment load makes hundreds of elements and frees as many of the
// same classes when the next one comes: freed storage is kept by size for
// the next element, so that neither goes through the general allocator,
// whose freeing of chunks this large merges neighbours every time.
// Process-wide, as elements are made on one thread, like their handles;
// zero at load and never destroyed, so elements freed during shutdown still
// find it. Kept storage is poisoned for the address sanitizer, so that a
// use after free still shows; the addresses are kept outside it, where the
// leak checker sees them.
struct ElementStorage
{
    static constexpr std::size_t Step = 16;
    static constexpr std::size_t Classes = 64;
    // Enough for the elements of a few compartments; a larger tree let go
    // returns the rest to the allocator.
    static constexpr int KeptPerClass = 1024;

    struct Kept
    {
        std::array<void *, KeptPerClass> blocks;
        int count;
    };

    std::array<Kept, Classes> kept{};
};

constinit ElementStorage gStorage;

void Poison([[maybe_unused]] void *block, [[maybe_unused]] std::size_t size)
{
#if defined(__SANITIZE_ADDRESS__)
    __asan_poison_memory_region(block, size);
#endif
}

void Unpoison([[maybe_unused]] void *block, [[maybe_unused]] std::size_t size)
{
#if defined(__SANITIZE_ADDRESS__)
    __asan_unpoison_memory_region(block, size);
#endif
}

/// The size class of `size` bytes; Classes and above are kept by none.
std::size_t SizeClass(std::size_t size)
{
    return (size - 1) / ElementStorage::Step;
}

} // namespace

void *TElement::operator new(std::size_t size)
{
    const std::size_t cls = SizeClass(size);
    if (cls >= ElementStorage::Classes)
        return ::operator new(size);
    // The last freed first: it is the likeliest still in the cache.
    if (ElementStorage::Kept &kept = gStorage.kept[cls]; kept.count > 0) {
        void *block = kept.blocks[size_t(--kept.count)];
        Unpoison(block, (cls + 1) * ElementStorage::Step);
        return block;
    }
    return ::operator new((cls + 1) * ElementStorage::Step);
}

void TElement::operator delete(void *memory, std::size_t size) noexcept
{
    if (!memory)
        return;
    const std::size_t cls = SizeClass(size);
    if (cls < ElementStorage::Classes) {
        if (ElementStorage::Kept &kept = gStorage.kept[cls]; kept.count < ElementStorage::KeptPerClass) {
            kept.blocks[size_t(kept.count++)] = memory;
            Poison(memory, (cls + 1) * ElementStorage::Step);
            return;
        }
    }
    ::operator delete(memory);
}

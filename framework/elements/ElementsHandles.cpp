#include "framework/elements/ElementsHandles.h"

#include "framework/elements/Elements.h"

#include <array>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

// Process-wide: handles identify elements for the whole run. Handles are
// given in sequence and never reused, so they index blocks of slots directly;
// a block is let go once every element it held is freed, so a long run keeps
// only the blocks of elements still alive.
struct HandleTable
{
    static constexpr int BlockBits = 12;
    static constexpr qint32 BlockSize = qint32(1) << BlockBits;
    static constexpr size_t BlockCount = (size_t(std::numeric_limits<qint32>::max()) >> BlockBits) + 1;

    struct Block
    {
        std::array<TElement *, BlockSize> elements{};
        qint32 live = 0;
    };

    // A slot for every block a handle can fall in: no growth to check, and
    // the table, zero at load and never destroyed, is reached without a
    // guard on every look-up. Elements freed during shutdown still
    // unregister safely.
    std::array<Block *, BlockCount> blocks{};
    qint32 last = 0;

    TElement **slot(qint32 handle)
    {
        Block *block = blocks[size_t(handle >> BlockBits)];
        return block ? &block->elements[size_t(handle & (BlockSize - 1))] : nullptr;
    }
};

constinit HandleTable gTable;

} // namespace

qint32 ElementHandle(const TElement *element)
{
    if (!element)
        return 0;
    if (element->mHandle == 0) {
        HandleTable &table = gTable;
        // Numbers are never reused, so a stale number cannot reach a newer element.
        if (table.last == std::numeric_limits<qint32>::max())
            throw std::overflow_error("Element handles exhausted");
        const qint32 handle = table.last + 1;
        const auto block = size_t(handle >> HandleTable::BlockBits);
        if (!table.blocks[block])
            table.blocks[block] = new HandleTable::Block;
        table.blocks[block]->elements[size_t(handle & (HandleTable::BlockSize - 1))] = const_cast<TElement *>(element);
        ++table.blocks[block]->live;
        table.last = handle;
        element->mHandle = handle;
    }
    return element->mHandle;
}

TElement *ElementFromHandle(qint64 handle)
{
    if (handle <= 0 || handle > gTable.last)
        return nullptr;
    TElement **slot = gTable.slot(static_cast<qint32>(handle));
    return slot ? *slot : nullptr;
}

void ReleaseElementHandle(qint32 handle)
{
    if (handle <= 0)
        return;
    HandleTable &table = gTable;
    TElement **slot = table.slot(handle);
    if (!slot || !*slot)
        return;
    *slot = nullptr;
    const auto block = size_t(handle >> HandleTable::BlockBits);
    // The block new handles go to stays, so that making and freeing one
    // element after another does not allocate a block each time.
    if (--table.blocks[block]->live == 0 && block != size_t(table.last >> HandleTable::BlockBits)) {
        delete table.blocks[block];
        table.blocks[block] = nullptr;
    }
}

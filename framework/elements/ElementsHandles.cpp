#include "framework/elements/ElementsHandles.h"

#include "framework/elements/Elements.h"

#include <array>
#include <limits>
#include <memory>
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

    struct Block
    {
        std::array<TElement *, BlockSize> elements{};
        qint32 live = 0;
    };

    std::vector<std::unique_ptr<Block>> blocks;
    qint32 last = 0;

    TElement **slot(qint32 handle)
    {
        const auto block = size_t(handle >> BlockBits);
        if (block >= blocks.size() || !blocks[block])
            return nullptr;
        return &blocks[block]->elements[size_t(handle & (BlockSize - 1))];
    }
};

HandleTable &Table()
{
    // Never destroyed: elements freed during shutdown still unregister safely.
    static auto *table = new HandleTable;
    return *table;
}

} // namespace

qint32 ElementHandle(const TElement *element)
{
    if (!element)
        return 0;
    if (element->mHandle == 0) {
        HandleTable &table = Table();
        // Numbers are never reused, so a stale number cannot reach a newer element.
        if (table.last == std::numeric_limits<qint32>::max())
            throw std::overflow_error("Element handles exhausted");
        const qint32 handle = table.last + 1;
        const auto block = size_t(handle >> HandleTable::BlockBits);
        if (block >= table.blocks.size())
            table.blocks.resize(block + 1);
        if (!table.blocks[block])
            table.blocks[block] = std::make_unique<HandleTable::Block>();
        table.blocks[block]->elements[size_t(handle & (HandleTable::BlockSize - 1))] = const_cast<TElement *>(element);
        ++table.blocks[block]->live;
        table.last = handle;
        element->mHandle = handle;
    }
    return element->mHandle;
}

TElement *ElementFromHandle(qint64 handle)
{
    if (handle <= 0 || handle > Table().last)
        return nullptr;
    TElement **slot = Table().slot(static_cast<qint32>(handle));
    return slot ? *slot : nullptr;
}

void ReleaseElementHandle(qint32 handle)
{
    if (handle <= 0)
        return;
    HandleTable &table = Table();
    TElement **slot = table.slot(handle);
    if (!slot || !*slot)
        return;
    *slot = nullptr;
    const auto block = size_t(handle >> HandleTable::BlockBits);
    // The block new handles go to stays, so that making and freeing one
    // element after another does not allocate a block each time.
    if (--table.blocks[block]->live == 0 && block != size_t(table.last >> HandleTable::BlockBits))
        table.blocks[block].reset();
}

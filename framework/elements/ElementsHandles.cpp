#include "framework/elements/ElementsHandles.h"

#include "framework/elements/Elements.h"

#include <QHash>

#include <limits>
#include <stdexcept>

namespace {

// Process-wide: handles identify elements for the whole run.
struct HandleTable
{
    QHash<qint32, TElement *> live;
    qint32 last = 0;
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
        element->mHandle = ++table.last;
        table.live.insert(element->mHandle, const_cast<TElement *>(element));
    }
    return element->mHandle;
}

TElement *ElementFromHandle(qint64 handle)
{
    if (handle <= 0 || handle > std::numeric_limits<qint32>::max())
        return nullptr;
    return Table().live.value(static_cast<qint32>(handle), nullptr);
}

void ReleaseElementHandle(qint32 handle)
{
    if (handle != 0)
        Table().live.remove(handle);
}

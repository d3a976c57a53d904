#pragma once

#include <QtGlobal>

// Object references that travel as text (property values, scripts, stored
// models) are run-unique handle numbers, never addresses: a number turns back
// into an element only while that element lives.

class TElement;

/// The element's handle, given on first request; 0 for nil.
[[nodiscard]] qint32 ElementHandle(const TElement *element);
/// The live element with that handle; nil for 0, an unknown or a freed one.
[[nodiscard]] TElement *ElementFromHandle(qint64 handle);

/// Forgets a handle; called by the element's destructor.
void ReleaseElementHandle(qint32 handle);

/// A reference that turns nil when its element is freed (cursors, message
/// parties, alias targets).
class TWeakElement
{
public:
    TWeakElement() = default;
    explicit TWeakElement(const TElement *element) : mHandle(ElementHandle(element)) {}
    TWeakElement &operator=(const TElement *element)
    {
        mHandle = ElementHandle(element);
        return *this;
    }
    [[nodiscard]] TElement *Get() const { return mHandle ? ElementFromHandle(mHandle) : nullptr; }
    /// Whether it was given an element that has been freed since.
    [[nodiscard]] bool IsExpired() const { return mHandle != 0 && !Get(); }

private:
    qint32 mHandle = 0;
};

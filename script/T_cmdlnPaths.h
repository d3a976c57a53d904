#pragma once

#include "framework/utils/CharSet.h"

#include <QString>

// Helpers of the interpreter's paths, shared by its source files.

class TElement;

/// The characters that end a token of a path.
inline constexpr CharSet PathDelimiters("\"'(),.:");

[[nodiscard]] bool IsEntity(const TElement *element);
/// The live element whose handle the text is; nil for any other text.
[[nodiscard]] TElement *ElementOfHandleText(const QString &text);
/// The value of a name on an element: "$Name" reads the property plainly;
/// an empty property of an entity gives the handle of its child of that
/// name ("0" when there is none).
[[nodiscard]] QString NamedValue(TElement *element, const QString &name);

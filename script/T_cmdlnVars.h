#pragma once

#include "framework/elements/E_type.h"

// The type words of script variables (inside the interpreter only).

/// The kind a type word declares; an element variable also keeps its class.
struct TVariableType
{
    TType typ = TType::_Other;
    const TElementClass *cls = nullptr;
};

/// BOOLEAN, CHAR, FLOAT, STRING, INTEGER, or a registered class name
/// beginning with "T"; any other word is _Other. Compared in upper case.
[[nodiscard]] TVariableType VariableTypeOf(const QString &word);

/// A new value element of the kind; nil for _Other. The caller owns it.
[[nodiscard]] TTypeElement *CreateVariable(const TVariableType &type);

#pragma once

#include <QString>

// The result of evaluating a path of a statement (inside the interpreter only).

class TElement;
class TTypeElement;

struct TPropertyInfo
{
    /// The object reached; starts as the active element.
    TElement *Element = nullptr;
    /// The path went through ELEMENT: the name applies to every child.
    bool List = false;
    /// Text is a literal value.
    bool Literal = false;
    /// Text is the final property name.
    bool Named = false;
    /// The path named a variable.
    bool Variable = false;
    TTypeElement *Var = nullptr;
    /// The final property name, or the literal.
    QString Text;

    /// Only an element: no name, literal or variable.
    [[nodiscard]] bool OnlyElement() const { return !Named && !Literal && !Variable; }
};

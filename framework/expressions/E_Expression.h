#pragma once

#include "framework/tools/Tools.h"

#include <QString>

#include <stdexcept>

// The expression language: TExpressionCreator turns the text of an
// expression into an operator tree (E_Operators.h), TCondCreator wraps the
// tree into a condition. Precedence comes from splitting the text at the
// loosest operator found outside quoted texts and brackets.

class TOperator;
class TCondition;

/// A syntax error with the 1-based character position of the fault.
class SyntaxExcept : public std::runtime_error
{
public:
    SyntaxExcept(const QString &message, int position);
    [[nodiscard]] const QString &Message() const { return mMessage; }
    [[nodiscard]] int Position() const { return mPosition; }

private:
    QString mMessage;
    int mPosition;
};

class TExpressionCreator : public TTool
{
    NEXOR_CLASS(TExpressionCreator)
public:
    TExpressionCreator() = default;

    [[nodiscard]] const QString &Command() const { return mCommand; }
    void SetCommand(const QString &value) { mCommand = value; }
    /// Global variables: named value elements; may be nil.
    [[nodiscard]] TEntity *Vars() const;
    void SetVars(TEntity *value) { mVars = value; }
    /// Local variables, found before the global ones; may be nil.
    [[nodiscard]] TEntity *LocalVars() const;
    void SetLocalVars(TEntity *value) { mLocalVars = value; }

    /// The root of a new tree, owned by the caller; raises SyntaxExcept.
    [[nodiscard]] virtual TOperator *ParseExpression(const QString &text);
    /// Output := the tree of Command with a new variable list (nil for an
    /// empty Command). The creator does not own the output.
    void Execute() override;

private:
    QString mCommand;
    TWeakElement mVars;
    TWeakElement mLocalVars;
};

class TCondCreator : public TExpressionCreator
{
    NEXOR_CLASS(TCondCreator)
public:
    TCondCreator() = default;
    /// Output := a new TCondition named "Condition" over the tree of Command
    /// (without operand for an empty Command, which is always false).
    void Execute() override;
};

/// The condition of a text: a new tree owned by the caller; raises SyntaxExcept.
[[nodiscard]] TCondition *CompileCondition(const QString &text, TEntity *vars = nullptr,
                                           TEntity *localVars = nullptr);

/// Registers the creators and the condition class in the class registry.
void RegisterExpressionClasses();

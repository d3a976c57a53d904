#pragma once

#include <QString>

#include <stdexcept>

// The failures of compiled programs. Run-time failures carry a number and a
// message of the run-time table; compile-time failures a number, a message
// of the compiler table with its detail, and the place in the text. A
// protected block absorbs TRunTimeError only; every other failure ends the
// run and reaches whoever started it.

/// The run-time table entry `number` (1 to 25, empty when unused);
/// std::out_of_range outside.
[[nodiscard]] QString RunTimeMessage(int number);
/// The compiler table entry `number` (1 to 25, empty when unused);
/// std::out_of_range outside.
[[nodiscard]] QString CompilerMessage(int number);

/// A failure found by an operator of an expression (kind mismatch,
/// missing operand); the base of the other failures of a program.
class TLangError : public std::runtime_error
{
public:
    /// The message of the run-time table.
    explicit TLangError(int number);

    [[nodiscard]] int Number() const { return mNumber; }
    [[nodiscard]] QString Message() const { return QString::fromUtf8(what()); }
    /// The place of the failure in the script text (as the compiler counts
    /// lines and columns); -1 while no line has claimed it.
    [[nodiscard]] int Line() const { return mLine; }
    [[nodiscard]] int Column() const { return mColumn; }
    [[nodiscard]] bool HasPlace() const { return mLine >= 0; }
    /// Keeps the first place given: the innermost line that failed.
    void SetPlace(int line, int column);

protected:
    TLangError(int number, const QString &message);

private:
    int mNumber;
    int mLine = -1;
    int mColumn = -1;
};

/// The message and, when known, the script, line and column, as a run
/// error or a compile error is shown to the user.
[[nodiscard]] QString ErrorWithPlace(const TLangError &error, const QString &scriptName);

/// A failure of a line, block, procedure, variable or element operator.
class TRunTimeError : public TLangError
{
public:
    explicit TRunTimeError(int number) : TLangError(number) {}
};

/// A compile error: the table entry followed directly by the detail text.
class TCompilerError : public TLangError
{
public:
    TCompilerError(int number, int line, int column, const QString &detail);
};

/// A failure outside the message tables, number 0: a fault of the platform
/// below the program (a division by zero, a position outside a list, a class
/// a restricted run may not use) or too deep a nesting of calls. Like an
/// operator's failure it passes protected blocks and ends the run.
class ENxlFault : public TLangError
{
public:
    explicit ENxlFault(const QString &text) : TLangError(0, text) {}
};

/// The user stopped the running program.
class ENxlBreak : public ENxlFault
{
public:
    ENxlBreak();
};

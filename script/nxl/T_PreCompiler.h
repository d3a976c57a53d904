#pragma once

#include "framework/tools/Tools.h"

#include <QElapsedTimer>

#include <array>

// The one reader of a compiled script's text that the whole compiler tree
// shares: it owns the lines, keeps the read position, skips blanks and
// comments, obeys the divider directives and cuts the text into tokens.
// Lines are counted from 0, columns from 1.

/// The tokens of the compiled language; the keywords first, in the order of
/// the keyword table.
enum class TNxlToken : quint8 {
    Program, Function, Procedure, Begin, If, Case, While, Repeat, For, Try, End, Then, Else, Of, Do, To,
    Downto, Until, Or, Var, And, Not, Mod, Div, Nil, Integer, Float, Char, Boolean, True, False, String,
    Point, Comma, Semicolon, Equal, Plus, Minus, Star, Slash, LeftBracket, RightBracket, LeftParen,
    RightParen, Colon, Less, Greater,
    LessEqual, GreaterEqual, NotEqual, Assign,
    ElementDivider, OwnerDivider, OwnerByNumber,
    Identifier, IntegerLiteral, RealLiteral, StringLiteral, EndOfText
};

/// The keyword's text ("PROGRAM", ...); empty for the other tokens.
[[nodiscard]] QString KeywordText(TNxlToken token);

class TPreCompiler : public TTool
{
    NEXOR_CLASS(TPreCompiler)
public:
    TPreCompiler();

    /// Copies the lines; the position goes to line 0, column 1, and nothing is pushed back.
    void SetSourceLines(const QStringList &lines);
    [[nodiscard]] const QStringList &GetSourceLines() const { return mLines; }
    [[nodiscard]] qint32 Line() const { return mLine; }
    /// Makes the line current when it exists; the column stays.
    void SetLine(qint32 line);
    [[nodiscard]] qint32 Pos() const { return mPos; }
    void SetPos(qint32 pos) { mPos = pos; }
    /// Where the last token read begins.
    [[nodiscard]] qint32 RealLine() const { return mRealLine; }
    [[nodiscard]] qint32 RealPos() const { return mRealPos; }
    /// Column 1 of the next line.
    void AdvanceLine();

    /// The next token and its text as written (a string literal with its
    /// quotes). Raises TCompilerError 1, 3, 16, 19 or 20.
    TNxlToken ReadToken(QString &text);
    /// The next ReadToken gives the last token again.
    void PushBack() { mPushedBack = true; }
    void ClearPushBack() { mPushedBack = false; }
    /// The character at the read position, without skipping anything; the
    /// character 0 past the end of the line.
    [[nodiscard]] QChar PeekChar() const { return CharAt(mPos); }

    [[nodiscard]] const QString &ElementDivider() const { return mElementDivider; }
    [[nodiscard]] const QString &OwnerDivider() const { return mOwnerDivider; }
    /// Changes a divider as its directive at `column` asks: error 19 when
    /// it would equal the other one, 20 for a character no divider may hold.
    void SetElementDivider(const QString &value, int column);
    void SetOwnerDivider(const QString &value, int column);

private:
    [[nodiscard]] QChar CharAt(int pos) const;
    [[nodiscard]] bool TextAt(int pos, const QString &text) const;
    [[nodiscard]] bool IsSymbol(QChar c) const;
    void SetSymbol(QChar c, bool on);
    /// Skips blanks, comments and directives; false when the text has ended.
    bool SkipBlanks();
    /// Skips up to and including the next `closing` from the read position,
    /// across lines; false when the text ends first.
    bool SkipPast(const QString &closing);
    void ReadDirective();
    void SetDivider(QString &divider, const QString &other, const QString &value, int column);
    TNxlToken ScanNumber();
    TNxlToken ScanSymbol(QString &text);
    /// The next digits, after a point or an exponent: error 1 without one.
    void RequireDigits();
    void ReportPlace();
    [[noreturn]] void Fail(int code, int column, const QString &detail = {}) const;

    QStringList mLines;
    QString mCurrent;
    qint32 mLine = 0;
    qint32 mPos = 1;
    qint32 mRealLine = 0;
    qint32 mRealPos = 1;
    TNxlToken mLastToken = TNxlToken::EndOfText;
    QString mLastText;
    bool mPushedBack = false;
    std::array<bool, 256> mSymbols{};
    QString mElementDivider = QStringLiteral("\\");
    QString mOwnerDivider = QStringLiteral("\\\\");
    QElapsedTimer mSinceEvents;
};

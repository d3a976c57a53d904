/*
 * Cuts the lines of a script into tokens on demand. ReadToken skips blanks, comments and divider
 * directives, notes where the token begins, picks a scanner by the first character and remembers
 * the result for one PushBack. Columns count from 1 while QString indexes count from 0, so
 * positions shift by one wherever mCurrent is read. mCurrent must stay the text of line mLine, so
 * a line change has to set both. A directive changes the symbol table and so the reading of all
 * the text after it.
 */
#include "script/nxl/T_PreCompiler.h"

#include "framework/elements/E_ClassBuilder.h"
#include "platform/ui/Interaction.h"
#include "script/nxl/NxlErrors.h"

namespace {

// Numbers in the compiler's message table. The texts of Expected and NotAllowed end in a blank,
// and the detail given to Fail completes them.
constexpr int Expected = 1;
constexpr int Syntax = 3;
constexpr int OpenString = 16;
constexpr int DividerCollision = 19;
constexpr int NotAllowed = 20;
constexpr qint64 EventIntervalMs = 40;

// The order must match the start of TNxlToken: ReadToken casts an index to a token and KeywordText
// casts back, so "BEGIN" at index 3 is TNxlToken::Begin. A word added to just one of the two
// shifts everything behind it.
constexpr std::array<const char *, 32> Keywords = {
    "PROGRAM", "FUNCTION", "PROCEDURE", "BEGIN", "IF", "CASE", "WHILE", "REPEAT", "FOR", "TRY", "END",
    "THEN", "ELSE", "OF", "DO", "TO", "DOWNTO", "UNTIL", "OR", "VAR", "AND", "NOT", "MOD", "DIV",
    "NIL", "INTEGER", "FLOAT", "CHAR", "BOOLEAN", "TRUE", "FALSE", "STRING"};

// None of these is a one-character symbol of the language, so SetDivider can switch off an old
// divider's first character without disabling an operator.
const QString DividerCharacters = QStringLiteral("!#$%&?@\\^|~");

bool IsLetter(QChar c)
{
    // Accented letters do not count: outside strings and comments they reach ScanSymbol, which
    // raises error 3.
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

TNxlToken OneCharacterSymbol(QChar c)
{
    switch (c.unicode()) {
    case u'.':
        return TNxlToken::Point;
    case u',':
        return TNxlToken::Comma;
    case u';':
        return TNxlToken::Semicolon;
    case u'=':
        return TNxlToken::Equal;
    case u'+':
        return TNxlToken::Plus;
    case u'-':
        return TNxlToken::Minus;
    case u'*':
        return TNxlToken::Star;
    case u'/':
        return TNxlToken::Slash;
    case u'[':
        return TNxlToken::LeftBracket;
    case u']':
        return TNxlToken::RightBracket;
    case u'(':
        return TNxlToken::LeftParen;
    case u')':
        return TNxlToken::RightParen;
    case u':':
        return TNxlToken::Colon;
    case u'<':
        return TNxlToken::Less;
    // Only '>' arrives here, because ScanSymbol has already refused characters outside the symbol
    // table and dealt with the dividers, and ReadToken takes the quotes.
    default:
        return TNxlToken::Greater;
    }
}

} // namespace

QString KeywordText(TNxlToken token)
{
    const auto index = size_t(token);
    // Point, the first token after the keywords, has the value 32, which equals the table size and
    // gives the empty text.
    return index < Keywords.size() ? QString::fromLatin1(Keywords[index]) : QString();
}

NEXOR_IMPLEMENT_CLASS(TPreCompiler, TTool, "T_PreCompiler")

void TPreCompiler::DeclareProperties(TPropertyBuilder<TPreCompiler> &p)
{
    p.Integer("Line", &TPreCompiler::Line, &TPreCompiler::SetLine);
    p.Integer("Pos", &TPreCompiler::Pos, &TPreCompiler::SetPos);
    p.Integer("RealLine", &TPreCompiler::RealLine).NotStored();
    p.Integer("RealPos", &TPreCompiler::RealPos).NotStored();
}

TPreCompiler::TPreCompiler()
{
    for (const char c : {'.', ',', ';', '=', '+', '-', '*', '/', '[', ']', '(', ')', ':', '<', '>', '"', '\''})
        SetSymbol(QChar::fromLatin1(c), true);
    SetSymbol(mElementDivider.at(0), true);
    SetSymbol(mOwnerDivider.at(0), true);
}

void TPreCompiler::SetSourceLines(const QStringList &lines)
{
    mLines = lines;
    mLine = 0;
    mPos = 1;
    mRealLine = 0;
    mRealPos = 1;
    mPushedBack = false;
    mCurrent = mLines.isEmpty() ? QString() : mLines.first();
    mSinceEvents.start();
}

void TPreCompiler::SetLine(qint32 line)
{
    // The line after the last is refused here; only AdvanceLine steps there, and that is how the
    // skipping loops notice the end of the text.
    if (line < 0 || line >= mLines.size())
        return;
    mLine = line;
    mCurrent = mLines.at(line);
}

void TPreCompiler::AdvanceLine()
{
    mPos = 1;
    ++mLine;
    mCurrent = mLine < mLines.size() ? mLines.at(mLine) : QString();
}

QChar TPreCompiler::CharAt(int pos) const
{
    // The null character is no blank, digit, letter or symbol, so callers may look one column
    // ahead without checking the line's length.
    return pos >= 1 && pos <= mCurrent.size() ? mCurrent.at(pos - 1) : QChar();
}

bool TPreCompiler::TextAt(int pos, const QString &text) const
{
    return pos >= 1 && QStringView(mCurrent).mid(pos - 1).startsWith(text);
}

bool TPreCompiler::IsSymbol(QChar c) const
{
    return c.unicode() < mSymbols.size() && mSymbols[c.unicode()];
}

void TPreCompiler::SetSymbol(QChar c, bool on)
{
    if (c.unicode() < mSymbols.size())
        mSymbols[c.unicode()] = on;
}

void TPreCompiler::Fail(int code, int column, const QString &detail) const
{
    throw TCompilerError(code, mLine, column, detail);
}

bool TPreCompiler::SkipPast(const QString &closing)
{
    while (mLine < mLines.size()) {
        const qsizetype found = mCurrent.indexOf(closing, std::max(0, mPos - 1));
        if (found >= 0) {
            // Lands on the first column behind the closing text: for "{ab}" read from column 1,
            // found is 3 and the new column 3 + 1 + 1 = 5.
            mPos = int(found + closing.size()) + 1;
            return true;
        }
        AdvanceLine();
    }
    return false;
}

// Every branch either moves the position or returns, which keeps the loop finite. Only the space
// is a blank; a tab ends the skipping and is refused by ScanSymbol with error 3.
bool TPreCompiler::SkipBlanks()
{
    while (mLine < mLines.size()) {
        if (mPos > mCurrent.size()) {
            AdvanceLine();
            continue;
        }
        const QChar c = CharAt(mPos);
        const QChar next = CharAt(mPos + 1);
        if (c == u' ') {
            ++mPos;
        } else if (c == u'(' && next == u'*') {
            // The closing asterisk comes after the opening one: "(*)" opens only.
            mPos += 2;
            if (!SkipPast(QStringLiteral("*)")))
                return false;
        } else if (c == u'/' && next == u'/') {
            AdvanceLine();
        } else if (c == u'{') {
            if (next == u'$') {
                mPos += 2;
                ReadDirective();
            }
            // Serves plain comments and directives alike; after a directive the search starts
            // behind its value. Comments do not nest, the first brace closes. When none follows,
            // the rest of the text is consumed and the caller sees its end.
            if (!SkipPast(QStringLiteral("}")))
                return false;
        } else {
            return true;
        }
    }
    return false;
}

// Expects the position right behind "{$". In "{$ELEMENTDIVIDER #}" it starts at column 3, the
// name's 14 letters lead to 17, the blank to 18, and the value is the "#" there; the brace at 19
// is left for SkipBlanks.
void TPreCompiler::ReadDirective()
{
    const QString element = QStringLiteral("ELEMENTDIVIDER");
    const QString owner = QStringLiteral("OWNERDIVIDER");
    const QStringView rest = QStringView(mCurrent).mid(mPos - 1);
    const bool isElement = rest.startsWith(element, Qt::CaseInsensitive);
    if (!isElement && !rest.startsWith(owner, Qt::CaseInsensitive))
        Fail(Expected, mPos, QStringLiteral("identifikátor"));
    mPos += int((isElement ? element : owner).size());
    while (CharAt(mPos) == u' ')
        ++mPos;
    if (mPos > mCurrent.size())
        Fail(Expected, mPos, QStringLiteral("identifikátor"));
    const int column = mPos;
    // Also catches a closing brace in place of a value, so the value cut below has at least one
    // character, which SetDivider needs for at(0).
    if (!DividerCharacters.contains(CharAt(column)))
        Fail(NotAllowed, column, CharAt(column));
    while (mPos <= mCurrent.size() && CharAt(mPos) != u' ' && CharAt(mPos) != u'}')
        ++mPos;
    const QString value = mCurrent.mid(column - 1, mPos - column);
    if (isElement)
        SetElementDivider(value, column);
    else
        SetOwnerDivider(value, column);
}

void TPreCompiler::SetDivider(QString &divider, const QString &other, const QString &value, int column)
{
    if (value == other)
        Fail(DividerCollision, column);
    for (const QChar c : value)
        if (!DividerCharacters.contains(c))
            Fail(NotAllowed, column - 1, c);
    // Switching off comes first because both dividers may begin alike. With the defaults "\" and
    // "\\", changing the element divider to "#" clears the backslash, and the owner divider's line
    // below sets it again.
    SetSymbol(divider.at(0), false);
    divider = value;
    SetSymbol(mElementDivider.at(0), true);
    SetSymbol(mOwnerDivider.at(0), true);
}

void TPreCompiler::SetElementDivider(const QString &value, int column)
{
    SetDivider(mElementDivider, mOwnerDivider, value, column);
}

void TPreCompiler::SetOwnerDivider(const QString &value, int column)
{
    SetDivider(mOwnerDivider, mElementDivider, value, column);
}

void TPreCompiler::ReportPlace()
{
    // The window stays responsive, without the cost of events after every token.
    if (mSinceEvents.isValid() && mSinceEvents.elapsed() < EventIntervalMs)
        return;
    ReportProgressText(QStringLiteral("Line no.") + QString::number(mRealLine));
    ReportProgress(mRealLine);
    platform::ui::interaction().processEvents();
    // Restarted after the events have run, so the time they took does not shorten the next
    // interval.
    mSinceEvents.start();
}

void TPreCompiler::RequireDigits()
{
    if (!IsDigit(CharAt(mPos)))
        Fail(Expected, mPos, QStringLiteral("celé číslo"));
    while (IsDigit(CharAt(mPos)))
        ++mPos;
}

// A sign is never part of the number. "12" is an integer, "1.5" and "2e-3" are reals, and "1."
// fails with error 1 at column 3, where a digit is due.
TNxlToken TPreCompiler::ScanNumber()
{
    TNxlToken kind = TNxlToken::IntegerLiteral;
    while (IsDigit(CharAt(mPos)))
        ++mPos;
    if (CharAt(mPos) == u'.') {
        ++mPos;
        RequireDigits();
        kind = TNxlToken::RealLiteral;
    }
    // An e right behind the digits always starts an exponent, so "5end" is error 1 at the n and
    // not a number followed by END.
    if (CharAt(mPos) == u'e' || CharAt(mPos) == u'E') {
        ++mPos;
        if (CharAt(mPos) == u'+' || CharAt(mPos) == u'-')
            ++mPos;
        RequireDigits();
        kind = TNxlToken::RealLiteral;
    }
    return kind;
}

TNxlToken TPreCompiler::ScanSymbol(QString &text)
{
    const QChar c = CharAt(mPos);
    if (!IsSymbol(c))
        Fail(Syntax, mPos);
    const bool ownerFirst = c == mOwnerDivider.at(0);
    const bool elementFirst = c == mElementDivider.at(0);
    const bool owner = ownerFirst && TextAt(mPos, mOwnerDivider);
    // Tested before the plain dividers, since the bracket belongs to this token: with the default
    // dividers the text is the three characters "\\[".
    if (owner && CharAt(mPos + int(mOwnerDivider.size())) == u'[') {
        text = mOwnerDivider + u'[';
        mPos += int(text.size());
        return TNxlToken::OwnerByNumber;
    }
    const bool element = elementFirst && TextAt(mPos, mElementDivider);
    // When both dividers match, the longer wins: with the defaults "\\x" starts with an owner
    // divider and "\x" with an element divider. Equal lengths cannot both match, as SetDivider
    // refuses equal dividers.
    if (owner && (!element || mOwnerDivider.size() > mElementDivider.size())) {
        text = mOwnerDivider;
        mPos += int(text.size());
        return TNxlToken::OwnerDivider;
    }
    if (element) {
        text = mElementDivider;
        mPos += int(text.size());
        return TNxlToken::ElementDivider;
    }
    // The character begins a divider whose remaining characters do not follow; it has no meaning
    // of its own, so OneCharacterSymbol must not see it.
    if (ownerFirst || elementFirst)
        Fail(Syntax, mPos);
    const QChar next = CharAt(mPos + 1);
    TNxlToken kind = OneCharacterSymbol(c);
    if (c == u':' && next == u'=')
        kind = TNxlToken::Assign;
    else if (c == u'>' && next == u'=')
        kind = TNxlToken::GreaterEqual;
    else if (c == u'<' && next == u'=')
        kind = TNxlToken::LessEqual;
    else if (c == u'<' && next == u'>')
        kind = TNxlToken::NotEqual;
    // Relies on the order of TNxlToken: the one-character symbols end with Greater and the
    // two-character ones start with LessEqual.
    const int length = kind >= TNxlToken::LessEqual ? 2 : 1;
    text = mCurrent.mid(mPos - 1, length);
    mPos += length;
    return kind;
}

TNxlToken TPreCompiler::ReadToken(QString &text)
{
    // The read position already stands behind the remembered token, and RealLine and RealPos still
    // tell its beginning, so nothing else needs restoring.
    if (mPushedBack) {
        mPushedBack = false;
        text = mLastText;
        return mLastToken;
    }
    const bool more = SkipBlanks();
    // Taken after the skipping, so the place is that of the token itself and not of the blanks
    // before it.
    mRealLine = mLine;
    mRealPos = mPos;
    ReportPlace();
    TNxlToken kind = TNxlToken::EndOfText;
    text.clear();
    if (more) {
        const QChar c = CharAt(mPos);
        const int start = mPos;
        if (c == u'\'' || c == u'"') {
            // The column of the opening quote is also the index of the character behind it, so the
            // search misses the opening quote. Only the same kind of quote closes, within the same
            // line: "it's" in double quotes is one literal.
            const qsizetype close = mCurrent.indexOf(c, start);
            if (close < 0)
                Fail(OpenString, int(mCurrent.size()) + 1);
            mPos = int(close) + 2;
            kind = TNxlToken::StringLiteral;
        } else if (IsDigit(c)) {
            kind = ScanNumber();
        } else if (IsLetter(c)) {
            while (IsLetter(CharAt(mPos)) || IsDigit(CharAt(mPos)))
                ++mPos;
            kind = TNxlToken::Identifier;
            const QString upper = mCurrent.mid(start - 1, mPos - start).toUpper();
            // Keywords match in any case, while the token's text keeps the case as written.
            for (size_t i = 0; i < Keywords.size(); ++i)
                if (upper == QLatin1String(Keywords[i]))
                    kind = TNxlToken(i);
        } else {
            kind = ScanSymbol(text);
        }
        // ScanSymbol has filled in the text for everything from Point to OwnerByNumber; keywords,
        // identifiers and literals are cut here.
        if (kind < TNxlToken::Point || kind >= TNxlToken::Identifier)
            text = mCurrent.mid(start - 1, mPos - start);
    }
    // The end of the text is remembered too and can be pushed back.
    mLastToken = kind;
    mLastText = text;
    return kind;
}

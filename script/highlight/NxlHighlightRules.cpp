/*
 * Cuts one line of script text into coloured tokens that cover it without gaps. ScanHighlightLine
 * makes a TLineScanner for the line; its Scan loop calls Next, which picks a rule from the
 * character at mPos and moves mPos past the token. The rules share the caller's range by
 * reference, so a comment, ASM block or property declaration left open is still in force when the
 * next line is scanned. Lines must therefore be scanned in document order, each with the range the
 * previous one left.
 */
#include "script/highlight/NxlHighlightRules.h"

#include <QSet>

namespace {

using K = THighlightKind;
using R = THighlightRange;

/// The reserved words, in upper case.
const QSet<QString> &ReservedWords()
{
    // Word looks here before it calls ReservedWord, so words that are reserved only inside a
    // property declaration, such as INDEX and WRITE, must be listed too. Lookups need upper-case
    // text.
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (const char *word : {"ABSOLUTE",
                                 "ABSTRACT",
                                 "AND",
                                 "ARRAY",
                                 "AS",
                                 "ASM",
                                 "ASSEMBLER",
                                 "AUTOMATED",
                                 "BEGIN",
                                 "CALL",
                                 "CDECL",
                                 "CLASS",
                                 "CONST",
                                 "CONSTRUCTOR",
                                 "CREATE",
                                 "CREATEELEMENT",
                                 "CREATETOOL",
                                 "DEFAULT",
                                 "DESTRUCTOR",
                                 "DISPID",
                                 "DISPINTERFACE",
                                 "DIV",
                                 "DO",
                                 "DOIT",
                                 "DOWNTO",
                                 "DYNAMIC",
                                 "ELSE",
                                 "END",
                                 "EXCEPT",
                                 "EXIT",
                                 "EXPORT",
                                 "EXPORTS",
                                 "EXTERNAL",
                                 "FAR",
                                 "FILE",
                                 "FINALIZATION",
                                 "FINALLY",
                                 "FOR",
                                 "FORWARD",
                                 "FREE",
                                 "FREEALL",
                                 "FUNCTION",
                                 "GOTO",
                                 "IF",
                                 "IMPLEMENTATION",
                                 "IN",
                                 "INDEX",
                                 "INHERITED",
                                 "INITIALIZATION",
                                 "INLINE",
                                 "INTERFACE",
                                 "LABEL",
                                 "LIBRARY",
                                 "MESSAGE",
                                 "MOD",
                                 "NEAR",
                                 "NIL",
                                 "NODEFAULT",
                                 "NOT",
                                 "OBJECT",
                                 "OF",
                                 "OR",
                                 "OUT",
                                 "OVERLOAD",
                                 "OVERRIDE",
                                 "PACKED",
                                 "PRIVATE",
                                 "PROCEDURE",
                                 "PROGRAM",
                                 "PROPERTY",
                                 "PROTECTED",
                                 "PUBLIC",
                                 "PUBLISHED",
                                 "READONLY",
                                 "RECORD",
                                 "REGISTER",
                                 "REINTRODUCE",
                                 "REPEAT",
                                 "RESOURCESTRING",
                                 "SET",
                                 "SHL",
                                 "SHR",
                                 "STDCALL",
                                 "STORED",
                                 "STRING",
                                 "STRINGRESOURCE",
                                 "THEN",
                                 "THREADVAR",
                                 "TO",
                                 "TRY",
                                 "TYPE",
                                 "UNIT",
                                 "UNTIL",
                                 "USES",
                                 "VAR",
                                 "VIRTUAL",
                                 "WHILE",
                                 "WITH",
                                 "WRITE",
                                 "WRITEONLY",
                                 "XOR"})
            set.insert(QString::fromLatin1(word));
        return set;
    }();
    return words;
}

bool IsLetter(QChar c)
{
    // ASCII only, unlike QChar::isLetter: an accented letter neither starts nor continues an
    // identifier.
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

/// One line's scan: the position, the state and the line-start flag.
class TLineScanner
{
public:
    TLineScanner(const QString &line, R &range) : mLine(line), mRange(range) {}

    // Ends because each call of Next consumes at least one character; a rule added there must do
    // the same or the loop never finishes.
    std::vector<THighlightToken> Scan()
    {
        std::vector<THighlightToken> tokens;
        while (mPos < mLine.size()) {
            const int start = mPos;
            bool asmWord = false;
            K kind = Next(asmWord);
            // Cleared only after Next returns, so the rules still see the flag for the first token
            // that is not blank. Leading blanks keep it set, a comment does not.
            if (kind != K::Space)
                mLineStart = false;
            // Tests the range as Next left it. END has already switched to Normal and so stays a
            // reserved word, while ASM has just switched to Asm and needs asmWord to escape the
            // recolouring. Numbers, strings and symbols inside the block all become Assembler.
            if (InAsm() && !asmWord && kind != K::Comment && kind != K::Space && kind != K::EndOfLine)
                kind = K::Assembler;
            tokens.push_back({start, mPos - start, kind});
        }
        return tokens;
    }

private:
    // Gives a null character past the end, which matches none of the characters the rules look
    // ahead for, so they need no bounds check of their own.
    [[nodiscard]] QChar At(int pos) const { return pos < mLine.size() ? mLine.at(pos) : QChar(); }
    [[nodiscard]] bool InAsm() const { return mRange == R::Asm; }

    K Next(bool &asmWord)
    {
        // An open comment comes before all other rules, since the line's text belongs to it until
        // its closing mark.
        if (mRange == R::RoundComment || mRange == R::RoundCommentAsm)
            return ContinueRoundComment();
        if (mRange == R::StarComment || mRange == R::StarCommentAsm)
            return ContinueStarComment();
        const QChar c = mLine.at(mPos);
        const char16_t u = c.unicode();
        // A line break is a token of its own, with CR LF taken as one. Other codes from 1 to 32
        // are gathered into one run that stops before a break.
        if (u == u'\n' || u == u'\r' || (u >= 1 && u <= 32)) {
            ++mPos;
            if (u == u'\r' && At(mPos) == u'\n')
                ++mPos;
            else if (u != u'\n' && u != u'\r')
                while (mPos < mLine.size() && At(mPos).unicode() >= 1 && At(mPos).unicode() <= 32 &&
                       At(mPos) != u'\n' && At(mPos) != u'\r')
                    ++mPos;
            return K::Space;
        }
        // Reached only for a zero character inside the text; the real end of the line stops Scan
        // before Next is called.
        if (u == 0) {
            ++mPos;
            return K::EndOfLine;
        }
        if (u == u'"' || u == u'\'')
            return String(c);
        // Codes above 255 are not caught here and end up in Symbol: ž, U+017E or 382, is drawn as
        // a symbol.
        if (u == u'#' || u == u'$' || u == u'|' || (u >= 127 && u <= 255)) {
            ++mPos;
            return K::Unknown;
        }
        // Must come before Symbol, which would take the bracket alone.
        if (u == u'(' && At(mPos + 1) == u'*')
            return RoundComment();
        // As the first character that is not blank, a semicolon comments out its own line only,
        // while a star also opens a comment over the following lines. In "a; b" the flag is
        // already cleared, so the semicolon is a symbol.
        if ((u == u'*' || u == u';') && mLineStart) {
            if (u == u'*')
                mRange = InAsm() ? R::StarCommentAsm : R::StarComment;
            mPos = mLine.size();
            return K::Comment;
        }
        if (u == u'/' && At(mPos + 1) == u'/') {
            mPos = mLine.size();
            return K::Comment;
        }
        // Braces do not open comments here; each is a token drawn like a reserved word.
        if (u == u'{' || u == u'}') {
            ++mPos;
            return K::ReservedWord;
        }
        if (IsDigit(c))
            return Number();
        if (IsLetter(c) || u == u'_')
            return Word(asmWord);
        return Symbol(c);
    }

    // An unclosed string runs to the end of the line and leaves the range alone, so it never
    // continues on the next line. A doubled quote inside ends one token and starts another:
    // 'it''s' gives 'it' and 's'.
    K String(QChar quote)
    {
        int from = mPos + 1;
        // Three single quotes at the start count as an opening quote and a doubled one, so the
        // search skips them. In '''quoted' it starts at offset 3 and finds the closing quote at 9,
        // which makes one token of ten characters.
        if (quote == u'\'' && At(from) == u'\'' && At(from + 1) == u'\'')
            from += 2;
        const int close = mLine.indexOf(quote, from);
        mPos = close < 0 ? mLine.size() : close + 1;
        return K::String;
    }

    K RoundComment()
    {
        // The search starts behind the opening pair, so the star in (*) cannot serve as both
        // opening and closing mark.
        const int close = mLine.indexOf(QStringLiteral("*)"), mPos + 2);
        if (close < 0) {
            // Remembers whether the comment began inside ASM, so that closing it on a later line
            // returns to the right state.
            mRange = InAsm() ? R::RoundCommentAsm : R::RoundComment;
            mPos = mLine.size();
        } else {
            mPos = close + 2;
        }
        return K::Comment;
    }

    K ContinueRoundComment()
    {
        const int close = mLine.indexOf(QStringLiteral("*)"), mPos);
        if (close < 0) {
            mPos = mLine.size();
        } else {
            mPos = close + 2;
            mRange = mRange == R::RoundCommentAsm ? R::Asm : R::Normal;
        }
        return K::Comment;
    }

    K ContinueStarComment()
    {
        // Only a star that is the first character after blanks and tabs closes the comment. For "
        // * closes" the comment token is the blank and the star, and the rest is scanned normally;
        // any other line is comment to its end with the range unchanged.
        for (int pos = mPos; pos < mLine.size(); ++pos) {
            const QChar c = mLine.at(pos);
            if (c == u'*') {
                mPos = pos + 1;
                mRange = mRange == R::StarCommentAsm ? R::Asm : R::Normal;
                return K::Comment;
            }
            if (c != u' ' && c != u'\t')
                break;
        }
        mPos = mLine.size();
        return K::Comment;
    }

    K Number()
    {
        ++mPos;
        while (mPos < mLine.size()) {
            const QChar c = At(mPos);
            // Two dots are a range, not a decimal point: 1..5 gives 1, the symbol .. and 5, while
            // 2.5E3 stays one number.
            if (c == u'.' && At(mPos + 1) == u'.')
                break;
            if (!IsDigit(c) && c != u'.' && c != u'E' && c != u'e')
                break;
            ++mPos;
        }
        return K::Number;
    }

    K Word(bool &asmWord)
    {
        const int start = mPos;
        // Takes the leading letters first and the remaining identifier characters below. Begin1
        // stops at the digit and _x has no leading letters, so both are identifiers whatever the
        // letters spell.
        while (mPos < mLine.size() && IsLetter(At(mPos)))
            ++mPos;
        // A digit or _ after the letters makes the word an identifier.
        const bool lettersOnly = !IsHighlightIdentChar(At(mPos));
        const QString word = mLine.mid(start, mPos - start).toUpper();
        while (mPos < mLine.size() && IsHighlightIdentChar(At(mPos)))
            ++mPos;
        if (!lettersOnly || !ReservedWords().contains(word))
            return K::Identifier;
        return ReservedWord(word, asmWord);
    }

    K ReservedWord(const QString &word, bool &asmWord)
    {
        static const QSet<QString> propertyOnly = {u"INDEX"_qs, u"STORED"_qs,    u"READONLY"_qs, u"NODEFAULT"_qs,
                                                   u"WRITE"_qs, u"WRITEONLY"_qs, u"AUTOMATED"_qs};
        // Outside a property declaration these are ordinary identifiers. AUTOMATED also ends the
        // declaration, so in "Automated Write" the second word is an identifier again.
        if (propertyOnly.contains(word)) {
            if (mRange != R::Property)
                return K::Identifier;
            if (word == u"AUTOMATED")
                mRange = R::Normal;
            return K::ReservedWord;
        }
        // The Property state lasts across lines until one of the words below replaces it. PUBLIC
        // and its like do so only at the start of a line: after "property P", the line "x public
        // index" still has index as a reserved word.
        if (word == u"PROPERTY")
            mRange = R::Property;
        else if (word == u"FUNCTION" || word == u"PROCEDURE" || word == u"END")
            mRange = R::Normal;
        else if (mLineStart &&
                 (word == u"PUBLIC" || word == u"PRIVATE" || word == u"PROTECTED" || word == u"PUBLISHED"))
            mRange = R::Normal;
        else if (word == u"ASM") {
            mRange = R::Asm;
            asmWord = true;
        }
        return K::ReservedWord;
    }

    K Symbol(QChar c)
    {
        ++mPos;
        const QChar next = At(mPos);
        const char16_t u = c.unicode();
        // Pairs are matched greedily from the left, so (.) gives (. and then a single bracket.
        const bool pair = (u == u'(' && next == u'.') || (u == u':' && next == u'=') ||
                          (u == u'<' && (next == u'=' || next == u'>')) || (u == u'>' && next == u'=') ||
                          (u == u'@' && next == u'@') || (u == u'.' && (next == u')' || next == u'.'));
        if (pair)
            ++mPos;
        return K::Symbol;
    }

    // References, not copies: the line and the range must outlive the scanner, and changes to
    // mRange reach the caller directly.
    const QString &mLine;
    R &mRange;
    int mPos = 0;
    bool mLineStart = true;
};

} // namespace

bool IsHighlightIdentChar(QChar c)
{
    return IsLetter(c) || IsDigit(c) || c == u'_';
}

std::vector<THighlightToken> ScanHighlightLine(const QString &line, THighlightRange &range)
{
    return TLineScanner(line, range).Scan();
}

/*
 * Turns the text of an expression into a tree of operators, or into a condition that wraps such a
 * tree. Execute hands the text to a parser that finds the operators outside quotes and brackets,
 * splits there and parses each piece the same way until single operands are left. Every piece is a
 * view into the one text and travels with its offset, which both the bracket table and the error
 * positions depend on. Syntax errors leave as SyntaxExcept, so Execute clears its output before it
 * parses. The shared variable list is set last, once the tree is whole.
 */
#include "framework/expressions/E_Expression.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/expressions/E_OperatorsMath.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>

// The text of what() carries the position, as in "Ocekavam vyraz (3)", while Message() gives the
// bare message and Position() the number.
SyntaxExcept::SyntaxExcept(const QString &message, int position)
    : std::runtime_error(QStringLiteral("%1 (%2)").arg(message).arg(position).toStdString()),
      mMessage(message), mPosition(position)
{
}

namespace {

// Keyword numbers, as the parser and the stored trees of the language know them.
enum TKeyword : int {
    kwNone = 0,
    kwContainsText = 1,
    kwStartsText = 2,
    kwEndsText = 3,
    // The number 4 has no name here, although Keywords holds FINDTOLEVEL in that place.
    // CreateOperator knows no operator for it, and the parser reads the word as an ordinary name.
    kwClass = 5,
    kwAncestor = 6,
    kwExistsProp = 7,
    // From here to kwAbs the numbers must stay unbroken: the parser recognises functions of one
    // bracketed argument by this range, and by the one from kwToBoolean to kwToInteger.
    kwRound = 8,
    kwTrunc = 9,
    kwCos = 10,
    kwSin = 11,
    kwArcTan = 12,
    kwExp = 13,
    kwFrac = 14,
    kwLn = 15,
    kwSqr = 16,
    kwSqrt = 17,
    kwOdd = 18,
    kwAbs = 19,
    kwNot = 20,
    kwAnd = 21,
    kwOr = 22,
    kwMod = 23,
    kwDiv = 24,
    kwLess = 25,
    kwGreater = 26,
    kwEqual = 27,
    kwLessEqual = 28,
    kwGreaterEqual = 29,
    kwUnequal = 30,
    kwPlus = 31,
    kwMinus = 32,
    kwTimes = 33,
    kwDivide = 34,
    kwToBoolean = 35,
    kwToChar = 36,
    kwToByte = 37,
    kwToFloat = 38,
    kwToString = 39,
    kwToInteger = 40,
    kwIs = 41,
    kwNil = 42
};

// Entry i belongs to keyword number i + 1, so the order must match TKeyword: "ROUND" is entry 7
// and kwRound is 8. KeywordOf goes from word to number and FindWord from number to word.
constexpr std::array<const char *, 42> Keywords = {
    "CONTAINSTEXT", "STARTSTEXT", "ENDSTEXT", "FINDTOLEVEL", "CLASS", "ANCESTOR", "EXISTSPROP",
    "ROUND", "TRUNC", "COS", "SIN", "ARCTAN", "EXP", "FRAC", "LN", "SQR", "SQRT", "ODD", "ABS",
    "NOT", "AND", "OR", "MOD", "DIV", "<", ">", "=", "<=", ">=", "<>", "+", "-", "*", "/",
    "TOBOOLEAN", "TOCHAR", "TOBYTE", "TOFLOAT", "TOSTRING", "TOINTEGER", "IS", "NIL"};

int KeywordOf(QStringView upperWord)
{
    // Only a whole word in capitals matches, so the caller converts the word first.
    for (size_t i = 0; i < Keywords.size(); ++i)
        if (upperWord == QLatin1String(Keywords[i]))
            return int(i) + 1;
    return kwNone;
}

/// The new operator of a keyword that takes operands.
std::unique_ptr<TOperator> CreateOperator(int keyword)
{
    // The parser uses the result without testing it for null. A keyword added to one of its
    // operator lists or function ranges therefore needs a case here too.
    switch (keyword) {
    case kwContainsText:
    case kwStartsText:
    case kwEndsText: {
        auto op = std::make_unique<TSubstrOperator>();
        // The modes of TSubstrOperator must follow the order of the three keywords: ENDSTEXT gives
        // 3 - 1, which is mode 2.
        op->SetMode(TSubstrOperator::TMode(keyword - kwContainsText));
        return op;
    }
    case kwClass: return std::make_unique<TClassIsOperator>();
    case kwAncestor: return std::make_unique<TIsAncestorOperator>();
    case kwExistsProp: return std::make_unique<TPropExistsOperator>();
    case kwRound: return std::make_unique<TRoundOperator>();
    case kwTrunc: return std::make_unique<TTruncOperator>();
    case kwCos: return std::make_unique<TCosOperator>();
    case kwSin: return std::make_unique<TSinOperator>();
    case kwArcTan: return std::make_unique<TArcTanOperator>();
    case kwExp: return std::make_unique<TExpOperator>();
    case kwFrac: return std::make_unique<TFracOperator>();
    case kwLn: return std::make_unique<TLnOperator>();
    case kwSqr: return std::make_unique<TSqrOperator>();
    case kwSqrt: return std::make_unique<TSqrtOperator>();
    case kwOdd: return std::make_unique<TOddOperator>();
    case kwAbs: return std::make_unique<TAbsValOperator>();
    case kwNot: return std::make_unique<TNotOperator>();
    case kwAnd: return std::make_unique<TAndOperator>();
    case kwOr: return std::make_unique<TOrOperator>();
    case kwMod: return std::make_unique<TModOperator>();
    case kwDiv: return std::make_unique<TDivOperator>();
    case kwLess: return std::make_unique<TMensiOperator>();
    case kwGreater: return std::make_unique<TVetsiOperator>();
    case kwEqual: return std::make_unique<TRovnoOperator>();
    case kwLessEqual: return std::make_unique<TMensiRovnoOperator>();
    case kwGreaterEqual: return std::make_unique<TVetsiRovnoOperator>();
    case kwUnequal: return std::make_unique<TRuzneOperator>();
    case kwPlus: return std::make_unique<TPlusOperator>();
    case kwMinus: return std::make_unique<TMinusOperator>();
    case kwTimes: return std::make_unique<TKratOperator>();
    case kwDivide: return std::make_unique<TDelenoOperator>();
    case kwToBoolean: return std::make_unique<TNaBooleanOperator>();
    case kwToChar: return std::make_unique<TNaCharOperator>();
    case kwToByte: return std::make_unique<TNaByteOperator>();
    case kwToFloat: return std::make_unique<TNaFloatOperator>();
    case kwToString: return std::make_unique<TNaStringOperator>();
    case kwToInteger: return std::make_unique<TNaIntegerOperator>();
    case kwIs: return std::make_unique<TIsOperator>();
    default: return nullptr;
    }
}

bool IsLetter(QChar c)
{
    const char16_t u = c.unicode();
    // Only unaccented Latin letters count, and "@" is treated as one of them, so it can begin a
    // name and also stops a neighbouring keyword from being recognised.
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '@';
}

bool IsDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

bool IsWordChar(QChar c)
{
    // The dot belongs to the word, so "a.b1" is looked up as one name.
    return IsLetter(c) || IsDigit(c) || c == QLatin1Char('.') || c == QLatin1Char('_');
}

bool IsBlank(QStringView text)
{
    // An empty text is blank too. Only the space counts: a tab is no blank and ends up as a syntax
    // error.
    for (const QChar c : text)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

std::unique_ptr<TOperator> Constant(TTypeElement *value)
{
    auto op = std::make_unique<TConstOperator>();
    op->SetValue(value);
    return op;
}

/// How deep the parts of an expression may nest: brackets, functions, signs,
/// NOT, and a chain of operators one level per operator. Parsing and
/// evaluating the tree recurse once per level (together under 2.5 KiB of
/// stack a level with the address sanitizer), so deeper texts are refused.
constexpr int MaxNesting = 256;

/// An operator found at the top level of a text.
struct TFound
{
    int pos = -1;
    int len = 0;
    int keyword = kwNone;
};

/// The operators of the loosest level at the top level of a text, in order.
using TChain = std::vector<TFound>;

/// The parse of one text; positions are shifted by `offset`, the place
/// where the text begins in the whole expression. The parse takes linear
/// time: the brackets of the whole text are matched beforehand, a chain of
/// operators of one level is split off at once, and the operand of a sign
/// or NOT is not searched for operators again.
class TParser
{
public:
    TParser(QStringView whole, TEntity *vars, TEntity *localVars)
        : mClose(MatchBrackets(whole)), mVars(vars), mLocalVars(localVars)
    {
    }

    std::unique_ptr<TOperator> Parse(QStringView text, int offset)
    {
        // Gives its level back on every way out, by return or by exception. A chain of 255
        // operators between plain names just fits: 1 level here, 254 for the rest of the chain and
        // 1 for the operand make 256.
        const TLevels level(mDepth, 1, offset);
        const int n = int(text.size());
        if (IsBlank(text))
            Fail("Ocekavam vyraz", offset + 1);
        const TChain chain = FindOperators(text, offset);
        if (chain.empty())
            return Operand(text, offset);
        // Checked from the last operator on, as splitting at the last one
        // and then again in the left part would.
        for (size_t k = chain.size(); k-- > 0;) {
            // For "1+" the operator is at 1 and the end at 2, so nothing is left on the right and
            // the error gets position 3. An operand made of blanks alone passes this check and is
            // refused by the nested Parse.
            const int end = OperandEnd(chain, k, n);
            if (chain[k].pos == 0)
                Fail("Ocekavam vyraz", offset + 1);
            if (chain[k].pos + chain[k].len == end)
                Fail("Ocekavam vyraz", offset + end + 1);
        }
        // Left-associative: the first operator is the deepest in the tree.
        const TLevels chainLevels(mDepth, int(chain.size()) - 1, offset);
        // Only the text before the first operator is parsed as a left side; each later operator
        // takes the tree built so far. For "a-b-c" this gives (a-b)-c.
        std::unique_ptr<TOperator> tree = Parse(text.left(chain.front().pos), offset);
        for (size_t k = 0; k < chain.size(); ++k) {
            std::unique_ptr<TOperator> op = CreateOperator(chain[k].keyword);
            // From here the new operator holds the finished left part, so the pointer is released
            // to it.
            op->SetOperand1(tree.release());
            const int right = chain[k].pos + chain[k].len;
            // The offset grows with each cut. In "a+(b*)" the right part starts at 2 and the
            // bracket content at 3, so the operand missing after "*" is reported at 3 + 2 + 1 = 6,
            // the place of the closing bracket.
            op->SetOperand2(Parse(text.mid(right, OperandEnd(chain, k, n) - right), offset + right).release());
            tree = std::move(op);
        }
        return tree;
    }

private:
    [[noreturn]] static void Fail(const char *message, int position)
    {
        throw SyntaxExcept(QString::fromLatin1(message), position);
    }

    /// Counts the levels of the tree being built while a part is parsed.
    class TLevels
    {
    public:
        TLevels(int &depth, int levels, int offset) : mDepth(depth), mLevels(levels)
        {
            // Tested before the counter changes: when a constructor throws, the destructor does
            // not run, and levels already added would never be taken off.
            if (mDepth + mLevels > MaxNesting)
                Fail("Prilis hluboke vnoreni vyrazu", offset + 1);
            mDepth += mLevels;
        }
        ~TLevels() { mDepth -= mLevels; }
        TLevels(const TLevels &) = delete;
        TLevels &operator=(const TLevels &) = delete;

    private:
        int &mDepth;
        int mLevels;
    };

    /// Where the right operand of operator k of a chain ends.
    static int OperandEnd(const TChain &chain, size_t k, int n)
    {
        // The right operand reaches to the next operator of the chain, or to the end of the text
        // for the last one.
        return k + 1 < chain.size() ? chain[k + 1].pos : n;
    }

    /// For every "(" of the text the index of its ")", -1 when it has none.
    /// Every bracket character counts, also in quoted texts.
    static std::vector<int> MatchBrackets(QStringView whole)
    {
        // For "f(a(b))" the innermost pair closes first: entry 3 becomes 5, then entry 1 becomes
        // 6. The other entries stay -1.
        std::vector<int> close(size_t(whole.size()), -1);
        std::vector<int> open;
        for (int i = 0; i < int(whole.size()); ++i) {
            if (whole[i] == QLatin1Char('(')) {
                // The stack holds the brackets still open; its top is the one that the next
                // closing bracket belongs to.
                open.push_back(i);
            } else if (whole[i] == QLatin1Char(')') && !open.empty()) {
                close[size_t(open.back())] = i;
                open.pop_back();
            }
        }
        return close;
    }

    /// The indices of the characters outside quoted texts and brackets.
    /// Inside brackets every bracket character counts, also in quoted texts.
    [[nodiscard]] std::vector<int> TopLevel(QStringView t, int offset) const
    {
        const int n = int(t.size());
        std::vector<int> top;
        int i = 0;
        while (i < n) {
            if (t[i] == QLatin1Char('\'')) {
                const qsizetype close = t.indexOf(QLatin1Char('\''), i + 1);
                // A quote that is never closed hides the rest of the text, in step with Operand,
                // which takes that rest as the string.
                i = close < 0 ? n : int(close) + 1;
            } else if (t[i] == QLatin1Char('(')) {
                // The jump goes past the closing bracket, so the content is scanned only when
                // Parse is called for it.
                i = MatchingBracket(t, i, offset) + 1;
            } else {
                top.push_back(i);
                ++i;
            }
        }
        return top;
    }

    /// The index of the bracket that closes the one at `open`, within `t`.
    [[nodiscard]] int MatchingBracket(QStringView t, int open, int offset) const
    {
        // The table is indexed by places in the whole text, hence the offset on the way in and its
        // subtraction on the way out.
        const int close = mClose[size_t(offset + open)];
        // The partner may exist but lie beyond this piece. That counts as missing, because the
        // index would point outside the view.
        if (close < 0 || close - offset >= int(t.size()))
            Fail("Ocekavam: )", offset + int(t.size()) + 1);
        return close - offset;
    }

    /// Whether the `len` characters from top[k] on all lie at the top level.
    static bool AllTop(const std::vector<int> &top, size_t k, int len)
    {
        const size_t last = k + size_t(len) - 1;
        // The indices strictly increase, so if the last is exactly len - 1 above the first, none
        // between them was skipped. One comparison is enough.
        return last < top.size() && top[last] == top[k] + len - 1;
    }

    static TChain FindWord(QStringView t, const std::vector<int> &top, std::initializer_list<int> keywords)
    {
        TChain found;
        const int n = int(t.size());
        for (size_t k = 0; k < top.size(); ++k) {
            const int i = top[k];
            // A keyword inside a longer word is no operator: the AND in "BAND" follows a letter.
            // The same test skips the remaining letters of a keyword already found.
            if (i > 0 && IsLetter(t[i - 1]))
                continue;
            for (const int kw : keywords) {
                const QLatin1String word(Keywords[size_t(kw - 1)]);
                const int len = int(word.size());
                if (i + len > n || !AllTop(top, k, len) || t.mid(i, len).compare(word, Qt::CaseInsensitive) != 0)
                    continue;
                if (i + len < n) {
                    const QChar after = t[i + len];
                    // A letter after the word makes it part of a name, as with OR in "ORDER". IS
                    // is stricter, so "is_x" and "is2" stay names, while "7 mod2" still contains
                    // MOD.
                    if (IsLetter(after) || (kw == kwIs && (IsDigit(after) || after == QLatin1Char('_'))))
                        continue;
                }
                found.push_back({i, len, kw});
            }
        }
        return found;
    }

    static TChain FindComparison(QStringView t, const std::vector<int> &top)
    {
        TChain found;
        for (size_t k = 0; k < top.size(); ++k) {
            const int i = top[k];
            const QChar c = t[i];
            // Two signs combine only when they are direct neighbours at the top level; "< =" with
            // a space gives two operators and then fails on the blank operand between them.
            const QChar next = k + 1 < top.size() && top[k + 1] == i + 1 ? t[i + 1] : QChar();
            TFound one;
            if (c == QLatin1Char('<')) {
                if (next == QLatin1Char('='))
                    one = {i, 2, kwLessEqual};
                else if (next == QLatin1Char('>'))
                    one = {i, 2, kwUnequal};
                else
                    one = {i, 1, kwLess};
            } else if (c == QLatin1Char('>')) {
                one = next == QLatin1Char('=') ? TFound{i, 2, kwGreaterEqual} : TFound{i, 1, kwGreater};
            } else if (c == QLatin1Char('=')) {
                one = {i, 1, kwEqual};
            } else {
                continue;
            }
            found.push_back(one);
            // Steps over the second character of "<=", ">=" or "<>", which would otherwise be
            // found again as an operator of its own.
            k += size_t(one.len) - 1;
        }
        return found;
    }

    /// Binary + and -: only after an operand character; any other sign is a prefix.
    static TChain FindAdditive(QStringView t, const std::vector<int> &top)
    {
        TChain found;
        bool sawOperand = false;
        int previous = -1;
        for (const int i : top) {
            // A quoted text or a bracket stood between: an operand.
            if (i > previous + 1)
                sawOperand = true;
            previous = i;
            const QChar c = t[i];
            if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
                // In "a - -b" the first minus follows an operand and is recorded. It clears the
                // flag, so the second is left for Signed to handle.
                if (sawOperand)
                    found.push_back({i, 1, c == QLatin1Char('+') ? kwPlus : kwMinus});
                sawOperand = false;
            } else if (c == QLatin1Char('*') || c == QLatin1Char('/')) {
                // After "*" or "/" a sign belongs to the next operand. Without this, "2*-3" would
                // be split at the minus and leave "2*" as its left side.
                sawOperand = false;
            } else if (c != QLatin1Char(' ')) {
                sawOperand = true;
            }
        }
        return found;
    }

    static TChain FindMultiplicative(QStringView t, const std::vector<int> &top)
    {
        TChain found;
        for (const int i : top)
            if (t[i] == QLatin1Char('*') || t[i] == QLatin1Char('/'))
                found.push_back({i, 1, t[i] == QLatin1Char('*') ? kwTimes : kwDivide});
        return found;
    }

    /// The operators of the loosest level that has any.
    [[nodiscard]] TChain FindOperators(QStringView t, int offset) const
    {
        const std::vector<int> top = TopLevel(t, offset);
        // AND and OR share one level and group from the left: "a or b and c" means (a or b) and c.
        TChain found = FindWord(t, top, {kwAnd, kwOr});
        if (found.empty())
            found = FindComparison(t, top);
        // MOD and DIV bind more loosely than the arithmetic signs, so "7 mod 2+1" is 7 mod 3 and
        // gives 1.
        if (found.empty())
            found = FindWord(t, top, {kwContainsText, kwStartsText, kwEndsText, kwIs, kwMod, kwDiv});
        if (found.empty())
            found = FindAdditive(t, top);
        if (found.empty())
            found = FindMultiplicative(t, top);
        return found;
    }

    /// The operand of a sign or NOT: the rest of a text that has no
    /// operator at its top level, so none is looked for again.
    std::unique_ptr<TOperator> Prefixed(QStringView text, int offset)
    {
        // A row of signs or NOTs recurses through here without passing Parse, so the level must be
        // counted here as well.
        const TLevels level(mDepth, 1, offset);
        if (IsBlank(text))
            Fail("Ocekavam vyraz", offset + 1);
        return Operand(text, offset);
    }

    /// Raises `message` when anything but blanks follows index `from`.
    static void ExpectEnd(QStringView t, int from, int offset, const char *message)
    {
        if (!IsBlank(t.mid(from)))
            Fail(message, offset + from + 1);
    }

    std::unique_ptr<TOperator> Operand(QStringView t, int offset)
    {
        int p = 0;
        // Has no bound of its own: the callers must rule out blank text first, as Parse and
        // Prefixed do.
        while (t[p] == QLatin1Char(' '))
            ++p;
        const QChar c = t[p];
        if (c == QLatin1Char('\'')) {
            const qsizetype close = t.indexOf(QLatin1Char('\''), p + 1);
            // A quote cannot be written inside a quoted text: the next one closes it, and "'a''b'"
            // fails on what follows.
            if (close < 0)
                return Constant(new TStringElement(t.mid(p + 1).toString()));
            ExpectEnd(t, int(close) + 1, offset, "Chyba v syntaxi");
            return Constant(new TStringElement(t.mid(p + 1, close - p - 1).toString()));
        }
        if (c == QLatin1Char('(')) {
            const int close = MatchingBracket(t, p, offset);
            return Parse(t.mid(p + 1, close - p - 1), offset + p + 1);
        }
        if (c == QLatin1Char('+') || c == QLatin1Char('-'))
            return Signed(t, p, offset);
        if (IsDigit(c))
            return Number(t, p, offset, false);
        if (IsLetter(c) || c == QLatin1Char('_'))
            return Word(t, p, offset);
        Fail("Nesmyslny znak", offset + p + 1);
    }

    std::unique_ptr<TOperator> Signed(QStringView t, int sign, int offset)
    {
        const int n = int(t.size());
        int r = sign + 1;
        while (r < n && t[r] == QLatin1Char(' '))
            ++r;
        if (r == n)
            Fail("Ocekavam vyraz", offset + n + 1);
        // A sign directly before a quoted text is refused here, already while parsing.
        if (t[r] == QLatin1Char('\''))
            Fail("Vyraz nema smysl", offset + r + 1);
        // A plus adds no operator to the tree; its operand is returned as it is.
        if (t[sign] == QLatin1Char('+'))
            return Prefixed(t.mid(r), offset + r);
        // The minus goes into the constant itself: "-5" becomes one constant and needs no
        // TUnMinusOperator.
        if (IsDigit(t[r]))
            return Number(t, r, offset, true);
        auto negation = std::make_unique<TUnMinusOperator>();
        negation->SetOperand1(Prefixed(t.mid(r), offset + r).release());
        return negation;
    }

    static std::unique_ptr<TOperator> Number(QStringView t, int start, int offset, bool negative)
    {
        int end = start;
        while (end < int(t.size()) && (IsDigit(t[end]) || t[end] == QLatin1Char('.')))
            ++end;
        bool ok = false;
        // The loop above accepts any run of digits and dots, so this conversion is what rejects
        // "1.2.3".
        double value = t.mid(start, end - start).toString().toDouble(&ok);
        if (!ok)
            Fail("Chybna hodnota", offset + start + 1);
        ExpectEnd(t, end, offset, "Chyba v sytaxi");
        if (negative)
            value = -value;
        // A whole number beyond 32 bits stays a Float rather than a cut Integer.
        const TExprValue constant =
            value == std::trunc(value) ? TExprValue::WholeNumber(value) : TExprValue::Float(value);
        return Constant(constant.CreateElement());
    }

    /// The text between a keyword's brackets, which must follow the word directly.
    [[nodiscard]] QStringView Arguments(QStringView t, int wordEnd, int offset, int &close) const
    {
        // No space may stand before the bracket: "round (x)" fails at position 6.
        if (wordEnd >= int(t.size()) || t[wordEnd] != QLatin1Char('('))
            Fail("Ocekavam: (", offset + wordEnd + 1);
        close = MatchingBracket(t, wordEnd, offset);
        ExpectEnd(t, close + 1, offset, "Chyba v syntaxi");
        return t.mid(wordEnd + 1, close - wordEnd - 1);
    }

    std::unique_ptr<TOperator> Word(QStringView t, int start, int offset)
    {
        int end = start;
        while (end < int(t.size()) && IsWordChar(t[end]))
            ++end;
        const QString word = t.mid(start, end - start).toString();
        // Keywords are tried before variables, so a variable called "round" or "nil" cannot be
        // reached by its name.
        const int keyword = KeywordOf(word.toUpper());
        int close = 0;
        if (keyword == kwClass || keyword == kwAncestor || keyword == kwExistsProp) {
            const QStringView name = Arguments(t, end, offset, close);
            // The name is taken as it stands; a quote in it ends the text early.
            if (const qsizetype quote = name.indexOf(QLatin1Char('\'')); quote >= 0)
                Fail("Chyba v syntaxi", offset + end + 1 + int(quote) + 2);
            std::unique_ptr<TOperator> test = CreateOperator(keyword);
            test->SetOperand1(Constant(new TStringElement(name.toString())).release());
            return test;
        }
        if ((keyword >= kwRound && keyword <= kwAbs) || (keyword >= kwToBoolean && keyword <= kwToInteger)) {
            const QStringView inner = Arguments(t, end, offset, close);
            std::unique_ptr<TOperator> function = CreateOperator(keyword);
            // An empty argument is refused by Parse: "round()" gives position 7.
            function->SetOperand1(Parse(inner, offset + end + 1).release());
            return function;
        }
        if (keyword == kwNot) {
            auto negation = CreateOperator(kwNot);
            // NOT takes just the one operand after it. Looser operators were split off earlier, so
            // "not a = b" means (not a) = b.
            negation->SetOperand1(Prefixed(t.mid(end), offset + end).release());
            return negation;
        }
        ExpectEnd(t, end, offset, "Chyba v syntaxi");
        if (keyword == kwNil)
            return Constant(new TPointerElement(nullptr));
        for (TEntity *container : {mLocalVars, mVars}) {
            if (!container)
                continue;
            // The tree refers to the variable element itself, not to a copy made here, so later
            // evaluations work with that same element. Local variables come first and hide global
            // ones of the same name.
            if (TElement *variable = container->FindElementByName(word)) {
                auto shared = std::make_unique<TConstOperator>();
                shared->SetValue(variable);
                return shared;
            }
        }
        // An unknown name is no syntax error. The operator gets the name and both containers to
        // work with later.
        auto read = std::make_unique<TReadPropOperator>();
        read->SetPropName(word);
        read->SetVariables(mVars, mLocalVars);
        return read;
    }

    // Belongs to the whole text given to the constructor, so a parser must not be used for another
    // text.
    std::vector<int> mClose;
    TEntity *mVars;
    TEntity *mLocalVars;
    // Levels in use at the moment, changed only through TLevels.
    int mDepth = 0;
};

} // namespace

NEXOR_IMPLEMENT_CLASS(TExpressionCreator, TTool, "E_Expression")

void TExpressionCreator::DeclareProperties(TPropertyBuilder<TExpressionCreator> &p)
{
    using C = TExpressionCreator;
    p.String("Command", &C::Command, &C::SetCommand);
    p.Element<TEntity>("Vars", &C::Vars, &C::SetVars);
    p.Element<TEntity>("LocalVars", &C::LocalVars, &C::SetLocalVars);
}

TEntity *TExpressionCreator::Vars() const
{
    // The cast is right because SetVars accepts nothing but a TEntity.
    return static_cast<TEntity *>(mVars.Get());
}

TEntity *TExpressionCreator::LocalVars() const
{
    return static_cast<TEntity *>(mLocalVars.Get());
}

TOperator *TExpressionCreator::ParseExpression(const QString &text)
{
    // The parser works on views into `text`, which must live until Parse returns. Names and
    // strings that go into the tree are copied out with toString.
    TParser parser(text, Vars(), LocalVars());
    return parser.Parse(text, 0).release();
}

void TExpressionCreator::Execute()
{
    TTool::Execute();
    // Cleared before parsing, so a syntax error leaves no tree of an earlier command in the
    // output.
    SetOutput(nullptr);
    if (mCommand.isEmpty())
        return;
    TOperator *root = ParseExpression(mCommand);
    // While the tree was built, operators with operands made lists of their own. This call
    // replaces them with one list for the whole tree.
    root->SetVarList(new TShortList);
    SetOutput(root);
}

NEXOR_IMPLEMENT_CLASS(TCondCreator, TExpressionCreator, "E_Expression")

void TCondCreator::DeclareProperties(TPropertyBuilder<TCondCreator> &) {}

void TCondCreator::Execute()
{
    // Calls TTool directly, since TExpressionCreator::Execute would parse the command and put a
    // bare tree in the output.
    TTool::Execute();
    SetOutput(nullptr);
    auto condition = std::make_unique<TCondition>();
    condition->SetName(QStringLiteral("Condition"));
    // If parsing throws, the unique_ptr frees the unfinished condition and the output stays nil.
    if (!Command().isEmpty())
        condition->SetOperand1(ParseExpression(Command()));
    condition->SetVarList(new TShortList);
    SetOutput(condition.release());
}

TCondition *CompileCondition(const QString &text, TEntity *vars, TEntity *localVars)
{
    TCondCreator creator;
    creator.SetCommand(text);
    creator.SetVars(vars);
    creator.SetLocalVars(localVars);
    // An empty text gives a condition without operand, but a text of spaces is parsed and raises
    // SyntaxExcept at position 1.
    creator.Execute();
    // The condition outlives the local creator, which does not own its output. The cast holds
    // because TCondCreator puts nothing but a TCondition there.
    return static_cast<TCondition *>(creator.Output());
}

void RegisterExpressionClasses()
{
    RegisterElementClass(TExpressionCreator::StaticClass());
    RegisterElementClass(TCondCreator::StaticClass());
    RegisterElementClass(TCondition::StaticClass());
}

#pragma once

#include <QString>

#include <vector>

// The token rules of the script editor's colouring: one line at a time is
// cut into tokens, each of a kind the editor draws with its own attributes,
// and a small state carries comments, ASM blocks and property declarations
// over to the next line. Nothing is compiled here.

/// What a token is drawn as.
enum class THighlightKind {
    Assembler,
    Comment,
    Identifier,
    ReservedWord,
    EndOfLine,
    Number,
    Space,
    String,
    Symbol,
    Unknown
};

/// The state carried from one line to the next; a document starts Normal.
enum class THighlightRange { Normal, RoundComment, RoundCommentAsm, Asm, StarComment, StarCommentAsm, Property };

struct THighlightToken
{
    int start = 0;
    int length = 0;
    THighlightKind kind = THighlightKind::Unknown;

    friend bool operator==(const THighlightToken &, const THighlightToken &) = default;
};

/// The tokens of `line` (without its line break), scanned from `range`,
/// which then holds the state for the next line. Every character belongs
/// to one token; an empty line gives none.
[[nodiscard]] std::vector<THighlightToken> ScanHighlightLine(const QString &line, THighlightRange &range);

/// The characters of identifiers: 0-9, A-Z, _ and a-z.
[[nodiscard]] bool IsHighlightIdentChar(QChar c);

/*
 * Colours script text line by line for the editor's document. The scanner cuts a line into tokens,
 * each kind is mapped to an attribute set, and the range still open at the line's end is stored as
 * block state for the next line.
 */
#include "forest/ui/vyvoj/TNXLHighlighter.h"

#include "script/highlight/NxlHighlightRules.h"

namespace {

// The order must match the Attribute enum, since AttributeName uses the same index.
constexpr std::array<const char *, TNXLHighlighter::AttributeCount> Names{
    "assembler", "comment", "identifier", "number", "reserved word", "space", "String", "symbol"};

/// The attribute set a token kind is drawn with; -1 for none.
int AttributeOf(THighlightKind kind)
{
    switch (kind) {
    case THighlightKind::Assembler: return TNXLHighlighter::Asm;
    case THighlightKind::Comment: return TNXLHighlighter::Comment;
    case THighlightKind::Identifier: return TNXLHighlighter::Identifier;
    case THighlightKind::ReservedWord: return TNXLHighlighter::Key;
    case THighlightKind::Number: return TNXLHighlighter::Number;
    case THighlightKind::Space: return TNXLHighlighter::Space;
    case THighlightKind::String: return TNXLHighlighter::String;
    case THighlightKind::Symbol:
    case THighlightKind::Unknown: return TNXLHighlighter::Symbol;
    // A line end has nothing to draw, so it falls through to -1.
    case THighlightKind::EndOfLine: break;
    }
    return -1;
}

} // namespace

TNXLHighlighter::TNXLHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(document)
{
    mAttributes[Comment].setFontItalic(true);
    mAttributes[Key].setFontWeight(QFont::Bold);
}

QString TNXLHighlighter::AttributeName(int index)
{
    return QString::fromLatin1(Names.at(index));
}

void TNXLHighlighter::SetAttributes(int index, const QTextCharFormat &format)
{
    mAttributes.at(index) = format;
    // Formats already applied are not updated by themselves, so the document is scanned again.
    rehighlight();
}

void TNXLHighlighter::highlightBlock(const QString &text)
{
    // A new document starts in the normal state (block state -1).
    const int previous = previousBlockState();
    auto range = previous < 0 ? THighlightRange::Normal : static_cast<THighlightRange>(previous);
    // The scanner takes range as the state at the line's start and leaves in it the state at the
    // end.
    for (const THighlightToken &token : ScanHighlightLine(text, range)) {
        const int attribute = AttributeOf(token.kind);
        if (attribute >= 0)
            setFormat(token.start, token.length, mAttributes[attribute]);
    }
    // When this value differs from the stored one, Qt highlights the next line too, so opening a
    // comment recolours the lines below it.
    setCurrentBlockState(static_cast<int>(range));
}

#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <array>

// The colouring of the script editor: each line is cut into tokens by the
// script language's own highlight rules and every token kind is drawn with
// its attribute set; the line state (comments, ASM blocks, property
// declarations spanning lines) is the block state of the document.

class TNXLHighlighter : public QSyntaxHighlighter
{
public:
    /// The attribute sets in their indexed order.
    enum Attribute { Asm, Comment, Identifier, Number, Key, Space, String, Symbol, AttributeCount };

    explicit TNXLHighlighter(QTextDocument *document = nullptr);

    [[nodiscard]] static QString LanguageName() { return QStringLiteral("NEXOR"); }
    [[nodiscard]] static QString DefaultFilter() { return QStringLiteral("NEXOR script files (*.nxl)|*.nxl"); }
    /// The name an attribute set was created with ("comment", "reserved word", ...).
    [[nodiscard]] static QString AttributeName(int index);

    [[nodiscard]] const QTextCharFormat &Attributes(int index) const { return mAttributes.at(index); }
    /// A changed attribute set repaints the document.
    void SetAttributes(int index, const QTextCharFormat &format);

protected:
    void highlightBlock(const QString &text) override;

private:
    std::array<QTextCharFormat, AttributeCount> mAttributes;
};

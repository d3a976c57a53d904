#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <stdexcept>

namespace platform::office {

// A small RTF reader and writer for coloured plain text: the text windows
// and the RTF outputs of the programs. The reader keeps only text and colour;
// the writer of formatted lines also writes one font face, sizes, bold, tab
// stops and a left indent.

/// A stretch of text in one colour; "\n" ends a paragraph. The colour is
/// 0x00BBGGRR.
struct RtfRun
{
    QString text;
    quint32 color = 0;
    friend bool operator==(const RtfRun &, const RtfRun &) = default;
};

/// The input is not RTF or its groups do not close.
class RtfError : public std::runtime_error
{
public:
    explicit RtfError(const QString &text) : std::runtime_error(text.toStdString()) {}
};

/// An RTF document in Windows-1250 with a colour table; characters that
/// Windows-1250 lacks are written as Unicode escapes.
[[nodiscard]] QByteArray writeRtf(const QList<RtfRun> &runs);
/// The text of an RTF document, run by run (adjacent runs of one colour joined).
[[nodiscard]] QList<RtfRun> readRtf(const QByteArray &rtf);

/// One line of a formatted document: a paragraph of its own, tabs kept.
/// Sizes, tab stops and indents are in points.
struct RtfLine
{
    QString text;
    int fontSize = 10;
    bool bold = false;
    QList<int> tabStops;
    int leftIndent = 0;
    bool underline = false;
    bool centred = false;
    friend bool operator==(const RtfLine &, const RtfLine &) = default;
};

/// Collects lines as a rich-edit control takes them: the paragraph format
/// (tab stops, left indent) set last and the font set just before each line
/// hold for that line.
class RtfLines
{
public:
    /// Every line is written in this face with the Central European charset.
    explicit RtfLines(QString fontName = QStringLiteral("Arial"));

    /// The paragraph format of the lines added from now on.
    void setParagraph(const QList<int> &tabStops, int leftIndent, bool centred = false);
    void addLine(const QString &text, int fontSize, bool bold, bool underline = false);
    void clear() { mLines.clear(); }
    [[nodiscard]] const QList<RtfLine> &lines() const { return mLines; }
    /// The document in Windows-1250, characters it lacks as Unicode escapes.
    [[nodiscard]] QByteArray toRtf() const;
    /// Writes the document atomically (a temporary file renamed into place);
    /// false, and any previous file untouched, when that fails.
    [[nodiscard]] bool save(const QString &path) const;

private:
    QString mFontName;
    QList<int> mTabStops;
    int mLeftIndent = 0;
    bool mCentred = false;
    QList<RtfLine> mLines;
};

} // namespace platform::office

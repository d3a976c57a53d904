#include "platform/office/Rtf.h"

#include "platform/text/CodePage.h"

#include <QSaveFile>

#include <cctype>

namespace platform::office {

namespace {

constexpr quint32 red(quint32 c) { return c & 0xFF; }
constexpr quint32 green(quint32 c) { return (c >> 8) & 0xFF; }
constexpr quint32 blue(quint32 c) { return (c >> 16) & 0xFF; }

void appendEscaped(QByteArray &out, QChar ch)
{
    const char16_t u = ch.unicode();
    if (u == u'\\' || u == u'{' || u == u'}') {
        out += '\\';
        out += char(u);
    } else if (u == u'\n') {
        out += "\\par\n";
    } else if (u == u'\t') {
        out += "\\tab ";
    } else if (u >= 0x20 && u < 0x80) {
        out += char(u);
    } else if (platform::text::canEncode(platform::text::Cp1250, QStringView(&ch, 1))) {
        const QByteArray b = platform::text::encode(platform::text::Cp1250, QStringView(&ch, 1));
        out += "\\'" + QByteArray::number(quint8(b[0]), 16).rightJustified(2, '0');
    } else {
        out += "\\u" + QByteArray::number(qint16(u)) + '?';
    }
}

/// The header of a document whose only font is `face`, charset 238.
QByteArray header(const QString &face, const char *family)
{
    QByteArray out = QByteArray("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\") + family + "\\fcharset238 ";
    for (const QChar ch : face)
        appendEscaped(out, ch);
    return out + ";}}\n";
}

} // namespace

QByteArray writeRtf(const QList<RtfRun> &runs)
{
    QList<quint32> colors;
    for (const RtfRun &run : runs) {
        if (!colors.contains(run.color))
            colors.append(run.color);
    }
    QByteArray out = header(QStringLiteral("Courier New"), "fmodern") + "{\\colortbl;";
    for (const quint32 c : colors)
        out += "\\red" + QByteArray::number(red(c)) + "\\green" + QByteArray::number(green(c)) + "\\blue" +
               QByteArray::number(blue(c)) + ';';
    out += "}\n\\uc1\\f0\\fs20 ";
    for (const RtfRun &run : runs) {
        out += "\\cf" + QByteArray::number(colors.indexOf(run.color) + 1) + ' ';
        for (const QChar ch : run.text)
            appendEscaped(out, ch);
    }
    out += "}\n";
    return out;
}

namespace {

/// Reads one document; each group keeps its own state.
class Reader
{
public:
    explicit Reader(const QByteArray &rtf) : mIn(rtf) {}

    QList<RtfRun> read()
    {
        if (!mIn.startsWith("{\\rtf"))
            throw RtfError(QStringLiteral("Soubor není ve formátu RTF."));
        while (mPos < mIn.size()) {
            const char c = mIn[mPos++];
            if (c == '{') {
                mStack.append(mState);
            } else if (c == '}') {
                if (mStack.isEmpty())
                    throw RtfError(QStringLiteral("Chybné závorky v souboru RTF."));
                endGroup();
            } else if (c == '\\') {
                controlWord();
            } else if (c != '\r' && c != '\n') {
                emitByte(quint8(c));
            }
        }
        if (!mStack.isEmpty())
            throw RtfError(QStringLiteral("Chybné závorky v souboru RTF."));
        return mRuns;
    }

private:
    enum class Dest { Text, Skip, Colors };
    struct State
    {
        Dest dest = Dest::Text;
        int color = 0;
        int uc = 1;
    };

    void endGroup()
    {
        if (mState.dest == Dest::Colors && mStack.last().dest != Dest::Colors && mPendingColor)
            mColors.append(mColor);
        mState = mStack.takeLast();
    }

    void controlWord()
    {
        if (mPos >= mIn.size())
            return;
        const char c = mIn[mPos];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++mPos;
            if (c == '\'') {
                bool ok = false;
                const int byte = mIn.mid(mPos, 2).toInt(&ok, 16);
                mPos += 2;
                if (ok) // a broken escape is left out
                    emitByte(quint8(byte));
            } else if (c == '*') {
                mState.dest = Dest::Skip;
            } else if (c == '~') {
                emitChar(QChar(0xA0));
            } else if (c == '\\' || c == '{' || c == '}') {
                emitChar(QChar::fromLatin1(c));
            } else if (c == '\n' || c == '\r') {
                emitChar(u'\n');
            }
            return;
        }
        const qsizetype start = mPos;
        while (mPos < mIn.size() && std::isalpha(static_cast<unsigned char>(mIn[mPos])))
            ++mPos;
        const QByteArray word = mIn.mid(start, mPos - start);
        const qsizetype numStart = mPos;
        if (mPos < mIn.size() && mIn[mPos] == '-')
            ++mPos;
        while (mPos < mIn.size() && std::isdigit(static_cast<unsigned char>(mIn[mPos])))
            ++mPos;
        const bool hasNumber = mPos > numStart;
        const int number = hasNumber ? mIn.mid(numStart, mPos - numStart).toInt() : 0;
        if (mPos < mIn.size() && mIn[mPos] == ' ')
            ++mPos;
        apply(word, hasNumber, number);
    }

    void apply(const QByteArray &word, bool hasNumber, int number)
    {
        static const QList<QByteArray> skipped = {"fonttbl", "stylesheet", "info", "pict", "header",
                                                  "footer", "listtable", "listoverridetable"};
        if (skipped.contains(word)) {
            mState.dest = Dest::Skip;
        } else if (word == "colortbl") {
            mState.dest = Dest::Colors;
            mColor = 0;
            mPendingColor = false;
        } else if (word == "red" || word == "green" || word == "blue") {
            const int shift = word == "red" ? 0 : word == "green" ? 8 : 16;
            mColor |= quint32(number & 0xFF) << shift;
            mPendingColor = true;
        } else if (word == "par" || word == "line") {
            emitChar(u'\n');
        } else if (word == "tab") {
            emitChar(u'\t');
        } else if (word == "cf") {
            mState.color = number;
        } else if (word == "uc") {
            mState.uc = number;
        } else if (word == "u" && hasNumber) {
            emitChar(QChar(char16_t(number < 0 ? number + 65536 : number)));
            skipFallback();
        } else if (word == "ansicpg" && hasNumber && platform::text::isSupported(number)) {
            mCodePage = number;
        }
    }

    void skipFallback()
    {
        for (int i = 0; i < mState.uc && mPos < mIn.size(); ++i) {
            if (mIn[mPos] == '\\' && mPos + 1 < mIn.size() && mIn[mPos + 1] == '\'')
                mPos += 4;
            else if (mIn[mPos] == '{' || mIn[mPos] == '}')
                break;
            else
                ++mPos;
        }
    }

    void emitByte(quint8 byte)
    {
        if (mState.dest == Dest::Colors) {
            if (byte == ';') {
                mColors.append(mColor);
                mColor = 0;
                mPendingColor = false;
            }
            return;
        }
        const char c = char(byte);
        emitChar(byte < 0x80 ? QChar::fromLatin1(c)
                             : platform::text::decode(mCodePage, QByteArrayView(&c, 1)).at(0));
    }

    void emitChar(QChar ch)
    {
        if (mState.dest != Dest::Text)
            return;
        const int index = mState.color;
        const quint32 color = index >= 0 && index < mColors.size() ? mColors[index] : 0;
        if (mRuns.isEmpty() || mRuns.last().color != color)
            mRuns.append(RtfRun{QString(), color});
        mRuns.last().text += ch;
    }

    const QByteArray &mIn;
    qsizetype mPos = 0;
    State mState;
    QList<State> mStack;
    QList<quint32> mColors;
    quint32 mColor = 0;
    bool mPendingColor = false;
    int mCodePage = platform::text::Cp1250;
    QList<RtfRun> mRuns;
};

} // namespace

QList<RtfRun> readRtf(const QByteArray &rtf)
{
    return Reader(rtf).read();
}

RtfLines::RtfLines(QString fontName) : mFontName(std::move(fontName)) {}

void RtfLines::setParagraph(const QList<int> &tabStops, int leftIndent, bool centred)
{
    mTabStops = tabStops;
    mLeftIndent = leftIndent;
    mCentred = centred;
}

void RtfLines::addLine(const QString &text, int fontSize, bool bold, bool underline)
{
    mLines.append(RtfLine{text, fontSize, bold, mTabStops, mLeftIndent, underline, mCentred});
}

QByteArray RtfLines::toRtf() const
{
    // Twips are twentieths of a point, font sizes half points.
    QByteArray out = header(mFontName, "fswiss") + "\\uc1\\f0\n";
    for (const RtfLine &line : mLines) {
        out += "\\pard" + QByteArray(line.centred ? "\\qc" : "") + "\\li" + QByteArray::number(line.leftIndent * 20);
        for (const int stop : line.tabStops)
            out += "\\tx" + QByteArray::number(stop * 20);
        out += "\\fs" + QByteArray::number(line.fontSize * 2) + (line.bold ? "\\b" : "\\b0")
               + (line.underline ? "\\ul " : " ");
        for (const QChar ch : line.text)
            appendEscaped(out, ch);
        out += QByteArray(line.underline ? "\\ulnone" : "") + "\\par\n";
    }
    return out + "}\n";
}

bool RtfLines::save(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray rtf = toRtf();
    return file.write(rtf) == rtf.size() && file.commit();
}

} // namespace platform::office

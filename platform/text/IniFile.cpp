#include "platform/text/IniFile.h"

#include "platform/text/CodePage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <limits>
#include <optional>

namespace platform::text {

namespace {

constexpr QLatin1String NewLine("\r\n");

// One line of the file as it stands on disk: its text and its own line end
// (empty for a last line without one).
struct Line
{
    QString text;
    QString ending;
};

enum class LineKind { Other, Section, Entry };

struct ParsedLine
{
    LineKind kind = LineKind::Other;
    QString name;
    QString value;
};

bool sameName(const QString &a, const QString &b)
{
    return QString::compare(a.trimmed(), b.trimmed(), Qt::CaseInsensitive) == 0;
}

ParsedLine parseLine(const QString &text)
{
    const QString line = text.trimmed();
    if (line.startsWith(QLatin1Char('['))) {
        const qsizetype close = line.indexOf(QLatin1Char(']'));
        return {LineKind::Section, line.mid(1, close < 0 ? -1 : close - 1).trimmed(), {}};
    }
    if (line.startsWith(QLatin1Char(';')))
        return {};
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals <= 0)
        return {};
    const QString key = line.left(equals).trimmed();
    if (key.isEmpty())
        return {};
    return {LineKind::Entry, key, line.mid(equals + 1).trimmed()};
}

// What readers see of a stored value: one pair of surrounding quotes goes.
QString unquoted(const QString &value)
{
    if (value.size() >= 2 && value.front() == value.back()
        && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')))
        return value.mid(1, value.size() - 2);
    return value;
}

// A file name as messages show it.
QString shown(const QString &fileName)
{
    return QDir::toNativeSeparators(fileName);
}

bool hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// The file's lines, searched by the private-profile rules.
class Document
{
public:
    explicit Document(const QString &fileName);

    /// Index of the first header of the section, or -1.
    [[nodiscard]] qsizetype findSection(const QString &section) const
    {
        for (qsizetype i = 0; i < mLines.size(); ++i) {
            const ParsedLine parsed = parseLine(mLines[i].text);
            if (parsed.kind == LineKind::Section && sameName(parsed.name, section))
                return i;
        }
        return -1;
    }

    /// Index of the line after the section's last line.
    [[nodiscard]] qsizetype sectionEnd(qsizetype header) const
    {
        qsizetype i = header + 1;
        while (i < mLines.size() && parseLine(mLines[i].text).kind != LineKind::Section)
            ++i;
        return i;
    }

    /// Index of the first line of the section holding the key, or -1.
    [[nodiscard]] qsizetype findKey(const QString &section, const QString &key) const
    {
        const qsizetype header = findSection(section);
        if (header < 0)
            return -1;
        for (qsizetype i = header + 1, end = sectionEnd(header); i < end; ++i) {
            const ParsedLine parsed = parseLine(mLines[i].text);
            if (parsed.kind == LineKind::Entry && sameName(parsed.name, key))
                return i;
        }
        return -1;
    }

    [[nodiscard]] std::optional<QString> value(const QString &section, const QString &key) const
    {
        const qsizetype line = findKey(section, key);
        if (line < 0)
            return std::nullopt;
        return unquoted(parseLine(mLines[line].text).value);
    }

    /// Distinct names of the lines of one kind in [from, to), in file order.
    [[nodiscard]] QStringList names(LineKind kind, qsizetype from, qsizetype to) const
    {
        QStringList result;
        for (qsizetype i = from; i < to; ++i) {
            const ParsedLine parsed = parseLine(mLines[i].text);
            if (parsed.kind == kind && !result.contains(parsed.name, Qt::CaseInsensitive))
                result.append(parsed.name);
        }
        return result;
    }

    [[nodiscard]] QStringList keys(const QString &section) const
    {
        const qsizetype header = findSection(section);
        if (header < 0)
            return {};
        return names(LineKind::Entry, header + 1, sectionEnd(header));
    }

    [[nodiscard]] QStringList sections() const { return names(LineKind::Section, 0, mLines.size()); }

    void setValue(const QString &section, const QString &key, const QString &value);
    void removeLines(qsizetype from, qsizetype to) { mLines.remove(from, to - from); }
    void save() const;

private:
    void insertLine(qsizetype at, const QString &text);

    QString mFileName;
    QList<Line> mLines;
};

Document::Document(const QString &fileName)
    : mFileName(fileName)
{
    QFile file(fileName);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly))
        throw IniFileError(
            QStringLiteral("Soubor nastavení „%1“ nelze číst: %2").arg(shown(fileName), file.errorString()));
    const QString text = decode(Cp1250, file.readAll());
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype newLine = text.indexOf(QLatin1Char('\n'), start);
        if (newLine < 0) {
            mLines.append({text.mid(start), {}});
            break;
        }
        const bool crlf = newLine > start && text[newLine - 1] == QLatin1Char('\r');
        const qsizetype textEnd = crlf ? newLine - 1 : newLine;
        mLines.append({text.mid(start, textEnd - start), text.mid(textEnd, newLine + 1 - textEnd)});
        start = newLine + 1;
    }
}

void Document::insertLine(qsizetype at, const QString &text)
{
    // The line before gets a line end of its own when it had none (the last
    // line of a file without a final line break).
    if (at > 0 && mLines[at - 1].ending.isEmpty())
        mLines[at - 1].ending = NewLine;
    mLines.insert(at, {text, NewLine});
}

void Document::setValue(const QString &section, const QString &key, const QString &value)
{
    const qsizetype line = findKey(section, key);
    if (line >= 0) {
        mLines[line].text = parseLine(mLines[line].text).name + QLatin1Char('=') + value;
        return;
    }
    const QString entry = key + QLatin1Char('=') + value;
    const qsizetype header = findSection(section);
    if (header >= 0) {
        // After the section's last non-blank line, so that blank lines that
        // separate it from the next section stay where they are.
        qsizetype at = sectionEnd(header);
        while (at > header + 1 && mLines[at - 1].text.trimmed().isEmpty())
            --at;
        insertLine(at, entry);
        return;
    }
    if (!mLines.isEmpty() && !mLines.back().text.trimmed().isEmpty())
        insertLine(mLines.size(), QString());
    insertLine(mLines.size(), QLatin1Char('[') + section + QLatin1Char(']'));
    insertLine(mLines.size(), entry);
}

void Document::save() const
{
    QString text;
    for (const Line &line : mLines)
        text += line.text + line.ending;
    // Every line either came from the file (decoded from Windows-1250, so it
    // encodes back to the same bytes) or was checked before it was added.
    const QByteArray bytes = encode(Cp1250, text);

    const QFileInfo info(mFileName);
    if (!info.absoluteDir().exists())
        throw IniFileError(QStringLiteral("Soubor nastavení „%1“ nelze zapsat: složka „%2“ neexistuje.")
                               .arg(shown(mFileName), shown(info.absolutePath())));
    QSaveFile file(mFileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw IniFileError(
            QStringLiteral("Soubor nastavení „%1“ nelze zapsat: %2").arg(shown(mFileName), file.errorString()));
}

// Refuses names and values the file could not give back as they were written.
void checkWritable(const QString &section, const QString &key, const QString &value)
{
    const QString name = section.trimmed();
    if (name.isEmpty() || hasLineBreak(section) || section.contains(QLatin1Char(']')))
        throw IniFileError(QStringLiteral("Název sekce „%1“ nelze zapsat do souboru nastavení.").arg(section));
    const QString keyName = key.trimmed();
    if (keyName.isEmpty() || hasLineBreak(key) || key.contains(QLatin1Char('='))
        || keyName.startsWith(QLatin1Char(';')) || keyName.startsWith(QLatin1Char('[')))
        throw IniFileError(QStringLiteral("Název klíče „%1“ nelze zapsat do souboru nastavení.").arg(key));
    if (hasLineBreak(value))
        throw IniFileError(
            QStringLiteral("Hodnotu klíče „%1“ nelze zapsat do souboru nastavení: obsahuje konec řádku.").arg(key));
    // Each throws EncodeError naming the character and its place in that text.
    (void)encode(Cp1250, section);
    (void)encode(Cp1250, key);
    (void)encode(Cp1250, value);
}

std::optional<int> parseInteger(const QString &text)
{
    QStringView digits(text);
    bool negative = false;
    if (digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+'))) {
        negative = digits.front() == QLatin1Char('-');
        digits = digits.mid(1);
    }
    int base = 10;
    if (digits.startsWith(QLatin1Char('$'))) {
        base = 16;
        digits = digits.mid(1);
    } else if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        digits = digits.mid(2);
    }
    // A sign or blank inside the digits is no number.
    if (digits.isEmpty() || !digits.front().isLetterOrNumber())
        return std::nullopt;
    bool ok = false;
    const qulonglong magnitude = digits.toULongLong(&ok, base);
    // Hexadecimal covers the 32 bits, as in the original: $FFFFFFFF is -1.
    const qulonglong limit = base == 16 ? std::numeric_limits<quint32>::max()
                                        : qulonglong(std::numeric_limits<qint32>::max()) + (negative ? 1 : 0);
    if (!ok || magnitude > limit)
        return std::nullopt;
    const qint64 value = base == 16 ? qint64(static_cast<qint32>(static_cast<quint32>(magnitude))) : qint64(magnitude);
    const qint64 result = negative ? -value : value;
    if (result < std::numeric_limits<qint32>::min() || result > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<int>(result);
}

} // namespace

IniFileError::IniFileError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

IniFile::IniFile(QString fileName)
    : mFileName(std::move(fileName))
{
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    return Document(mFileName).value(section, key).value_or(defaultValue);
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    checkWritable(section, key, value);
    Document document(mFileName);
    document.setValue(section.trimmed(), key.trimmed(), value);
    document.save();
}

void IniFile::writeStrings(const QString &section, const QList<std::pair<QString, QString>> &values)
{
    for (const auto &[key, value] : values)
        checkWritable(section, key, value);
    Document document(mFileName);
    for (const auto &[key, value] : values)
        document.setValue(section.trimmed(), key.trimmed(), value);
    document.save();
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    const std::optional<QString> text = Document(mFileName).value(section, key);
    if (!text)
        return defaultValue;
    return parseInteger(*text).value_or(defaultValue);
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::sectionExists(const QString &section) const
{
    return !readSection(section).isEmpty();
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    return Document(mFileName).findKey(section, key) >= 0;
}

QStringList IniFile::readSection(const QString &section) const
{
    return Document(mFileName).keys(section);
}

QStringList IniFile::readSections() const
{
    return Document(mFileName).sections();
}

QStringList IniFile::readSectionValues(const QString &section) const
{
    const Document document(mFileName);
    QStringList result;
    for (const QString &key : document.keys(section))
        result.append(key + QLatin1Char('=') + document.value(section, key).value_or(QString()));
    return result;
}

void IniFile::eraseSection(const QString &section)
{
    Document document(mFileName);
    const qsizetype header = document.findSection(section);
    if (header < 0)
        return;
    document.removeLines(header, document.sectionEnd(header));
    document.save();
}

void IniFile::deleteKey(const QString &section, const QString &key)
{
    Document document(mFileName);
    const qsizetype line = document.findKey(section, key);
    if (line < 0)
        return;
    document.removeLines(line, line + 1);
    document.save();
}

} // namespace platform::text

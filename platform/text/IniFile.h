#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <utility>

namespace platform::text {

/// A settings file that could not be read or written, or a write that was
/// refused because the file could not hold it faithfully.
class IniFileError : public std::runtime_error
{
public:
    explicit IniFileError(const QString &message);
};

/// A Windows-style settings file with the semantics of the original
/// platform's private-profile files: section and key names match without
/// regard to case, the first match wins, values are neither escaped nor
/// unescaped (only one pair of surrounding quotes is dropped on read), and
/// the file is Windows-1250 on disk. A write changes only the line it
/// concerns; every other line keeps its bytes and line end, and the file is
/// replaced atomically. A missing file reads as empty and is created only by
/// a write; its folder must exist.
///
/// Every call reads the file afresh, so several objects (and other
/// programs) on the same file see each other's writes.
class IniFile
{
public:
    explicit IniFile(QString fileName);

    [[nodiscard]] const QString &fileName() const { return mFileName; }

    [[nodiscard]] QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
    /// Throws IniFileError for a value with a line break or names that the
    /// file could not hold, EncodeError for a character Windows-1250 lacks;
    /// in both cases nothing is written.
    void writeString(const QString &section, const QString &key, const QString &value);
    /// Several keys of one section in one rewrite of the file, each as
    /// writeString writes it; nothing is written when one is refused.
    void writeStrings(const QString &section, const QList<std::pair<QString, QString>> &values);

    /// Decimal, or hexadecimal after "$" or "0x"; the default when the value
    /// is missing or not a 32-bit number.
    [[nodiscard]] int readInteger(const QString &section, const QString &key, int defaultValue) const;
    void writeInteger(const QString &section, const QString &key, int value);

    /// A number other than 0 is true; a value that is not a number gives the
    /// default.
    [[nodiscard]] bool readBool(const QString &section, const QString &key, bool defaultValue) const;
    /// Writes "1" or "0".
    void writeBool(const QString &section, const QString &key, bool value);

    /// Whether the section holds at least one key (an empty section counts
    /// as missing, as it did for the original settings class).
    [[nodiscard]] bool sectionExists(const QString &section) const;
    [[nodiscard]] bool valueExists(const QString &section, const QString &key) const;

    /// Key names of the section in file order, each name once.
    [[nodiscard]] QStringList readSection(const QString &section) const;
    /// Section names in file order, each name once.
    [[nodiscard]] QStringList readSections() const;
    /// "key=value" for every key of readSection(), with the value readString()
    /// gives.
    [[nodiscard]] QStringList readSectionValues(const QString &section) const;

    /// Removes the section's header and every line up to the next section.
    void eraseSection(const QString &section);
    void deleteKey(const QString &section, const QString &key);

private:
    QString mFileName;
};

} // namespace platform::text

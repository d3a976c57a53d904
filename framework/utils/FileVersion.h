#pragma once

#include <QMap>
#include <QString>

#include <cstdint>

/// The version data of a program file, as window captions and About boxes
/// show them. The running program's data come from the build; other files
/// carry no version data this system can read and give Error "InfoSize=0".
class TFileVersion
{
public:
    TFileVersion();

    [[nodiscard]] const QString &FileName() const { return mFileName; }
    /// Reads the version data of the named file; sets Error when there are none.
    void SetFileName(const QString &Name);

    /// Empty when the data were read, otherwise why not ("Empty FileName",
    /// "InfoSize=0"). With an error every value reads as 0 or empty.
    [[nodiscard]] const QString &Error() const { return mError; }

    [[nodiscard]] std::uint16_t MajorVersion() const;
    [[nodiscard]] std::uint16_t MinorVersion() const;
    [[nodiscard]] std::uint16_t Release() const;
    [[nodiscard]] std::uint16_t Build() const;
    [[nodiscard]] std::uint32_t FileFlagsMask() const;
    [[nodiscard]] std::uint32_t FileFlags() const;
    /// The language name of the version data.
    [[nodiscard]] QString Language() const;

    [[nodiscard]] QString CompanyName() const { return InfoString(QStringLiteral("CompanyName")); }
    [[nodiscard]] QString FileDescription() const { return InfoString(QStringLiteral("FileDescription")); }
    [[nodiscard]] QString FileVersion() const { return InfoString(QStringLiteral("FileVersion")); }
    [[nodiscard]] QString InternalName() const { return InfoString(QStringLiteral("InternalName")); }
    [[nodiscard]] QString LegalCopyright() const { return InfoString(QStringLiteral("LegalCopyright")); }
    [[nodiscard]] QString OriginalFilename() const { return InfoString(QStringLiteral("OriginalFilename")); }
    [[nodiscard]] QString ProductName() const { return InfoString(QStringLiteral("ProductName")); }
    [[nodiscard]] QString ProductVersion() const { return InfoString(QStringLiteral("ProductVersion")); }

    /// The string value stored under Name: empty while Error is set or when
    /// there is no such value, "No " + Name when the value is empty.
    [[nodiscard]] QString InfoString(const QString &Name) const;

private:
    [[nodiscard]] bool valid() const { return mError.isEmpty(); }

    QString mFileName;
    QString mError;
    std::uint16_t mVersion[4] = {0, 0, 0, 0};
    std::uint32_t mFlagsMask = 0;
    std::uint32_t mFlags = 0;
    QString mLanguage;
    QMap<QString, QString> mStrings;
};

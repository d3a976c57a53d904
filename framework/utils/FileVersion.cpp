/*
 * Answers questions about a file's version from constants built into the program, without reading
 * the file. SetFileName accepts only a name that matches the running program and then fills the
 * numbers, flags, language and strings; for other names it sets an error text. The getters ask
 * valid() first and give 0 or an empty text when it says no, so SetFileName has to come before
 * them.
 */
#include "framework/utils/FileVersion.h"

#include "framework/utils/AppPaths.h"

#include "SuiteVersion.h"

#include <QFileInfo>
#include <QLocale>

namespace {

// The fixed information's mask of meaningful flags (debug, prerelease,
// patched, private build, info inferred, special build).
constexpr std::uint32_t FileFlagsMaskAll = 0x3F;

bool isRunningProgram(const QString &name)
{
    const QString program = ApplicationFilePath();
    // With no known program an empty base name would be compared, and a name such as ".ini", whose
    // base name is empty too, would match.
    if (program.isEmpty())
        return false;
    // The folder, the last extension and the letter case do not matter: "/tmp/SUITE.EXE" matches a
    // program "/opt/suite".
    return QFileInfo(name).completeBaseName().compare(QFileInfo(program).completeBaseName(),
                                                      Qt::CaseInsensitive) == 0;
}

} // namespace

// A new object carries an error text until SetFileName accepts a name.
TFileVersion::TFileVersion()
    : mError(QStringLiteral("Empty FileName"))
{
}

void TFileVersion::SetFileName(const QString &Name)
{
    mFileName = Name;
    // Cleared before the check so that a refused name leaves no strings of an earlier one. The
    // version numbers and flags do stay, hidden behind valid() in the getters.
    mStrings.clear();
    mLanguage.clear();
    if (Name.isEmpty() || !isRunningProgram(Name)) {
        mError = QStringLiteral("InfoSize=0");
        return;
    }
    mError.clear();
    mVersion[0] = SUITE_VERSION_MAJOR;
    mVersion[1] = SUITE_VERSION_MINOR;
    mVersion[2] = SUITE_VERSION_RELEASE;
    mVersion[3] = SUITE_VERSION_BUILD;
    mFlagsMask = FileFlagsMaskAll;
    mFlags = 0;
    mLanguage = QLocale(QLocale::Czech, QLocale::CzechRepublic).nativeLanguageName();
    const QFileInfo program(ApplicationFilePath());
    const QString version = QStringLiteral("%1.%2.%3.%4")
                                .arg(mVersion[0])
                                .arg(mVersion[1])
                                .arg(mVersion[2])
                                .arg(mVersion[3]);
    // The internal and original names come from the program's real file, not from the name passed
    // in, which may differ in case or extension.
    mStrings = {
        {QStringLiteral("CompanyName"), QStringLiteral(SUITE_COMPANY_NAME)},
        {QStringLiteral("FileDescription"), QStringLiteral(SUITE_PRODUCT_NAME)},
        {QStringLiteral("FileVersion"), version},
        {QStringLiteral("InternalName"), program.completeBaseName()},
        {QStringLiteral("LegalCopyright"), QStringLiteral(SUITE_LEGAL_COPYRIGHT)},
        {QStringLiteral("OriginalFilename"), program.fileName()},
        {QStringLiteral("ProductName"), QStringLiteral(SUITE_PRODUCT_NAME)},
        {QStringLiteral("ProductVersion"), version},
    };
}

std::uint16_t TFileVersion::MajorVersion() const { return valid() ? mVersion[0] : 0; }
std::uint16_t TFileVersion::MinorVersion() const { return valid() ? mVersion[1] : 0; }
std::uint16_t TFileVersion::Release() const { return valid() ? mVersion[2] : 0; }
std::uint16_t TFileVersion::Build() const { return valid() ? mVersion[3] : 0; }
std::uint32_t TFileVersion::FileFlagsMask() const { return valid() ? mFlagsMask : 0; }
std::uint32_t TFileVersion::FileFlags() const { return valid() ? mFlags : 0; }
QString TFileVersion::Language() const { return valid() ? mLanguage : QString(); }

QString TFileVersion::InfoString(const QString &Name) const
{
    if (!valid())
        return QString();
    const auto it = mStrings.constFind(Name);
    if (it == mStrings.cend())
        return QString();
    // A known string without content is told apart from an unknown one: an empty CompanyName gives
    // "No CompanyName", an unknown name an empty text.
    return it->isEmpty() ? QStringLiteral("No ") + Name : *it;
}

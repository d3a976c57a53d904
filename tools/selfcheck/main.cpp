// Checks the suite's text and settings utilities on this machine and on the
// bundled sample settings, and says what it found.

#include "SuiteVersion.h"
#include "platform/text/CodePage.h"
#include "platform/text/CzechFormat.h"
#include "platform/text/IniFile.h"
#include "platform/text/PathResolver.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <exception>

namespace {

QTextStream out(stdout);
int failures = 0;

void report(bool ok, const QString &what)
{
    out << (ok ? "  ok    " : "  CHYBA ") << what << '\n';
    if (!ok)
        ++failures;
}

void checkCodePages()
{
    namespace t = platform::text;
    const QString czech = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy");
    for (const int cp : {t::Cp1250, t::Iso8859_2, t::Cp852, t::Kamenicky}) {
        const QByteArray bytes = t::encode(cp, czech);
        report(t::decode(cp, bytes) == czech, QStringLiteral("kódová stránka %1: česká věta tam i zpět").arg(cp));
    }
    try {
        (void)t::encode(t::Cp1250, QStringLiteral("ψ"));
        report(false, QStringLiteral("znak mimo kódovou stránku musí být chyba"));
    } catch (const t::EncodeError &) {
        report(true, QStringLiteral("znak mimo kódovou stránku je chyba"));
    }
}

void checkSample(const QString &folder)
{
    namespace t = platform::text;
    const t::IniFile ini(QDir(folder).filePath(QStringLiteral("vqv.ini")));
    const QString data = ini.readString(QStringLiteral("database"), QStringLiteral("data"), QString());
    report(!data.isEmpty(), QStringLiteral("vqv.ini: datová složka %1").arg(data));
    const t::PathResolver resolver(folder);
    out << "        na tomto počítači: " << resolver.resolve(data) << '\n';
    const QString name = ini.readString(QStringLiteral("LHC"), QStringLiteral("Nazev"), QString());
    report(name.contains(QStringLiteral("hospodářský")), QStringLiteral("vqv.ini: název celku „%1“").arg(name));
    report(t::formatNumber(1234.565, 2, true) == QStringLiteral("1 234,57")
               && t::formatDate(QDate(2012, 3, 5)) == QStringLiteral("5.3.2012"),
           QStringLiteral("čísla a data: %1, %2").arg(t::formatNumber(1234.565, 2, true), t::formatDate(QDate(2012, 3, 5))));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString sample = args.size() > 1 ? args.at(1) : QStringLiteral(SUITE_SOURCE_DIR "/testdata/sample");
    out << "LesniSada " << SUITE_VERSION_TEXT << " – kontrola nástrojů sady\n";
    try {
        checkCodePages();
        checkSample(sample);
    } catch (const std::exception &e) {
        report(false, QString::fromUtf8(e.what()));
    }
    out << (failures == 0 ? "Vše v pořádku.\n" : "Nalezeny chyby.\n");
    out.flush();
    return failures == 0 ? 0 : 1;
}

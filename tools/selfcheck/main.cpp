// Checks the suite's text and settings utilities on this machine, opens the
// bundled sample unit (or the suite folder given) with the stand database
// module and lists the compartments it loaded, and says what it found.

#include "SuiteVersion.h"
#include "forest/database/radky98/Oddeleni98.h"
#include "forest/database/radky98/RadekLHC98.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/data/Table.h"
#include "platform/text/CodePage.h"
#include "platform/text/CzechFormat.h"
#include "platform/text/IniFile.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/ScriptedInteraction.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <exception>

namespace {

QTextStream out(stdout);
// Shared by the checks below. main turns a count other than zero into exit code 1, so a check that
// bypasses report cannot fail the run.
int failures = 0;

// Prints one result line and counts a failure without stopping, so the checks after a failed one
// still run.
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
    // The sentence has to survive encoding and decoding in each of the four pages. A letter mapped
    // wrongly in one direction makes the comparison fail for that page alone.
    for (const int cp : {t::Cp1250, t::Iso8859_2, t::Cp852, t::Kamenicky}) {
        const QByteArray bytes = t::encode(cp, czech);
        report(t::decode(cp, bytes) == czech, QStringLiteral("kódová stránka %1: česká věta tam i zpět").arg(cp));
    }
    // A Greek letter has no place in code page 1250, so encode has to throw EncodeError. Returning
    // normally counts as a failure, and an exception of another type leaves this function and ends
    // the run's remaining checks in main.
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
    // The suite folder stands for the drive the settings name.
    const t::PathResolver resolver(folder);
    // The first five characters of the setting are cut off before the rest is resolved against the
    // folder. A value of five characters or fewer leaves an empty path.
    out << "        na tomto počítači: " << resolver.resolve(data.mid(5)) << '\n';
    // The comparison is exact: 1234.565 has to round up to 1 234,57 with a decimal comma and the
    // same thousands separator as in the literal, and 5 March 2012 has to print without leading
    // zeros.
    report(t::formatNumber(1234.565, 2, true) == QStringLiteral("1 234,57")
               && t::formatDate(QDate(2012, 3, 5)) == QStringLiteral("5.3.2012"),
           QStringLiteral("čísla a data: %1, %2").arg(t::formatNumber(1234.565, 2, true), t::formatDate(QDate(2012, 3, 5))));
}

/// Opens the unit of the suite folder with the stand database module and
/// loads every compartment in table order, without the entry colours, which
/// only the data-entry program shows.
void checkUnit(const QString &folder)
{
    RegisterLesOddClasses();
    auto script = std::make_unique<platform::ui::ScriptedInteraction>();
    // Taken before the move below, which empties script. The object itself stays where it is, now
    // held by the installed interaction, and is asked for its messages at the end.
    platform::ui::ScriptedInteraction &ui = *script;
    platform::ui::installInteraction(std::move(script));
    NastavMistaVyhledavani({folder, folder, folder});
    TOvr98 modul;
    TLHC lhc;
    NactiLHC98(lhc, modul);
    // Reaching this line is the check: a load that throws goes straight to the handler in main.
    report(true, QStringLiteral("celek %1 „%2“ v %3")
                     .arg(lhc.GetPropertyAsString(QStringLiteral("LHC_KOD")),
                          lhc.GetPropertyAsString(QStringLiteral("LHC_NAZ")), modul.AdresarDat()));
    platform::data::Table &oddeleni = modul.OtevriTabulku(TKomponentaOvr98::TB_ODD);
    int nacteno = 0;
    // The loop never calls next itself. It relies on the loader moving this table past the records
    // it has read, and without that it would not end.
    for (oddeleni.first(); !oddeleni.eof(); ++nacteno) {
        const std::unique_ptr<TOddeleni> odd = NactiOddeleniCele_DB98(modul, true);
        int porostu = 0, skupin = 0, etazi = 0, drevin = 0;
        for (TDilec *dilec : PrvkyMnoziny<TDilec>(odd->DilecMN()))
            for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN())) {
                ++porostu;
                for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN())) {
                    ++skupin;
                    for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina->EtazMN())) {
                        ++etazi;
                        // The innermost level is counted by its set's size, without visiting the
                        // items.
                        drevin += etaz->DrevinaMN()->GetCount();
                    }
                }
            }
        out << QStringLiteral("        oddělení %1: %2 dílce, %3 porosty, %4 skupiny, %5 etáže, %6 dřevin\n")
                   .arg(odd->ODD())
                   .arg(odd->DilecMN()->GetCount())
                   .arg(porostu)
                   .arg(skupin)
                   .arg(etazi)
                   .arg(drevin);
    }
    // A table without compartments skips the loop and counts as a failure.
    report(nacteno > 0, QStringLiteral("načteno %1 oddělení").arg(nacteno));
    // Messages and warnings fail the check just as errors do, and their texts become the failure
    // line.
    const QStringList zpravy = ui.texts({platform::ui::ScriptedInteraction::Kind::Message,
                                         platform::ui::ScriptedInteraction::Kind::Warning,
                                         platform::ui::ScriptedInteraction::Kind::Error});
    report(zpravy.isEmpty(), zpravy.isEmpty() ? QStringLiteral("načteno bez hlášení") : zpravy.join(u'\n'));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The default folder is fixed when the program is built, so a run without an argument needs
    // the source tree in its place.
    const QString sample = args.size() > 1 ? args.at(1) : QStringLiteral(SUITE_SOURCE_DIR "/testdata/sample");
    out << "LesniSada " << SUITE_VERSION_TEXT << " – kontrola nástrojů sady\n";
    try {
        checkCodePages();
        checkSample(sample);
        checkUnit(sample);
    } catch (const std::exception &e) {
        // An exception skips the checks that were still to come but is counted, so the run ends
        // with the summary and exit code 1.
        report(false, QString::fromUtf8(e.what()));
    }
    out << (failures == 0 ? "Vše v pořádku.\n" : "Nalezeny chyby.\n");
    out.flush();
    return failures == 0 ? 0 : 1;
}

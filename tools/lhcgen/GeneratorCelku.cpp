#include "tools/lhcgen/GeneratorCelku.h"

#include "tools/lhcgen/TabulkySady.h"

#include "forest/database/ovr98/KatalogTabulek.h"
#include "forest/database/radky98/Oddeleni98.h"
#include "forest/database/radky98/RadekLHC98.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/data/CommitGroup.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/ScopedInteraction.h"

#include <QDir>

#include <stdexcept>

namespace lhcgen {

namespace {

using Kind = platform::ui::ScriptedInteraction::Kind;

/// Where the settings file puts the data folder, as planners write it: a
/// path of the suite's drive, which the path resolver places under its root.
const QString DataVqv = QStringLiteral("PATH=\\zuv\\data\\zdroj");

[[noreturn]] void Chyba(const QString &Text)
{
    throw std::runtime_error(Text.toStdString());
}

void VytvorSlozku(const QString &Slozka)
{
    if (!QDir().mkpath(Slozka))
        Chyba(QStringLiteral("nelze vytvořit složku %1").arg(Slozka));
}

/// Writes the tables of a folder: a table the catalogue describes takes its
/// columns and key, the others their own; then the rows.
void ZapisTabulky(const QString &Slozka, const QString &Jmeno, const QList<TTabulkaSady> &Tabulky)
{
    platform::data::Database databaze(Jmeno, Slozka);
    for (const TTabulkaSady &tabulka : Tabulky) {
        const QString soubor = QString::fromLatin1(tabulka.Soubor);
        if (!databaze.tableExists(soubor)) {
            if (tabulka.Pole) {
                (void)databaze.createTable(soubor, PoleZTextu(tabulka.Pole), tabulka.Klic);
            } else {
                const TTabulkaKatalogu *katalog = TabulkaKatalogu(soubor);
                if (!katalog)
                    Chyba(QStringLiteral("tabulka %1 není v katalogu").arg(soubor));
                VytvorTabulkuKatalogu(databaze, *katalog, 0, soubor);
            }
        }
        if (tabulka.Radky.isEmpty())
            continue;
        const std::unique_ptr<platform::data::Table> t = databaze.openTable(soubor);
        for (const QVariantList &radek : tabulka.Radky) {
            t->append();
            for (int i = 0; i < radek.size(); ++i)
                if (!radek.at(i).isNull())
                    t->setValue(i, radek.at(i));
            t->post();
        }
    }
}

void ZapisIni(const QString &Soubor, const QList<std::array<const char *, 3>> &Hodnoty)
{
    platform::text::IniFile ini(Soubor);
    for (const auto &[sekce, klic, hodnota] : Hodnoty)
        ini.writeString(QString::fromLatin1(sekce), QString::fromLatin1(klic), QString::fromUtf8(hodnota));
}

/// The header and the compartments through the stand database module,
/// opened as a program opens the suite folder.
void ZapisCelek(const QString &Sada, const TObsahCelku &Celek, platform::ui::Progress *Prubeh)
{
    NastavMistaVyhledavani({Sada, Sada, Sada});
    TOvr98 modul;
    TLHC lhc;
    NactiLHC98(lhc, modul);
    Celek.Hlavicka(lhc);
    UlozLHC98(lhc, modul);
    // One commit of each table for the whole unit instead of one per
    // compartment: the large units are written in seconds.
    platform::data::CommitGroup zapis(TabulkyDat98(modul));
    for (int i = 0; i < Celek.PocetOddeleni; ++i) {
        TOddeleni *oddeleni = Celek.Oddeleni(i).release();
        // The unit holds one compartment: adding one frees the one before.
        lhc.OddeleniMN()->SetNextElement(oddeleni);
        if (!UlozOddeleni_DB98(*oddeleni, modul, false))
            Chyba(QStringLiteral("oddělení %1 nebylo uloženo").arg(oddeleni->ODD()));
        if (Prubeh && i % 100 == 99)
            Prubeh->setValue(i + 1);
    }
    lhc.OddeleniMN()->Vyprazdni();
    zapis.commit();
}

} // namespace

QString SlozkaDat(const QString &Sada)
{
    return QDir(Sada).filePath(QStringLiteral("zuv/data/zdroj"));
}

QString SlozkaDez(const QString &Sada)
{
    return QDir(Sada).filePath(QStringLiteral("zuv/data/DEZ"));
}

void GenerujSadu(const QString &Sada, const TObsahCelku &Celek, platform::ui::Progress *Prubeh)
{
    if (QDir(Sada).exists())
        Chyba(QStringLiteral("složka %1 už existuje").arg(Sada));
    // Whatever the suite's code reports is a fault of the generated unit.
    const platform::ui::ScopedInteraction ui;
    RegisterLesOddClasses();
    const QDir sada(Sada);
    const QString data = SlozkaDat(Sada), dez = SlozkaDez(Sada);
    for (const QString &slozka : {sada.filePath(QStringLiteral("CISELNIK")), sada.filePath(QStringLiteral("PRAZDDATA/ZDROJ")),
                                  sada.filePath(QStringLiteral("PRAZDDATA/DEZ")), data, dez})
        VytvorSlozku(slozka);
    ZapisIni(sada.filePath(QStringLiteral("vqv.ini")),
             {{{"DATABASE", "DATA", DataVqv.toUtf8().constData()}, {"DATABASE", "MANAGER", "NE"}}});
    ZapisTabulky(sada.filePath(QStringLiteral("CISELNIK")), QStringLiteral("DB_CIS98"), Ciselniky());
    VytvorSablony(sada.filePath(QStringLiteral("PRAZDDATA/ZDROJ")), sada.filePath(QStringLiteral("PRAZDDATA/DEZ")), 0);
    VytvorSablony(data, dez, 0);
    ZapisTabulky(dez, QStringLiteral("DB_DEZ98"), TabulkySpravy());
    ZapisTabulky(data, QStringLiteral("DB_QV98"), {{"LHC.DB", nullptr, 0, {{1}}}});
    ZapisIni(QDir(dez).filePath(QStringLiteral("dez.ini")), NastaveniDez());
    UlozSadyDez(dez);
    ZapisCelek(Sada, Celek, Prubeh);
    if (Celek.Doplnek)
        Celek.Doplnek(Sada);
    const QStringList zpravy = ui->texts({Kind::Message, Kind::Warning, Kind::Error});
    if (!zpravy.isEmpty())
        Chyba(QStringLiteral("při zápisu celku: %1").arg(zpravy.join(u'\n')));
}

} // namespace lhcgen

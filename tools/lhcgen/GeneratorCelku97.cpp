#include "tools/lhcgen/GeneratorCelku97.h"

#include "tools/lhcgen/GeneratorCelku.h"
#include "tools/lhcgen/TabulkySady.h"

#include "forest/database/ovr97/Oddeleni97.h"
#include "forest/database/ovr97/Sp_ovr97.h"
#include "forest/database/ovr98/KatalogTabulek.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/radky98/Oddeleni98.h"
#include "forest/database/radky98/RadekLHC98.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/data/CommitGroup.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/ScopedInteraction.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>
#include <vector>

namespace lhcgen {

namespace {

using Kind = platform::ui::ScriptedInteraction::Kind;

[[noreturn]] void Chyba(const QString &Text)
{
    throw std::runtime_error(Text.toStdString());
}

QString SlozkaTabulky(const QString &Sada, TDatabazeOvr98 Databaze)
{
    switch (Databaze) {
    case TDatabazeOvr98::DB_Qv:
        return SlozkaDat(Sada);
    case TDatabazeOvr98::DB_DEZ:
        return SlozkaDez(Sada);
    case TDatabazeOvr98::DB_CIS:
        break;
    }
    return QDir(Sada).filePath(QStringLiteral("CISELNIK"));
}

/// The names of a code list's columns, as its rows give the values.
QStringList JmenaSloupcu(const TTabulkaSady &Tabulka)
{
    QStringList jmena;
    if (Tabulka.Pole) {
        for (const platform::data::FieldDef &pole : PoleZTextu(Tabulka.Pole))
            jmena.append(pole.name);
    } else if (const TTabulkaKatalogu *katalog = TabulkaKatalogu(QString::fromLatin1(Tabulka.Soubor))) {
        for (const platform::data::FieldDef &pole : PoleTabulky(*katalog, 0))
            jmena.append(pole.name);
    }
    return jmena;
}

/// Every table of the older layout, empty; the code lists hold the suite's
/// codes in the columns the older tables have.
void ZapisTabulky(const QString &Sada)
{
    for (const TTabulkaKatalogu &tabulka : TabulkyKatalogu97()) {
        const QString slozka = SlozkaTabulky(Sada, tabulka.Databaze);
        if (!QDir().mkpath(slozka))
            Chyba(QStringLiteral("nelze vytvořit složku %1").arg(slozka));
        platform::data::Database databaze(QStringLiteral("DB"), slozka);
        VytvorTabulkuKatalogu(databaze, tabulka, 0);
    }
    platform::data::Database ciselnik(QStringLiteral("DB_CIS"), SlozkaTabulky(Sada, TDatabazeOvr98::DB_CIS));
    for (const TTabulkaSady &seznam : Ciselniky()) {
        const QString soubor = QString::fromLatin1(seznam.Soubor);
        const TTabulkaKatalogu *tabulka = TabulkaKatalogu97(soubor);
        if (!tabulka || tabulka->Databaze != TDatabazeOvr98::DB_CIS)
            continue;
        const QStringList jmena = JmenaSloupcu(seznam);
        const std::unique_ptr<platform::data::Table> t = ciselnik.openTable(soubor);
        for (const QVariantList &radek : seznam.Radky) {
            t->append();
            for (qsizetype i = 0; i < radek.size() && i < jmena.size(); ++i)
                if (!radek.at(i).isNull() && t->hasField(jmena.at(i)))
                    t->setValue(jmena.at(i), radek.at(i));
            t->post();
        }
    }
    platform::data::Database data(QStringLiteral("DB_Qv"), SlozkaDat(Sada));
    const std::unique_ptr<platform::data::Table> lhc = data.openTable(QStringLiteral("LHC.DB"));
    lhc->append();
    lhc->setValue(u"ID", 1);
    lhc->post();
}

/// The header and the compartments through the module of the older tables,
/// opened as a program opens the suite folder.
void ZapisCelek(const QString &Sada, const TObsahCelku &Celek, platform::ui::Progress *Prubeh,
                const platform::ui::ScopedInteraction &Ui)
{
    NastavMistaVyhledavani({Sada, Sada, Sada});
    TOvr97 modul;
    TLHC lhc;
    modul.NactiLHC_db(lhc);
    Celek.Hlavicka(lhc);
    UlozLHC_db(lhc, modul);
    // One commit of each table for the whole unit.
    platform::data::CommitGroup zapis(modul.TabulkyOddeleni());
    for (int i = 0; i < Celek.PocetOddeleni; ++i) {
        TOddeleni *oddeleni = Celek.Oddeleni(i).release();
        lhc.OddeleniMN()->SetNextElement(oddeleni); // frees the one before
        if (!UlozOddeleni_db(*oddeleni, modul))
            Chyba(QStringLiteral("oddělení %1 nebylo uloženo: %2")
                      .arg(oddeleni->ODD())
                      .arg(Ui->texts({Kind::Message}).join(u'\n')));
        if (Prubeh && i % 100 == 99)
            Prubeh->setValue(i + 1);
    }
    lhc.OddeleniMN()->Vyprazdni();
    zapis.commit();
}

} // namespace

TObsahCelku VzorekZeStandTabulek()
{
    QTemporaryDir slozka;
    if (!slozka.isValid())
        Chyba(QStringLiteral("nelze vytvořit dočasnou složku: %1").arg(slozka.errorString()));
    const QString sada = slozka.filePath(QStringLiteral("vzorek"));
    GenerujSadu(sada, Vzorek());
    const platform::ui::ScopedInteraction ui;
    NastavMistaVyhledavani({sada, sada, sada});
    auto lhc = std::make_shared<TLHC>();
    auto oddeleni = std::make_shared<std::vector<std::unique_ptr<TOddeleni>>>();
    {
        TOvr98 modul;
        NactiLHC98(*lhc, modul);
        platform::data::Table &tabulka = modul.OtevriTabulku(TKomponentaOvr98::TB_ODD);
        for (tabulka.first(); !tabulka.eof();)
            oddeleni->push_back(NactiOddeleniCele_DB98(modul, true));
    }
    return {[lhc](TLHC &Lhc) {
                for (const char *vlastnost : {"LHC_KOD", "LHC_NAZ", "LHP_OD", "LHP_DO", "ETAT_TO", "ETAT_TV", "ETAT"})
                    Lhc.SetPropertyAsString(QString::fromLatin1(vlastnost),
                                            lhc->GetPropertyAsString(QString::fromLatin1(vlastnost)));
            },
            int(oddeleni->size()), [oddeleni](int Poradi) { return std::move(oddeleni->at(size_t(Poradi))); }, {}};
}

void GenerujSadu97(const QString &Sada, const TObsahCelku &Celek, platform::ui::Progress *Prubeh)
{
    if (QDir(Sada).exists())
        Chyba(QStringLiteral("složka %1 už existuje").arg(Sada));
    // Whatever the suite's code reports is a fault of the generated unit.
    const platform::ui::ScopedInteraction ui;
    RegisterLesOddClasses();
    ZapisTabulky(Sada);
    platform::text::IniFile vqv(QDir(Sada).filePath(QStringLiteral("vqv.ini")));
    vqv.writeString(QStringLiteral("DATABASE"), QStringLiteral("DATA"), QStringLiteral("PATH=\\zuv\\data\\zdroj"));
    vqv.writeString(QStringLiteral("DATABASE"), QStringLiteral("MANAGER"), QStringLiteral("NE"));
    ZapisCelek(Sada, Celek, Prubeh, ui);
    const QStringList zpravy = ui->texts({Kind::Message, Kind::Warning, Kind::Error});
    if (!zpravy.isEmpty())
        Chyba(QStringLiteral("při zápisu celku: %1").arg(zpravy.join(u'\n')));
}

} // namespace lhcgen

// The units written into the older ("97") stand tables: generating is
// repeatable to the byte, and the sample loads back from them as the
// sample of the stand tables loads, in everything the older tables hold.

#include "tools/lhcgen/GeneratorCelku.h"
#include "tools/lhcgen/GeneratorCelku97.h"

#include "forest/database/ovr97/MapyOvr97.h"
#include "forest/database/ovr97/Sp_ovr97.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/radky98/Oddeleni98.h"
#include "forest/database/tests/KopieVzorku.h"
#include "forest/database/tests/PorovnaniStromu.h"
#include "forest/database/tests/SlozkyOvr98.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QSet>
#include <QTemporaryDir>

namespace {

/// The properties the older tables hold: those their column maps name, and
/// those written by hand beside the maps.
QSet<QString> VlastnostiTabulek97()
{
    QSet<QString> vlastnosti{"KATEGORIE", "ORG_UROVEN", "PSK_TEXT", "POR_TEXT", "TV_P", "TO_P"};
    for (const TMapaSloupcu *mapa :
         {&mapy97::Oddeleni, &mapy97::Dilec, &mapy97::Porost, &mapy97::Kategorie, &mapy97::Bezlesi,
          &mapy97::JinyPozemek, &mapy97::Ostatni, &mapy97::Skupina, &mapy97::Etaz, &mapy97::Prorezavka,
          &mapy97::VychovnaEtaze, &mapy97::ObnovniEtaze, &mapy97::VychovnaDreviny, &mapy97::ObnovniDreviny,
          &mapy97::Zalesneni, &mapy97::Drevina, &mapy97::Poskozeni})
        for (const TSloupecMapy &sloupec : mapa->Sloupce)
            if (sloupec.Priznaky & Pise)
                vlastnosti.insert(QString::fromLatin1(sloupec.Vlastnost));
    return vlastnosti;
}

/// Other land and other areas of a compartment by name: the older tables
/// hold them under the compartment, and the load puts them on its first stand.
QMap<QString, TEntity *> PozemkyOddeleni(TOddeleni &Oddeleni)
{
    QMap<QString, TEntity *> pozemky;
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(Oddeleni.DilecMN()))
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN())) {
            for (TJinyPozemek *jiny : PrvkyMnoziny<TJinyPozemek>(porost->JinyPozemekMN()))
                pozemky.insert(jiny->GetName(), jiny);
            for (TOstatni *ostatni : PrvkyMnoziny<TOstatni>(porost->OstatniMN()))
                pozemky.insert(ostatni->GetName(), ostatni);
        }
    return pozemky;
}

/// A suite folder of the older tables written into a temporary folder.
class TSada97
{
public:
    explicit TSada97(const lhcgen::TObsahCelku &Celek)
    {
        RegisterLesOddClasses();
        lhcgen::GenerujSadu97(Sada(), Celek);
    }
    [[nodiscard]] QString Sada() const { return mKoren.filePath(QStringLiteral("sada")); }
    /// The files of the data folder and of DEZ.
    [[nodiscard]] QList<QMap<QString, QByteArray>> Otisky() const
    {
        return {OtiskySlozky(lhcgen::SlozkaDat(Sada())), OtiskySlozky(lhcgen::SlozkaDez(Sada()))};
    }

private:
    QTemporaryDir mKoren;
};

TEST(Generator97, WritingTwiceGivesTheSameBytes)
{
    EXPECT_EQ(TSada97(lhcgen::SyntetickyCelek(3)).Otisky(), TSada97(lhcgen::SyntetickyCelek(3)).Otisky());
}

TEST(Generator97, TheSampleLoadsFromTheOlderTablesAsFromTheStandTables)
{
    const TSada97 sada97(lhcgen::VzorekZeStandTabulek());
    const QString sada = sada97.Sada();

    const platform::ui::ScopedInteraction ui;
    std::vector<std::unique_ptr<TOddeleni>> vzorek;
    {
        const TKopieVzorku kopie;
        TOvr98 ovr;
        platform::data::Table &odd = ovr.OtevriTabulku(TKomponentaOvr98::TB_ODD);
        for (odd.first(); !odd.eof();)
            vzorek.push_back(NactiOddeleniCele_DB98(ovr, true));
    }
    NastavMistaVyhledavani({sada, sada, sada});
    TOvr97 ovr;
    TLHC lhc;
    ovr.NactiLHC_db(lhc);
    EXPECT_EQ(lhc.GetPropertyAsString(QStringLiteral("LHC_KOD")), QStringLiteral("512007"));

    const QSet<QString> vlastnosti = VlastnostiTabulek97();
    TPorovnaniStromu jak;
    jak.Znacky = false;
    jak.Vlastnost = [&](TEntity &, const QString &jmeno) { return vlastnosti.contains(jmeno); };
    jak.Mnozina = [](const QString &jmeno) { return jmeno != u"TJinyPozemekMN" && jmeno != u"TOstatniMN"; };
    QStringList rozdily;
    size_t i = 0;
    for (ovr.PrvniOddeleni(); !ovr.KonecOddeleni(); ovr.DalsiOddeleni(), ++i) {
        std::unique_ptr<TOddeleni> odd = ovr.NactiOddeleni_db(nullptr);
        ASSERT_LT(i, vzorek.size());
        const QString cislo = QString::number(odd->ODD());
        Porovnej(*vzorek.at(i), *odd, cislo, rozdily, jak);
        const QMap<QString, TEntity *> pozemky = PozemkyOddeleni(*vzorek.at(i)), nactene = PozemkyOddeleni(*odd);
        EXPECT_EQ(pozemky.keys(), nactene.keys()) << cislo.toStdString();
        for (auto it = pozemky.cbegin(); it != pozemky.cend(); ++it)
            if (TEntity *nacteny = nactene.value(it.key()))
                Porovnej(*it.value(), *nacteny, cislo + u'/' + it.key(), rozdily, jak);
    }
    EXPECT_EQ(i, vzorek.size());
    EXPECT_EQ(rozdily.join(u'\n').toStdString(), "");
    EXPECT_EQ(ui->texts({platform::ui::ScriptedInteraction::Kind::Message}), QStringList());
}

} // namespace

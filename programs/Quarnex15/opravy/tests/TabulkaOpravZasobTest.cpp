// Each correction of stocks, interventions and thinning applied to every
// compartment of a copy of the sample unit and saved by the change save,
// then applied again: the second application changes no table. (The
// corrections feed each other, so a second run of the whole list would
// change what a later correction changed for an earlier one.)

#include "programs/Quarnex15/opravy/Prochazeni.h"
#include "programs/Quarnex15/opravy/TabulkaOprav.h"

#include "forest/database/tests/KopieVzorku.h"
#include "forest/database/tests/SlozkyOvr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/ui/ScopedInteraction.h"

#include <QSet>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// The park's reductions scale the stocks down again on every run.
const QSet<QString> Opakovane{"Snížení zásob ve II.AB(pro NP Tarvika)", "Snížení zásob ve II.C (pro NP Tarvika)"};

/// The correction on each compartment of the folder, then the change save
/// of each; the unit is closed afterwards, so that no journal stays.
void Pruchod(const QString &Data, const TOpravaOddeleni &Oprava, TKontextOprav &Kontext)
{
    TLesniCelek celek;
    celek.UrciZdroj(false, Data, false, false);
    celek.ObnovSeznamANactiPrvniOddeleni();
    for (;;) {
        TOddeleni &oddeleni = *celek.LHC().AktualniOddeleni();
        Oprava.Proved(oddeleni, Kontext);
        EXPECT_TRUE(celek.UlozOddeleni(oddeleni)) << oddeleni.ODD();
        if (celek.JeKonecOddeleni())
            break;
        celek.NactiDalsiOddeleni(false);
    }
}

TEST(TabulkaOpravZasob, EachCorrectionOfTheSampleIsSavedAndASecondApplicationChangesNothing)
{
    platform::ui::ScopedInteraction ui;
    TKopieVzorku kopie;
    THlaseniOprav hlaseni;
    TKontextOprav kontext{hlaseni, nullptr, false};
    const QMap<QString, QByteArray> puvodne = OtiskySlozky(kopie.Data());
    for (const TOpravaOddeleni &oprava : OpravyZasobAZasahu()) {
        if (Opakovane.contains(QString::fromUtf8(oprava.Popis)))
            continue;
        SCOPED_TRACE(oprava.Popis);
        Pruchod(kopie.Data(), oprava, kontext);
        const QMap<QString, QByteArray> poPrvni = OtiskySlozky(kopie.Data());
        Pruchod(kopie.Data(), oprava, kontext);
        const QMap<QString, QByteArray> poDruhe = OtiskySlozky(kopie.Data());
        QStringList zmenene;
        for (auto it = poDruhe.cbegin(); it != poDruhe.cend(); ++it)
            if (poPrvni.value(it.key()) != it.value())
                zmenene.append(it.key());
        EXPECT_EQ(zmenene, QStringList());
    }
    EXPECT_NE(OtiskySlozky(kopie.Data()), puvodne) << "the sample has something to correct";
    EXPECT_EQ(ui->texts({Kind::Error}), QStringList());
}

} // namespace

// Every correction of the table applied to each compartment of a copy of
// the sample unit and saved by the change save; a second pass over the data
// read back changes nothing.

#include "programs/Quarnex15/opravy/Katastry.h"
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

// The renamings contradict each other (stands after sub-compartments,
// sub-compartments after stands, one edition's "A" for every
// sub-compartment) and move the first sub-compartment's stands on every
// run; naming stand groups after their storeys renames groups that the
// per-stand protection tables know by their old designation, so that the
// next run finds no protection for them. They are tested on their own.
const QSet<QString> Prejmenovani{"Uprav LHC Pelvana", "Přejmenuj porosty dle dílců", "Přejmenuj dílce dle porostů",
                                 "Označení PSK z etáží"};

/// Every correction on each compartment of the unit, then the change save of each.
void Pruchod(TLesniCelek &Celek, TKontextOprav &Kontext)
{
    Celek.ObnovSeznamANactiPrvniOddeleni();
    for (;;) {
        TOddeleni &oddeleni = *Celek.LHC().AktualniOddeleni();
        for (const TOpravaOddeleni &oprava : OpravyOznaceniAKodu())
            if (!Prejmenovani.contains(QString::fromUtf8(oprava.Popis)))
                oprava.Proved(oddeleni, Kontext);
        EXPECT_TRUE(Celek.UlozOddeleni(oddeleni)) << oddeleni.ODD();
        if (Celek.JeKonecOddeleni())
            break;
        Celek.NactiDalsiOddeleni(false);
    }
}

TEST(TabulkaOprav, TheCorrectionsOfTheSampleAreSavedAndASecondPassChangesNothing)
{
    platform::ui::ScopedInteraction ui;
    TKopieVzorku kopie;
    THlaseniOprav hlaseni;
    const TPrevodKatastru katastry({{600011, {587001, 3105}}}, {});
    TKontextOprav kontext{hlaseni, &katastry, false};
    const QMap<QString, QByteArray> puvodne = OtiskySlozky(kopie.Data());
    {
        TLesniCelek celek;
        celek.UrciZdroj(false, kopie.Data(), false, false);
        Pruchod(celek, kontext);
    }
    const QMap<QString, QByteArray> poPrvnim = OtiskySlozky(kopie.Data());
    EXPECT_NE(poPrvnim, puvodne) << "the sample has something to correct";

    TLesniCelek celek;
    celek.UrciZdroj(false, kopie.Data(), false, false);
    Pruchod(celek, kontext);
    const QMap<QString, QByteArray> poDruhem = OtiskySlozky(kopie.Data());
    QStringList zmenene;
    for (auto it = poDruhem.cbegin(); it != poDruhem.cend(); ++it)
        if (poPrvnim.value(it.key()) != it.value())
            zmenene.append(it.key());
    EXPECT_EQ(zmenene, QStringList());
    EXPECT_EQ(ui->texts({Kind::Error}), QStringList());
}

} // namespace

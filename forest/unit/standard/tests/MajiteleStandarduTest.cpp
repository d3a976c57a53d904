// The owner summary and MAJ.FST: groups in the order of first appearance,
// "___" groups left out, owner names blanked of the separators, missing
// owners reported.

#include "forest/unit/standard/MajiteleStandardu.h"
#include "forest/unit/tests/VzorovyCelek.h"

#include "forest/model/lesodd/E_LesOdd.h"

#include <gtest/gtest.h>

namespace {

// Owner 22 of kind 1 has cadastres 700 and 800 in stand 1 and 900 and 700 in stand 3. The second
// 700 is already known, so three lines remain, and owner 35 adds the fourth. Stand 4 has no owner
// and gives none.
TEST(MajiteleStandardu, OneLinePerOwnerKindAndCadastreWithAKnownKindAndCadastre)
{
    TVzorovyCelek celek;
    TOddeleni &oddeleni = celek.NoveOddeleni(1);
    TDilec &dilec = PridejDilec(oddeleni, QStringLiteral("a"));
    struct Porost
    {
        const char *Por, *Majitel;
        int Druh;
        QList<int> Katastry;
    };
    for (const Porost &p : {Porost{"1", "22", 1, {700, 800}}, Porost{"2", "35", 2, {700}}, Porost{"3", "22", 1, {900, 700}},
                            Porost{"4", "", 1, {700}}}) {
        TPorost &porost = PridejPorost(dilec, QString::fromLatin1(p.Por), QStringLiteral("16"), QStringLiteral("10"));
        porost.SetPropertyAsString(QStringLiteral("MAJ_KOD"), QString::fromLatin1(p.Majitel));
        porost.SetPropertyAsInteger(QStringLiteral("MAJ_DRUH"), p.Druh);
        // Two group names are enough because no stand above lists more than two cadastres.
        const char *skupiny[] = {"1", "2"};
        // The cadastre sits on the group but owner and kind on the stand. Pridej reads all three
        // from one element, so the expected lines rest on a group answering with its stand's
        // values.
        for (int i = 0; i < p.Katastry.size(); ++i)
            PridejSkupinu(porost, {skupiny[i], 1.0, "4K"}).SetPropertyAsInteger(QStringLiteral("KU_KOD"), p.Katastry[i]);
    }
    TKatastryDleMajitelu souhrn;
    souhrn.Pridej(oddeleni);
    EXPECT_EQ(souhrn.PocetRadku(), 4) << "stands and sets, without a cadastre, and groups without an owner give no line";

    QStringList chybejici;
    // The stub knows just owner 22, whose name holds both separators, and answers other codes with
    // the missing-owner marker.
    const QByteArray text = MajiteleProStandard(
        souhrn, QStringLiteral("512007"),
        [](const QString &Kod) { return Kod == u"22" ? QStringLiteral("Obec@Háj&") : QStringLiteral("*zz2*") + Kod; },
        chybejici);
    EXPECT_TRUE(text.startsWith("@\r\n&\r\n12\r\nLHC_KOD\r\nMAJ_KOD\r\nKU_KOD\r\nMAJ_NAZ\r\nMAJ_DRUH\r\nLV\r\n"));
    // Both separators become blanks, so the name ends in one. Cadastre 900 follows 800 although it
    // comes from the third stand, because the lines go by group.
    EXPECT_TRUE(text.endsWith("PUPFL\r\n4\r\n"
                              "512007@22@700@Obec H\xA0j @1@0@@@@@@\r\n"
                              "512007@22@800@Obec H\xA0j @1@0@@@@@@\r\n"
                              "512007@22@900@Obec H\xA0j @1@0@@@@@@\r\n"
                              "512007@35@700@*zz2*35@2@0@@@@@@\r\n"))
        << text.constData();
    EXPECT_EQ(chybejici, QStringList{"35"});
}

} // namespace

/*
 * Defines the columns of the work table and turns one species line into a row for them. PoleTGENKL
 * and RadekDreviny are tied by position alone: the computation writes value i into field i, so
 * both lists must keep the same order and length. The small functions hold the rules for cutting
 * names, finding the vegetation zone and judging the felling, apart from the model so that they
 * can be tested with plain values.
 */
#include "programs/Lofarin/vypocet/TGENKL.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/formulare/EtazeOddeleni.h"
#include "forest/unit/sesity/LesSestavyCteni.h"

namespace {

using platform::data::FieldDef;
using platform::data::FieldDefs;
using platform::data::FieldType;

FieldDef Text(const char *jmeno, int delka)
{
    return {QString::fromLatin1(jmeno), FieldType::String, delka, 0};
}

FieldDef Cele(const char *jmeno)
{
    return {QString::fromLatin1(jmeno), FieldType::Integer, 0, 0};
}

FieldDef Realne(const char *jmeno)
{
    return {QString::fromLatin1(jmeno), FieldType::Float, 0, 0};
}

// Takes its own copy, because remove changes the string in place: "12 a 3" becomes "12a3".
QString BezMezer(QString text)
{
    return text.remove(u' ');
}

} // namespace

const FieldDefs &PoleTGENKL()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // A field added here needs its value at the same place in RadekDreviny.
    static const FieldDefs pole{
        Cele("LHC_KOD"),      Text("LHC_NAZEV", 80), Cele("Okres"),    Text("Okr_Nazev", 80),
        Text("LHP_ZORVAN", 80), Text("LHP_Z_ZORVAN", 80), Text("MAJ_NAZ", 80), Text("NAJEMCE", 80),
        Cele("ODD"),          Text("DIL", 1),        Text("POR", 1),   Text("LES_OBL", 4),
        Text("L_OBL_Naz", 80), Text("PSK", 15),      Text("ETAZ", 3),  Text("Stary_Kod", 15),
        Text("Fenotyp", 1),   Text("DR_ZKR", 3),     Cele("VEK"),      Realne("PSK_P"),
        Realne("ETAZ_PP"),    Realne("Plocha"),      Cele("LVS"),      Cele("HS"),
        Realne("DR_ZAS_CEL"), Realne("DR_TO"),       Realne("TO_PROC"),
        {QStringLiteral("MODEL"), FieldType::Boolean, 0, 0},
        Cele("OBMYTI"),       Cele("OBN_DOBA"),      Text("LT", 3),
    };
    return pole;
}

QString NazevZaPomlckou(const QString &text)
{
    // Without a dash indexOf gives -1, so mid starts at 0 and returns the whole text. For "12 - X"
    // the dash is at 3 and the result is " X", with its leading blank.
    return text.mid(text.indexOf(u'-') + 1);
}

qint32 LvsZLesnihoTypu(const QString &lt)
{
    // The test for an empty text must come first, since front() needs at least one character.
    // "3K1" gives 3, "K3" gives 0.
    return !lt.isEmpty() && lt.front().isDigit() ? lt.front().digitValue() : 0;
}

bool TezbaDlePodilu(double tezba, double procento, double zasoba)
{
    // With 20 percent of a stock of 200 the limit is 40, so a felling of 40 passes and 41 does
    // not. Zero felling of zero stock passes as well.
    return tezba <= procento / 100 * zasoba;
}

std::optional<QVariantList> RadekDreviny(TLHC &lhc, const TMistoEtaze &misto, TDrevina &drevina)
{
    // Capitals are made before the comparison, and the row stores this text, so "b" is written as
    // "B".
    const QString fenotyp = LES_POLE(TDrevina, "GEN_KLAS").Text(drevina).toUpper();
    if (fenotyp != u"A" && fenotyp != u"B")
        return std::nullopt;
    TPorostniSkupina &skupina = misto.Skupina;
    TEtaz &etaz = misto.Etaz;
    const auto cislo = [](const TCteniVlastnosti &pole, TElement &prvek) { return pole.Cislo(prvek); };
    // The cast drops any fraction instead of rounding.
    const auto cele = [](const TCteniVlastnosti &pole, TElement &prvek) { return qint64(pole.Cislo(prvek)); };
    const double etazPP = cislo(LES_POLE(TEtaz, "ETAZ_PP"), etaz);
    const double zasoba = cislo(LES_POLE(TDrevina, "DR_ZAS_CEL"), drevina);
    const double tezba = cislo(LES_POLE(TDrevina, "DR_TO"), drevina);
    const double procento = cislo(LES_POLE(TEtaz, "M_TEZ_PROC"), etaz);
    const QString lt = LES_POLE(TPorostniSkupina, "LT").Text(skupina);
    // The values follow the order of PoleTGENKL. The empty string stands at the place of NAJEMCE,
    // which the user fills in. The species' area is its share of the storey's area: 70 percent of
    // 2.0 gives 1.4.
    return QVariantList{
        cele(LES_POLE(TLHC, "LHC_KOD"), lhc),
        LES_POLE(TLHC, "LHC_NAZ").Text(lhc),
        cele(LES_POLE(TPorostniSkupina, "LES_URAD"), skupina),
        NazevZaPomlckou(LES_POLE(TPorostniSkupina, "LES_URAD_Nazev").Text(skupina)).trimmed(),
        LES_POLE(TLHC, "LHP_ZORVAN").Text(lhc),
        LES_POLE(TLHC, "LHP_Z_ZORVAN").Text(lhc),
        LES_POLE(TPorost, "MAJ_NAZ").Text(misto.Porost),
        QString(),
        qint64(misto.Oddeleni.ODD()),
        misto.Dilec.DIL(),
        misto.Porost.POR(),
        misto.Porost.LES_OBL(),
        NazevZaPomlckou(LES_POLE(TPorost, "LES_OBL_nazev").Text(misto.Porost)),
        BezMezer(skupina.PSK()),
        LES_POLE(TEtaz, "ETAZ").Text(etaz),
        BezMezer(LES_POLE(TPorostniSkupina, "StareOzn").Text(skupina)),
        fenotyp,
        drevina.DR_ZKR(),
        cele(LES_POLE(TEtaz, "VEK"), etaz),
        cislo(LES_POLE(TPorostniSkupina, "Plocha"), skupina),
        etazPP,
        cislo(LES_POLE(TDrevina, "ZAST"), drevina) * etazPP / 100,
        qint64(LvsZLesnihoTypu(lt)),
        cele(LES_POLE(TEtaz, "HS"), etaz),
        zasoba,
        tezba,
        procento,
        TezbaDlePodilu(tezba, procento, zasoba),
        cele(LES_POLE(TEtaz, "OBMYTI"), etaz),
        cele(LES_POLE(TEtaz, "OBN_DOBA"), etaz),
        lt,
    };
}

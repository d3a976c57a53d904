/*
 * Publishes a decision's fields as named properties and derives its type code, type name and
 * stand-group keys from them. The derived texts are computed at each read, so a changed field
 * shows in them at once. The type name takes the longest path: kind and number make the code, and
 * the code-list container is searched with it.
 */
#include "forest/database/prvky/ERozhod.h"

#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/elements/E_ClassBuilder.h"

namespace {
const char *const Jednotka = "ERozhod";
} // namespace

NEXOR_IMPLEMENT_CLASS(TRadekRozhodnuti, TObecnyLesniPrvek, Jednotka)

void TRadekRozhodnuti::DeclareProperties(TPropertyBuilder<TRadekRozhodnuti> &p)
{
    using T = TRadekRozhodnuti;
    p.Integer("ODD", FieldOf(&T::mODD));
    p.String("DIL", FieldOf(&T::mDIL));
    p.String("POR", FieldOf(&T::mPOR));
    p.String("PSK", FieldOf(&T::mPSK));
    p.String("MAJ_KOD", FieldOf(&T::mMAJ_KOD));
    p.Integer("MAJ_DRUH", FieldOf(&T::mMAJ_DRUH));
    p.String("CisJedn", FieldOf(&T::mCisJedn));
    // Goes through the getter, so a reader of the property gets "S" for an empty kind, where the
    // bare field would give an empty text.
    p.String("DruhRozh", &T::DruhRozh, &T::SetDruhRozh);
    p.Integer("TypRozh", FieldOf(&T::mTypRozh));
    p.String("Vec", FieldOf(&T::mVec));
    p.String("Zadatel", FieldOf(&T::mZadatel));
    p.String("Datum_Podani", FieldOf(&T::mDatum_Podani));
    p.String("Datum_vydani", FieldOf(&T::mDatum_vydani));
    p.String("Datum_Doruceni", FieldOf(&T::mDatum_Doruceni));
    p.String("Datum_Odvolani", FieldOf(&T::mDatum_Odvolani));
    p.String("Datum_Vyrizeni_Odvolani", FieldOf(&T::mDatum_Vyrizeni_Odvolani));
    p.String("Datum_Pravni_moc", FieldOf(&T::mDatum_Pravni_moc));
    p.String("Platnost_OD", FieldOf(&T::mPlatnost_OD));
    p.String("Platnost_DO", FieldOf(&T::mPlatnost_DO));
    p.String("Poznamka", FieldOf(&T::mPoznamka));
    p.String("JedinecnyTyp", &T::JedinecnyTyp).NotStored();
    p.String("TypRozh_nazev", &T::TypRozh_nazev).NotStored();
    p.String("OddDilPorPsk", &T::OddDilPorPsk).NotStored();
    p.String("OddDilPorPskMinus", &T::OddDilPorPskMinus).NotStored();
}

QString TRadekRozhodnuti::DruhRozh() const
{
    return mDruhRozh.isEmpty() ? QStringLiteral("S") : mDruhRozh;
}

QString TRadekRozhodnuti::JedinecnyTyp() const
{
    // The blanks go after joining: kind " P " and type 3 give " P 3" and then "P3".
    return BezMezer(DruhRozh() + QString::number(mTypRozh));
}

QString TRadekRozhodnuti::TypRozh_nazev()
{
    // A missing container and an object of another class both end as a null pointer here, and so
    // as "nil".
    auto *nexor = dynamic_cast<TCiselNexor *>(GetciselNexorOwnEnt());
    if (!nexor)
        return QStringLiteral("nil");
    return nexor->TypRozhodnutiMN()->HodnotaPodleKlice(QStringLiteral("JedinecnyTyp"), JedinecnyTyp(),
                                                       QStringLiteral("Popis"));
}

QString TRadekRozhodnuti::OddDilPorPsk() const
{
    // The padding widens but does not cut: 7 gives "   7", while 12345 keeps its five digits and
    // shifts the parts behind it.
    return DoplnZleva(QString::number(mODD), 4, u' ') + mDIL + mPOR + mPSK;
}

QString TRadekRozhodnuti::OddDilPorPskMinus() const
{
    return OddDilPorPsk().replace(u' ', u'-');
}

NEXOR_IMPLEMENT_CLASS(TRadekRozhodnutiMN, TLesniMnozina, Jednotka)

void TRadekRozhodnutiMN::DeclareProperties(TPropertyBuilder<TRadekRozhodnutiMN> &) {}

TRadekRozhodnutiMN::TRadekRozhodnutiMN()
    : TLesniMnozina(TRadekRozhodnuti::StaticClass(), QStringLiteral("R_ROZHOD"))
{
}

/*
 * Records forest activities as rows and derives from them sortable text keys, activity names and
 * the monthly balance of bark-beetle timber. A row knows the sets that hold it through its owners.
 * When a balance value is written, or a row joins, leaves or is destroyed, those sets only mark
 * their months as out of date. The counting happens in the next MesiceKurovce, which refills
 * thirteen month elements for the requested year and keeps them until the year or the rows change.
 * Names and hatching come from the activity table assigned to the set.
 */
#include "forest/database/prvky/ELHEvidence.h"

#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/elements/E_ClassBuilder.h"
#include "platform/text/Rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

const char *const Jednotka = "ELHEvidence";

// Cislice(5, 3) gives "005"; the equal widths make the joined keys below sort as text in numeric
// order.
QString Cislice(qint32 cislo, int sirka)
{
    return DoplnZleva(QString::number(cislo), sirka, u'0');
}

/// A quantity as the whole m³ the balance counts: halves to even; a value
/// that is no number counts 0, one beyond the integer range its limit.
qint64 CeleMnozstvi(double mnozstvi)
{
    // Infinity also counts 0 here and does not become the limit. The test must come before
    // std::clamp, which would pass a NaN through.
    if (!std::isfinite(mnozstvi))
        return 0;
    constexpr double mez = std::numeric_limits<qint32>::max();
    // 2.5 becomes 2 and 3.5 becomes 4.
    return platform::text::roundHalfEvenToInt(std::clamp(mnozstvi, -mez, mez));
}

// Sums are kept in 64 bits, and a value beyond 32 bits stops at the limit instead of wrapping to
// the other sign.
qint32 NaCelaCisla(qint64 hodnota)
{
    return qint32(std::clamp<qint64>(hodnota, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

/// The month a row of the balance's year counts in: a day after the 15th
/// counts in the next month, except in December; 0 for a month outside 1..12.
int MesicBilance(qint32 mesic, qint32 den)
{
    if (mesic < 1 || mesic > 12)
        return 0;
    // 15 May counts in month 5, 16 May in month 6 and 20 December in month 12, so a row never
    // leaves its own year.
    return den > 15 && mesic < 12 ? mesic + 1 : mesic;
}

} // namespace

// ---- TRadekLHEvidence ----

NEXOR_IMPLEMENT_CLASS(TRadekLHEvidence, TObecnyLesniPrvek, Jednotka)

void TRadekLHEvidence::DeclareProperties(TPropertyBuilder<TRadekLHEvidence> &p)
{
    using T = TRadekLHEvidence;
    p.Integer("ODD", FieldOf(&T::mODD));
    p.String("DIL", FieldOf(&T::mDIL));
    p.String("POR", FieldOf(&T::mPOR));
    p.String("PSK", &T::PSK, &T::SetPSK);
    p.String("ETAZ", &T::ETAZ, &T::SetETAZ);
    p.String("MAJ_KOD", FieldOf(&T::mMAJ_KOD));
    p.Integer("MAJ_DRUH", FieldOf(&T::mMAJ_DRUH));
    p.Integer("CisloDokladu", FieldOf(&T::mCisloDokladu));
    p.String("DruhUkonu", FieldOf(&T::mDruhUkonu));
    p.Integer("DruhPohybu", FieldOf(&T::mDruhPohybu));
    // The values of the balance go through their setters, because writing the fields directly
    // would leave a computed balance standing with old figures.
    p.Integer("Vykon", &T::Vykon, &T::SetVykon);
    p.Integer("PodVykon", &T::PodVykon, &T::SetPodVykon);
    p.Integer("Rok", &T::Rok, &T::SetRok);
    p.Integer("Mesic", &T::Mesic, &T::SetMesic);
    p.Integer("Den", &T::Den, &T::SetDen);
    p.String("Drevina", FieldOf(&T::mDrevina));
    p.String("JeMZD", FieldOf(&T::mJeMZD));
    p.Integer("RokZadani", FieldOf(&T::mRokZadani));
    p.Integer("MesicZadani", FieldOf(&T::mMesicZadani));
    p.Integer("DenZadani", FieldOf(&T::mDenZadani));
    p.Integer("ZadaniHodina", FieldOf(&T::mZadaniHodina));
    p.Integer("ZadaniMinuta", FieldOf(&T::mZadaniMinuta));
    p.Integer("ZadaniVterina", FieldOf(&T::mZadaniVterina));
    p.Float("Plocha", FieldOf(&T::mPlocha));
    p.Float("Mnozstvi", &T::Mnozstvi, &T::SetMnozstvi);
    p.String("Poznamka", FieldOf(&T::mPoznamka));
    p.Integer("PrirustekHoliny", FieldOf(&T::mPrirustekHoliny));

    // From here on the values are computed by getters and have no setter, so they are not stored.
    p.String("OddDilPorPskEt", &T::OddDilPorPskEt).NotStored();
    p.String("OddDilPorPskEtMinus", &T::OddDilPorPskEtMinus).NotStored();
    p.String("VykPodvykDat", &T::VykPodvykDat).NotStored();
    p.String("RokMesicVykon", &T::RokMesicVykon).NotStored();
    p.String("CasZadani", &T::CasZadani).NotStored();
    p.Integer("Kod", &T::Kod).NotStored();
    p.String("NazevCinnosti", &T::NazevCinnosti).NotStored();
    p.String("Srafa", &T::Srafa).NotStored();
}

TRadekLHEvidence::~TRadekLHEvidence()
{
    // The base part, which holds the owners, is destroyed only after this body, so the sets can
    // still be reached here.
    ZmenaBilance();
}

QString TRadekLHEvidence::PSK() const
{
    return UpravOznaceniPSK(mPSK);
}

QString TRadekLHEvidence::ETAZ() const
{
    // With an empty mETAZ and the stored PSK "1a/2" the storey is made from "1a". The raw mPSK is
    // split, not the normalised PSK().
    return UpraveneKratkeOznaceni(mETAZ.isEmpty() ? TextPredZnakem(mPSK, u'/') : mETAZ);
}

QString TRadekLHEvidence::OddDilPorPskEt() const
{
    return DoplnZleva(QString::number(mODD), 4, u' ') + mDIL + mPOR + PSK() + ETAZ();
}

QString TRadekLHEvidence::OddDilPorPskEtMinus() const
{
    // Padding blanks are replaced too: ODD 12 begins the key as "--12".
    return OddDilPorPskEt().replace(u' ', u'-');
}

QString TRadekLHEvidence::VykPodvykDat() const
{
    // Activity 111, sub-activity 5 on 9 April 2003 gives "011100502003004009".
    return Cislice(mVykon, 4) + Cislice(mPodVykon, 3) + Cislice(mRok, 5) + Cislice(mMesic, 3) + Cislice(mDen, 3);
}

QString TRadekLHEvidence::RokMesicVykon() const
{
    // The year leads here, so the rows sort by month first and by activity within it:
    // "020030040111" for activity 111 in April 2003.
    return Cislice(mRok, 5) + Cislice(mMesic, 3) + Cislice(mVykon, 4);
}

QString TRadekLHEvidence::CasZadani() const
{
    return Cislice(mRokZadani, 5) + Cislice(mMesicZadani, 3) + Cislice(mDenZadani, 3) + Cislice(mZadaniHodina, 3) +
           Cislice(mZadaniMinuta, 3) + Cislice(mZadaniVterina, 3);
}

QString TRadekLHEvidence::NazevCinnosti()
{
    TRadekLHEvidenceMN *set = Mnozina();
    // Kod() is 111005 for activity 111 with sub-activity 5.
    return set ? set->HodnotaCinnosti(Kod(), QStringLiteral("POPIS")) : QString();
}

QString TRadekLHEvidence::Srafa()
{
    TRadekLHEvidenceMN *set = Mnozina();
    if (!set)
        return {};
    // Tested before the look-up, so a set without a table gives "*" and not the marker of a failed
    // search.
    if (!set->TabulkaCinnosti())
        return QStringLiteral("*");
    return set->HodnotaCinnosti(Kod(), QStringLiteral("SRAFA"));
}

TRadekLHEvidenceMN *TRadekLHEvidence::Mnozina()
{
    // Owners may be of other kinds, hence the cast. If several evidence sets hold the row, the
    // first in owner order supplies the table.
    for (int i = 0; i < GetOwnersCount(); ++i)
        if (auto *set = dynamic_cast<TRadekLHEvidenceMN *>(GetOwner(i)))
            return set;
    return nullptr;
}

// Sets only a flag in each set, so filling in many values of a row costs no counting until the
// balance is asked for.
void TRadekLHEvidence::ZmenaBilance()
{
    // A set being freed is no evidence set any more: it is left alone.
    for (int i = 0; i < GetOwnersCount(); ++i)
        if (auto *set = dynamic_cast<TRadekLHEvidenceMN *>(GetOwner(i)))
            set->ZneplatniMesice();
}

void TRadekLHEvidence::AddOwner(TEntity *owner)
{
    TObecnyLesniPrvek::AddOwner(owner);
    if (auto *set = dynamic_cast<TRadekLHEvidenceMN *>(owner))
        set->ZneplatniMesice();
}

void TRadekLHEvidence::RemoveOwner(TEntity *owner)
{
    // The departing set is reached through the argument; once the link is cut, ZmenaBilance no
    // longer finds it among the owners.
    if (auto *set = dynamic_cast<TRadekLHEvidenceMN *>(owner))
        set->ZneplatniMesice();
    TObecnyLesniPrvek::RemoveOwner(owner);
}

// ---- TRadekLHEvidenceMN ----

NEXOR_IMPLEMENT_CLASS(TRadekLHEvidenceMN, TLesniMnozina, Jednotka)

void TRadekLHEvidenceMN::DeclareProperties(TPropertyBuilder<TRadekLHEvidenceMN> &p)
{
    // The texts stand in the order of the enumerators of TtrideniEvidence; keep the two in step.
    p.Enum<TtrideniEvidence>("Druhtrideni", {"EvDlePSK", "EvDleDatumu", "EvDleCasuZadani"},
                             FieldOf(&TRadekLHEvidenceMN::mDruhtrideni));
}

TRadekLHEvidenceMN::TRadekLHEvidenceMN()
    : TLesniMnozina(TRadekLHEvidence::StaticClass(), QStringLiteral("R_LHEVID"))
{
}

// Defined here because the header only declares tciselnik, and unique_ptr needs the complete type
// to delete it.
TRadekLHEvidenceMN::~TRadekLHEvidenceMN() = default;

QString TRadekLHEvidenceMN::HodnotaCinnosti(qint32 kod, const QString &sloupec)
{
    // Created at the first look-up and kept, so later look-ups reuse its hashed table.
    if (!mHledani)
        mHledani = std::make_unique<tciselnik>();
    return mHledani->HodnotaZTabulky(mTabulkaCinnosti, QStringLiteral("Kod"), QString::number(kod), sloupec, false);
}

// The set owns the result and refills the same object for another year: a pointer obtained for
// 2002 shows the figures of 2003 after a call with 2003.
TMesicKurovceMN *TRadekLHEvidenceMN::MesiceKurovce(qint32 rok)
{
    if (!mMesice)
        mMesice = std::make_unique<TMesicKurovceMN>();
    if (!mMesicePlatne || mMesice->Rok() != rok)
        SpoctiMesice(rok);
    return mMesice.get();
}

TStavKurovce TRadekLHEvidenceMN::StavKurovce(qint32 rok, int mesic)
{
    TMesicKurovce *polozka = MesiceKurovce(rok)->PolozkaMesice(mesic);
    // Month 0 is valid and gives the state before the year; a month outside 0..12 gives a default
    // TStavKurovce.
    return polozka ? polozka->Stav() : TStavKurovce{};
}

// Needs mMesice to exist already, which MesiceKurovce ensures before it calls.
void TRadekLHEvidenceMN::SpoctiMesice(qint32 rok)
{
    struct TSoucty
    {
        qint64 Prirustek = 0, Ubytek = 0;
    };
    // Indexed by month; entry 0 stays unused, because MesicBilance returns 0 for an invalid month
    // and such rows are left out.
    std::array<TSoucty, TMesicKurovceMN::PocetPolozek> soucty{};
    qint64 pocatek = 0;
    for (TRadekLHEvidence *radek : PrvkyMnoziny<TRadekLHEvidence>(this)) {
        // Felling counts only with sub-activity 5, while a find counts whatever its sub-activity
        // is.
        const bool ubytek = radek->Vykon() == VykonTezbaKurovce && radek->PodVykon() == PodVykonTezbaKurovce;
        const bool prirustek = radek->Vykon() == VykonKurovecNahlaseny;
        if ((!ubytek && !prirustek) || radek->Rok() > rok)
            continue;
        // Each row is rounded before it is added, so two rows of 2.5 count 4 and not 5.
        const qint64 q = CeleMnozstvi(radek->Mnozstvi());
        if (radek->Rok() < rok) {
            // Rows of earlier years enter the opening state whole; their month is not looked at,
            // so even an invalid one counts.
            pocatek += prirustek ? q : -q;
        } else if (const int m = MesicBilance(radek->Mesic(), radek->Den()); m > 0) {
            (prirustek ? soucty[m].Prirustek : soucty[m].Ubytek) += q;
        }
    }
    qint64 stav = pocatek;
    mMesice->PolozkaMesice(0)->SetStav({NaCelaCisla(stav), 0, 0});
    for (int m = 1; m < TMesicKurovceMN::PocetPolozek; ++m) {
        // An opening state of 10 with 5 found and 3 felled in January gives 12, and a February
        // without rows keeps 12. The running sum itself is never clipped, so a month at the limit
        // does not distort the following ones.
        stav += soucty[m].Prirustek - soucty[m].Ubytek;
        mMesice->PolozkaMesice(m)->SetStav(
            {NaCelaCisla(stav), NaCelaCisla(soucty[m].Prirustek), NaCelaCisla(soucty[m].Ubytek)});
    }
    mMesice->SetRok(rok);
    mMesicePlatne = true;
}

// ---- the bark-beetle months ----

NEXOR_IMPLEMENT_CLASS(TMesicKurovce, TObecnyLesniPrvek, Jednotka)

void TMesicKurovce::DeclareProperties(TPropertyBuilder<TMesicKurovce> &p)
{
    using T = TMesicKurovce;
    p.Integer(
        "KonecnyStav", [](T &e) { return e.mStav.KonecnyStav; }, [](T &e, qint32 v) { e.mStav.KonecnyStav = v; });
    p.Integer(
        "Prirustek", [](T &e) { return e.mStav.Prirustek; }, [](T &e, qint32 v) { e.mStav.Prirustek = v; });
    p.Integer(
        "Ubytek", [](T &e) { return e.mStav.Ubytek; }, [](T &e, qint32 v) { e.mStav.Ubytek = v; });
}

NEXOR_IMPLEMENT_CLASS(TMesicKurovceMN, TLesniMnozina, Jednotka)

void TMesicKurovceMN::DeclareProperties(TPropertyBuilder<TMesicKurovceMN> &) {}

TMesicKurovceMN::TMesicKurovceMN() : TLesniMnozina(TMesicKurovce::StaticClass(), QStringLiteral("Kurovec"))
{
    // The months are created once, in order, so the position of an element equals its month;
    // SpoctiMesice relies on all thirteen being there.
    for (int m = 0; m < PocetPolozek; ++m) {
        auto *mesic = new TMesicKurovce;
        mesic->SetName(QString::number(m));
        SetNextElement(mesic);
    }
    SetAktualniPrvek(nullptr);
}

TMesicKurovce *TMesicKurovceMN::PolozkaMesice(int mesic)
{
    // The count is tested as well, so a set that has lost elements gives nil for the missing
    // positions.
    if (mesic < 0 || mesic >= PocetPolozek || mesic >= GetCount())
        return nullptr;
    return dynamic_cast<TMesicKurovce *>(GetElement(mesic));
}

#pragma once

#include "forest/model/lesodd/RozhraniLHEvidence.h"
#include "forest/model/obec/ELesObec.h"

#include <memory>

// The management evidence of a forest unit: one row per recorded activity
// (felling, tending, bark-beetle control ...) on a stand group or storey,
// and, from the rows of a set, the monthly balance of bark-beetle timber of
// one year. The element model reaches the set through TRozhraniLHEvidence.

class tciselnik;
class TMesicKurovceMN;
class TRadekLHEvidenceMN;

/// Activities of the bark-beetle balance.
constexpr qint32 VykonTezbaKurovce = 111;     ///< felling; with sub-activity 5 it removes bark-beetle timber
constexpr qint32 PodVykonTezbaKurovce = 5;
constexpr qint32 VykonKurovecNahlaseny = 700; ///< bark-beetle timber found

/// One activity recorded on a stand group or storey.
class TRadekLHEvidence : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TRadekLHEvidence)
public:
    TRadekLHEvidence() = default;
    ~TRadekLHEvidence() override;

    [[nodiscard]] qint32 ODD() const { return mODD; }
    void SetODD(qint32 value) { mODD = value; }
    [[nodiscard]] const QString &DIL() const { return mDIL; }
    void SetDIL(const QString &value) { mDIL = value; }
    [[nodiscard]] const QString &POR() const { return mPOR; }
    void SetPOR(const QString &value) { mPOR = value; }
    /// The stored designation normalised (" 1a/ 2 ").
    [[nodiscard]] QString PSK() const;
    void SetPSK(const QString &value) { mPSK = value; }
    /// The stored storey normalised; while empty, the stored PSK's part
    /// before its first "/".
    [[nodiscard]] QString ETAZ() const;
    void SetETAZ(const QString &value) { mETAZ = value; }

    // The values of the bark-beetle balance; writing them renews the
    // balance of every set that holds the row.
    [[nodiscard]] qint32 Vykon() const { return mVykon; }
    void SetVykon(qint32 value) { ZmenBilanci(mVykon, value); }
    [[nodiscard]] qint32 PodVykon() const { return mPodVykon; }
    void SetPodVykon(qint32 value) { ZmenBilanci(mPodVykon, value); }
    [[nodiscard]] qint32 Rok() const { return mRok; }
    void SetRok(qint32 value) { ZmenBilanci(mRok, value); }
    [[nodiscard]] qint32 Mesic() const { return mMesic; }
    void SetMesic(qint32 value) { ZmenBilanci(mMesic, value); }
    [[nodiscard]] qint32 Den() const { return mDen; }
    void SetDen(qint32 value) { ZmenBilanci(mDen, value); }
    [[nodiscard]] double Mnozstvi() const { return mMnozstvi; }
    void SetMnozstvi(double value) { ZmenBilanci(mMnozstvi, value); }

    /// ODD right-aligned in 4 characters, then DIL, POR, PSK and ETAZ as read.
    [[nodiscard]] QString OddDilPorPskEt() const;
    /// The same with every blank as "-": the key by which a storey finds its rows.
    [[nodiscard]] QString OddDilPorPskEtMinus() const;
    /// Activity, sub-activity, year, month and day zero-padded to 4, 3, 5,
    /// 3 and 3 digits: a key that sorts as text in that order.
    [[nodiscard]] QString VykPodvykDat() const;
    [[nodiscard]] QString RokMesicVykon() const;
    [[nodiscard]] QString CasZadani() const;
    /// Vykon × 1000 + PodVykon.
    [[nodiscard]] qint32 Kod() const { return mVykon * 1000 + mPodVykon; }
    /// The activity's POPIS in the owning set's activity table; empty
    /// without an owning set, a marker of HodnotaZTabulky when not found.
    [[nodiscard]] QString NazevCinnosti();
    /// Its SRAFA (hatching); "*" when the owning set has no table, empty
    /// without an owning set.
    [[nodiscard]] QString Srafa();

private:
    /// Stores a value of the balance and renews it.
    template <class V> void ZmenBilanci(V &pole, V value)
    {
        pole = value;
        ZmenaBilance();
    }
    /// Every set that holds the row computes its balance anew.
    void ZmenaBilance();
    void AddOwner(TEntity *owner) override;
    void RemoveOwner(TEntity *owner) override;
    /// The set whose activity table names the row; nil when none holds it.
    [[nodiscard]] TRadekLHEvidenceMN *Mnozina();

    qint32 mODD = 0;
    QString mDIL, mPOR, mPSK, mETAZ, mMAJ_KOD;
    qint32 mMAJ_DRUH = 0, mCisloDokladu = 0;
    QString mDruhUkonu;
    qint32 mDruhPohybu = 0, mVykon = 0, mPodVykon = 0, mRok = 0, mMesic = 0, mDen = 0;
    QString mDrevina, mJeMZD;
    qint32 mRokZadani = 0, mMesicZadani = 0, mDenZadani = 0, mZadaniHodina = 0, mZadaniMinuta = 0,
           mZadaniVterina = 0;
    double mPlocha = 0, mMnozstvi = 0;
    QString mPoznamka;
    qint32 mPrirustekHoliny = 0;
};

/// How a set of evidence rows is ordered.
enum class TtrideniEvidence : quint8 { EvDlePSK, EvDleDatumu, EvDleCasuZadani };

/// A set of evidence rows (prefix "R_LHEVID"): the unit's, or a storey's.
class TRadekLHEvidenceMN : public TLesniMnozina, public TRozhraniLHEvidence
{
    NEXOR_CLASS(TRadekLHEvidenceMN)
public:
    TRadekLHEvidenceMN();
    ~TRadekLHEvidenceMN() override;

    [[nodiscard]] TtrideniEvidence Druhtrideni() const { return mDruhtrideni; }
    void SetDruhtrideni(TtrideniEvidence value) { mDruhtrideni = value; }

    [[nodiscard]] platform::data::Table *TabulkaCinnosti() const override { return mTabulkaCinnosti; }
    void SetTabulkaCinnosti(platform::data::Table *table) override { mTabulkaCinnosti = table; }
    /// The column of the activity code's row in the activity table, through
    /// HodnotaZTabulky ("*zz1*", "*zz2*" + code when it has no answer).
    [[nodiscard]] QString HodnotaCinnosti(qint32 kod, const QString &sloupec);

    /// The bark-beetle months of the set for the year: computed when the
    /// year differs from the last one, or when rows came, went or changed
    /// since. Months outside 1..12 are left out.
    [[nodiscard]] TMesicKurovceMN *MesiceKurovce(qint32 rok);
    [[nodiscard]] TStavKurovce StavKurovce(qint32 rok, int mesic) override;
    /// The rows changed: the next MesiceKurovce computes anew.
    void ZneplatniMesice() { mMesicePlatne = false; }

private:
    void SpoctiMesice(qint32 rok);

    TtrideniEvidence mDruhtrideni = TtrideniEvidence::EvDlePSK;
    platform::data::Table *mTabulkaCinnosti = nullptr;
    /// The look-ups of HodnotaZTabulky hash the table once.
    std::unique_ptr<tciselnik> mHledani;
    std::unique_ptr<TMesicKurovceMN> mMesice;
    bool mMesicePlatne = false;
};

/// One month of the bark-beetle balance.
class TMesicKurovce : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TMesicKurovce)
public:
    TMesicKurovce() = default;
    [[nodiscard]] const TStavKurovce &Stav() const { return mStav; }
    void SetStav(const TStavKurovce &value) { mStav = value; }

private:
    TStavKurovce mStav;
};

/// The thirteen months of a balance (prefix "Kurovec"): 0 the state before
/// the year, 1 to 12 the months; it remembers the year it was computed for.
class TMesicKurovceMN : public TLesniMnozina
{
    NEXOR_CLASS(TMesicKurovceMN)
public:
    static constexpr int PocetPolozek = 13;

    TMesicKurovceMN();
    /// The element of month `mesic` (0..12); nil outside.
    [[nodiscard]] TMesicKurovce *PolozkaMesice(int mesic);
    [[nodiscard]] qint32 Rok() const { return mRok; }
    void SetRok(qint32 value) { mRok = value; }

private:
    qint32 mRok = 0;
};

#pragma once

#include "forest/unit/celek/ZdrojOddeleni.h"
#include "framework/elements/Elements.h"

#include <array>
#include <functional>
#include <memory>

// The area sums of a forest management unit by cadastral area and district,
// collected compartment by compartment while the unit is loaded: in total,
// by kind of land use, by cadastral area (wooded land, non-forest land, other
// land, land outside PUPFL) and by parcel category.

class TLesniCelek;
class TLesniMnozina;
class TLesniSlozenyPrvek;
class TPametPloch;
namespace platform::data {
class Table;
}

/// The parcel categories, in the order of the summary's columns: undoubted
/// owner, potential church property, ideal co-ownership, unfinished
/// restitution proceedings.
inline constexpr int PrvniPot_Vlast = 11;
inline constexpr int PocetPot_Vlast = 4;

/// One cadastral area: its element name is "KATA " and its number.
class TKatastr : public TOwnerEntity
{
    NEXOR_CLASS(TKatastr)
public:
    TKatastr() = default;

    [[nodiscard]] qint32 AktualniPot_Vlast() const { return mAktualniPot_Vlast; }
    /// 11..14; any other value stores 11.
    void SetAktualniPot_Vlast(qint32 value);
    /// The area of the parcel category AktualniPot_Vlast.
    [[nodiscard]] double PlochaPot_Vlast() const;
    void SetPlochaPot_Vlast(double value);
    /// The area of a parcel category 11..14; 0 for another one.
    [[nodiscard]] double PlochaKategorie(qint32 kategorie) const;

    [[nodiscard]] qint64 Okres() const { return mOkres; }
    void SetOkres(qint64 value) { mOkres = value; }
    [[nodiscard]] qint64 OznKatastr() const { return mOznKatastr; }
    void SetOznKatastr(qint64 value) { mOznKatastr = value; }
    /// The names from the code lists of the unit summed (the process's
    /// default code lists before it is set): the look-up's marker text when
    /// a code is missing there.
    [[nodiscard]] QString NazevKatastru() const;
    [[nodiscard]] QString NazevOkresu() const;
    void SetCiselnik(TElement *ciselnik) { mCiselnik = ciselnik; }

    double porostniPuda = 0;
    double Bezlesi = 0;
    double jinePozemky = 0;
    double OstatniPozemky = 0;

    /// Adds the four areas and the parcel categories of another one.
    void Pripocti(const TKatastr &jiny);

private:
    qint32 mAktualniPot_Vlast = PrvniPot_Vlast;
    std::array<double, PocetPot_Vlast> mPot_Vlast{};
    qint64 mOkres = 0;
    qint64 mOznKatastr = 0;
    TWeakElement mCiselnik;
};

/// The sums of one unit; its children are the cadastral areas in the order
/// first met.
class TSumarLHC : public TOwnerEntity
{
    NEXOR_CLASS(TSumarLHC)
public:
    TSumarLHC();
    ~TSumarLHC() override;

    /// The number of cadastral areas; AktualniPoradiKatastru (1..count)
    /// selects one as Katastr.
    [[nodiscard]] qint32 PocetKatastru();
    [[nodiscard]] qint32 AktualniPoradiKatastru() const { return mAktualniPoradiKatastru; }
    void SetAktualniPoradiKatastru(qint32 value);
    /// Katastr := the cadastral area of that number, or none.
    void SetAktualniKatastr(qint64 cislo);
    [[nodiscard]] TKatastr *Katastr() const { return mKatastr.Get() ? static_cast<TKatastr *>(mKatastr.Get()) : nullptr; }
    /// KatastrZaOkres := the sums of every cadastral area of the district
    /// (of all of them for -1).
    void SetAktualniOkres(qint64 okres);
    [[nodiscard]] TKatastr *KatastrZaOkres() const { return mKatastrZaOkres.get(); }
    [[nodiscard]] qint32 PoradiAktualnihoVyuziti() const { return mPoradiAktualnihoVyuziti; }
    void SetPoradiAktualnihoVyuziti(qint32 value) { mPoradiAktualnihoVyuziti = value; }
    /// The area of land use PoradiAktualnihoVyuziti (1..17); 0 outside.
    [[nodiscard]] double PlochaVyuziti() const { return Vyuziti(mPoradiAktualnihoVyuziti); }
    void SetPlochaVyuziti(double value);
    [[nodiscard]] double Vyuziti(int radek) const;

    double PorostniPuda = 0;
    double PlochaPUPFL = 0;
    double Plochaostatni = 0;
    QString MajitelLHC;

    /// Adds one loaded compartment. The compartment is summed apart first:
    /// when anything fails, "Chyba v oddělění " and its number are shown and
    /// nothing of it is added. `pamet` keeps its area tables (the caller's
    /// memory of them, when it reads them too).
    void PripoctiOddeleni(TLesniSlozenyPrvek &oddeleni, TPametPloch *pamet = nullptr);
    /// Adds the plots below an element to the cadastral areas.
    void PripoctiDoKatastru(TLesniSlozenyPrvek &prvek);
    /// Makes the cadastral area of that number current, creating it as the
    /// last child with that district when it is missing; an existing one
    /// keeps its district.
    TKatastr &NajdiNeboZalozKatastr(qint64 cislo, qint64 okres);
    /// The cadastral areas in their order.
    [[nodiscard]] QList<TKatastr *> Katastry();

private:
    struct TCast;
    /// The cadastral areas are named from the code lists of the unit whose
    /// compartments are summed: those the first one reaches.
    void PrevezmiCiselnik(TLesniSlozenyPrvek &prvek);
    void Zapocti(const TCast &cast);

    qint32 mAktualniPoradiKatastru = 0;
    TWeakElement mCiselnik;
    TWeakElement mKatastr;
    std::unique_ptr<TKatastr> mKatastrZaOkres;
    qint32 mPoradiAktualnihoVyuziti = 1;
    std::array<double, 17> mVyuziti{};
};

/// Registers TKatastr and TSumarLHC once per run.
void RegisterLesLhcClasses();

/// Every compartment of the set in order.
[[nodiscard]] TZdrojOddeleni OddeleniMnoziny(TLesniMnozina &mnozina);

/// The sums of the compartments the source gives, in its order; an empty
/// source gives zero sums. The caller owns them.
[[nodiscard]] std::unique_ptr<TSumarLHC> Sumar(const TZdrojOddeleni &zdroj);
/// The sums of a set of loaded compartments, after the unit's code lists
/// were bound to its stand database again.
[[nodiscard]] std::unique_ptr<TSumarLHC> SumarZMnoziny(TLesniCelek &celek, TLesniMnozina &mnozina);
/// The sums of the compartments whose numbers the rows of `dotaz` (column
/// ODD) hold from its current row on, each loaded from the unit's stand
/// database and freed after it was added (TLesniCelek::OddeleniDotazu).
[[nodiscard]] std::unique_ptr<TSumarLHC> SumarZDotazu(TLesniCelek &celek, platform::data::Table &dotaz);
/// The sums of every compartment of the unit's stand database, each loaded
/// in turn (TLesniCelek::OddeleniZdroje).
[[nodiscard]] std::unique_ptr<TSumarLHC> SumarCelku(TLesniCelek &celek);

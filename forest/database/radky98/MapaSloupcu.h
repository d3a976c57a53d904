#pragma once

#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <tuple>
#include <vector>

class TElement;
class TElementClass;
class TObecnyLesniPrvek;
class TRozlozeniVlastnosti;
class TVlastnostiMN;
struct TPropInfo;

namespace platform::data {
class Table;
class TableData;
}

// Column maps of the stand tables: which column of a level's row goes into
// which published property of its element and back, so that the level
// readers and writers are lists of columns with hand-written code only for
// their special rules.
//
// A map is a static list of columns (TSloupecMapy) and colour columns
// (TBarvaMapy). The module binds it to one of its tables and an element class
// once (TMapySloupcu, held by TOvr98::MapySloupcu()): column indexes and
// property descriptors are resolved then, not per row, and again only when the
// table's columns change. The bound map (TVazanaMapa) reads the current row
// into an element or writes an element into the row being edited.
//
// Values travel by the property's kind: a whole number, a real number or a
// text; NULL reads as 0 or the empty text. A column of a kind other than the
// property's converts as the table layer converts (a number column into a
// text property reads "12", a text into a number column must be a number).

/// Flags of a column of a map.
enum TPriznakSloupce : unsigned {
    Cte = 1,             ///< the reader copies the column into the property
    Pise = 2,            ///< the writer copies the property into the column
    CtePise = Cte | Pise,
    /// Handled only when the table has the column; without it a missing
    /// column is an error (ERadek98) before anything is read or written.
    KdyzJe = 4,
};

/// A conversion of a value on its way between column and property: on
/// reading it gets the column's value as the property's kind reads it and
/// gives what the property takes; on writing it gets the property's value and
/// gives what the column takes.
using TUpravaHodnoty = QVariant (*)(const QVariant &Hodnota);

/// One data column of a map. One column may be listed several times (read
/// into two properties, say).
struct TSloupecMapy
{
    const char *Sloupec;
    /// The published property; "Puvodni_oznaceni", "RId" and "Vazba" too.
    const char *Vlastnost;
    unsigned Priznaky = CtePise;
    /// The editions (a mask of TVydani) that have the column; 0: every edition.
    unsigned Vydani = 0;
    TUpravaHodnoty PriCteni = nullptr;
    TUpravaHodnoty PriZapisu = nullptr;
};

/// One colour companion column: the colour of the property's grid cell as
/// its number (BarvaNaCislo). Reading makes sure the element has its
/// property descriptors and gives the colour to the property's descriptor (a
/// property without one is passed over); an unknown number reads as
/// cl3DLight, as -1 does. Writing stores the number of the descriptor's colour,
/// -1 without a descriptor.
struct TBarvaMapy
{
    const char *Sloupec;
    const char *Vlastnost;
    unsigned Priznaky = CtePise;
    unsigned Vydani = 0;
};

/// The columns of one level's row (or of one part of it, where the level's
/// special rules must come between its columns).
struct TMapaSloupcu
{
    std::span<const TSloupecMapy> Sloupce;
    std::span<const TBarvaMapy> Barvy;
};

/// A row of a stand table cannot be read or written: a column the map needs is
/// missing, or a value does not fit its column (too long, a character the
/// table cannot hold, outside the column's range, a text that is no number).
/// The message names the column and the table.
class ERadek98 : public std::runtime_error
{
public:
    ERadek98(QString Sloupec, const QString &Zprava);
    /// The column concerned; empty when the whole row could not be stored.
    [[nodiscard]] const QString &Sloupec() const { return mSloupec; }
    [[nodiscard]] const QString &Zprava() const { return mZprava; }

private:
    QString mSloupec;
    QString mZprava;
};

/// The error for a column the table lacks: "V tabulce <file> chybí sloupec <column>.".
[[nodiscard]] ERadek98 ChybiSloupec(const platform::data::Table &Tabulka, const QString &Sloupec);

/// The value as column `Pole` of the table holds it; throws ERadek98 naming the
/// column when it does not fit: a text longer than the column or with a
/// character the table's code page lacks, a whole number outside the column's
/// range or a fraction in a whole-number column, a text that is no number in
/// a number column.
[[nodiscard]] QVariant HodnotaProSloupec(const platform::data::Table &Tabulka, int Pole, const QVariant &Hodnota);
/// Sets one column of the row being edited (HodnotaProSloupec first).
void NastavSloupec(platform::data::Table &Tabulka, int Pole, const QVariant &Hodnota);
void NastavSloupec(platform::data::Table &Tabulka, QStringView Sloupec, const QVariant &Hodnota);

/// Posts the row being edited (the table layer writes it through to the
/// file) and puts it back into edit, as the callers expect of every writer.
void UlozRadekAEdituj(platform::data::Table &Tabulka);
/// Drops what was set in the edit buffer: a stored row is back in edit with
/// its stored values; a new row under a parent (VAZBA) is stored with only
/// its ID, parent and kind and put into edit, so that the rows saved below
/// it find it; any other new row that was never posted is dropped.
void ZrusZmenyRadku(platform::data::Table &Tabulka);
/// A writer's frame: `Zapis` sets the columns of the row being edited, which
/// is then posted and edited again; when anything fails the changes are
/// dropped (ZrusZmenyRadku), so that the row keeps its stored values, and the
/// error goes on to the caller.
void ZapisRadek(platform::data::Table &Tabulka, const std::function<void()> &Zapis);

// Values by the property's kind, for level code beside the maps.
/// The column of the current row as the property's kind reads it: a whole
/// number (qint64), a real number or a text (a date as "d.M.yyyy"); NULL reads
/// as 0 or the empty text.
[[nodiscard]] QVariant CtiSloupecProVlastnost(const platform::data::Table &Tabulka, int Pole,
                                              const TPropInfo &Vlastnost);
/// The property's value as a whole number (qint64), a real number or a text.
[[nodiscard]] QVariant HodnotaVlastnosti(TElement &Prvek, const TPropInfo &Vlastnost);
/// Sets the property (through its setter) from a value of its kind.
void NastavVlastnost(TElement &Prvek, const TPropInfo &Vlastnost, const QVariant &Hodnota);
/// Sets the property's empty value: 0 or the empty text.
void VyprazdniVlastnost(TElement &Prvek, const TPropInfo &Vlastnost);
/// The published property of that name; std::logic_error when the class has
/// none (a fault of a map, not of the data).
[[nodiscard]] const TPropInfo &VlastnostTridy(const TElementClass &Trida, const char *Jmeno);

// Conversions the stand tables need on several levels.
/// A real number rounded to six decimal places (Zaokrouhli6).
[[nodiscard]] QVariant Zaokrouhleno6(const QVariant &Hodnota);
/// A real number rounded to hundredths, halves away from zero (ZaokrouhliNaRad -2).
[[nodiscard]] QVariant NaSetiny(const QVariant &Hodnota);
/// The digits of a text, "0" without any (CisliceNeboNula).
[[nodiscard]] QVariant CisliceNeboNulou(const QVariant &Hodnota);
/// The number the digits of a text make, 0 without any (TextNaCislo).
[[nodiscard]] QVariant CisloZCislic(const QVariant &Hodnota);
/// A text without blanks (BezMezer).
[[nodiscard]] QVariant BezMezerUprava(const QVariant &Hodnota);
/// The immission zone as the stand tables hold it: "0/1" as "01" (the
/// species takes "01" back as "0/1").
[[nodiscard]] QVariant ImiseDoTabulky(const QVariant &Hodnota);
/// A text without blanks at either end.
[[nodiscard]] QVariant Orezano(const QVariant &Hodnota);

/// A map bound to one table of the module and one element class.
class TVazanaMapa
{
public:
    TVazanaMapa(const TMapaSloupcu &Mapa, platform::data::Table &Tabulka, const TElementClass &Trida,
                unsigned Vydani);
    ~TVazanaMapa();
    TVazanaMapa(const TVazanaMapa &) = delete;
    TVazanaMapa &operator=(const TVazanaMapa &) = delete;

    [[nodiscard]] platform::data::Table &Tabulka() const { return mTabulka; }

    /// The data columns marked Cte, in map order, from the current row.
    void Cti(TObecnyLesniPrvek &Prvek) const;
    /// Throws ERadek98 for the first column Cti needs that the table lacks,
    /// as Cti does before it reads anything: for a reader that sets a
    /// property by hand before the map's columns.
    void OverCteni() const { Chybi(Cte, false); }
    /// The colour columns marked Cte (ZajistiVlastnosti first).
    void CtiBarvy(TObecnyLesniPrvek &Prvek) const;
    /// The data columns marked Pise into the row being edited. Every value is
    /// checked before the first is set: a value that does not fit throws
    /// ERadek98 and leaves the edit buffer as it was.
    void Zapis(TObecnyLesniPrvek &Prvek) const;
    /// The colour columns marked Pise into the row being edited.
    void ZapisBarvy(TObecnyLesniPrvek &Prvek) const;

    /// Whether the columns and the class are still those the map was bound to.
    [[nodiscard]] bool Plati(const platform::data::Table &Tabulka) const;

private:
    struct Sloupec;
    struct Cteni;
    struct Barva;
    struct CtenaBunka;
    /// Throws for the first column the table lacks that a read (`Smer` Cte)
    /// or a write (Pise) of the data or the colour columns needs.
    /// Asked on every row: the answer, found at binding, is looked at inline.
    void Chybi(unsigned Smer, bool Barvy) const
    {
        if (const char *sloupec = mChybi[Barvy][Smer == Pise])
            Chybejici(sloupec);
    }
    [[noreturn]] void Chybejici(const char *Sloupec) const;
    /// The property's value as the column takes it (HodnotaProSloupec); a
    /// whole or real number for a column of its kind goes without a detour.
    [[nodiscard]] QVariant HodnotaDoSloupce(const Sloupec &S, TObecnyLesniPrvek &Prvek) const;
    /// The positions of the colour columns' descriptors in the set's block;
    /// nil when its descriptors are elements.
    [[nodiscard]] const int *PoziceBarev(const TVlastnostiMN *Deskriptory) const;

    platform::data::Table &mTabulka;
    const platform::data::TableData *mData;
    qsizetype mPocetSloupcu;
    std::unique_ptr<Sloupec[]> mSloupce;
    std::unique_ptr<Barva[]> mBarvy;
    std::unique_ptr<Cteni[]> mCteni;
    /// The colour columns the table has that are read, as indexes into mBarvy.
    std::unique_ptr<int[]> mCteneBarvy;
    int mPocetSloupcuMapy = 0;
    int mPocetCteni = 0;
    int mPocetBarev = 0;
    int mPocetCtenychBarev = 0;
    /// The first column missing for each use ([Barvy][Pise]), found once:
    /// the table's columns are those the map was bound to. nullptr: none.
    const char *mChybi[2][2] = {};
    /// The values of the row being written, reused from row to row.
    mutable QList<std::pair<int, QVariant>> mHodnoty;
    /// The positions of the colour columns' descriptors in the layout of the
    /// last descriptor block met (-1: the layout has none), taken by name
    /// once: the elements of one class share one layout.
    mutable const TRozlozeniVlastnosti *mRozlozeni = nullptr;
    std::unique_ptr<int[]> mPozice;
    /// The colour columns read into that layout's block, in map order, each
    /// with its cell: the loop a load runs for every element.
    std::unique_ptr<CtenaBunka[]> mCteneBunky;
    mutable int mPocetCtenychBunek = 0;
};

/// The maps of one module bound to its tables, each on first use.
class TMapySloupcu
{
public:
    /// `Vydani`: the module's editions (a mask of TVydani).
    explicit TMapySloupcu(unsigned Vydani);
    ~TMapySloupcu();
    TMapySloupcu(const TMapySloupcu &) = delete;
    TMapySloupcu &operator=(const TMapySloupcu &) = delete;

    /// `Mapa` (a static list) bound to `Tabulka` and the class of `Prvek`.
    [[nodiscard]] const TVazanaMapa &Mapa(const TMapaSloupcu &Mapa, platform::data::Table &Tabulka,
                                          const TObecnyLesniPrvek &Prvek);
    /// The published property `Jmeno` (a literal) of `Trida`, as VlastnostTridy
    /// finds it, looked up by name once per class and literal: the level
    /// readers set such properties beside the maps on every row.
    [[nodiscard]] const TPropInfo &Vlastnost(const TElementClass &Trida, const char *Jmeno);
    /// The same for a static list of literals, in its order: one look-up per
    /// class and list for a reader that sets them all on every row.
    [[nodiscard]] std::span<const TPropInfo *const> Vlastnosti(const TElementClass &Trida,
                                                               std::span<const char *const> Jmena);
    /// The properties of the map's columns marked Cte, in map order, every
    /// edition's: what a reader empties where its row is missing.
    [[nodiscard]] std::span<const TPropInfo *const> VlastnostiCteni(const TMapaSloupcu &Mapa,
                                                                    const TElementClass &Trida);
    /// The index of column `Sloupec` (a literal) of the table, -1 when it
    /// has none: found by name once per table and literal while the table
    /// keeps its columns, as the readers ask for it on every row.
    [[nodiscard]] int Pole(const platform::data::Table &Tabulka, const char16_t *Sloupec);
    /// The same for a column the table must have: the table layer's error
    /// when it has none (Table::field).
    [[nodiscard]] int PovinnePole(const platform::data::Table &Tabulka, const char16_t *Sloupec);

private:
    /// A list of properties kept by class and the address of its source,
    /// made by `Sestav` on first use.
    template <class F>
    std::span<const TPropInfo *const> Seznam(const TElementClass &Trida, const void *Adresa, F &&Sestav);
    using TKlic = std::tuple<const void *, const platform::data::Table *, const TElementClass *>;
    /// Keys of addresses in order, address by address: asked on every row,
    /// they are compared inline, not through the library's three-way
    /// comparison of tuples.
    struct TPodleAdres
    {
        template <class K> bool operator()(const K &A, const K &B) const
        {
            const auto a = Adresy(A), b = Adresy(B);
            for (std::size_t i = 0; i < a.size(); ++i)
                if (a[i] != b[i])
                    return a[i] < b[i];
            return false;
        }
        template <class K> static auto Adresy(const K &Klic)
        {
            return std::apply([](const auto *...Adresa) { return std::array{std::uintptr_t(Adresa)...}; }, Klic);
        }
    };
    /// What the ordered maps gave last, in slots by a mix of the key's
    /// addresses: most rows find theirs by comparing one key. A slot another
    /// key took goes to the map again; the slots are many times the keys a
    /// load asks for (some tens), so that two of them seldom share one.
    template <class K, class V> struct TNaposledy
    {
        struct TSlot
        {
            K Klic{};
            V *Hodnota = nullptr;
        };
        std::array<TSlot, 256> Sloty;
        TSlot &Pro(const K &Klic)
        {
            // Folded over the key's addresses in place: no array of them is
            // built on the way, on every row.
            std::uintptr_t smes = 0;
            std::apply(
                [&smes](const auto *...Adresa) {
                    ((smes = (smes ^ (std::uintptr_t(Adresa) >> 4)) * 0x9E3779B1u), ...);
                },
                Klic);
            // The product's top bits, which every bit of the mix reaches.
            static_assert(std::tuple_size_v<decltype(Sloty)> == 256);
            return Sloty[(smes * 0x9E3779B97F4A7C15u) >> 56];
        }
    };
    unsigned mVydani;
    std::map<TKlic, std::unique_ptr<TVazanaMapa>, TPodleAdres> mMapy;
    std::map<std::pair<const TElementClass *, const char *>, const TPropInfo *, TPodleAdres> mVlastnosti;
    /// The lists of Vlastnosti and VlastnostiCteni, by class and the address
    /// of the static list of names or of the map's columns.
    std::map<std::pair<const TElementClass *, const void *>, std::vector<const TPropInfo *>, TPodleAdres> mSeznamy;
    /// A column's index with the columns it was found among.
    struct TPole
    {
        const platform::data::TableData *Data = nullptr;
        qsizetype PocetSloupcu = 0;
        int Index = -1;
    };
    using TKlicPole = std::pair<const platform::data::Table *, const char16_t *>;
    std::map<TKlicPole, TPole, TPodleAdres> mPole;
    TNaposledy<TKlicPole, TPole> mNaposledyPole;
    TNaposledy<TKlic, TVazanaMapa> mNaposledyMapy;
    TNaposledy<std::pair<const TElementClass *, const char *>, const TPropInfo> mNaposledyVlastnosti;
};

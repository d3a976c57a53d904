#pragma once

#include "forest/model/obec/ELesObec.h"

#include <QHash>

#include <array>
#include <memory>

// Property descriptors (the colour and mark of one grid cell of one
// element), column descriptors of the element grids, the fixed cell colours
// with their numbers, and the language of the printed book.

/// A colour: 0x00BBGGRR, or a system colour with the top bit set.
using TBarva = qint32;

/// Background of tooltips: a computed value.
constexpr TBarva clInfoBk = TBarva(0x80000018u);
/// Highlight of 3-D elements: a column without a descriptor.
constexpr TBarva cl3DLight = TBarva(0x80000016u);
constexpr TBarva clWhite = 0x00FFFFFF;
/// A hand value that a computation replaced.
constexpr TBarva clYellow = 0x0000FFFF;
/// A hand value that computations respect.
constexpr TBarva clAqua = 0x00FFFF00;
constexpr TBarva clRed = 0x000000FF;

/// The descriptor of one property of one element.
class TVlastnosti : public TOwnerEntity
{
    NEXOR_CLASS(TVlastnosti)
public:
    TVlastnosti() = default;
    [[nodiscard]] TBarva UklBarva() const { return mUklBarva; }
    void SetUklBarva(TBarva value) { mUklBarva = value; }
    [[nodiscard]] qint32 Znacka() const { return mZnacka; }
    void SetZnacka(qint32 value) { mZnacka = value; }
    /// The colour's number (BarvaNaCislo).
    [[nodiscard]] qint32 barva_cis() const;

private:
    TBarva mUklBarva = clInfoBk;
    qint32 mZnacka = 0;
};

/// The colour and mark of one descriptor held in a set's block. Plain, so
/// that a new block is copied whole from its layout's, not made cell by cell.
struct TBunkaVlastnosti
{
    TBarva Barva;
    qint32 Znacka;
};

/// The descriptors every new set of one element class starts with: their
/// full names ("VLAS" + blank + property name) in set order. One layout
/// serves every set made from it and outlives them.
class TRozlozeniVlastnosti
{
public:
    /// The descriptors of the properties `vlastnosti`, in that order; a name
    /// repeated without regard to case is taken once, as a set takes it.
    explicit TRozlozeniVlastnosti(const QList<QString> &vlastnosti);
    [[nodiscard]] int Pocet() const { return int(mJmena.size()); }
    /// The property names.
    [[nodiscard]] const QList<QString> &Vlastnosti() const { return mVlastnosti; }
    /// The descriptors' full names.
    [[nodiscard]] const QList<QString> &Jmena() const { return mJmena; }
    /// The position of the property's descriptor, the name compared without
    /// regard to case as the set finds its elements; -1 when none.
    [[nodiscard]] int Pozice(const QString &vlastnost) const;
    /// The cells a new set's block starts with, one per descriptor: copied
    /// whole into each set, not filled cell by cell.
    [[nodiscard]] const TBunkaVlastnosti *Vychozi() const { return mVychozi.data(); }

private:
    QList<QString> mVlastnosti;
    QList<QString> mJmena;
    QList<TBunkaVlastnosti> mVychozi;
    QHash<QString, int> mPresne;
    /// The property names case-folded.
    QHash<QString, int> mSlozene;
};

/// An element's descriptors, named "VLAS" + blank + property name. A set made
/// from a layout holds the colours and marks of its descriptors in one block
/// and makes them elements only when its children are first asked for (or
/// changed): a loaded compartment has thousands of descriptors, and reading,
/// showing and writing their colours needs no element of them.
class TVlastnostiMN : public TLesniMnozina
{
    NEXOR_CLASS(TVlastnostiMN)
public:
    TVlastnostiMN();
    ~TVlastnostiMN() override;

    /// Fills an empty set with the descriptors of `rozlozeni`, each clInfoBk
    /// with mark 0.
    void Zaloz(const TRozlozeniVlastnosti &rozlozeni);
    /// The layout of the block while the set holds its descriptors there; nil
    /// once they are elements (or when the set never had a block).
    [[nodiscard]] const TRozlozeniVlastnosti *Rozlozeni() const { return mRozlozeni; }
    /// Descriptor `pozice` of the layout, in the block (only while Rozlozeni()).
    [[nodiscard]] TBunkaVlastnosti &Bunka(int pozice) { return mBunky[pozice]; }
    /// The whole block, in layout order (only while Rozlozeni()).
    [[nodiscard]] TBunkaVlastnosti *Bunky() { return mBunky.get(); }
    /// Makes the block's descriptors elements, with their colours and marks;
    /// the cursor stays as it was.
    void Rozbal();

    [[nodiscard]] int PocetPrvku() override;
    [[nodiscard]] qint32 MarkAndGetSize() override;
    [[nodiscard]] bool IsEmpty() const override;
    [[nodiscard]] TElement *CreateEnvelope() override;
    void MarkElement() override;
    void WriteToWriter(TOldStreamWriter &writer) override;
    void ReadFromReader(TOldStreamReader &reader) override;
    [[nodiscard]] int GetCount() override;
    [[nodiscard]] TElement *GetElement(int index) override;
    void PutElement(int index, TElement *element) override;
    void FreeAll() override;
    TElement *AddNewElement(const QString &className, const QString &name) override;
    void SetNextElement(TElement *element) override;
    void InsertElement(int index, TElement *element) override;
    void SetElementToRemove(TElement *element) override;
    void RemoveElementAt(int index) override;
    void FreeElement(TElement *element) override;
    void FreeElementAt(int index) override;
    [[nodiscard]] TElement *FindElementByClass(const TElementClass &cls) override;
    [[nodiscard]] TElement *FindElementByName(const QString &name) override;
    void PridejPomocneDite(TElement *child) override;

private:
    const TRozlozeniVlastnosti *mRozlozeni = nullptr;
    std::unique_ptr<TBunkaVlastnosti[]> mBunky;
};

class TVlastnostiSloupcu;

/// Alignment of a cell's text (a column descriptor's Zarovnani).
enum TPoziceTisku : quint8 { naLevo = 0, naPravo = 1, uprostred = 2 };

/// Item types of an edited cell: integer digits, letters, a decimal number;
/// any other character means free text.
constexpr QChar TypCelaCisla = u'I';
constexpr QChar TypPismena = u'A';
constexpr QChar TypDesetinnehoCisla = u'F';

// Field access that accepts a nil column: reads then give the value in the
// trailing comment, writes do nothing.
[[nodiscard]] QString NadpisSloupce(const TVlastnostiSloupcu *sloupec);    // "neni"
[[nodiscard]] QString PropertaSloupce(const TVlastnostiSloupcu *sloupec);  // "neni"
[[nodiscard]] qint32 Poradi(const TVlastnostiSloupcu *sloupec);            // -1
[[nodiscard]] qint32 IndexProperty(const TVlastnostiSloupcu *sloupec);     // -1
[[nodiscard]] qint32 SirkaSloupce(const TVlastnostiSloupcu *sloupec);      // -1
[[nodiscard]] bool JeViditelny(const TVlastnostiSloupcu *sloupec);         // false
[[nodiscard]] quint8 Zarovnani(const TVlastnostiSloupcu *sloupec);         // 0
[[nodiscard]] qint32 PocetZnaku(const TVlastnostiSloupcu *sloupec);        // 0: no limit
[[nodiscard]] qint32 DesMista(const TVlastnostiSloupcu *sloupec);          // 0: not checked
[[nodiscard]] QChar TypPolozky(const TVlastnostiSloupcu *sloupec);         // blank: free text
void NastavNadpisSloupce(TVlastnostiSloupcu *sloupec, const QString &value);
void NastavPropertuSloupce(TVlastnostiSloupcu *sloupec, const QString &value);
void NastavPoradi(TVlastnostiSloupcu *sloupec, qint32 value);
void NastavIndexProperty(TVlastnostiSloupcu *sloupec, qint32 value);
void NastavSirkuSloupce(TVlastnostiSloupcu *sloupec, qint32 value);
void NastavViditelnost(TVlastnostiSloupcu *sloupec, bool value);
void NastavZarovnani(TVlastnostiSloupcu *sloupec, quint8 value);
void NastavPocetZnaku(TVlastnostiSloupcu *sloupec, qint32 value);
void NastavDesMista(TVlastnostiSloupcu *sloupec, qint32 value);
void NastavTypPolozky(TVlastnostiSloupcu *sloupec, QChar value);

/// One column of an element grid.
class TVlastnostiSloupcu : public TOwnerEntity
{
    NEXOR_CLASS(TVlastnostiSloupcu)
public:
    TVlastnostiSloupcu() = default;

private:
    friend QString NadpisSloupce(const TVlastnostiSloupcu *);
    friend QString PropertaSloupce(const TVlastnostiSloupcu *);
    friend qint32 Poradi(const TVlastnostiSloupcu *);
    friend qint32 IndexProperty(const TVlastnostiSloupcu *);
    friend qint32 SirkaSloupce(const TVlastnostiSloupcu *);
    friend bool JeViditelny(const TVlastnostiSloupcu *);
    friend quint8 Zarovnani(const TVlastnostiSloupcu *);
    friend qint32 PocetZnaku(const TVlastnostiSloupcu *);
    friend qint32 DesMista(const TVlastnostiSloupcu *);
    friend QChar TypPolozky(const TVlastnostiSloupcu *);
    friend void NastavNadpisSloupce(TVlastnostiSloupcu *, const QString &);
    friend void NastavPropertuSloupce(TVlastnostiSloupcu *, const QString &);
    friend void NastavPoradi(TVlastnostiSloupcu *, qint32);
    friend void NastavIndexProperty(TVlastnostiSloupcu *, qint32);
    friend void NastavSirkuSloupce(TVlastnostiSloupcu *, qint32);
    friend void NastavViditelnost(TVlastnostiSloupcu *, bool);
    friend void NastavZarovnani(TVlastnostiSloupcu *, quint8);
    friend void NastavPocetZnaku(TVlastnostiSloupcu *, qint32);
    friend void NastavDesMista(TVlastnostiSloupcu *, qint32);
    friend void NastavTypPolozky(TVlastnostiSloupcu *, QChar);

    QString mNadpis;
    QString mProperta;
    qint32 mPoradi = 0;
    qint32 mIndexProperty = 0;
    qint32 mSirka = 0;
    bool mViditelny = false;
    /// A TPoziceTisku.
    quint8 mZarovnani = naLevo;
    /// The edit checks of the column's cells.
    qint32 mPocetZnaku = 0;
    qint32 mDesMista = 0;
    QChar mTypPolozky = u' ';
};

/// The columns of an element grid, named "SLOUP" + blank + property name.
class TVlastnostiSloupcuMN : public TLesniMnozina
{
    NEXOR_CLASS(TVlastnostiSloupcuMN)
public:
    TVlastnostiSloupcuMN();
    /// One visible column, 80 pixels wide, per published property of `cls`
    /// after LastIndex, positions 0, 1, ... The caller owns the set.
    [[nodiscard]] static TVlastnostiSloupcuMN *CreateDleTridy(const TElementClass &cls);
    /// Visible columns get the positions 0, 1, ... in set order, hidden ones -1.
    void PreciselujViditelne();
    [[nodiscard]] qint32 PocetViditelnych() const { return mPocetViditelnych; }

private:
    qint32 mPocetViditelnych = 0;
};

/// The index of the first published property after "LastIndex" (the
/// properties that forest classes declare); the property count when none.
[[nodiscard]] int IndexPoLastIndex(const TElementClass &cls);

/// The element's descriptor set: the remembered one, else its child
/// "TVlastnostiMN" (then remembered); nil when none.
[[nodiscard]] TVlastnostiMN *VlastnostiPrvku(TObecnyLesniPrvek *element);
/// Creates the descriptors when the element has none; the element's set
/// (nil when its creation made none, or without an element).
TVlastnostiMN *ZajistiVlastnosti(TObecnyLesniPrvek *element);
/// The base creation: a descriptor set with clInfoBk for every property
/// after LastIndex. A second call keeps the existing set (see the .cpp).
void VytvorZakladniVlastnosti(TObecnyLesniPrvek *element);
/// Gives the element a new descriptor set of the layout, or, when it has one
/// already, says so and adds the layout's descriptors it lacks, keeping the
/// colours it has.
void VytvorVlastnostiRozlozeni(TObecnyLesniPrvek *element, const TRozlozeniVlastnosti &rozlozeni);
/// The colour of the property's cell; cl3DLight without a descriptor.
[[nodiscard]] TBarva BarvaProperty(TObecnyLesniPrvek *element, const QString &propName);
/// The mark of the property's cell; 0 without a descriptor.
[[nodiscard]] qint32 ZnackaProperty(TObecnyLesniPrvek *element, const QString &propName);
void NastavBarvuProperty(TObecnyLesniPrvek *element, const QString &propName, TBarva colour);
/// The colour of the property's cell before and after a NastavBarvuProperty.
struct TZmenaBarvy
{
    TBarva Pred, Po;
};
/// NastavBarvuProperty through one look-up of the descriptor, giving the
/// cell's colour before and after it (cl3DLight both without a descriptor).
TZmenaBarvy ZmenBarvuProperty(TObecnyLesniPrvek *element, const QString &propName, TBarva colour);
void NastavZnackuProperty(TObecnyLesniPrvek *element, const QString &propName, qint32 mark);
/// Whether any descriptor of the element is aqua.
[[nodiscard]] bool MaModrouBarvu(TObecnyLesniPrvek *element);
/// Every descriptor gets clInfoBk; nothing for nil.
void VsechnyBarvyNaInfoBk(TVlastnostiMN *descriptors);

/// Aqua: the value is fixed. An unknown colour is reported and gives false.
[[nodiscard]] bool JeModraBarva(TBarva colour);
/// clInfoBk, white and yellow allow recomputing. An unknown colour is
/// reported and gives false.
[[nodiscard]] bool BarvaDovolujePrepocet(TBarva colour);
/// clInfoBk 0, white 1, yellow 2, aqua 5, anything else -1.
[[nodiscard]] qint32 BarvaNaCislo(TBarva colour);

/// The colours of the cells, with their numbers and tests.
struct TZnamaBarva
{
    TBarva barva;
    qint32 cislo;
    bool modra;
    bool prepocet;
};

inline constexpr std::array<TZnamaBarva, 5> ZnameBarvy{{
    {clInfoBk, 0, false, true},
    {clWhite, 1, false, true},
    {clYellow, 2, false, true},
    {clAqua, 5, true, false},
    {cl3DLight, -1, false, false},
}};

/// The known colours by their number plus one (the numbers run from -1 to
/// 5), and which numbers are known, one bit each.
inline constexpr auto BarvyPodleCisla = [] {
    std::array<TBarva, 7> podleCisla{};
    for (const TZnamaBarva &known : ZnameBarvy)
        podleCisla[size_t(known.cislo + 1)] = known.barva;
    return podleCisla;
}();
inline constexpr unsigned ZnamaCisla = [] {
    unsigned bity = 0;
    for (const TZnamaBarva &known : ZnameBarvy)
        bity |= 1u << (known.cislo + 1);
    return bity;
}();

/// The inverse of BarvaNaCislo; an unknown number gives `defaultColour`.
/// Inline: asked for every colour cell of every row a load reads.
[[nodiscard]] inline TBarva CisloNaBarvu(qint32 number, TBarva defaultColour)
{
    const quint32 index = quint32(number) + 1u;
    return index < BarvyPodleCisla.size() && (ZnamaCisla >> index & 1u) ? BarvyPodleCisla[index] : defaultColour;
}

/// "CESKY" 0, "NEMECKY" 1, "ANGLICKY" 2 (any case); another name is
/// reported and gives 0.
[[nodiscard]] qint32 JazykZTextu(const QString &text);

#pragma once

#include "forest/database/gis/TabulkaPloch.h"

#include <QList>
#include <QString>

#include <memory>

// The transfer of a GIS area table's rows into the elements of one
// compartment. A mapping file (P0110NAC.INI, P0135NAC.INI) of four parallel
// sections says which element a row belongs to (selection items and their
// conditions: element property = table column) and which properties it
// fills and how (filled items and their filling: TAB_FIELD, SUM, CONST).

class TElement;
class TOddeleni;
class TObecnyLesniPrvek;

/// One line of a mapping section: "label=left=right".
struct TPolozkaMapy
{
    QString Levo;
    QString Pravo;
    bool operator==(const TPolozkaMapy &) const = default;
};
using TPolozkyMapy = QList<TPolozkaMapy>;

/// A section's lines in file order: the value after the label split at its
/// first "=", both sides trimmed. A value without "=" is a left side alone;
/// an empty value gives no item; an empty right side moves the left text to
/// the right side.
[[nodiscard]] TPolozkyMapy PolozkyMapy(const QStringList &Hodnoty);

class TTabulkuDoOdd
{
public:
    /// The source rows (the finder's selection).
    const TRadkyPloch *TabHodnot = nullptr;
    /// The whole table, from which VytvorChybejiciPrvky takes its rows.
    std::shared_ptr<const TTabulkaPloch> TabulkaCela;
    TOddeleni *LOdd = nullptr;
    QString cestaNaIniFile;
    QString cestaNaTabulku;
    QString PolozkyVyberuSection;
    QString podminkypolozekVyberuSection;
    QString plnenePolozkyVObjektechSection;
    QString naplneniPolozekSection;

    /// Reads the copy-groups switch and the four sections. A missing file or
    /// section is reported ("Chybí soubor ...") and gives false.
    bool NactiNastaveni();
    /// Normalises the filled items and splits the filling into kinds and
    /// values; false (after its message) when a kind is none of TAB_FIELD,
    /// CONST, SUM or the filling has fewer lines than the filled items.
    bool RozeberNaplneni();
    /// Checks the items against the element classes and the columns of
    /// TabHodnot; false after the message of the first fault.
    bool KontrolujNastaveni();
    /// Creates the non-forest land, other land and other areas that the
    /// table lists and the compartment lacks (with their sub-compartment and
    /// stand): level 0 compartment, 1 current sub-compartment, 2 current
    /// stand, 3 nothing.
    void VytvorChybejiciPrvky(int Uroven);
    /// One walk over the compartment for the current row: mode 0 transfers,
    /// mode 1 resets. Level 1 visits only sub-compartment DIL, 2 also only
    /// stand POR, 3 also only stand group PSK.
    void PrenesRadek(int Rezim, int Uroven, const QString &DIL, const QString &POR, const QString &PSK);
    /// Transfers every row, then clears the "také::" references when groups
    /// were copied.
    void PrenesVse();

    /// The filling values after RozeberNaplneni (the importer asks whether a
    /// property is filled).
    [[nodiscard]] const TPolozkyMapy &HodnotyNaplneni() const { return mHodnotyNaplneni; }
    [[nodiscard]] bool KopirovatSkupiny() const { return mKopirovatSkupiny; }

private:
    /// The first column of a kind's selection items, "" without one.
    [[nodiscard]] QString PrvniSloupec(int Druh) const;
    [[nodiscard]] bool PodminkySplneny(int Rezim, TElement &Prvek, int Druh) const;
    [[nodiscard]] TElement *NajdiPrvekVMnozine(TElement *Mnozina, int Druh) const;
    void PrenesHodnoty(int Rezim, TElement &Prvek, int Druh) const;
    void KopirujSkupinu(int Uroven, const QString &PSK, TElement &Dilec, TElement &Porost);
    [[nodiscard]] bool KontrolujSekce(const TPolozkyMapy &Vyber, const TPolozkyMapy &Podminky,
                                      const QString &SekceVyberu, const QString &SekcePodminek, bool Naplneni) const;
    void VytvorPrvkyRadku(int Druh);
    void Pruchod(int Rezim, int Uroven, const QString &DIL, const QString &POR, const QString &PSK);
    /// Splits the items by the kind of element they concern.
    void RozdelDleDruhu();
    /// The rows to walk; their columns of the items are looked up once.
    void NastavRadky(const TRadkyPloch *Radky);
    /// The current row; the values its conditions compare are made once.
    void NastavRadek(int Radek);
    /// The row's value of the column, "" without the column.
    [[nodiscard]] QString HodnotaSloupce(const QString &Sloupec) const;
    [[nodiscard]] QString HodnotaSloupce(int Sloupec) const;

    TPolozkyMapy mPolozkyVyberu, mPodminkyVyberu, mPlnenePolozky, mHodnotyNaplneni, mDruhyNaplneni;
    bool mKopirovatSkupiny = false;
    /// Per kind of element: the indexes of its selection items and of its filled items.
    QList<QList<int>> mVyberDruhu, mNaplneniDruhu;
    /// The rows being walked and the current one.
    const TRadkyPloch *mRadky = nullptr;
    int mRadek = 0;
    /// Per selection item and per filling: the column of mRadky, -1 without one.
    QList<int> mSloupceVyberu, mSloupceNaplneni;
    /// Per selection item: the current row's value as conditions compare it.
    QStringList mHodnotyVyberu;
};

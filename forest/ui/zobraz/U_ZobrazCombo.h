#pragma once

#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "forest/ui/zobraz/U_ZobrazJednoPole.h"
#include "framework/elements/ElementsHandles.h"

#include <QComboBox>
#include <QPointer>

#include <functional>
#include <optional>

class TLesniMnozina;

namespace platform::data {
class Table;
}

/// How a code-list combo turns its item into the value it stores, and how
/// it finds the stored value among its items on drop-down.
enum TZpusobPrevodu : quint8 {
    /// Items "code - description": the code, the text before the first "-".
    PrevodKodPopis = 0,
    /// No conversion: nothing stored, nothing preselected.
    PrevodZadny = 1,
    /// The item's whole text.
    PrevodCelyText = 2,
    /// The value of another column of the same row ("dleJinehoSloupce").
    PrevodJinySloupec = 3,
    /// The other column read as an integer.
    PrevodJinySloupecCislo = 4,
};

/// The base of the code-list combos: filled from one column of a code-list
/// table, optionally with a second column whose values are what is stored;
/// on drop-down it preselects the item of the value already stored.
class TComboBoxMuj : public QComboBox
{
public:
    explicit TComboBoxMuj(QWidget *owner);
    ~TComboBoxMuj() override;

    /// The stored value to look for on drop-down.
    [[nodiscard]] QString HledanyStr() { return GetHledanyStr(); }
    [[nodiscard]] quint8 ZpPrevodu() const { return mZpPrevodu; }
    /// Modes 3 and 4 start a new list of the other column's values.
    void NastavZpPrevodu(quint8 mode);
    /// The other column's values, one per item; none outside modes 3 and 4.
    [[nodiscard]] const QStringList *JinySloupec() const;

    /// The items from one column of a Paradox table (a path as settings
    /// name it; without extension a ".DB" table). A table that cannot be
    /// read throws.
    void NactiZTabulky(const QString &tabulka, const QString &sloupec);
    /// The items from one column and the other column's values from
    /// another; a failure is reported with the step it reached and the
    /// combo keeps what was filled.
    void NactiZTabulkyIJinySloupec(const QString &tabulka, const QString &sloupec, const QString &jinySloupec);
    /// Sorts the items by mode: 0 by their code as a number (the other
    /// column's value in modes 3 and 4), 1 by the text after the first "-",
    /// 2 by the whole item; letters compared without diacritics. The other
    /// column's values move with their items.
    void SeradPolozky(int mode, bool vzestupne);

    /// What the last drop-down found in modes 3 and 4 (-1, empty when nothing).
    [[nodiscard]] int NalezenyIndex() const { return mNalezenyIndex; }
    [[nodiscard]] const QString &NalezenaHodnota() const { return mNalezenaHodnota; }
    [[nodiscard]] const QString &NalezenaPolozka() const { return mNalezenaPolozka; }
    /// The item index just before and just after the list was shown.
    [[nodiscard]] int IndexPredRozbalenim() const { return mIndexPred; }
    [[nodiscard]] int IndexPoRozbaleni() const { return mIndexPo; }

    /// The value to store for the selected item; in modes 3 and 4 without a
    /// selection `bezVyberu`.
    [[nodiscard]] QString UkladanaHodnota(const QString &bezVyberu) const;

    /// Drop-down: DropDown.
    void showPopup() override;

protected:
    /// The base matches nothing ("Blbina").
    [[nodiscard]] virtual QString GetHledanyStr();
    /// Selects item 0, then the item of HledanyStr, and shows the list.
    virtual void DropDown();
    /// The user chose an item; nothing in the base.
    virtual void Change();
    /// The focus went to another control; nothing in the base.
    virtual void DoExit();
    /// A character key ("\r" for Enter) after the combo's own handling.
    virtual void KeyPress(QChar key);

    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    quint8 mZpPrevodu = PrevodKodPopis;
    std::optional<QStringList> mJinySloupec;
    int mNalezenyIndex = -1;
    QString mNalezenaHodnota;
    QString mNalezenaPolozka;
    int mIndexPred = -1;
    int mIndexPo = -1;
};

/// The combo over a one-cell grid: it stands on the grid, hides it while
/// its list is open and writes the chosen value into the grid's element.
class TComboBoxCiselnik : public TComboBoxMuj
{
public:
    /// MaxLeft's value for "stay in place".
    static constexpr int ZustatNaMiste = -1111;

    explicit TComboBoxCiselnik(QWidget *owner);

    [[nodiscard]] int MinWidth() const { return mMinWidth; }
    void SetMinWidth(int value) { mMinWidth = value; }
    [[nodiscard]] int MaxWidth() const { return mMaxWidth; }
    void SetMaxWidth(int value) { mMaxWidth = value; }
    [[nodiscard]] int MaxLeft() const { return mMaxLeft; }
    void SetMaxLeft(int value) { mMaxLeft = value; }
    [[nodiscard]] TStringGridMujJednoPole *Pole() const { return mPole; }

    /// Serves the grid: placed on it, 15 pixels wider, 21 high.
    void PripojKPoli(TStringGridMujJednoPole *pole);

protected:
    QString GetHledanyStr() override;
    void DropDown() override;
    void Change() override;
    void DoExit() override;
    void KeyPress(QChar key) override;

private:
    /// Back to the closed width and place; the grid shows again.
    void Zavri();

    int mMinWidth = 0;
    int mMaxWidth = 0;
    int mMaxLeft = ZustatNaMiste;
    int mUlozenyLeft = 0;
    QPointer<TStringGridMujJednoPole> mPole;
};

/// The in-place editor of one column of an element grid.
class TComboBoxCiselnikProGrid : public TComboBoxMuj
{
public:
    explicit TComboBoxCiselnikProGrid(QWidget *owner);

    /// The property the served column shows.
    [[nodiscard]] const QString &JmenoHlProperty() const { return mJmenoHlProperty; }
    void SetJmenoHlProperty(const QString &value) { mJmenoHlProperty = value; }
    [[nodiscard]] TStringGridMuj *Mrizka() const { return mMrizka; }
    void SetMrizka(TStringGridMuj *grid) { mMrizka = grid; }

protected:
    QString GetHledanyStr() override;
    void Change() override;
    void DoExit() override;
    void KeyPress(QChar key) override;

private:
    QString mJmenoHlProperty;
    QPointer<TStringGridMuj> mMrizka;
};

/// A combo that writes the chosen value into the current row of a table.
class TComboBoxCiselnikProTabulku : public TComboBoxMuj
{
public:
    explicit TComboBoxCiselnikProTabulku(QWidget *owner);

    /// The column that receives the stored value.
    [[nodiscard]] const QString &SloupecTabulkyProVkl() const { return mSloupecProVkl; }
    void SetSloupecTabulkyProVkl(const QString &value) { mSloupecProVkl = value; }
    /// The column that receives the item's text.
    [[nodiscard]] const QString &SloupecTabulkyProCelyNaz() const { return mSloupecProCelyNaz; }
    void SetSloupecTabulkyProCelyNaz(const QString &value) { mSloupecProCelyNaz = value; }
    /// The column that receives Znacka; none when empty.
    [[nodiscard]] const QString &SloupecTabulkyProZnacku() const { return mSloupecProZnacku; }
    void SetSloupecTabulkyProZnacku(const QString &value) { mSloupecProZnacku = value; }
    [[nodiscard]] const QString &Znacka() const { return mZnacka; }
    void SetZnacka(const QString &value) { mZnacka = value; }
    /// The served table, kept by the window.
    [[nodiscard]] platform::data::Table *Tabulka() const { return mTabulka; }
    void SetTabulka(platform::data::Table *table) { mTabulka = table; }

protected:
    /// Edits and posts the row; a table that refuses throws to the caller.
    void Change() override;

private:
    QString mSloupecProVkl;
    QString mSloupecProCelyNaz;
    QString mSloupecProZnacku;
    QString mZnacka;
    platform::data::Table *mTabulka = nullptr;
};

/// A list of the elements of a set by their short names; choosing one makes
/// it the set's current element.
class TComboBoxMujName : public QComboBox
{
public:
    explicit TComboBoxMujName(QWidget *owner);

    [[nodiscard]] TLesniMnozina *ObLesMN() const;
    /// Binds the set and lists its elements again.
    void SetObLesMN(TLesniMnozina *set);

    void showPopup() override;

    /// The window's reaction to the user's choice, run while the element
    /// current before is still current; false: the choice is not made
    /// current here (the window stayed or has made it current itself).
    std::function<bool()> OnChange;

private:
    void Change();

    TWeakElement mObLesMN;
};

/// Adds the named property's text of every element of the set to the items.
void ZMnozinyDoComba(QComboBox *combo, TLesniMnozina *set, const QString &property);
/// Replaces the set's elements by one new element per item, the named
/// property set to the item's text.
void ZCombaDoMnoziny(QComboBox *combo, TLesniMnozina *set, const QString &property);

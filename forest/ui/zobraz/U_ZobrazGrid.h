#pragma once

#include "forest/ui/zobraz/U_ZobrazStringGrid.h"
#include "framework/elements/Elements.h"

#include <memory>

class TLesniMnozina;
class TObecnyLesniPrvek;
class TStringGridMuj;
class TVlastnostiSloupcu;
class TVlastnostiSloupcuMN;

/// The message companion of an element grid: the exit and entry actions of
/// the grid run when the messages it posts to its companion are delivered,
/// that is after the focus has moved.
class TStringGridMujElement : public TOwnerElement
{
    NEXOR_CLASS(TStringGridMujElement)
public:
    TStringGridMujElement() = default;
    explicit TStringGridMujElement(TStringGridMuj *grid) : mGrid(grid) {}

    [[nodiscard]] bool ProbehlExit() const { return mProbehlExit; }
    [[nodiscard]] bool ProbehlEnter() const { return mProbehlEnter; }

    /// Text message 10 "<moment>,<key>": "PoExitu" runs the key's exit
    /// actions, "PoEntru" its entry actions, "PoEntruIExitu" both; the
    /// grid's window is refreshed when any ran.
    void HandleMessage(TNexorMessage &message, bool &handled) override;

private:
    TStringGridMuj *mGrid = nullptr;
    bool mProbehlExit = false;
    bool mProbehlEnter = false;
};

/// The element grid: one row per element of a forest set, one column per
/// column descriptor. Cells are read and written through the elements'
/// published properties by name; each cell is painted in the colour the
/// element keeps for its property, with a red corner and number when the
/// element keeps a mark for it. Typing is checked against the column's item
/// type, length and decimals; Enter, cell changes and leaving go to the
/// cursor-movement rules.
class TStringGridMuj : public TStringGrid
{
public:
    explicit TStringGridMuj(QWidget *owner);
    ~TStringGridMuj() override;

    [[nodiscard]] bool VybiraloSe() const { return mVybiraloSe; }
    void SetVybiraloSe(bool value) { mVybiraloSe = value; }
    /// Height of the header row; -1 leaves it alone.
    [[nodiscard]] int PrvniRadaHeigth() const { return mPrvniRadaHeigth; }
    void SetPrvniRadaHeigth(int value) { mPrvniRadaHeigth = value; }
    [[nodiscard]] const platform::canvas::Font &TitleFont() const { return mTitleFont; }
    void SetTitleFont(const platform::canvas::Font &font) { mTitleFont = font; }
    [[nodiscard]] platform::canvas::Color TitleColor() const { return mTitleColor; }
    void SetTitleColor(platform::canvas::Color color) { mTitleColor = color; }
    /// The shown set's read-only flag; true without a set.
    [[nodiscard]] bool PouzeCteni() const;
    /// Makes the shown set read-only or writable (which may ask about the
    /// shared-use lock); editing follows what the set then reports.
    void SetPouzeCteni(bool value);
    /// The shown set's switch; false without a set.
    [[nodiscard]] bool KontrolovatSdileni() const;
    void SetKontrolovatSdileni(bool value);
    /// Set by every refresh; the next mouse move scrolls the current row
    /// into view and clears it.
    [[nodiscard]] bool DrzetRowVOknePoMnozineDoGridu() const { return mDrzetRow; }
    void SetDrzetRowVOknePoMnozineDoGridu(bool value) { mDrzetRow = value; }
    /// The current row; writing it runs no exit actions.
    [[nodiscard]] int LRow() const { return Row(); }
    void SetLRow(int row);

    /// The shown set; nil: the grid shows only its header row.
    [[nodiscard]] TLesniMnozina *ObLesMN() const;
    void SetObLesMN(TLesniMnozina *set);
    /// The column descriptors; VytvorSloupce makes them when missing.
    [[nodiscard]] TVlastnostiSloupcuMN *VlastnostiSloupcu() const;
    /// Descriptors that the window keeps (the grid does not free them).
    void SetVlastnostiSloupcu(TVlastnostiSloupcuMN *columns);
    /// 1: the current cell is drawn highlighted.
    [[nodiscard]] int ZpusobZvyrazneni() const { return mZpusobZvyrazneni; }
    void SetZpusobZvyrazneni(int value) { mZpusobZvyrazneni = value; }
    /// Rows grow in steps of 2 pixels until their wrapped text fits.
    [[nodiscard]] bool PrizpusobitVyskuRadku() const { return mPrizpusobitVyskuRadku; }
    void SetPrizpusobitVyskuRadku(bool value) { mPrizpusobitVyskuRadku = value; }
    [[nodiscard]] TStringGridMujElement *PrvekProZpravy() const { return mPrvekProZpravy.get(); }

    /// The overview look: no editor, rows 18 high, a header of 45.
    void NastavStylPrehled();
    /// The editing look: the editor on, rows 18 high, a header of 12.
    void NastavStylEditace();
    /// Makes the descriptors for the set's element class when there are
    /// none, lets UpravSloupce adjust them, then NastavSloupce.
    virtual void VytvorSloupce();
    /// Puts the visible descriptors into the header row in set order.
    void NastavSloupce();
    /// NastavSloupce with each width scaled by b / a.
    void NastavSloupceVMeritku(int a, int b);
    /// Rebuilds the rows from the set.
    void ZobrazPrvky();
    /// Gives every element its colour and mark records, rebuilds the rows
    /// and lets posted messages run.
    void ObnovVse();
    /// ObnovVse and a repaint, only while the grid is visible.
    void ObnovJeLiViditelna();
    /// Writes every data cell into its row element's property.
    void UlozBunkyDoPrvku();
    /// Adds an element named by the element count and moves to it.
    void PridejRadek();
    /// Adds a copy of the current row's element, marked as new.
    void DuplikujRadek();
    /// Frees the current row's element.
    void SmazRadek();
    /// The position of the column that shows the property (any case); -1.
    [[nodiscard]] int NajdiSloupec(const QString &property) const;
    /// The last data row of the set's current element; 0 when none.
    [[nodiscard]] int RadekAktualnihoPrvku() const;
    /// 1 + the widths (and one pixel each) of the first n columns.
    [[nodiscard]] int SirkaSloupcu(int n) const;
    /// 1 + the heights (and one pixel each) of the first n rows.
    [[nodiscard]] int VyskaRadku(int n) const;
    /// The row's element; nil for the header row or an empty row.
    [[nodiscard]] TObecnyLesniPrvek *PrvekRadku(int row) const;
    /// The column's descriptor; nil when the column has none.
    [[nodiscard]] TVlastnostiSloupcu *SloupecSloupce(int col) const;
    /// "<grid name>#<property of the column>".
    [[nodiscard]] QString KlicBunky(int col) const;

    void DrawCell(platform::canvas::Canvas &canvas, int col, int row, const QRect &rect) override;

protected:
    /// Adjusts the descriptors VytvorSloupce made; nothing here.
    virtual void UpravSloupce();

    bool SelectCell(int col, int row) override;
    void SetEditText(int col, int row, const QString &text) override;
    void KeyDown(int &key, Qt::KeyboardModifiers modifiers) override;
    void KeyPress(QChar &key) override;
    void DoExit() override;
    void MouseDown() override;
    void MouseMove() override;

private:
    /// The property's text of the cell's element.
    [[nodiscard]] QString HodnotaBunky(int col, int row) const;
    /// The property index of each column; -1 for a column without descriptor.
    [[nodiscard]] QList<int> IndexyVlastnosti() const;
    /// Enter in a cell: store, actions and the jump to the next target.
    void PotvrzeniBunky();
    void PostKomplici(const QString &text);
    /// Grows the row in steps of 2 pixels until the text fits its cell.
    void PrizpusobVysku(int row, const QRect &rect, const QString &text, int alignment);

    TWeakElement mObLesMN;
    TWeakElement mVlastnostiSloupcu;
    std::unique_ptr<TVlastnostiSloupcuMN> mVlastniSloupce;
    std::unique_ptr<TStringGridMujElement> mPrvekProZpravy;
    platform::canvas::Font mTitleFont;
    platform::canvas::Color mTitleColor;
    int mPrvniRadaHeigth = -1;
    int mZpusobZvyrazneni = 0;
    bool mVybiraloSe = false;
    bool mDrzetRow = false;
    bool mPrizpusobitVyskuRadku = false;
    bool mZmenaPsanim = false;
    bool mUzivatelskyPohyb = true;
};

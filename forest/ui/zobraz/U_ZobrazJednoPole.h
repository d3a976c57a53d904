#pragma once

#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/ui/zobraz/U_ZobrazStringGrid.h"
#include "framework/elements/Elements.h"

#include <memory>

class TObecnyLesniPrvek;
class TStringGridMujJednoPole;

/// The message companion of a one-cell grid: any text message 10 runs the
/// entry and then the exit actions of the grid's name, and "refresh" asks
/// for the window's refresh.
class TStringGridMujJednoPoleElement : public TOwnerElement
{
    NEXOR_CLASS(TStringGridMujJednoPoleElement)
public:
    TStringGridMujJednoPoleElement() = default;
    explicit TStringGridMujJednoPoleElement(TStringGridMujJednoPole *grid) : mGrid(grid) {}

    [[nodiscard]] bool ProbehlEnter() const { return mProbehlEnter; }
    [[nodiscard]] bool ProbehlExit() const { return mProbehlExit; }

    void HandleMessage(TNexorMessage &message, bool &handled) override;

private:
    TStringGridMujJednoPole *mGrid = nullptr;
    bool mProbehlEnter = false;
    bool mProbehlExit = false;
};

/// A grid of one cell that edits one property of one element, given by
/// name: the header fields of the main window (compartment number, areas
/// ...). It shows the property's text, or a number formatted to a width and
/// decimals, in the colour the element keeps for the property, with the red
/// corner of a mark; it checks typing like the element grid and hands Enter
/// and leaving to the cursor-movement rules under its own name.
class TStringGridMujJednoPole : public TStringGrid
{
public:
    explicit TStringGridMujJednoPole(QWidget *owner);
    ~TStringGridMujJednoPole() override;

    [[nodiscard]] TPoziceTisku PoziceTisku() const { return mPoziceTisku; }
    void SetPoziceTisku(TPoziceTisku value) { mPoziceTisku = value; }
    /// -1: the property's text as it is; else the width of the number.
    [[nodiscard]] int DoubleWidth() const { return mDoubleWidth; }
    void SetDoubleWidth(int value) { mDoubleWidth = value; }
    [[nodiscard]] int DoublePrec() const { return mDoublePrec; }
    void SetDoublePrec(int value) { mDoublePrec = value; }
    [[nodiscard]] const QString &JmenoProperty() const { return mJmenoProperty; }
    void SetJmenoProperty(const QString &value) { mJmenoProperty = value; }
    /// The property's value as shown: empty without an element, "*" for a
    /// property the element lacks, "###" after a failure (reported).
    [[nodiscard]] QString StringProperty();
    /// Writes the property by name when an element is bound.
    void SetStringProperty(const QString &value);
    /// The control's height; the cell takes it less the border.
    [[nodiscard]] int Mheight() const { return height(); }
    void SetMheight(int value);
    [[nodiscard]] int Mwidth() const { return width(); }
    void SetMwidth(int value);
    [[nodiscard]] bool PouzeCteni() const { return mPouzeCteni; }
    void SetPouzeCteni(bool value);
    /// The maximum length of the trimmed text; 0: none.
    [[nodiscard]] int PocetZnaku() const { return mPocetZnaku; }
    void SetPocetZnaku(int value) { mPocetZnaku = value; }
    [[nodiscard]] QChar TypPolozky() const { return mTypPolozky; }
    void SetTypPolozky(QChar value) { mTypPolozky = value; }
    [[nodiscard]] int DesMista() const { return mDesMista; }
    void SetDesMista(int value) { mDesMista = value; }

    /// The bound element; nil: the cell shows its own text.
    [[nodiscard]] TObecnyLesniPrvek *Prvek() const;
    void SetPrvek(TObecnyLesniPrvek *element);
    [[nodiscard]] TStringGridMujJednoPoleElement *PrvekProZpravy() const { return mPrvekProZpravy.get(); }

    /// StringProperty := the cell's text.
    virtual void UlozHodnotu();
    /// The cell shows StringProperty; nothing counts as changed.
    void NactiHodnotu();
    /// NactiHodnotu and a repaint, only while visible.
    void ObnovJeLiViditelne();
    /// The colour command on the field: the bound property's hand-entry
    /// colour toggles as with "$", the element counts as edited, the cell
    /// is shown again and counts as changed (its exit rules run on leaving).
    /// Nothing without an element.
    void PrepniBarvu();

    void DrawCell(platform::canvas::Canvas &canvas, int col, int row, const QRect &rect) override;

protected:
    void SetEditText(int col, int row, const QString &text) override;
    void KeyDown(int &key, Qt::KeyboardModifiers modifiers) override;
    void KeyPress(QChar &key) override;
    void DoExit() override;

private:
    void PotvrzeniPole();
    void PostKomplici(const QString &text);
    /// The border takes 4 pixels of a dimension, or 1 without a border.
    [[nodiscard]] int Okraj() const;

    TPoziceTisku mPoziceTisku = naLevo;
    int mDoubleWidth = -1;
    int mDoublePrec = -1;
    QString mJmenoProperty;
    bool mPouzeCteni = false;
    int mPocetZnaku = 0;
    QChar mTypPolozky = u' ';
    int mDesMista = 0;
    TWeakElement mPrvek;
    std::unique_ptr<TStringGridMujJednoPoleElement> mPrvekProZpravy;
    bool mZmeneno = false;
    bool mExitPravidla = true;
};

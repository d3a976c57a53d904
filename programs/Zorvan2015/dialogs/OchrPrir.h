#pragma once

#include "forest/ui/zobraz/U_Zobraz.h"
#include "programs/Zorvan2015/core/OchranaPrirody.h"

#include <QDialog>

#include <memory>
#include <vector>

class QPushButton;
class TComboBoxCiselnikProGrid;
class TComboBoxMuj;
class TLesniCelek;
class TStringGridMuj;
class TStringGridMujJednoPole;
struct TPoleMista;

/// "Ochrana přírody": the nature-protection data of one area element (a
/// stand group, or a plot of the non-forest dialog) with the location of
/// the unit's current stand above them. Every code goes straight into the
/// element; the caller's save stores it. Closing checks the codes and asks
/// before it closes over an error.
class TFOchrPrir : public QDialog, public TObnovitelnyFormular
{
public:
    /// `tabulkaSCHU`: the contract-protected-areas table of the
    /// management-set folder.
    TFOchrPrir(TLesniCelek &celek, TLesniPlosnyPrvek &prvek, const QString &tabulkaSCHU, QWidget *parent = nullptr);
    ~TFOchrPrir() override;

    /// The refresh: code-list order, the sort button's caption, the fields
    /// and grids bound again.
    void Obnov();
    void ObnovFormular() override { Obnov(); }

    /// The grid of a kind of multiple codes.
    [[nodiscard]] TStringGridMuj *Mrizka(TOchranaPrirody::TDruh druh) const;

    QPushButton *ButTridCisOchr = nullptr;

    /// The close runs the checks first; "Ne" to the error question keeps
    /// the dialog open (Esc and the window's close alike).
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct TMrizkaKodu;
    void VytvorKody(const QString &tabulkaSCHU);
    void VytvorMrizky();
    void Vstup(TMrizkaKodu &m);
    void KeyDown(TMrizkaKodu &m, int &key, Qt::KeyboardModifiers modifiers);
    void Exit(TMrizkaKodu &m);
    void DblClick(TMrizkaKodu &m, int col);

    TLesniCelek &mCelek;
    TOchranaPrirody mOchrana;
    std::unique_ptr<TPoleMista> mMisto;
    TStringGridMujJednoPole *mOzn = nullptr;
    QList<TStringGridMujJednoPole *> mKody;
    /// The combos sorted on a refresh (not the zones').
    QList<TComboBoxMuj *> mTridena;
    std::vector<TMrizkaKodu> mMrizky;
};

/// The contract-protected-areas table of the unit's management-set folder,
/// which the dialog's SCHU combo lists.
[[nodiscard]] QString CestaTabulkySCHU(TLesniCelek &celek);

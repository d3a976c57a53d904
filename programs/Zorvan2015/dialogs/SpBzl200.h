#pragma once

#include "forest/ui/zobraz/U_Zobraz.h"
#include "programs/Zorvan2015/core/NeporostniPlochy.h"

#include <QDialog>

#include <memory>
#include <vector>

class TComboBoxCiselnikProGrid;
class TLesniCelek;
class TStringGridMuj;
struct TPoleMista;

/// "Bezlesí, jiné pozemky, ostatní ": the non-forest plots, other-land
/// plots and other areas of the unit's current stand, each kind in a grid
/// of its own under the designation of the current compartment,
/// sub-compartment and stand. Edits go straight into the element tree; the
/// main window saves them with the stand. A plot numbered 0 is provisional
/// and goes when its grid is left with the number still 0.
class TFBzl2000 : public QDialog, public TObnovitelnyFormular
{
public:
    explicit TFBzl2000(TLesniCelek &celek, QWidget *parent = nullptr);
    ~TFBzl2000() override;

    /// Binds the fields and grids to the current elements again.
    void Zobraz();
    void ObnovFormular() override { Zobraz(); }

    [[nodiscard]] TStringGridMuj *Mrizka(TDruhPlochy druh) const;
    [[nodiscard]] TComboBoxCiselnikProGrid *Combo(TDruhPlochy druh) const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct TMrizkaPloch;
    void Vstup(TMrizkaPloch &m);
    void VyberBunky(TMrizkaPloch &m, int col, int row, bool &povolit);
    void KeyDown(TMrizkaPloch &m, int &key, Qt::KeyboardModifiers modifiers);
    void DblClick(TMrizkaPloch &m, int col);
    void Exit(TMrizkaPloch &m);
    /// The nature-protection dialog for the plot, then the redisplay.
    void OtevriOchranu(TObecnyLesniPrvek *plocha);
    [[nodiscard]] int SloupecOchrany(const TMrizkaPloch &m) const;

    TLesniCelek &mCelek;
    std::unique_ptr<TPoleMista> mMisto;
    std::vector<TMrizkaPloch> mMrizky;
};

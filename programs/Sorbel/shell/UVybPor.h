#pragma once

#include "programs/Sorbel/databaze/SorData.h"

#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QTableWidget;

namespace sorbel {

class TSorSlozka;

// "Seznam porostů": the used stands in the order of their designation, a
// navigator, "Nový porost", "Zruš porost", "Vyber porost", "Tisk" of all
// stands and "Konec", with the boxes "Stanoviska" and "Tisk komentáře".

class TFVybPor : public QWidget
{
public:
    explicit TFVybPor(TSorSlozka &slozka, QWidget *parent = nullptr);

    /// Opens the notebook of a key.
    void NaOtevreni(std::function<void(int)> akce) { mOtevri = std::move(akce); }
    /// Opens a new stand: the notebook or the whole-stand view.
    void NaNovem(std::function<void(int)> akce) { mNovy = std::move(akce); }

    /// Reads the stands again and stands on `klic` (the first without it).
    void Obnov(int klic = 0);
    [[nodiscard]] int AktualniKlic() const;
    [[nodiscard]] const std::vector<TPorost> &Porosty() const { return mPorosty; }

    void NovyPorost();
    void ZrusPorost();
    void VyberPorost();
    void Tisk();

    [[nodiscard]] QCheckBox *Stanoviska() const { return mStanoviska; }
    [[nodiscard]] QCheckBox *TiskKomentare() const { return mTiskKomentare; }
    [[nodiscard]] QTableWidget *Mrizka() const { return mMrizka; }

private:
    /// A typed cell posted into the stand's row.
    void ZmenaBunky(int radek, int sloupec);

    TSorSlozka &mSlozka;
    std::vector<TPorost> mPorosty;
    QTableWidget *mMrizka;
    QCheckBox *mStanoviska;
    QCheckBox *mTiskKomentare;
    std::function<void(int)> mOtevri;
    std::function<void(int)> mNovy;
};

} // namespace sorbel

#pragma once

#include "programs/Quarnex15/davky/SpOpravy.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QCloseEvent;

/// The checklist "Typy úprav" over TSpOpravy: a box per option in the order
/// of their numbers, then "Ukládat odkorněná data", each with its hint.
/// "Spustit úpravy" confirms, "Zrušit" and the close box do not; either way
/// the options keep the ticks.
class TFSpOpravy : public QDialog
{
public:
    explicit TFSpOpravy(QWidget *parent = nullptr);

    [[nodiscard]] bool Spustit() const { return mOpravy.Spustit(); }

protected:
    void done(int r) override;

private:
    void Obnov();

    TSpOpravy mOpravy;
    std::array<QCheckBox *, PocetVolebUprav> mBoxy{};
    QCheckBox *mUlOdkor = nullptr;
    bool mZavreno = false;
};

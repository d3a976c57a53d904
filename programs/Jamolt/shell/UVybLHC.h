#pragma once

#include <QDialog>
#include <QList>

class QTableWidget;
struct TJednotkaLHC;

/// "Výběr LHC": the units of LHC.DB with their name, code, years and ID.
/// "Vybrat" takes the current row's unit, "Zavřít" leaves the first one.
class TFVybLHC final : public QDialog
{
public:
    explicit TFVybLHC(const QList<TJednotkaLHC> &jednotky, QWidget *rodic = nullptr);

    /// The index of the chosen unit.
    [[nodiscard]] int Zvolena() const { return mZvolena; }
    [[nodiscard]] QTableWidget *Mrizka() const { return mMrizka; }
    void Vybrat();

private:
    QTableWidget *mMrizka;
    int mZvolena = 0;
};

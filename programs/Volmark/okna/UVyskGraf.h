#pragma once

#include "programs/Volmark/core/VyskGraf.h"

#include <QDialog>

class QChart;
class QLabel;
class QLineEdit;
class QTableWidget;

// The height chart "Výškový grafikon": the measured heights of a species in
// a grid and as points, the height curve fitted through them and the mean
// tree read from it; OK takes the mean height over.

class TFVyskGraf : public QDialog
{
public:
    explicit TFVyskGraf(QWidget *parent = nullptr);

    /// Fits the record's heights at the mean diameter (`pracovniTloustka`
    /// when positive), shows them modally and, when OK closes the window,
    /// stores the mean height into the record's VYSKA. Without heights
    /// nothing is shown. When no curve gives a mean height the message says
    /// that the heights' mean stands in. Whether OK closed the window.
    bool ZobrazGrafikon(TManual225 &zaznam, double pracovniTloustka);

    /// Fills the grid, the chart and the edits.
    void Zobraz(const TVyskovyGrafikon &grafikon);

    [[nodiscard]] QChart *Graf() const { return mGraf; }
    [[nodiscard]] QTableWidget *Mrizka() const { return mMrizka; }
    [[nodiscard]] QLabel *Model() const { return mModel; }
    [[nodiscard]] QLineEdit *EditTloustka() const { return mTloustka; }
    [[nodiscard]] QLineEdit *EditVyska() const { return mVyska; }

private:
    QChart *mGraf;
    QTableWidget *mMrizka;
    QLabel *mModel;
    QLineEdit *mTloustka;
    QLineEdit *mVyska;
};

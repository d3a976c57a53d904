#pragma once

#include "programs/Volmark/core/Manual225.h"

#include <QDialog>

#include <vector>

class QTableWidget;

// The heights window "Výšky": the measured (diameter, height) pairs of the
// species on screen typed into a grid of two columns; OK takes them over
// when no row is faulty.

class TFVysky : public QDialog
{
public:
    explicit TFVysky(QWidget *parent = nullptr);

    /// Shows the pairs (height in decimetres shown in metres).
    void ZobrazVysky(const std::vector<TVyskaStromu> &vysky);
    /// OK: the first faulty row is named in "Chyba v řádku " and the window
    /// stays; otherwise the rows become the pairs and the window closes.
    void Potvrd();
    /// The pairs taken over by the last Potvrd.
    [[nodiscard]] const std::vector<TVyskaStromu> &Vysky() const { return mVysky; }
    [[nodiscard]] QTableWidget *Mrizka() const { return mMrizka; }

private:
    /// Keeps one empty row below the last one typed into.
    void PridejRadek(int radek);

    QTableWidget *mMrizka;
    std::vector<TVyskaStromu> mVysky;
};

#pragma once

#include <QString>

class QBoxLayout;
class QLineEdit;
class QWidget;

/// The four read-only fields by which a side program's main window names
/// its unit: "Adresář s daty:", "Název:", "Kód:" and "Platnost:".
struct TPoleCelku
{
    QLineEdit *CestaData = nullptr;
    QLineEdit *Nazev = nullptr;
    QLineEdit *Kod = nullptr;
    QLineEdit *Platnost = nullptr;

    void Nastav(const QString &cestaData, const QString &nazev, const QString &kod, const QString &platnost) const;
};

/// The fields added to the window's layout, in that order, with their labels.
[[nodiscard]] TPoleCelku PridejPoleCelku(QWidget &okno, QBoxLayout &rozvrzeni);

#pragma once

#include "programs/Rendal13/tabulky/DataTabulek.h"

class RendalContext;

// "LHP - Základní údaje podle kategorií lesa": the rows of TABULKA1.DB with
// a stand area, its areas as "0.00" and volumes as "0.", edited straight
// into the work table, and the navigator's moves.

class TFRendal1D : public TFDataTabulky
{
public:
    /// The table must exist.
    explicit TFRendal1D(RendalContext &kontext, QWidget *parent = nullptr);
};

/// Databáze "1. Základní údaje podle kategorií lesa": after table 1's check
/// ("Dosud nebyl proveden výpočet !!!" and nullptr when it fails) the grid
/// "TFRendal1D", one while open, captioned with the unit name.
QWidget *OtevriDataTabulky1(RendalContext &kontext);

#pragma once

#include <QVariantList>

class QWidget;
class RendalContext;

// The data dialogs of tables 2 to 6 over their work tables, and the totals
// of table 6 that its other outputs read.

/// Databáze "2. …": "TFRendal2D", a page per category.
QWidget *OtevriDataTabulky2(RendalContext &kontext);
/// Databáze "3. …", "SLHP" or "Podrobné": "TFRendal3D" over TABULKA3.DB or
/// "TFRendal3DDet" over TABDETA3.DB, made anew each time.
QWidget *OtevriDataTabulky3(RendalContext &kontext, bool podrobne);
QWidget *OtevriDataTabulky4(RendalContext &kontext);
QWidget *OtevriDataTabulky5(RendalContext &kontext);
/// Databáze "6. Výčet zaujatých katastrálních území": "TFRendal6D".
QWidget *OtevriDataTabulky6(RendalContext &kontext);

/// Qcelkem: the sums of porostni, bezlesi, jine_poz, porostni_v, bezlesi_v
/// and jine_poz_v over TABULKA6.DB, each null over an empty table.
[[nodiscard]] QVariantList SouctyTabulky6(const RendalContext &kontext);

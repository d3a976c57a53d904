#pragma once

#include <QString>

class TRekapitulace;
struct TUdajeSeznamu;

// The workbook of the recapitulation of the management book, TRekap.xlsx.

/// The program's template folder beside its executable, and the template.
inline const QString SlozkaSablon = QStringLiteral("sablonyRendal");
inline const QString SablonaRekapitulace = QStringLiteral("TRekap.xltx");

/// Fills the template's sheet "Rekapitulace" (the stands compartment by
/// compartment, each compartment closed by its subtotal "Oddělení n:", the
/// total "Celkem" at the end) and "Výchova" (cleanings, thinnings and
/// thinnings up to 40 years by category class), a number above 0 in the
/// format "#0" or "#0.00", and saves it as `soubor` through a temporary
/// file. Throws platform::office::OfficeError with the user's message when
/// the template cannot be read or the file not written; an older file then
/// stays whole.
void UlozRekapXlsx(const QString &sablona, const QString &soubor, const TRekapitulace &rekapitulace,
                   const TUdajeSeznamu &lhc);

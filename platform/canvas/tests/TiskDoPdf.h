#pragma once

// Pointing the application's printer at a PDF file, so that a test can
// print a preview to it and read what was written.

#include "platform/canvas/Printers_f.h"
#include "platform/ui/Interaction.h"

#include <QFile>
#include <QString>

namespace platform::canvas::tests {

/// Makes the printer `tiskarna` of the installed printer system write to `pdf`.
inline void TiskniDoPdf(const QString &tiskarna, const QString &pdf)
{
    ui::PrintSetup nastaveni;
    nastaveni.printerName = tiskarna;
    nastaveni.outputFile = pdf;
    Printer().SetPrinter(tiskarna, QString(), QString(), nastaveni);
}

/// Whether the file begins as a PDF file does.
inline bool JePdf(const QString &cesta)
{
    QFile soubor(cesta);
    return soubor.open(QIODevice::ReadOnly) && soubor.read(5) == "%PDF-";
}

} // namespace platform::canvas::tests

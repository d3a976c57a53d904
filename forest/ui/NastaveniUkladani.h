#pragma once

#include <QString>

// When the data-entry program writes a compartment to disk: the save level
// and the ask-before-saving option of vqv.ini [DATABASE], read once per run.
// The settings dialog changes them for the running program; the main window
// writes them back when it closes.
struct TNastaveniUkladani
{
    /// UkladatNaDiskPo: "Oddeleni", "Dilci", "Porostu", "PorSkupine", or
    /// "JenTlacit" for saving only on command.
    QString UkladatNaDiskPo = QStringLiteral("Oddeleni");
    /// PtatSeNaUkladani: ask before a changed compartment is saved.
    bool PtatSeNaUkladani = true;
    /// Whether vqv.ini was read in this run.
    bool Nacteno = false;

    [[nodiscard]] bool JenTlacit() const { return UkladatNaDiskPo == u"JenTlacit"; }
};

/// The settings of this run, read from vqv.ini on first use (the defaults
/// above for missing keys; "ANO", upper-cased and without blanks, is yes).
/// They live in the session state, so a reset starts from the file again.
[[nodiscard]] TNastaveniUkladani &NastaveniUkladani();

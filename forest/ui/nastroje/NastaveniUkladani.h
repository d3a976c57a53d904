#pragma once

#include <QString>

// The editing options of the data-entry program in vqv.ini [DATABASE]: when
// a compartment is written to disk, whether the user is asked, how new
// stand groups inherit, and the shared-use lock. The main window reads them
// at its first showing and writes them back when it closes; the settings
// dialog changes them for the running program.
struct TNastaveniUkladani
{
    /// UkladatNaDiskPo: "Oddeleni", "Dilci", "Porostu", "PorSkupine", or
    /// "JenTlacit" for saving only on command; compared exactly, so that any
    /// other word sets no save level and is written back unchanged.
    QString UkladatNaDiskPo = QStringLiteral("Oddeleni");
    /// PtatSeNaUkladani: ask before a changed compartment is saved.
    bool PtatSeNaUkladani = true;
    /// NacitatPlochyNajednouDo: the area-loading level, 0 compartment,
    /// 1 sub-compartment, 2 stand, 3 stand group.
    int UrovenNacitaniPloch = 0;
    bool ZablokovatZmenyVPHS = false;
    /// A new stand group does not inherit the old designation / the nature
    /// protection of its template.
    bool nesklepStOzn = false;
    bool nesklepOchrPrir = false;
    /// kontrolovatSdileni, blanks removed and upper-cased.
    QString kontrolovatSdileni = QStringLiteral("NE");
    /// The user name of the lock stamp (read only when the lock is on).
    QString JmenoProSdileni = QStringLiteral("Neuvedeno");
    /// Whether vqv.ini was read in this run.
    bool Nacteno = false;

    [[nodiscard]] bool JenTlacit() const { return UkladatNaDiskPo == u"JenTlacit"; }
    /// The shared-use lock of the data folder is on.
    [[nodiscard]] bool KontrolovatSdileni() const { return kontrolovatSdileni == u"ANO"; }
};

/// The settings of this run, read from vqv.ini on first use. They live in
/// the session state, so a reset starts from the file again.
[[nodiscard]] TNastaveniUkladani &NastaveniUkladani();

/// Reads every option from vqv.ini afresh (the defaults above for missing
/// keys), with the two switches of the element model they hold (UkladatMZD999,
/// DoplnujTextyZKategPor). A yes/no option is yes when its value, upper-cased,
/// is "ANO"; only kontrolovatSdileni drops its blanks first.
void NactiNastaveniUkladani();
/// Writes the options back to vqv.ini (the gradual loading stays off:
/// NacitatOddeleni "NarazCele"). Throws the settings file's error.
void ZapisNastaveniUkladani();

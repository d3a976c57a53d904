#pragma once

#include <QString>

// The process-wide switches of the element model. They live in the one
// resettable session state, so tests and batch runs start from the values
// below; the database module sets them from "ObecneParametry" of DEZ.INI.
struct TPrepinaceModelu
{
    /// Stock properties of species lines read and write under bark.
    bool ZasobyBezKury = false;
    bool HSPostaru = true;
    bool TriditKategoriePredHS = false;
    bool DoplnovatKtgZvlOchrZeSamostTabulek = true;
    bool CiselnikZvlStBezOchrPrir = true;
    bool MZD999 = false;
    bool DoplnujTextyZKategPor = false;
    bool MzdNeexportovatMezeru = false;
    /// The nature-protection code lists are ordered by their names, else by
    /// their codes (vqv.ini "triditAbecedneCiselnikyOchrPrir").
    bool TriditAbecedneCiselnikyOchrPrir = true;
    QString RezimKatastru;
    /// The thinning percentage spares valuable admixtures (DEZ.INI "ZasetrovatHodnotnePrimesy").
    bool ZasetrovatHodnotnePrimesy = false;
    /// Thinning proposals from the management-set thinning table (DEZ.INI "probirky_Z_Tabulky").
    bool probirky_Z_Tabulky = false;
    /// Where fellings are taken: from the management-set row (DEZ.INI "ODVOZ_TEZzHS" = "ANO").
    bool ODVOZ_TEZzHS = false;
    /// District names are looked up by (first-level unit, district code),
    /// section names by (district, section code): the DAZ book's options
    /// "ReviryOd1VKazdeSprave" and "UsekyOd1VKazdemReviru".
    bool ReviryOd1VKazdeSprave = false;
    bool UsekyOd1VKazdemReviru = false;
    /// The model's messages about doubtful data met while deriving values
    /// (a land-use code the land-use table has no row for).
    bool ZpravyModelu = true;
    // Answers kept for the rest of the run.
    bool OznamovatNulovouPlochu = true;
    bool ZmenitModrouPlochuTO = false;
    bool ZmenitModrouPlochuTOVsem = false;
    bool ZapamatovanaOdpovedKategorii = false;
    qint32 OdpovedZpusobTezby[3] = {0, 0, 0};
};

/// The switches of this run.
[[nodiscard]] TPrepinaceModelu &PrepinaceModelu();

/// Registers the classes of the element tree (and the forest base) once per run.
void RegisterLesOddClasses();

/// Turns ZasobyBezKury off for its lifetime and puts the kept value back.
class TZasobySKurou
{
public:
    TZasobySKurou();
    ~TZasobySKurou();
    TZasobySKurou(const TZasobySKurou &) = delete;
    TZasobySKurou &operator=(const TZasobySKurou &) = delete;

private:
    bool mPuvodni;
};

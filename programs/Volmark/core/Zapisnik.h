#pragma once

#include "programs/Volmark/core/Manual225.h"
#include "programs/Volmark/core/Oznaceni.h"
#include "programs/Volmark/core/TloustkoveStupne.h"

#include <QString>

#include <vector>

// The calipering notebook as the program holds it while it runs: the class
// layout, the species on screen with its per-class arrays, the measured
// heights of that species, the stand's designation and key, the state flags
// and the stand list. The main window owns the one instance; its other
// windows read and set it.

/// The species on screen.
struct TAktualniDrevina : TTridniPole
{
    QString DR_ZKR = QStringLiteral("   ");  ///< species code, 3 characters
    QString DR_VYP;       ///< curve group
    QString DR_TAB;       ///< table group
    double TLOUSTKA = 0;  ///< mean diameter, cm
    bool VYPOC_TL = false;
    double VYSKA = 0;     ///< mean height, m
    bool VYPOCTENO = false;
    int VOLMARK = 0;      ///< curve number found
    double TAB_ZAS = 0;
};

/// The state flags, named as the diagnostics window captions them.
struct TPriznaky
{
    bool PoStartu = true;       ///< nothing entered since start or emptying
    bool JeNovaDrev = false;    ///< the species on screen was just added
    bool VybranaDrevina = false;
    bool VyplnenyCetn = false;  ///< the notebook holds a tree
    bool VyplnenaTl = false;
    bool VyplnenaVyska = false;
    bool Zaznamenano = false;   ///< the species on screen is in the stand list
    bool Ulozeno = false;       ///< the stand list is stored or was just loaded
    bool ZmenaCetn = false;
    bool ZmenaTl = false;
    bool ZmenaVysky = false;
    bool NovyPorost = false;    ///< empty the notebook when the window comes back
    bool ZmenaOznaceni = false; ///< the designation changed elsewhere
    bool ImportHotov = false;   ///< an import delivered a notebook
};

class TZapisnik
{
public:
    /// A notebook with width 4 from centre 10 up to 150.
    TZapisnik();

    TTlStupne TlStupne;
    TAktualniDrevina AktualniDrevina;
    std::vector<TVyskaStromu> Vysky;  ///< the heights of the species on screen
    TOznaceni Oznaceni;
    QString KodPorostu;
    int KlicZaznamu = 0;              ///< key in the stand database; 0 = not stored
    TPriznaky Priznaky;
    TManualy225 Manualy;

    /// The layout and the four arrays of the species on screen.
    void NastavTlStupne(int sirka, double prvni);

    /// The species on screen into its record: the first with its code, or a
    /// new one appended while the list has fewer records than the species
    /// chooser has items (`pocetVyberu`). Whether it was stored.
    bool UlozAktualniDrevinu(int pocetVyberu);
    /// The first record of the code onto the screen; whether there is one.
    bool NactiDrevinu(const QString &kod);
    /// Deletes the first record of the code; whether there was one.
    bool ZrusDrevinu(const QString &kod);
    void ZrusVsechnyDreviny();
    /// Zeroes the arrays, the mean tree, the curve number and the table stock.
    void VynulujStav();

    /// Copies the species on screen into `zaznam`. Values that do not fit
    /// the record's 16-bit fields or its 6-byte reals throw
    /// std::range_error before anything is copied.
    void StavDoZaznamu(TManual225 &zaznam) const;
    /// Copies `zaznam` onto the screen; the arrays grow to its entries
    /// together, elements beyond them become 0.
    void ZaznamDoStavu(const TManual225 &zaznam);
};

#pragma once

#include "forest/ui/zobraz/SloupceMrizky.h"

#include <QString>

#include <span>
#include <stdexcept>

class TComboBoxMuj;
class TLesniMnozina;
class TStringGridMuj;

// The layout of the level fields of the main window as data: one row per
// one-cell field, set grid, grid column and code-list combo, in the order the
// window creates them (which is also the tab order). Component names and
// bound property names are named by the users' cursor-rule scripts: they are
// kept letter for letter.

/// The current element a field of the main window is bound to.
enum class TUrovenPole : quint8 { Oddeleni, Dilec, Porost, Skupina, Etaz };

/// The editions in which a field and its label are shown.
enum class TZobrazeniPole : quint8 {
    Vzdy,
    JenZelvory,
    JenTARVP,
    JenJelmenskoAHOVAL,
    KromeHOVAL,
    JenHOVAL,
};

/// One one-cell field (`TStringGridMujJednoPole`) with its caption label.
struct TPoleOkna
{
    const char *Jmeno;      ///< component name
    const char *Popisek;    ///< component name of the caption label; empty: none
    const char *Nadpis;     ///< the caption's text (UTF-8)
    TUrovenPole Uroven;
    const char *Property;   ///< JmenoProperty
    int Top;                ///< the top of the caption label (the band); -1: under the field before
    int Left;
    int Width;
    int Height;             ///< 19, or 22 for the long text fields
    int PocetZnaku;         ///< 0: no limit; -1: no typed text accepted
    char TypPolozky;        ///< 'I', 'A', 'F', or ' ' for free text
    int DesMista;
    int DoubleWidth;        ///< -1: the property text as it is
    int DoublePrec;
    TZobrazeniPole Zobrazeni;
};

/// One set grid (`TStringGridMuj`) of the main window.
struct TMrizkaOkna
{
    const char *Jmeno;
    const char *Popisek;  ///< caption label above the grid; empty: under the storey fields
    const char *Nadpis;
    const char *Po;       ///< the control created just before it
    TLesniMnozina *(*PrazdnaMnozina)(); ///< a new empty set of the grid's element class
    int Left;             ///< -1: the panel's width less 105
    int Top;              ///< the top of its label, or -1: 2 under `StGrm1ETAZ_PP`
    int Width;
    int Height;
    int HeightSirokouhly; ///< in the wide-screen layout
    int VyskaRadku;       ///< default row height; 0: the editing look's
    int PrvniRadaHeigth;  ///< header row height; -1: the editing look's
    bool PrizpusobitVyskuRadku;
    bool Skryta;          ///< hidden at construction
    std::span<const TSloupecOkna> Sloupce;
};

/// A code-list combo over a one-cell field (`TComboBoxCiselnik`).
struct TComboPole
{
    const char *Jmeno;
    const char *Pole;       ///< the field it serves
    int MaxWidth;
    quint8 ZpPrevodu;
    int PocetRadku;         ///< drop-down count
    const char *Tabulka;    ///< "\ciselnik\..." filled at construction; empty: at the first showing
    const char *Polozky;    ///< the items column
    const char *Hodnoty;    ///< the values column of modes 3 and 4; empty: none
    bool MaxLeftDleFormulare; ///< NastavMaxLeft at construction
};

/// A code-list combo editing one column of a set grid (`TComboBoxCiselnikProGrid`).
struct TComboMrizky
{
    const char *Jmeno;
    const char *Mrizka;
    const char *Po;          ///< the control created just before it
    const char *JmenoHlProperty;
    const char *Tabulka;     ///< empty: filled at the first showing
    const char *Polozky;
    const char *Hodnoty;
};

/// The tables, in creation order.
[[nodiscard]] std::span<const TPoleOkna> PoleOkna();
[[nodiscard]] std::span<const TMrizkaOkna> MrizkyOkna();
[[nodiscard]] std::span<const TComboPole> CombaPoli();
[[nodiscard]] std::span<const TComboMrizky> CombaMrizek();

/// The field row of a component name; nullptr when none.
[[nodiscard]] const TPoleOkna *NajdiPoleOkna(QStringView jmeno);

/// A failure while the first controls of the window are made: names the
/// step that was begun last, so that start-up can stop with it.
class TChybaVytvoreniOkna : public std::runtime_error
{
public:
    TChybaVytvoreniOkna(QString krok, const std::exception &pricina);

    [[nodiscard]] const QString &Krok() const { return mKrok; }
    /// "Pozor chyba toto číslo potřebuji=" followed by the step.
    [[nodiscard]] QString Zprava() const;

private:
    QString mKrok;
};

/// A code-list table named "\ciselnik\<file>" in the folder `ciselnik` of the
/// program folder, each part matched without regard to letter case; any
/// other name is taken as a path of this machine.
[[nodiscard]] QString CestaCiselniku(const QString &tabulka);

/// Fills a code-list combo from a table ("\ciselnik\..." as CestaCiselniku
/// finds it): the items from one column, or with `hodnoty` also the stored
/// values from another (which reports its own failure and keeps what it
/// read). A code list that cannot be read is reported and leaves its combo
/// empty: the window is still built whole.
void NactiCiselnik(TComboBoxMuj &combo, const QString &tabulka, const QString &polozky, const QString &hodnoty);


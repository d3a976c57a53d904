#pragma once

#include "programs/Sardek15/checks/MnozinaKontrol.h"
#include "programs/Sardek15/checks/TabulkaChyb.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TBezlesi;
class TDilec;
class TDrevina;
class TElement;
class TElementClass;
class THodnotaZpravy;
class TEtaz;
class TKategorie1;
class TLHCPrezCele;
class TLesniPlosnyNeporostniPrvek;
class TLesniPlosnyPrvek;
class TOddeleni;
class TPorost;
class TPorostniSkupina;
class TPoskozeni;
class TZalesneni;
struct TPropInfo;
class tciselnik;
struct TSeznamyZaloh;
struct TTabulkyGIS;

// The walk of one compartment (unit Kontroly): every element of its tree is
// made current in its set by reference, and the check steps of its level
// run in their fixed order, each only when its number is in the check set.
// The catalogue of the steps is a table the catalogue files fill, one file
// per theme; a number whose check is not built yet has no step.

/// The levels of the walk, in the order the tree is walked below a stand.
enum class TUrovenKontroly {
    Oddeleni,
    Dilec,
    Porost,
    Ostatni,
    JinyPozemek,
    Bezlesi,
    Kategorie,
    Skupina,
    Etaz,
    Drevina,
    Poskozeni,
    Zalesneni,
    Pocet
};

/// What lasts from the first compartment of a run to the last.
struct TStavBehu
{
    /// The code lists (TCiselnikTab) already told missing: each is told once
    /// a run, and the values it would check are not findings.
    QSet<int> ChybejiciCiselniky;
    /// The codes of a key field of a code list, read once a run: a look-up
    /// asks a set, not the table.
    struct TKodyCiselniku
    {
        int Tabulka;
        /// The key field's name, as the checks write it.
        const char *Klic;
        QSet<QString> Kody;
        /// The codes that are the decimal text of an integer, as integers:
        /// an integer value is sought without its text made.
        QSet<qint32> Cisla;
    };
    /// A few dozen at most: sought one by one, with no key text to build.
    std::vector<TKodyCiselniku> KodyCiselniku;
    /// The descriptor of each property a check reads, by class and name (the
    /// checks' own texts): found by name once a run, not at every element.
    /// An open table kept at most half full, sought from a mix of the two
    /// addresses: the checks read some hundred million properties a run. A
    /// class's descriptors are built once and never move.
    struct TIndexVlastnosti
    {
        const TElementClass *Trida = nullptr;
        const char *Jmeno = nullptr;
        /// Nil when the class has no property of that name.
        const TPropInfo *Vlastnost = nullptr;
    };
    std::vector<TIndexVlastnosti> IndexyVlastnosti = std::vector<TIndexVlastnosti>(1024);
    size_t PocetIndexuVlastnosti = 0;
    /// The rotation, regeneration period and regeneration count of the
    /// management set list's row of each code (none for a column the list
    /// lacks), read once a run: the storeys share a few dozen codes.
    QHash<QString, std::array<std::optional<int>, 3>> ObmytiHS;
    /// The GIS area tables, found and read at the first compartment that needs them.
    std::shared_ptr<TTabulkyGIS> GIS;
    /// The lists of the backups around derivations, handed from one backup
    /// to the next: a run makes some hundred thousand of them.
    std::shared_ptr<TSeznamyZaloh> SeznamyZaloh;
    /// The flat stand row the derivations run through, made at the first.
    std::shared_ptr<TLHCPrezCele> RadekOdvozeni;
};

/// An area element of a stand, the variant of the messages that names its
/// kind, and its designation or number.
struct TPlochaPorostu
{
    TLesniPlosnyPrvek *Prvek;
    char Varianta;
    QString Cislo;
};

/// What a check step sees: the compartment, the current element of its own
/// level and of every level above it, and where its findings go.
struct TKontext
{
    TKontext(TOddeleni &oddeleni, TZapisovacChyb &zapisovac, TStavBehu &beh);

    TOddeleni &Oddeleni;
    TZapisovacChyb &Zapisovac;
    TStavBehu &Beh;
    /// The check set of the walk, for a step whose tests have numbers of their own.
    const TMnozinaKontrol *Mnozina = nullptr;
    TDilec *Dilec = nullptr;
    TPorost *Porost = nullptr;
    /// The other area, other land or non-stocked land in hand.
    TLesniPlosnyNeporostniPrvek *Pozemek = nullptr;
    TKategorie1 *Kategorie = nullptr;
    TPorostniSkupina *Skupina = nullptr;
    TEtaz *Etaz = nullptr;
    TDrevina *Drevina = nullptr;
    TPoskozeni *Poskozeni = nullptr;
    TZalesneni *Zalesneni = nullptr;
    /// The stand whose storeys TridyEtazi holds, with the age class of each
    /// designation: the designation checks of every storey ask for them.
    const TPorost *PorostTrid = nullptr;
    std::vector<std::pair<TEtaz *, int>> TridyEtazi;
    /// The stand whose area elements PlochyPorostu gave last, and them: its
    /// stand groups and non-stocked lands, and all (empty until asked for).
    /// The checks of a stand and the GIS pass ask for them several times.
    mutable const TPorost *PorostPloch = nullptr;
    mutable QList<TPlochaPorostu> PlochyVsechny, PlochyPorostni;
    /// Values the data-entry logic derives for a storey that several checks
    /// compare with, each derived at its first use for that storey.
    struct TOdvozeneEtaze
    {
        const TEtaz *Etaz = nullptr;
        /// Numbers 55 and 129: the computed stocking and the least stock of the tables.
        std::optional<int> Zakmeneni, NejmensiZasoba;
        /// Numbers 92, 112 and 118.
        std::optional<bool> MusiBytMZD;
        /// Numbers 94 and 95: the unrounded table stock per hectare of the
        /// species line Drevina, which both check values start from.
        const TDrevina *Drevina = nullptr;
        double TabulkovaZasobaHa = 0;
        /// The sums over its species lines read so far, by the property's
        /// name as the checks spell it (CeleEtaze).
        std::array<std::pair<const char *, qint32>, 4> Soucty{};
        size_t PocetSouctu = 0;
    };

    /// A finding: ZapisChybu with the compartment.
    void Zapis(int cislo, int uroven, const QString &text) const;
    /// A finding with the message `zprava` in `varianta` with `hodnoty`, as
    /// Zapis(cislo, uroven, Zprava(zprava, varianta, hodnoty)), made in a
    /// text the context keeps for its findings.
    void ZapisZpravu(int cislo, int uroven, int zprava, char varianta,
                     std::initializer_list<THodnotaZpravy> hodnoty = {}) const;
    /// The unit's code lists; nil without them.
    [[nodiscard]] tciselnik *Ciselnik();
    /// The text of a published property of an element, as read by name.
    [[nodiscard]] QString Text(TElement &prvek, const char *vlastnost) const;
    /// Sets a published property from its text, as set by name (nothing when the class has none).
    void Nastav(TElement &prvek, const char *vlastnost, const QString &text) const;
    /// The published property of that name of the element's class; nil when none.
    /// The run keeps what it found by the address of `vlastnost`: a name that
    /// lasts the run (a literal), never a text freed before it ends.
    [[nodiscard]] const TPropInfo *Vlastnost(TElement &prvek, const char *vlastnost) const;
    /// Those of the storey in hand (Etaz), none derived yet when the walk has
    /// moved to another.
    [[nodiscard]] TOdvozeneEtaze &OdvozeneEtaze();

private:
    TOdvozeneEtaze mOdvozeneEtaze;
    /// The compartment's number as its rows write it.
    QString mCisloOddeleni;
    mutable QString mZprava;
    tciselnik *mCiselnik = nullptr;
    bool mCiselnikHledan = false;
};

/// The text of a published property of an element, read by name (a run
/// reads through `TKontext::Text`, which finds each name once).
[[nodiscard]] QString TextVlastnosti(TElement &prvek, const char *vlastnost);

/// The stand's stand groups ('s', PSK) and non-stocked lands ('b', BZL),
/// then, when `vsechny`, its other lands ('j', JP) and other areas ('o', OST).
[[nodiscard]] QList<TPlochaPorostu> PlochyPorostu(const TKontext &k, TPorost &porost, bool vsechny);
/// The same outside a run, each designation read by its property's name.
[[nodiscard]] QList<TPlochaPorostu> PlochyPorostu(TPorost &porost, bool vsechny);

using TKrokKontroly = std::function<void(TKontext &)>;

/// One row of a catalogue file: a check number and the step it runs at a level.
struct TKontrola
{
    int Cislo;
    TUrovenKontroly Uroven;
    TKrokKontroly Krok;
};

/// The steps of every level in the order the walk runs them.
class TKatalogKontrol
{
public:
    /// The checks built so far: the rows of every catalogue file.
    [[nodiscard]] static const TKatalogKontrol &Vestaveny();

    /// Sets the step of a number at a level (tests put in their own).
    void Nastav(int cislo, TUrovenKontroly uroven, TKrokKontroly krok);
    /// Whether any level has a step of that number.
    [[nodiscard]] bool MaKontrolu(int cislo) const;
    /// The built steps of a level, as (number, step), in the walk's order.
    [[nodiscard]] const std::vector<std::pair<int, TKrokKontroly>> &Kroky(TUrovenKontroly uroven) const;

private:
    std::array<std::vector<std::pair<int, TKrokKontroly>>, size_t(TUrovenKontroly::Pocet)> mKroky;
};

/// The numbers of the guarded block of the species row, in order; the walk
/// runs them after the species row's other steps.
inline constexpr std::array<int, 4> ChranenyBlokDreviny{65, 66, 94, 95};

/// The walk of one compartment with the check set (a copy of its own). An
/// element that selection by its designation would not find (a second
/// element of the same designation) gives a row 999 with its level's text,
/// and is checked all the same. An error in a step of the guarded block is
/// shown as "Chyba " + its marker + " ve skupině " + the storey, and the walk
/// goes on with the species row's damage rows; any other error ends the walk.
void KontrolujOddeleni(TOddeleni &oddeleni, TZapisovacChyb &zapisovac, TMnozinaKontrol mnozina, TStavBehu &stav,
                       const TKatalogKontrol &katalog = TKatalogKontrol::Vestaveny());

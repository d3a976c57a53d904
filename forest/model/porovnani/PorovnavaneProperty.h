#pragma once

#include <QList>
#include <QString>

#include <array>
#include <deque>
#include <functional>

class TElementClass;
class TNexorClass;
struct TPropInfo;

// What the comparison of two sources compares: per element class the
// published properties that take part, kept in Porovnavat.ini.

/// One property that can be compared.
class TPorovnavanaProperta
{
public:
    explicit TPorovnavanaProperta(QString PorProperta) : mPorProperta(std::move(PorProperta)) {}

    [[nodiscard]] const QString &PorProperta() const { return mPorProperta; }
    [[nodiscard]] bool Porovnavat() const { return mPorovnavat; }
    /// Tells the bound check box when the state changes.
    void SetPorovnavat(bool Hodnota);
    /// The check box shown for the property (none until a window lays it out).
    void SetZmena(std::function<void(bool)> Zmena) { mZmena = std::move(Zmena); }

private:
    QString mPorProperta;
    bool mPorovnavat = false;
    std::function<void(bool)> mZmena;
};

/// The comparable properties of one element class, in the order of its
/// published properties, and the section of Porovnavat.ini that keeps them.
class TPorovnavanaPropertaMN
{
public:
    [[nodiscard]] const QString &NazevProIni() const { return mNazevProIni; }
    void SetNazevProIni(const QString &Nazev) { mNazevProIni = Nazev; }
    [[nodiscard]] QList<TPorovnavanaProperta> &Prvky() { return mPrvky; }
    [[nodiscard]] const QList<TPorovnavanaProperta> &Prvky() const { return mPrvky; }
    void NastavVse(bool Porovnavat);
    /// The descriptors of the set's properties in `Trida`, in the set's
    /// order, nil where the class lacks one: looked up once per class, as
    /// a walk meets thousands of elements of a few classes.
    [[nodiscard]] const QList<const TPropInfo *> &Plan(const TElementClass &Trida) const;

private:
    QString mNazevProIni;
    QList<TPorovnavanaProperta> mPrvky;
    // A deque: a plan handed out stays where it is while another is added.
    mutable std::deque<std::pair<const TElementClass *, QList<const TPropInfo *>>> mPlany;
};

/// The levels of the comparison, in the order of the settings table.
enum class TUrovenPorovnani {
    LHC, Oddeleni, Dilec, Porost, PorostniSkupina, Etaz, Drevina, Poskozeni, Zalesneni, Kategorie, ZvlSt,
    JinyPozemek, Bezlesi, Ostatni
};
constexpr int PocetUrovniPorovnani = 14;

/// How one level is found, stored and shown.
struct TPopisUrovne
{
    const char *Trida;      ///< the class in the registry
    const char *Sekce;      ///< NazevProIni
    const char *Titulek;    ///< the column title of the window
    const char *Predpona;   ///< the check boxes' caption prefix
    int Vlevo;              ///< left of the column
    int Sirka;              ///< width of a check box
    const char *Nenalezen;  ///< the message when the registry lacks the class
};
[[nodiscard]] const TPopisUrovne &PopisUrovne(TUrovenPorovnani Uroven);

/// SeznamPorovnavanychPropert: the stored published properties of the class
/// but its names and marks and the area inputs, none compared yet. Sets of
/// children (class-typed properties) are not values: the walk compares them.
[[nodiscard]] TPorovnavanaPropertaMN SeznamPorovnavanychPropert(TNexorClass &Trida);

/// The fourteen sets of one comparison.
class TSadyPorovnani
{
public:
    /// Each level's set from its class in the registry; a class the registry
    /// lacks is told (its own message) and its level offers nothing.
    TSadyPorovnani();

    [[nodiscard]] TPorovnavanaPropertaMN &Sada(TUrovenPorovnani Uroven) { return mSady[size_t(Uroven)]; }
    [[nodiscard]] const TPorovnavanaPropertaMN &Sada(TUrovenPorovnani Uroven) const
    {
        return mSady[size_t(Uroven)];
    }
    void NastavVse(bool Porovnavat);

    /// Every property from the file: "ANO" in any letter case compares, a
    /// missing key too, any other value does not.
    void Nacti(const QString &Soubor);
    /// Every property into the file as "ANO" or "NE", in the table's order.
    void Uloz(const QString &Soubor) const;

private:
    std::array<TPorovnavanaPropertaMN, PocetUrovniPorovnani> mSady;
};

/// Porovnavat.ini in the per-user data folder.
[[nodiscard]] QString SouborPorovnavat();

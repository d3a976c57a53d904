#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class TObecnyLesniPrvek;
class TOddeleni;
class TPorost;
class TPorostniSkupina;
class TEtaz;
class TDrevina;
class TLesniPlosnyPrvek;
class TElement;
class TElementClass;
struct TPropInfo;

// The walk every correction of a compartment shares, and the one way a
// correction writes a value: only a value that differs is written, and its
// element is then marked edited, so that a change save writes the rows of
// changed elements and nothing else.

/// The stands of every sub-compartment, in set order.
[[nodiscard]] QList<TPorost *> PorostyOddeleni(TOddeleni &Oddeleni);
/// Every stand group of every stand, in set order.
[[nodiscard]] QList<TPorostniSkupina *> SkupinyOddeleni(TOddeleni &Oddeleni);
/// Every storey of every stand group, in set order.
[[nodiscard]] QList<TEtaz *> EtazeOddeleni(TOddeleni &Oddeleni);
/// Every species line of every storey, in set order.
[[nodiscard]] QList<TDrevina *> DrevinyOddeleni(TOddeleni &Oddeleni);

/// Which areal elements of a stand a correction visits.
enum TPlosnePrvky : std::uint8_t {
    SkupinyPrvky = 1,
    BezlesiPrvky = 2,
    JinePozemkyPrvky = 4,
    OstatniPrvky = 8,
    /// Stand groups, non-forest land and other land.
    PorostniAPozemky = SkupinyPrvky | BezlesiPrvky | JinePozemkyPrvky,
    VsechnyPlosne = PorostniAPozemky | OstatniPrvky,
};
/// The stand's areal elements of those kinds: its stand groups, then its
/// non-forest land, other land and other areas, each in set order.
[[nodiscard]] QList<TLesniPlosnyPrvek *> PlosnePrvkyPorostu(TPorost &Porost, std::uint8_t Druhy);
/// The same over every stand of the compartment.
[[nodiscard]] QList<TLesniPlosnyPrvek *> PlosnePrvkyOddeleni(TOddeleni &Oddeleni, std::uint8_t Druhy);

/// Writes the published property when its value differs and marks the
/// element edited; true when it wrote.
bool Zapis(TObecnyLesniPrvek &Prvek, const QString &Vlastnost, const QString &Hodnota);
bool Zapis(TObecnyLesniPrvek &Prvek, const QString &Vlastnost, qint32 Hodnota);
bool ZapisPriznak(TObecnyLesniPrvek &Prvek, const QString &Vlastnost, bool Hodnota);
/// A published property by name over elements of a few classes, found once
/// per class: the fills of areal elements read and write it for every
/// element of a unit, the classes taking turns within each stand. A name
/// the class lacks reads as empty and writes nothing, as the access by name
/// does.
class TVlastnostPrvku
{
public:
    explicit TVlastnostPrvku(const QString &Jmeno) : mJmeno(Jmeno) {}
    /// The value's text form, as GetPropertyAsString gives it.
    [[nodiscard]] QString Text(TElement &Prvek);
    /// As Zapis by the property's name.
    bool Zapis(TObecnyLesniPrvek &Prvek, const QString &Hodnota);
    bool Zapis(TObecnyLesniPrvek &Prvek, qint32 Hodnota);

private:
    [[nodiscard]] const TPropInfo *Info(TElement &Prvek);

    QString mJmeno;
    /// The classes met so far, each with its property (nil: none).
    std::vector<std::pair<const TElementClass *, const TPropInfo *>> mTridy;
};
/// Gives the property's cell the colour when it has another and marks the
/// element edited; true when it did. Nothing for an element without
/// descriptors.
bool ZapisBarvu(TObecnyLesniPrvek &Prvek, const QString &Vlastnost, qint32 Barva);
/// Runs `Uprava` and marks the element edited when it changed one of the
/// properties: for the model's operations that store without marking.
void OznacZmeny(TObecnyLesniPrvek &Prvek, std::initializer_list<const char *> Vlastnosti,
                const std::function<void()> &Uprava);

/// Runs `Uprava` on the stand and marks edited each of its areal elements
/// of `Druhy` whose `Vlastnost` it changed: for the model's fills that
/// store without marking.
void OznacZmenyPlosnych(TPorost &Porost, std::uint8_t Druhy, const QString &Vlastnost,
                        const std::function<void(TPorost &)> &Uprava);

/// A published property of a class, found by name once: typed reads and
/// writes without the text forms, for corrections that visit every line of
/// a unit. A name the class lacks is a fault of the caller (std::logic_error).
class TVlastnost
{
public:
    TVlastnost(const TElementClass &Trida, const char *Jmeno);
    [[nodiscard]] const QString &Jmeno() const { return mJmeno; }
    /// A real or whole number as a real one; 0 for another kind.
    [[nodiscard]] double Realne(TElement &Prvek) const;
    /// A whole number; 0 for another kind.
    [[nodiscard]] qint32 Cele(TElement &Prvek) const;
    [[nodiscard]] QString Text(TElement &Prvek) const;
    /// A flag (an ordinal other than 0); false for another kind.
    [[nodiscard]] bool Priznak(TElement &Prvek) const { return Cele(Prvek) != 0; }
    /// Writes the value when it differs and marks the element edited; true when it wrote.
    bool Zapis(TObecnyLesniPrvek &Prvek, double Hodnota) const;
    bool Zapis(TObecnyLesniPrvek &Prvek, qint32 Hodnota) const;
    bool Zapis(TObecnyLesniPrvek &Prvek, const QString &Hodnota) const;

private:
    QString mJmeno;
    const TPropInfo *mInfo;
};

/// Whether the user typed the property's value (its cell is aqua).
[[nodiscard]] bool JeModraHodnota(TObecnyLesniPrvek &Prvek, const QString &Vlastnost);

/// What a run of corrections could not do (a missing table, an unknown
/// code): each text once, in the order first met, however many elements
/// met it.
class THlaseniOprav
{
public:
    void Pridej(const QString &Text);
    [[nodiscard]] const QStringList &Texty() const { return mTexty; }

private:
    QStringList mTexty;
    QSet<QString> mZnama;
};

#pragma once

#include <QList>
#include <QString>

#include <optional>

class TElement;
class TOddeleni;
class TPorovnavanaPropertaMN;
class TSadyPorovnani;

// The comparison of two compartments of two sources of one unit: elements
// matched by name, each difference one row of the difference table.

/// One row of the difference table Rozdily.DB; columns a row does not use
/// stay empty.
struct TRadekRozdilu
{
    QString Poznamka;
    std::optional<qint32> Odd;
    QString Dil, Por, Ktg, ZvlSt, Skup, Etaz, drev, Posk, Zales, Bzl, Jine, Ost;
    QString Vlastnost, Hodnota1, Hodnota2;

    friend bool operator==(const TRadekRozdilu &, const TRadekRozdilu &) = default;
};

/// Where the rows go, each as soon as it is complete.
class TRadkyRozdilu
{
public:
    virtual ~TRadkyRozdilu() = default;
    virtual void Pridej(const TRadekRozdilu &Radek) = 0;
};

/// The rows kept in memory.
class TPametRozdilu final : public TRadkyRozdilu
{
public:
    void Pridej(const TRadekRozdilu &Radek) override { mRadky.append(Radek); }
    [[nodiscard]] const QList<TRadekRozdilu> &Radky() const { return mRadky; }

private:
    QList<TRadekRozdilu> mRadky;
};

/// One row per property of the set to compare whose texts differ in the two
/// matched elements (character for character, no numeric tolerance), with
/// the designation columns of A and its owners.
void PorovnejVlastnosti(TElement &A, TElement &B, const TPorovnavanaPropertaMN &Sada, TRadkyRozdilu &Rozdily);

/// The rows of two compartments of one number: their properties, then their
/// sub-compartments, stands and everything below, matched by name without
/// regard to case; an element one side lacks is one row naming that side
/// (`JmenoA` or `JmenoB`), and nothing below it is looked at.
void PorovnejOddeleni(TOddeleni &A, TOddeleni &B, const TSadyPorovnani &Sady, TRadkyRozdilu &Rozdily,
                      const QString &JmenoA, const QString &JmenoB);

/// Every stand of `Prijemce` that `Darce` has (sub-compartment and stand
/// matched by name) takes the giving stand's notes (POR_TEXT_Vse).
void PrevezmiTextyPorostu(TOddeleni &Prijemce, TOddeleni &Darce);

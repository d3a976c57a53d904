#pragma once

// What the readers and writers of the storey, species, afforestation and
// damage rows share: their guards with step codes, published properties by
// name, and the column maps of a storey's proposal rows, which the storey
// reads and the storey and its species write.

#include "forest/database/radky98/MapaSloupcu.h"
#include "forest/database/ovr98/Sp_ovr98.h"

#include <QString>
#include <QVariant>

#include <exception>
#include <span>

class TElement;
class TEtaz;
class TObecnyLesniPrvek;

namespace platform::data {
class Table;
}

/// The step code a writer reports for a column.
struct TKrokSloupce
{
    const char *Sloupec;
    const char *Krok;
};

/// The step code of the column a failure names (ERadek98), else `Krok`.
[[nodiscard]] QString KrokChyby(const std::exception &Chyba, std::span<const TKrokSloupce> Kroky,
                                const QString &Krok);

/// Shows the text, then the cause of the failure on a line of its own.
void OznamChybu(const QString &Text, const std::exception &Chyba);

/// A published property by name, as a whole number (qint64), a real number
/// or a text.
[[nodiscard]] QVariant CtiVlastnost(TElement &Prvek, const char *Jmeno);
void PisVlastnost(TElement &Prvek, const char *Jmeno, const QVariant &Hodnota);
/// The same for the readers and writers of every row: the property found
/// through the module's maps (TMapySloupcu::Vlastnost), not by its name each
/// time.
[[nodiscard]] QVariant CtiVlastnost(TMapySloupcu &Mapy, TElement &Prvek, const char *Jmeno);
void PisVlastnost(TMapySloupcu &Mapy, TElement &Prvek, const char *Jmeno, const QVariant &Hodnota);

/// Whether the storey's own values propose a felling of that kind: an area
/// that is not 0 at three decimal places, an urgency, a count of tending
/// interventions, or a reason or way of the regeneration felling.
[[nodiscard]] bool EtazNavrhujeTezbu(TMapySloupcu &Mapy, TEtaz &Etaz, TDruhTezby Druh);

/// Every property the map reads gets its empty value: 0 or the empty text.
void VyprazdniVlastnosti(TMapySloupcu &Mapy, const TMapaSloupcu &Mapa, TObecnyLesniPrvek &Prvek);

/// The data columns of the map bound to the table and the element's class,
/// then, unless `BezBarev`, its colour columns: read into the element, or
/// written into the row being edited.
void CtiMapu(TOvr98 &Modul, const TMapaSloupcu &Mapa, platform::data::Table &Tabulka, TObecnyLesniPrvek &Prvek,
             bool BezBarev);
void ZapisMapu(TOvr98 &Modul, const TMapaSloupcu &Mapa, platform::data::Table &Tabulka,
               TObecnyLesniPrvek &Prvek, bool BezBarev);

/// The row a writer is filling beside the element's own: appended by the
/// writer (`Novy`) or found and put into edit. When the writer fails, Zrus()
/// drops what it set: a row it appended is deleted, a found one keeps its
/// stored values.
struct TRozepsanyRadek
{
    platform::data::Table *Tabulka = nullptr;
    bool Novy = false;
    void Zrus() const;
};

// The storey's values of the first row of each of its proposal views: the
// area, the urgency and the third column, and their colours. The storey
// writes the cleaning row with them; a species writes its tending and
// regeneration rows with its storey's urgency, third column and colours and
// puts the area by its own rule (the carrier row), so there the area is
// read only.
extern const TMapaSloupcu MapaProrezavkyEtaze;
extern const TMapaSloupcu MapaVychovneTezbyEtaze;
extern const TMapaSloupcu MapaObnovniTezbyEtaze;

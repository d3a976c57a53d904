#pragma once

#include <QString>

class TZapisnik;

// The stand description "Popis porostu (skupiny, etáže)": the designation
// and the descriptive texts of the notebook as the dialog's fields show them.

struct TPopisPorostu
{
    QString LHC;
    QString Odd;
    QString Dilec;
    QString Porost;
    QString PorostniSkupina;
    QString Etaz;
    QString Vek;
    QString Plocha;
    QString Nazev;
    QString Datum;
    QString Oznaceni;
    QString Komentar;
};

/// The fields for the notebook's designation and texts.
[[nodiscard]] TPopisPorostu NactiPopis(const TZapisnik &zapisnik);

/// Writes the fields back (OK): whole numbers 0 when they are not, texts as
/// they stand; the notebook counts as not stored and its designation as
/// changed. An area that is no number leaves 1 and gives "Chyba v zadání
/// plochy" (the dialog stays open); empty otherwise.
QString UlozPopis(const TPopisPorostu &popis, TZapisnik &zapisnik);

#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <array>

class TOddeleni;
class TRamecPrevodu;

// The state forest's management evidence: the interventions actually
// carried out, four Paradox tables of one folder, each row one storey (and
// species where the table has one) of a compartment.

/// The evidence folder: [DATABASE] EvidenceDAZ of vqv.ini, by default
/// EvidenceDAZ of the suite's folder.
[[nodiscard]] QString SlozkaEvidenceDAZ();

/// One row of an evidence table, its numbers read ("," or "." as the
/// decimal mark).
struct TRadekEvidence
{
    QString DILEC, PorSkup, Etaz, LHE_Drev, LHE_druh_tez;
    double LHE_Plocha = 0, LHE_Mnoz = 0;
    qint64 LHE_Podvyk = 0;
};

/// The four tables read once, their rows by compartment in the order of
/// ODDELENI, DILEC.
class TEvidenceDAZ
{
public:
    enum TTabulka { Tezby, Probirky, Prorezavky, Zalesneni, PocetTabulek };

    /// Reads LHE_MYT_TEZ.DB, LHE_Probir.DB, LHE_Prorez.DB and LHE_Zales.DB of
    /// the folder; throws the table layer's error when one cannot be read.
    explicit TEvidenceDAZ(const QString &Slozka);

    /// The rows of a table for the compartment of that number.
    [[nodiscard]] QList<TRadekEvidence> Radky(TTabulka Tabulka, int Oddeleni) const;

    /// Applies the compartment's rows of the four tables in turn to its
    /// storeys: areas, marks and volumes added, species and afforestation
    /// lines the storey lacks added. A row whose sub-compartment, group or
    /// storey is missing is told and skipped.
    void Aplikuj(TOddeleni &Oddeleni) const;

private:
    std::array<QHash<QString, QList<TRadekEvidence>>, PocetTabulek> mRadky;
};

/// A stand database copied into another (PrevodMezi98) with the planned
/// interventions of every storey replaced by those of the evidence.
void NactiEvidenciZIR(TRamecPrevodu &Ramec, const TEvidenceDAZ &Evidence);

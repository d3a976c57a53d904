#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The species tables of the calipering program: for each of its 81 species
// (in the order of the species chooser) the Czech name, the curve group of
// the uniform volume curves, conifer or broadleaf, the table group of the
// table-stock equations and the species number.

struct TDrevinaVolmark
{
    const char *Zkratka;
    const char *JmenoCs;      ///< UTF-8
    const char *Volmark;      ///< curve group
    bool Jehlicnan;
    const char *Tab;          ///< table group
    int Kod;                  ///< species number; 0 for the one species without
};

/// The 81 species in chooser order.
[[nodiscard]] const std::vector<TDrevinaVolmark> &DrevinyVolmark();

/// The codes in chooser order (`DrevZkratky`).
[[nodiscard]] QStringList DrevZkratky();

/// The species of a code, compared after trimming blanks; nullptr for
/// a code the table lacks.
[[nodiscard]] const TDrevinaVolmark *NajdiDrevinu(const QString &zkratka);

/// Czech name, curve group, table group of a code; empty for an unknown
/// code. The table group also knows the two summary codes "SOJ" and "SOL".
[[nodiscard]] QString DrevJmCs(const QString &zkratka);
[[nodiscard]] QString DrevVolmark(const QString &zkratka);
[[nodiscard]] QString DrevTab(const QString &zkratka);

/// Whether the code is a conifer.
[[nodiscard]] bool DrevJehlicnan(const QString &zkratka);

/// The species number of a code (the summary codes "LPS", "SOJ", "SOL"
/// included); 0 when it has none.
[[nodiscard]] int DrevKod(const QString &zkratka);

/// The code whose species number is `kod` (first match); empty when none.
[[nodiscard]] QString ZkratkaDleKodu(int kod);

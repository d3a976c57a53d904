#pragma once

#include "forest/unit/celek/ZdrojOddeleni.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class TLesniCelek;
class TVysledkyCelku;

/// The checklist of the summary computations: one box per summary set of the
/// unit, captioned with what it produces and its workbook, all ticked at
/// first; "Odpoj vše" unticks and "Připoj vše" ticks every box.
class TFSpCoProvedVypocet : public QDialog
{
public:
    explicit TFSpCoProvedVypocet(QWidget *parent = nullptr);

    /// Switches each set's computation from its box ("Věková struktura"
    /// switches the sets of age classes and of rotation periods); the fixed
    /// rows of the trophic series are prepared right after their set is
    /// switched.
    void NastavVypocty(TVysledkyCelku &vysledky) const;

private:
    std::vector<QCheckBox *> mBoxy;
};

/// The computation of the ticked summaries: the unit releases its result
/// sets and the checklist is shown; "Storno" ends the run (false). Otherwise
/// every set is switched from its box, the compartments of `zdroj` are fed
/// to the sets and the result tables written, with the unit's progress
/// report; given the folder of the workbook templates `sablony`, the
/// workbooks of the ticked sets follow (TLesniCelek::ZapisSestavyDoXLS).
/// Throws the pass's errors.
bool ProvedVypoctySeSeznamem(TLesniCelek &celek, const TZdrojOddeleni &zdroj, QWidget *parent = nullptr,
                             const QString &sablony = {});
/// The same over every compartment of the unit's stand database
/// (TLesniCelek::OddeleniZdroje).
bool ProvedVypoctySeSeznamem(TLesniCelek &celek, QWidget *parent = nullptr, const QString &sablony = {});

#pragma once

#include "forest/unit/celek/ZdrojOddeleni.h"

#include <QString>

#include <functional>

class QWidget;
class TLesniCelek;
class TLHC;
class TBehVypoctu;
class TDotazy;
enum class TPlanPece;
class TRadekPrubehu;

// The computation commands of the print program's menu. Each runs over the
// whole loaded unit and leaves its results in "vypocty" of the data folder,
// with its progress texts in the progress line; a failure of the pass or of
// writing is shown as an error. Each answers whether it ran to its end.

/// What the commands work on.
struct TKontextVypoctu
{
    TLesniCelek &Celek;
    /// Every compartment of the unit, one at a time.
    TZdrojOddeleni Zdroj;
    TRadekPrubehu &Edit1;
    /// The program's folder of workbook templates ("sablony").
    QString Sablony;
    /// The window the checklist is shown over.
    QWidget *Okno = nullptr;
    /// The questions a command asks; the dialogs over `Okno` when nil.
    TDotazy *Dotazy = nullptr;
};

/// Runs `vypocet` as one computation on the progress line. An error is
/// shown after the line is hidden.
bool SpustVypocet(TKontextVypoctu &kontext, const QString &popisek, const std::function<bool(TBehVypoctu &)> &vypocet);

/// "Proveď výpočty" of the reports: every summary (but the recognised seed
/// stands) computed and its table written; the line is hidden afterwards
/// and no message follows.
bool Provevpoty1Click(TKontextVypoctu &kontext);
/// "Proveď výpočty" of the workbooks: the summaries ticked in the checklist
/// computed, their tables written and their workbooks written from the
/// templates of `Sablony`. "Storno" computes nothing and leaves the line
/// shown.
bool Provevpoty3Click(TKontextVypoctu &kontext);
/// "Proveď výpočty dle vyhl č.29/2004 sb." and "… č.44/2010 sb.": asks for
/// the region, species and print kind, lists the recognised seed stands of
/// the unit that qualify and writes the decree's forms from the templates of
/// `Sablony`. A form that fails is named; the others are still written.
bool UznanePorosty29Click(TKontextVypoctu &kontext);
bool UznanePorosty44Click(TKontextVypoctu &kontext);
/// "Vládní nařízení č.": asks for the years since the plan came into force
/// and the GIS parcel table, then writes the subsidy workbooks; the line
/// says "Dotace provedeny v excelu" when every one was written.
bool VladniNarizeniClick(TKontextVypoctu &kontext);
/// The care plans of "Plán péče": the plan's workbook, after which the line
/// says that the plan was made (only when it was).
bool PlanPeceClick(TKontextVypoctu &kontext, TPlanPece plan);
/// "Ploch.tab.vč. parcel": asks for the GIS parcel table and writes the area
/// table with parcels from the book's template "sablonyKnih/PlochTab.xlt";
/// a table that does not exist is named in a message.
bool PlochtabvetnparcelClick(TKontextVypoctu &kontext);
/// "Průměrné % MZD Výpočet": the table "vypocty/MZD_Proc.db" of the average
/// MZD shares per management set; the line stays shown.
bool PrmrnMZDVpoet1Click(TKontextVypoctu &kontext);
/// "Průměrné % MZD XLS": the MZD workbook from that table.
bool PrmrnMZDVpoet2Click(TKontextVypoctu &kontext);

/// The MZD workbook of a data folder: the template `sablona` filled from
/// "vypocty/MZD_Proc.db" and the unit's header `lhc`, saved as
/// "vypocty/ProcMZD.xlsx" and opened for the user. Each failure is shown;
/// nothing is saved then.
bool ProcMZDDoXLS(const QString &sablona, const QString &slozkaDat, TLHC &lhc);

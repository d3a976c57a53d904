#pragma once

#include <QString>

class QLabel;
class QWidget;
class TLHC;
class TLesniMnozina;
class TObecnyLesniPrvek;
class TStringGridMuj;
class TStringGridMujJednoPole;

// The fields and grids the data-entry dialogs build over the unit's
// elements, and how they bind them.

/// A one-cell field of one property, 19 high.
TStringGridMujJednoPole *VytvorPoleDialogu(QWidget *rodic, const QString &jmeno, const QString &property, int left,
                                           int top, int sirka, int pocetZnaku = 0, QChar typ = u' ');
QLabel *VytvorPopisekDialogu(QWidget *rodic, const QString &jmeno, const QString &text, int left, int top);

/// The field shows the element's property (none: empty); it can be edited
/// unless `jenCist`.
void NavazPole(TStringGridMujJednoPole *pole, TObecnyLesniPrvek *prvek, bool jenCist = false);
/// The grid shows the set's rows again and can be edited.
void NavazMrizku(TStringGridMuj *mrizka, TLesniMnozina *mnozina);

/// Where the edited elements lie: the compartment, sub-compartment and
/// stand fields "Oddělení", "Dílec", "Porost" in a row at `top`, each
/// caption at its field's left edge above it.
struct TPoleMista
{
    TPoleMista(QWidget *rodic, int top);
    /// Binds the fields, which only show, to the unit's current compartment
    /// (the first one when none is current), sub-compartment and stand,
    /// each made when missing and given its property descriptors.
    void Navaz(TLHC &lhc) const;

    TStringGridMujJednoPole *ODD;
    TStringGridMujJednoPole *DIL;
    TStringGridMujJednoPole *POR;
};

#pragma once

#include <QString>

#include <functional>
#include <memory>

// The DAZ book written into a workbook instead of printed: the layouts the
// form's workbook commands dispatch to. The layouts themselves live with the
// workbooks; the form knows them only by this interface.

class TPorost;
struct TVolbyTiskuZIR;

/// The workbook layouts of the book: the general one and those of the
/// customer editions.
enum class TRozvrhSesitu : quint8 { Obecny, Tarvik, Tarvik2008, Horvale, Zelvory, Meravin };

/// What the form hands a layout: its print state and the page height.
struct TTiskDoSesitu
{
    qint32 jenStrana = 0;
    qint32 odStrany = 0;
    qint32 doStrany = 0;
    /// The item of the page-mode list.
    int rezimStran = 0;
    /// The page-height limit in points.
    double vyskaStrany = 400.5;
    /// The Tarvik records are chosen (the park edition's fourth records kind).
    bool evidenceTarvik = false;
};

/// One book in one workbook layout, from its first stand to its end.
class TSesitKnihy
{
public:
    virtual ~TSesitKnihy() = default;

    /// The template's file name in the program's folder "sablonyKnih".
    [[nodiscard]] virtual QString Sablona() const = 0;
    /// A new book in the workbook just made from the template: the running
    /// row below the prototype rows and the layout's running state.
    virtual void Zacni(const TTiskDoSesitu &tisk) = 0;
    /// Writes the stand at the running row; `strana` grows with its pages.
    virtual void ZapisPorost(TPorost &porost, qint32 &strana, const TVolbyTiskuZIR &volby,
                             const TTiskDoSesitu &tisk) = 0;
    /// The end of the book: the prototype rows (and what the layout leaves
    /// unused) deleted.
    virtual void Ukonci(const TTiskDoSesitu &tisk) = 0;
};

/// Makes the book of a layout; with `evidenceTarvik` the park edition's
/// variant where a layout has one. Nullptr for a layout it does not have.
using TSesityKnihy = std::function<std::unique_ptr<TSesitKnihy>(TRozvrhSesitu rozvrh, bool evidenceTarvik)>;

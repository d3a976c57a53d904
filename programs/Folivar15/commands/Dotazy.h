#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// The questions of the computation commands: the four-answer question that
// also carries the choices of the recognised seed stands (TFdotazComb), and
// the prompt for a number (TFdotazNaCislo). The commands ask through TDotazy,
// which the program answers with the dialogs and tests or batch runs from a
// script.

/// How the commands set up `TFdotazComb`.
struct TDotazComb
{
    QString Titulek;
    /// Label1 to Label3.
    QStringList Radky;
    /// The focus on "Ano" (else on "Ne").
    bool FokusAno = false;
    /// "Ano všem" and "Ne všem" shown.
    bool NabidnoutVsem = false;
};

/// What `TFdotazComb` held when it closed.
struct TOdpovedComb
{
    /// "Ano" or "Ano všem"; false for "Ne", "Ne všem", Esc and the close box.
    bool Ano = false;
    bool ProVsechny = false;
    /// The region box's text, as chosen or typed.
    QString Kraj = QStringLiteral("0-Nerozlišovat");
    /// "A,B" chosen (else "C").
    bool AB = true;
    QString Drevina = QStringLiteral("*");
};

class TDotazy
{
public:
    virtual ~TDotazy() = default;
    virtual TOdpovedComb DotazComb(const TDotazComb &dotaz) = 0;
    /// The text of the number edit when the user closed the prompt.
    virtual QString DotazNaCislo(const QString &popisek) = 0;
};

/// The dialogs, modal over `parent`.
class TDotazyOkny : public TDotazy
{
public:
    explicit TDotazyOkny(QWidget *parent = nullptr)
        : mParent(parent)
    {
    }
    TOdpovedComb DotazComb(const TDotazComb &dotaz) override;
    QString DotazNaCislo(const QString &popisek) override;

private:
    QWidget *mParent;
};

/// The choices of the recognised-stand computation.
struct TVolbyUznanychPorostu
{
    /// Print kind "A,B" (else "C").
    bool TiskAB = true;
    /// 0: every region.
    int Kraj = 0;
    /// Empty or "*": every species.
    QString Drevina;
};

/// The region code of a region text: the number before its first "-" ("62"
/// of "62-Jihomoravský"); 0 without digits there.
[[nodiscard]] int KodKraje(const QString &text);
/// Asks for the region, species and print kind of the recognised seed stands
/// ("Dotaz na kraj."); nothing unless the answer was "Ano".
[[nodiscard]] std::optional<TVolbyUznanychPorostu> DotazNaUznanePorosty(TDotazy &dotazy);
/// Asks for the years since the plan came into force: the digits typed, 0
/// without any.
[[nodiscard]] int DotazNaPocetRoku(TDotazy &dotazy);

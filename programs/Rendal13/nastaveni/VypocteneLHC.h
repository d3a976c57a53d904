#pragma once

#include <QDateTime>
#include <QString>

class RendalContext;

// The record of the computed unit in Rendal.ini [Vypoctene LHC]: for each
// table family the code, name and validity of the unit the work tables were
// computed for, and the checks that compare it with the unit loaded now.

/// The key families of the record: tables 1 to 6, the area table, the tending list.
enum class TRodinaVypoctu { A1, A2, A3, A4, A5, A6, PlT, VYCH };

/// The header of the computed unit as one key family stores it.
struct THlavickaVypoctu
{
    QString Kod;
    QString Nazev;
    QString Od;
    QString Do;
};

/// What table 1 stores beside its header.
struct TUdajeTabulky1
{
    QString TypDat;
    QString LesUrad;
    QString LesObl;
    QString LesUrad1;
    QString LesObl1;
    QString LesUrad2;
};

/// Reads and writes the record in one Rendal.ini (a missing file or key
/// reads as empty). Writes throw the settings file's errors.
class ComputedUnitRecord
{
public:
    explicit ComputedUnitRecord(QString souborIni);

    [[nodiscard]] THlavickaVypoctu Hlavicka(TRodinaVypoctu rodina) const;
    void ZapisHlavicku(TRodinaVypoctu rodina, const THlavickaVypoctu &hlavicka);
    /// Removes the header of every key family and table 1's values, so
    /// that a run that does not complete leaves no unit recorded.
    void SmazHlavicky();
    [[nodiscard]] TUdajeTabulky1 UdajeTabulky1() const;
    void ZapisUdajeTabulky1(const TUdajeTabulky1 &udaje);

    /// Vyberny_Les "Ano" (a unit with selection forest) or "Ne".
    [[nodiscard]] bool VybernyLes() const;
    void ZapisVybernyLes(bool vyberny);
    /// Etat_32e "induktivni" or empty.
    [[nodiscard]] bool Etat32eInduktivni() const;
    void ZapisEtat32e(bool induktivni);
    /// DatetimeName: the computation's start as year, month, day and hour.
    [[nodiscard]] QString DatetimeName() const;
    void ZapisDatetimeName(const QDateTime &zacatek);
    /// [Sestavy] jazyk "cesky" or "nemecky".
    void ZapisJazyk(bool nemecky);
    /// [Sestavy] PocetRadkuNaStranceA3; 38 when missing or not a number.
    [[nodiscard]] int PocetRadkuNaStranceA3() const;

private:
    [[nodiscard]] QString Cti(const QString &sekce, const QString &klic) const;
    QString mSoubor;
};

/// The work tables a key family's check requires.
[[nodiscard]] QStringList TabulkyRodiny(TRodinaVypoctu rodina);

/// The check before a table, list or document is shown: the family's header
/// (stored in `hlavicka` when given, passed or not), every work table of the
/// family present, and the loaded unit's code, name and validity, trimmed,
/// equal to the stored texts exactly. False while the work folder is undetermined.
[[nodiscard]] bool JeVypoctenaRodina(const RendalContext &kontext, TRodinaVypoctu rodina,
                                     THlavickaVypoctu *hlavicka = nullptr);
/// Table 1's check (its header and TABULKA1.DB).
[[nodiscard]] bool JeVypocetAktualni(const RendalContext &kontext, THlavickaVypoctu *hlavicka = nullptr);
/// The tending list's check (its header and TABVYCHO.DB).
[[nodiscard]] bool JeVypoctenaVychova(const RendalContext &kontext, THlavickaVypoctu *hlavicka = nullptr);

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <exception>
#include <memory>

class TOddeleni;

namespace platform::dbase {
class Table;
}

// The error table TB_CHYBY.DBF of the stand data folder and the one writer
// of its rows: every finding of the walk and of the catalogue is a row,
// written at once, so the table's order is the order of the findings.

/// The name the table is created under when the folder has none yet.
inline const QString JmenoTabulkyChyb = QStringLiteral("TB_CHyby.DBF");
/// The check number of a row of the walk itself.
constexpr int CisloRadkuPruchodu = 999;

/// One row of the error table, its texts as the fields take them.
struct TRadekChyby
{
    QString Odd, Dil, Por, Skup, Etaz, CisKont, Poznamka;

    friend bool operator==(const TRadekChyby &, const TRadekChyby &) = default;
};

/// The texts of a row's fields in the order of TRadekChyby's, read while
/// they are handed over only.
using TPoleRadku = std::array<QStringView, 7>;

/// Where rows go: the table, or a list in tests.
class TZapisovacChyb
{
public:
    virtual ~TZapisovacChyb() = default;
    virtual void Zapis(const TRadekChyby &radek) = 0;
    /// A row straight from the texts of its parts: the table encodes them
    /// at once, without a row made of them.
    virtual void ZapisPole(const TPoleRadku &pole);
};

/// The error table of a data folder: created afresh and empty (an existing
/// table of that name in any letter case is replaced, an error table written
/// over in its file), its seven character
/// fields Odd C4, Dil C1, Por C1, Skup C12, Etaz C3, CisKont C4, Poznamka
/// C250, language driver Windows-1250. Values longer than their field are
/// cut to its width. Rows are kept until Uloz writes them together (a
/// compartment's findings in one write). It stays open until it is freed.
class TTabulkaChyb final : public TZapisovacChyb
{
public:
    /// Creates the table in `slozka`. Throws the table layer's error.
    explicit TTabulkaChyb(const QString &slozka);
    ~TTabulkaChyb() override;
    TTabulkaChyb(const TTabulkaChyb &) = delete;
    TTabulkaChyb &operator=(const TTabulkaChyb &) = delete;

    [[nodiscard]] QString Cesta() const;
    void Zapis(const TRadekChyby &radek) override;
    void ZapisPole(const TPoleRadku &pole) override;
    /// Writes the rows kept since the last call. Throws the table layer's
    /// error, also one of a row kept (a letter its code page lacks): then
    /// none of them is written.
    void Uloz();

private:
    std::unique_ptr<platform::dbase::Table> mTabulka;
    /// The records of the rows kept, encoded as they came, and the bytes of
    /// rows written before, filled again: a run writes a million rows.
    QByteArray mZaznamy;
    int mRadku = 0;
    /// The error of the first row kept that could not be encoded.
    std::exception_ptr mChyba;
};

/// The path of the error table in `slozka`: the existing file in whatever
/// letter case, else the folder and JmenoTabulkyChyb.
[[nodiscard]] QString CestaTabulkyChyb(const QString &slozka);

/// What an error table holds: its field names and its rows, in the table's order.
struct TObsahTabulkyChyb
{
    QStringList Pole;
    QList<QVariantList> Radky;
};

/// Reads the error table of `slozka` (CestaTabulkyChyb), its deleted rows
/// left out. Throws the table layer's error, also for a missing table.
[[nodiscard]] TObsahTabulkyChyb NactiTabulkuChyb(const QString &slozka);

/// Appends one row for the compartment: `uroven` 0 fills Odd only, 1 also
/// Dil, 2 also Por, 3 also Skup, 4 also Etaz, from the current elements of
/// the compartment at this moment. A level whose current element is
/// missing ends the row there with its "…=NIL" text in place of `text`.
void ZapisChybu(TOddeleni *oddeleni, TZapisovacChyb &zapisovac, int cislo, int uroven, const QString &text);
/// The same with the compartment's number as its text, made once for its walk.
void ZapisChybu(TOddeleni &oddeleni, const QString &cisloOddeleni, TZapisovacChyb &zapisovac, int cislo, int uroven,
                const QString &text);

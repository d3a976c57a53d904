#pragma once

#include "programs/Folivar15/book/RadekKnihy.h"
#include "programs/Folivar15/book/SeznamKnihy.h"
#include "programs/Folivar15/book_zir/UvybtiskSesit.h"
#include "programs/Folivar15/book_zir/UvybtiskVolby.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What the selection form of the DAZ book does, apart from its window: the
// options kept in DEZ.INI, the number edits, the list of compartments,
// sub-compartments, stands or a chosen table, and the print runs behind the
// command buttons. The window (TFVybTisk) shows this state and calls its
// handlers, so tests call them without a window.

class TDilec;
class TLesniCelek;
class TOddeleni;
class TPorost;
class TSeznamStranek;

namespace platform::data {
class Database;
class Table;
} // namespace platform::data

/// How a run hands its stands to the page engine.
enum class TVystupTisku : quint8 {
    Stranky,     ///< every stand begins a page
    VicePorostu, ///< several stands per page
    Sesit,       ///< into the workbook of the running workbook command
};

class TVybTisk
{
public:
    TVybTisk();
    ~TVybTisk();
    TVybTisk(const TVybTisk &) = delete;
    TVybTisk &operator=(const TVybTisk &) = delete;

    // ---- What the opener hands over --------------------------------------

    /// The loaded unit, not owned; without one the form makes its own on
    /// first use, connected to the stand database.
    TLesniCelek *Celek = nullptr;
    /// The book font.
    QString FontKnihy = QStringLiteral("Arial CE");
    /// Each print command ends the printer document after its run.
    bool UkoncovatTisk = false;
    /// The workbook layouts; without them the workbook commands do nothing.
    TSesityKnihy Sesity;
    /// The folder of the book's workbook templates.
    QString SablonyKnih;

    /// Called whenever a value the window shows has changed.
    std::function<void()> Zmena;
    /// Called before the list is replaced, while the old one still exists,
    /// so that a window lets go of it.
    std::function<void()> PredZmenouSeznamu;

    // ---- Showing and closing ----------------------------------------------

    /// Reads DEZ.INI, makes sure a unit exists, sets the park edition's
    /// page modes and lists the stands.
    void FormShow();
    /// Writes the options back to DEZ.INI.
    void FormClose();
    void NactiDezIni();
    void UlozDezIni();
    /// "DEZ.ini" in the management-set folder of the unit's stand database,
    /// in whatever letter case it exists.
    [[nodiscard]] QString SouborDezIni();

    // ---- Controls ---------------------------------------------------------

    [[nodiscard]] const QString &Text(TPoleVyberu pole) const { return mTexty[size_t(pole)]; }
    /// Sets an edit's text and runs its change handler: the number edits
    /// parse it and reset a text that is no number.
    void SetText(TPoleVyberu pole, const QString &text);
    /// The check box of VolbyKnihy()[index].
    [[nodiscard]] bool Volba(size_t index) const { return mVolby.at(index); }
    /// A click: the two switches of the element model follow their boxes.
    void SetVolba(size_t index, bool hodnota);
    /// The check box of that key; false for a key the table lacks.
    [[nodiscard]] bool Volba(const char *klic) const;
    [[nodiscard]] TEvidence Evidence() const { return mEvidence; }
    void SetEvidence(TEvidence evidence);
    /// The chosen page mode: an index of RezimyStran(), or ZadnyRezimStran.
    [[nodiscard]] int RezimStran() const { return mRezimStran; }
    void SetRezimStran(int rezim);
    /// The unit is a park edition (its page modes 5 and 6, the Tarvik records).
    [[nodiscard]] bool VerzeProZeru() const { return mVerzeProZeru; }
    /// The items of the page-mode list: 0 to 4, with 5 and 6 in a park edition.
    [[nodiscard]] QStringList PolozkyRezimu() const;

    // ---- Print state ------------------------------------------------------

    [[nodiscard]] qint32 PrvniStrana() const { return mPrvniStrana; }
    [[nodiscard]] qint32 JenStrana() const { return mJenStrana; }
    [[nodiscard]] qint32 OdStrany() const { return mOdStrany; }
    [[nodiscard]] qint32 DoStrany() const { return mDoStrany; }
    /// The page list of the last two-pass print; none after other commands.
    [[nodiscard]] TSeznamStranek *SeznamStranek() const { return mSeznamStranek.get(); }
    /// A print command is running (a second one is refused meanwhile).
    [[nodiscard]] bool Bezi() const { return mBezi; }
    /// The stopwatch of "Od řádku do XLS": the time from its start to its
    /// last stand written, as "h:mm:ss,mmm", read before the layout's end;
    /// empty before the first such run.
    [[nodiscard]] const QString &UplynulyCas() const { return mUplynulyCas; }

    // ---- The list ---------------------------------------------------------

    /// "Oddělení", "Dílce", "Porosty": the compartments, sub-compartments or
    /// stands of the unit's stand database, ordered by their designations.
    void ButOddClick();
    void ButDlClick();
    void ButPorClick();
    /// "Výběr tabulky": the rows of a Paradox or dBase table the user picks.
    void Button1Click();
    /// Opens that table as the list; false (after the engine's message) when
    /// it cannot be read as a Paradox or dBase table.
    bool OtevriTabulku(const QString &cesta);
    /// The list's cursor; nullptr while there is none.
    [[nodiscard]] platform::data::Table *Seznam() const { return mSeznamKnihy.Seznam(); }
    [[nodiscard]] TSeznamKnihy &SeznamKnihy() { return mSeznamKnihy; }
    /// The current row of the list (0 is the first); -1 at its end.
    [[nodiscard]] int Radek() const;
    void SetRadek(int radek);

    // ---- Commands ---------------------------------------------------------

    void ButRadTiskClick();     ///< "Tisk dle řádku"
    void ButCelTabClick();      ///< "Celou tabulku"
    void Button3Click();        ///< "Od řádku"
    void Button7Click();        ///< "Od řádku, více porostů na stránce"
    void ButVseClick();         ///< "Všechna data"
    void ButDleTabCislovClick(); ///< "Tisk dle tabulky, čísla stránek jako v celé knize"
    void ButPrazdStrClick();    ///< "Prázdná stránka"
    void Button2Click();        ///< "Zobrazení porostu dle řádku"
    void Button5Click();        ///< "Porost dle radku do XLS"
    void Button8Click();        ///< "Od řádku do XLS"
    void ButXLSTARVIKClick();   ///< "XLS pro Tarviku"
    void ButXLSTARVIK2Click();  ///< "XLS pro Tarviku 2"
    void ButXLSHorvaleClick();  ///< "XLSHorvale"
    void ButXLSZelvoryClick();  ///< "XLS Zelvory Inv"
    void ButXLSMeravinClick();  ///< "XLS Meravin Inv"
    /// The layout's workbook can be written with the records now chosen.
    [[nodiscard]] bool MaSesit(TRozvrhSesitu rozvrh) const;

    /// The page engine's options for the next stand, as the form now stands.
    [[nodiscard]] TVolbyTiskuZIR VolbyTisku();
    /// Pass 1 of the two-pass print: the whole book laid out from the first
    /// page number on a measuring canvas with the printer's metrics, no job
    /// begun, the sheets of the stands `seznam` names collected into a new
    /// page list. The number the page after the book would carry.
    qint32 PrvniPruchod(platform::data::Table *seznam);

private:
    void Zmeneno();
    /// The unit handed over, or the form's own.
    TLesniCelek &ZajistiCelek();
    /// A number edit's handler: an empty text (or one or two blanks) gives
    /// the default, a text that is no integer a message and the reset text.
    void PrectiCislo(TPoleVyberu pole);
    /// Reads the first page number from Edit1.
    void PrectiPrvniStranu() { PrectiCislo(TPoleVyberu::Edit1); }
    /// ETlSilCar (and Edit3 for the row ranges) hold integers; otherwise a
    /// message and false, before anything is printed.
    [[nodiscard]] bool PlatnaCisla(bool sPoctemRadku);
    /// The unit's own list of that level.
    void ZobrazUroven(TUrovenSeznamu uroven);

    // Runs (UvybtiskTisk.cpp).
    /// Refuses a second command while one runs; true when `beh` ran.
    bool Spust(const std::function<void()> &beh);
    /// The print frame, on landscape pages.
    void ZacniTisk();
    void UkonciTisk();
    /// Rows from the current one: `pocet` of them, to the end when 0; the
    /// result ChybiODD when a row stopped the run.
    TVysledekRadku TiskniRadky(int pocet, TVystupTisku vystup, bool odPrvniho);
    /// The row-range print commands: their rows, then the end of the job.
    void TiskniRadkyDoTiskarny(int pocet, TVystupTisku vystup, bool odPrvniho);
    TVysledekRadku TiskniRadek(TVystupTisku vystup, TBehTiskuZIR &beh);
    /// The whole unit, compartment by compartment; the page counter after it.
    qint32 TiskniVsechnaOddeleni();
    void TiskniDilceOddeleni(TOddeleni &oddeleni, TBehTiskuZIR &beh, TVystupTisku vystup);
    void TiskniPorostyDilce(TDilec &dilec, TBehTiskuZIR &beh, TVystupTisku vystup);
    void TiskniPorost(TPorost &porost, TBehTiskuZIR &beh, TVystupTisku vystup);
    /// Whether the list of the page list names the stand.
    [[nodiscard]] bool PorostJeVTabulce(qint32 odd, const QString &dil, const QString &por);
    void NahledPorostu(TPorost &porost);

    // Workbooks (UvybtiskSesit.cpp).
    /// The workbook commands: the template's copy saved as "XLS/zzz.xls" of
    /// the data folder, the stand of the current row (`jedenRadek`) or the
    /// rows of Edit3 written, the layout's end, and the filled workbook saved.
    void DoSesitu(TRozvrhSesitu rozvrh, bool jedenRadek);
    /// The print state and page height the layout is handed now.
    [[nodiscard]] TTiskDoSesitu TiskDoSesitu() const;

    std::array<QString, size_t(TPoleVyberu::Pocet)> mTexty;
    std::vector<bool> mVolby;
    TEvidence mEvidence = TEvidence::Nic;
    int mRezimStran = ZadnyRezimStran;
    bool mVerzeProZeru = false;

    qint32 mPrvniStrana = 1;
    qint32 mJenStrana = 0;
    qint32 mOdStrany = 0;
    qint32 mDoStrany = 0;
    std::unique_ptr<TSeznamStranek> mSeznamStranek;
    /// The rows of the list of a two-pass print, read once: by compartment;
    /// by compartment and sub-compartment; or by all three, as the list's
    /// columns allow.
    struct TKliceSeznamu
    {
        explicit TKliceSeznamu(const platform::data::Table *seznam);
        bool sDilcem = false;
        bool sPorostem = false;
        QSet<QString> klice;
    };
    std::optional<TKliceSeznamu> mKlice;
    bool mBezi = false;
    QString mUplynulyCas;
    /// The workbook being written by the running workbook command.
    TSesitKnihy *mSesit = nullptr;
    TRozvrhSesitu mRozvrhSesitu = TRozvrhSesitu::Obecny;
    /// Where pass 1 of the two-pass print lays the book out; none otherwise.
    std::unique_ptr<platform::canvas::MeasuringCanvas> mMerici;

    std::unique_ptr<TLesniCelek> mVlastniCelek;
    TSeznamKnihy mSeznamKnihy;
};

#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class TLHC;

namespace platform::data {
class Session;
}

// The program-wide configuration of the output-tables program: its folders,
// the loaded unit's code, name and validity, its flags and options, and the
// small services every table, list and document shares. One context per run,
// made afresh at start, so that tests and batch runs start clean.

/// Starts an outside program: path, arguments, working folder; the process id
/// or nothing when it could not be started.
using TSpousteniProgramu =
    std::function<std::optional<qint64>(const QString &program, const QStringList &arguments, const QString &slozka)>;

class RendalContext
{
public:
    RendalContext();

    // ---- Folders (NactiKonfiguraci) ----------------------------------------
    /// The suite's folder, which holds vqv.ini and the code lists "Ciselnik".
    QString SlozkaProgramu;
    /// The folder of the running program and of the programs it starts.
    QString SlozkaSpoustenych;
    QString SlozkaDat;
    QString SlozkaCiselniku;
    /// The management-set folder beside the data folder.
    QString SlozkaDEZ;
    /// "Tabulky" inside the data folder, with a separator at its end; empty
    /// while it could not be determined, and then nothing is computed there
    /// and nothing deleted.
    QString PracovniSlozka;
    /// The diagnostic folder "prumzakm" (in the per-user data folder), which
    /// may hold the compartment restriction list; empty: none.
    QString SlozkaLadeni;

    // ---- The loaded unit (NactiLesniCelek) -----------------------------------
    QString KodLHC;
    QString NazevLHC;
    QString PlatnostOd;
    QString PlatnostDo;
    /// "Osnova": the unit is a plan outline.
    bool Osnova = false;
    QString VerzeProgramu;

    // ---- Flags and options ---------------------------------------------------
    bool NemeckePopisky = false;
    /// dez.ini VerzeProJelmensko: category 31c governs over 31a and 31b.
    bool Pravidlo31c = false;
    /// dez.ini ODVOZ_TEZzHS: the deductive etat is shown.
    bool DeduktivniEtat = false;
    // The options of "Volitelná nastavení", as its boxes start.
    bool Odkorneno = true;
    bool DoSesitu = true;
    bool DoRTF = true;
    bool OddeleneSouse = true;
    /// "U subkategorie 32e počítat induktivní etát", read by the computation.
    bool Etat32eInduktivni = false;
    /// "Zrušit pracovní soubory": the work files go at the end of the run.
    bool ZrusitPracovniSoubory = false;
    /// The area-table measure: false stand areas, true official areas.
    bool PlochovaVymery = false;
    /// The compartments a diagnostic run is restricted to; empty: all.
    QStringList OmezeniOddeleni;
    QStringList NazvyKategorii;
    /// The databases RendalCiselnik (the code-list folder), RendalPracovni
    /// (the work folder) and RendalDEZ (the DEZ folder), each bound once its
    /// folder is known, with the table password of the data when the
    /// settings name one (HesloTabulekModulu of vqv.ini; never shown).
    std::shared_ptr<platform::data::Session> Databaze;

    /// How the programs "Verze" and "Těžební procenta" start (tests install a mock).
    TSpousteniProgramu Spoustec;

    /// Rendal.ini of the work folder; empty while the work folder is undetermined.
    [[nodiscard]] QString SouborRendalIni() const;
    /// A file of the work folder, found without regard to letter case.
    [[nodiscard]] QString PracovniSoubor(const QString &jmeno) const;

    // ---- The window registry (ExistujeFormular, ExistujeSestava) -------------
    /// Registers an open window by its type, a report preview also by its
    /// report name; it leaves the registry when it is destroyed.
    void RegistrujFormular(const QString &typ, QObject *okno);
    void RegistrujSestavu(const QString &nazevSestavy, QObject *okno);
    [[nodiscard]] bool ExistujeFormular(const QString &typ) const;
    [[nodiscard]] bool ExistujeSestava(const QString &nazevSestavy) const;
    [[nodiscard]] QObject *Formular(const QString &typ) const;
    /// Every open window of the registry (views over the work tables, report
    /// previews), to be closed before a computation replaces the tables.
    [[nodiscard]] QList<QObject *> OtevrenaOkna() const;

private:
    QHash<QString, QPointer<QObject>> mFormulare;
    QHash<QString, QPointer<QObject>> mSestavy;
};

/// The file names of Rendal.ini and of the work tables, as the other parts name them.
inline const QString RendalIni = QStringLiteral("Rendal.ini");

/// Derives the folders from vqv.ini of the suite's folder, reads dez.ini and
/// Rendal.ini, creates the work folder and binds the databases to them. False, after its message, when no
/// code-list folder was found ("Chybí adresář číselníků !  ") or the work
/// folder cannot be determined (a data folder without a parent below the
/// drive root); the other steps still run, but nothing is created then.
[[nodiscard]] bool NactiKonfiguraci(RendalContext &kontext);

/// The year of a date text: its last four characters after the blanks are
/// removed; nothing when they are not a number.
[[nodiscard]] std::optional<int> RokZData(const QString &datum);

/// The loaded unit's code, name, validity years and plan-outline flag. Years
/// that cannot be read are corrected (the current year, from + 9) and the
/// correction is reported once.
void NactiLesniCelek(RendalContext &kontext, TLHC &lhc);

/// Writes the plan-outline flag into the unit header: LHO "A" or "N".
void NastavLHO(const RendalContext &kontext, TLHC &lhc);

/// "Dosud nebyl proveden výpočet !!!"
void HlaskaChybiVypocet();

/// Deletes Rendal.ini and the work tables when "Zrušit pracovní soubory" is
/// checked, ignoring those that are missing; nothing when the work folder
/// is undetermined.
void SmazPracovniSoubory(const RendalContext &kontext);

/// "Těžební procenta": the harvest-percentages program of the program folder.
void SpustJamolt(const RendalContext &kontext, const QString &souborProgramu);
/// "Verze": the information program of the program folder, with this
/// program's path and "1" as its arguments; a failed start says nothing.
void SpustVerzi(const RendalContext &kontext, const QString &souborProgramu);

/*
 * Fills a RendalContext with what a run needs: folders, database aliases, rule switches and the
 * validity of the forest plan. NactiKonfiguraci goes from the general settings to the data folder
 * and from there to the DEZ and work folders, whose own settings it reads last. The paths of work
 * files depend on the work folder it sets and stay empty without it. The context also keeps track
 * of open windows, and the remaining functions delete work files or start other programs through
 * its launcher.
 */
#include "programs/Rendal13/nastaveni/RendalGlo.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/ui/nastroje/SpustProgram.h"
#include "platform/data/Session.h"
#include "platform/text/IniFile.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using platform::text::IniFile;
using platform::text::PathResolver;

namespace {

const QString SekceDatabaze = QStringLiteral("Database");
const QString SekceVypoctu = QStringLiteral("Vypoctene LHC");

/// The work files "Zrušit pracovní soubory" deletes, as the computation names them.
const QStringList PracovniSoubory{
    RendalIni,         QStringLiteral("Tabulka1.db"), QStringLiteral("Tabulka2.db"), QStringLiteral("Tabulka3.db"),
    QStringLiteral("Tabdeta3.db"), QStringLiteral("Tabulka4.db"), QStringLiteral("Tabulka5.db"),
    QStringLiteral("Tabulka6.db"), QStringLiteral("TabVycho.db"), QStringLiteral("Tabulkae.db"),
    QStringLiteral("Tabploch.db"), QStringLiteral("Tabplosu.db"), QStringLiteral("Tbmeldr1.db"),
    QStringLiteral("Tbduvto.db"),  QStringLiteral("TbHolina.db"), QStringLiteral("Tbzaldre.db"),
    QStringLiteral("Tbgenkl.db"),  QStringLiteral("Tbgenkl.px"),  QStringLiteral("TBDuvTO_N.db"),
    QStringLiteral("TREKAP.db"),   QStringLiteral("TREKVYCH.db"), QStringLiteral("TRekap.xlsx"),
};

bool JeSlozka(const QString &cesta)
{
    return !cesta.isEmpty() && QFileInfo(cesta).isDir();
}

/// Whether the data folder has a parent of its own: a folder directly under
/// the drive root or the file system's root has none, so neither DEZ nor the
/// work folder could be placed beside or inside it without writing at a root.
bool MaNadrazenouSlozku(const QString &slozkaDat)
{
    if (slozkaDat.isEmpty())
        return false;
    // Both sides are brought to the same cleaned form, because they are compared as plain text.
    const QString koren = QDir::cleanPath(QDir(MistaVyhledavani().KorenDisku).absolutePath());
    const auto jeKoren = [&koren](const QString &slozka) {
        const QString cista = QDir::cleanPath(slozka);
        return cista == QDir::rootPath() || cista == koren;
    };
    // Both the folder and its parent are tested: "/data" is refused since its parent is the root,
    // while "/data/lhc" passes unless "/data" is the drive root.
    return !jeKoren(slozkaDat) && !jeKoren(QFileInfo(slozkaDat).absolutePath());
}

// A missing key also gives an empty text, so callers cannot tell it from an empty value.
QString CtiINI(const QString &soubor, const QString &sekce, const QString &klic)
{
    try {
        return IniFile(soubor).readString(sekce, klic, QString());
    } catch (const std::exception &) {
        // An unreadable settings file reads as empty, as a missing one does.
        return {};
    }
}

/// The diagnostic restriction to a few compartments, one number a line.
QStringList NactiOmezeniOddeleni(const QString &slozkaLadeni)
{
    // An empty list stands for a folder that is not set as well as for a file that cannot be
    // opened.
    QStringList radky;
    if (slozkaLadeni.isEmpty())
        return radky;
    QFile soubor(PathResolver::entryPath(slozkaLadeni, QStringLiteral("Rendal-ladeni-seznam-odd.txt")));
    if (soubor.open(QIODevice::ReadOnly | QIODevice::Text))
        for (const QString &radek : QString::fromLocal8Bit(soubor.readAll()).split(u'\n', Qt::SkipEmptyParts))
            radky.append(radek.trimmed());
    return radky;
}

/// The year as text, or the substitute when there is none (and the error noted).
QString RokNeboNahrada(std::optional<int> rok, int nahrada, bool &chyba)
{
    // The flag is only ever raised here, never cleared, so one variable can collect the result of
    // several calls.
    if (!rok) {
        chyba = true;
        return QString::number(nahrada);
    }
    return QString::number(*rok);
}

} // namespace

// This is only the default launcher. SpustJamolt and SpustVerzi call whatever the member holds, so
// replacing it redirects both.
RendalContext::RendalContext() : Spoustec(SpustProgram) {}

QString RendalContext::SouborRendalIni() const
{
    return PracovniSoubor(RendalIni);
}

QString RendalContext::PracovniSoubor(const QString &jmeno) const
{
    // Without a work folder the result is empty, not a bare file name that would resolve against
    // the current directory.
    return PracovniSlozka.isEmpty() ? QString() : PathResolver::entryPath(PracovniSlozka, jmeno);
}

// A second window of the same type takes the place of the first in the register.
void RendalContext::RegistrujFormular(const QString &typ, QObject *okno)
{
    mFormulare.insert(typ, okno);
}

void RendalContext::RegistrujSestavu(const QString &nazevSestavy, QObject *okno)
{
    mSestavy.insert(nazevSestavy, okno);
}

bool RendalContext::ExistujeFormular(const QString &typ) const
{
    return Formular(typ) != nullptr;
}

bool RendalContext::ExistujeSestava(const QString &nazevSestavy) const
{
    // The entry is a guarded pointer, so a destroyed window counts as not existing although its
    // name stays registered.
    return !mSestavy.value(nazevSestavy).isNull();
}

QObject *RendalContext::Formular(const QString &typ) const
{
    return mFormulare.value(typ).data();
}

QList<QObject *> RendalContext::OtevrenaOkna() const
{
    QList<QObject *> okna;
    // Forms come before reports; windows already destroyed are skipped and one registered twice is
    // listed once.
    for (const auto *registr : {&mFormulare, &mSestavy})
        for (const QPointer<QObject> &okno : *registr)
            if (okno && !okna.contains(okno.data()))
                okna.append(okno.data());
    return okna;
}

// Returns false in three cases. Missing code lists are reported but loading goes on, so the rest
// of the context is still filled; a data folder without a parent or a work folder that cannot be
// created ends the loading at once.
bool NactiKonfiguraci(RendalContext &kontext)
{
    bool vysledek = true;
    const TMistaVyhledavani &mista = MistaVyhledavani();
    kontext.SlozkaProgramu = mista.SlozkaSady;
    const QString vqv = SouborNastaveni(QStringLiteral("vqv.ini"));
    kontext.SlozkaDat = SlozkaZNastaveni(CtiINI(vqv, SekceDatabaze, QStringLiteral("Data")));

    // The last rule that applies wins: the program's own folder before all.
    QString ciselniky = SlozkaZNastaveni(CtiINI(vqv, SekceDatabaze, QStringLiteral("TCiselnik")));
    if (const QString zuv = CestaVyhledavani(QStringLiteral("\\ZUV\\Ciselnik")); JeSlozka(zuv))
        ciselniky = zuv;
    if (const QString vlastni = PathResolver::entryPath(kontext.SlozkaProgramu, QStringLiteral("Ciselnik"));
        JeSlozka(vlastni))
        ciselniky = vlastni;
    kontext.SlozkaCiselniku = ciselniky;
    if (ciselniky.isEmpty()) {
        platform::ui::interaction().error(QStringLiteral("Chybí adresář číselníků !  "));
        vysledek = false;
    }

    // Each load starts a new session, so aliases and passwords of an earlier configuration do not
    // carry over into this context.
    kontext.Databaze = std::make_shared<platform::data::Session>();
    // The protected tables' password is a setting of the installation.
    if (const QString heslo = CtiINI(vqv, SekceDatabaze, QStringLiteral("HesloTabulekModulu")); !heslo.isEmpty())
        kontext.Databaze->addPassword(heslo);
    const PathResolver resolver(MistaVyhledavani().KorenDisku);
    if (!ciselniky.isEmpty())
        kontext.Databaze->addDatabase(QStringLiteral("RendalCiselnik"), ciselniky, resolver);

    // Cleared before the first early return, so a failed load does not leave the rules or folders
    // of the previous data in the context.
    kontext.Pravidlo31c = false;
    kontext.DeduktivniEtat = false;
    kontext.SlozkaDEZ.clear();
    kontext.PracovniSlozka.clear();
    if (!MaNadrazenouSlozku(kontext.SlozkaDat)) {
        platform::ui::interaction().error(QStringLiteral("Adresář s daty %1 nemá nadřazený adresář, "
                                                         "pracovní adresář nelze určit.")
                                              .arg(kontext.SlozkaDat));
        return false;
    }
    kontext.SlozkaDEZ = SlozkaDEZ(kontext.SlozkaDat);
    const QString pracovni = PathResolver::entryPath(kontext.SlozkaDat, QStringLiteral("Tabulky"));
    if (!QFileInfo(pracovni).isDir() && !QDir().mkpath(pracovni)) {
        platform::ui::interaction().error(QStringLiteral("Nelze vytvořit adresář %1").arg(pracovni));
        return false;
    }
    // Set only once the folder is known to exist. Until then it stays empty, which makes
    // PracovniSoubor return nothing and SmazPracovniSoubory do nothing.
    kontext.PracovniSlozka = pracovni + u'/';
    kontext.Databaze->addDatabase(QStringLiteral("RendalPracovni"), pracovni, resolver);
    kontext.Databaze->addDatabase(QStringLiteral("RendalDEZ"), kontext.SlozkaDEZ, resolver);

    const QString dez = PathResolver::entryPath(kontext.SlozkaDEZ, QStringLiteral("dez.ini"));
    const QString obecne = QStringLiteral("ObecneParametry");
    // Both compare exactly, unlike the other keys of dez.ini.
    kontext.Pravidlo31c = CtiINI(dez, obecne, QStringLiteral("VerzeProJelmensko")) == QStringLiteral("ANO");
    kontext.DeduktivniEtat = CtiINI(dez, obecne, QStringLiteral("ODVOZ_TEZzHS")) == QStringLiteral("ANO");

    // This can be read only now, because the path is built from the work folder set above.
    const QString rendal = kontext.SouborRendalIni();
    // The language is compared trimmed and in lower case. Any other value leaves the flag as it
    // was instead of clearing it.
    if (CtiINI(rendal, QStringLiteral("Sestavy"), QStringLiteral("Jazyk")).trimmed().toLower()
        == QStringLiteral("nemecky"))
        kontext.NemeckePopisky = true;
    kontext.Etat32eInduktivni = CtiINI(rendal, SekceVypoctu, QStringLiteral("Etat_32e")) == QStringLiteral("induktivni");
    kontext.OmezeniOddeleni = NactiOmezeniOddeleni(kontext.SlozkaLadeni);
    return vysledek;
}

// Takes the last four characters once spaces are removed: "1. 1. 2020" gives 2020. "1.1.20" ends
// in "1.20", which is no number, and "20" is too short, so both give no year.
std::optional<int> RokZData(const QString &datum)
{
    QString bezMezer = datum;
    bezMezer.remove(u' ');
    bool ok = false;
    const int rok = bezMezer.right(4).toInt(&ok);
    return ok && bezMezer.size() >= 4 ? std::optional<int>(rok) : std::nullopt;
}

void NactiLesniCelek(RendalContext &kontext, TLHC &lhc)
{
    kontext.KodLHC = lhc.GetPropertyAsString(QStringLiteral("LHC_KOD"));
    kontext.NazevLHC = lhc.GetPropertyAsString(QStringLiteral("LHC_NAZ"));
    const QString od = lhc.GetPropertyAsString(QStringLiteral("LHP_OD"));
    const QString do_ = lhc.GetPropertyAsString(QStringLiteral("LHP_DO"));
    bool chyba = false;
    kontext.PlatnostOd = RokNeboNahrada(RokZData(od), QDate::currentDate().year(), chyba);
    // The start must be settled first, since the substitute for the end is counted from it: 2020 +
    // 9 = 2029, ten years with both ends included.
    kontext.PlatnostDo = RokNeboNahrada(RokZData(do_), kontext.PlatnostOd.toInt() + 9, chyba);
    // One message covers both dates, showing the texts as read and the years now in use.
    if (chyba)
        platform::ui::interaction().message(QStringLiteral("Chybná platnost !") + od + u'-' + do_
                                            + QStringLiteral("\nProgram ji opravil na ") + kontext.PlatnostOd + u'-'
                                            + kontext.PlatnostDo);
    // Only an exact "A" counts; NastavLHO writes the flag back as "A" or "N".
    kontext.Osnova = lhc.GetPropertyAsString(QStringLiteral("LHO")) == QStringLiteral("A");
}

void NastavLHO(const RendalContext &kontext, TLHC &lhc)
{
    lhc.SetPropertyAsString(QStringLiteral("LHO"), kontext.Osnova ? QStringLiteral("A") : QStringLiteral("N"));
}

void HlaskaChybiVypocet()
{
    platform::ui::interaction().message(QStringLiteral("Dosud nebyl proveden výpočet !!!"));
}

void SmazPracovniSoubory(const RendalContext &kontext)
{
    // Deleting needs both the user's switch and a known work folder.
    if (!kontext.ZrusitPracovniSoubory || kontext.PracovniSlozka.isEmpty())
        return;
    // The list includes the settings file of the work folder, so what is stored there goes too.
    // Results of the removals are ignored, so a file that does not exist does not stop the rest.
    for (const QString &jmeno : PracovniSoubory)
        QFile::remove(kontext.PracovniSoubor(jmeno));
}

void SpustJamolt(const RendalContext &kontext, const QString &souborProgramu)
{
    // The name is compared without folder, last suffix and letter case, so "vedeveva.exe" starts
    // VUVIZOD and any other name JAMOLT.
    const bool vedeveva = QFileInfo(souborProgramu).completeBaseName().toUpper() == QStringLiteral("VEDEVEVA");
    const QString program = PathResolver::entryPath(kontext.SlozkaSpoustenych,
                                                    vedeveva ? QStringLiteral("VUVIZOD") : QStringLiteral("JAMOLT"));
    (void)kontext.Spoustec(program, {}, kontext.SlozkaSpoustenych);
}

void SpustVerzi(const RendalContext &kontext, const QString &souborProgramu)
{
    // Here the program file is not what gets started: it is passed to Statvel.exe as the first
    // argument.
    const QString program = PathResolver::entryPath(kontext.SlozkaSpoustenych, QStringLiteral("Statvel.exe"));
    (void)kontext.Spoustec(program, {souborProgramu, QStringLiteral("1")}, kontext.SlozkaSpoustenych);
}

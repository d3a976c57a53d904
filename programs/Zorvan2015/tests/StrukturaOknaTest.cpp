// The stand-structure commands driven through the main window on a copy of
// the sample unit (compartment 2: sub-compartments a and b; stand a/1 with
// the groups 1a, of two storeys, and 2a): the copy dialog, the save on
// demand and the backup of the data folder.

#include "platform/text/PathResolver.h"
#include "programs/Zorvan2015/dialogs/DilPorPsk.h"
#include "programs/Zorvan2015/mainform/f_main.h"
#include "programs/Zorvan2015/tests/OknoNaVzorku.h"
#include "programs/Zorvan2015/tests/VzorovyCelek.h"
#include "programs/Zorvan2015/tests/PrvekPodleTextu.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/ui/nastroje/NastaveniUkladani.h"
#include "forest/ui/zobraz/U_ZobrComb.h"
#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/celek/E_lesCelCteni.h"
#include "platform/text/IniFile.h"

#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

/// The group `Psk` of stand `Dil`/`Por` of the unit's current compartment; nil when missing.
TPorostniSkupina *Skupina(TLHC &Lhc, const char *Dil, const char *Por, const char *Psk)
{
    // Searches level by level in the current compartment only, which therefore has to be set
    // first. A missing sub-compartment or stand ends the search with nil instead of being
    // dereferenced.
    auto *dilec = Prvek<TDilec>(Lhc.AktualniOddeleni()->DilecMN(), "DIL", Dil);
    auto *porost = dilec ? Prvek<TPorost>(dilec->PorostMN(), "POR", Por) : nullptr;
    return porost ? Prvek<TPorostniSkupina>(porost->PorostniSkupinaMN(), "PSK", Psk) : nullptr;
}

/// Per storey: its designation, and per species line its code and row ID.
struct TObsahSkupiny
{
    qint32 RId = 0;
    QStringList Etaze;
    QStringList Dreviny;
    // One flat list: a storey's ID is followed by those of its species lines, so positions here do
    // not match those in Etaze or Dreviny. The group's own ID is kept apart in RId.
    QList<qint32> RIdy;
};

// Copies plain values out of the model, so the result stays comparable after the group is changed
// or read again from disk.
TObsahSkupiny Obsah(TPorostniSkupina &Skupina)
{
    TObsahSkupiny obsah{Skupina.RId(), {}, {}, {}};
    for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(Skupina.EtazMN())) {
        obsah.Etaze.append(etaz->GetPropertyAsString(QStringLiteral("ETAZ")).trimmed());
        obsah.RIdy.append(etaz->RId());
        for (TDrevina *drevina : PrvkyMnoziny<TDrevina>(etaz->DrevinaMN())) {
            // The storey's designation is put before the code, so a species SM in storey 1 reads
            // "1:SM" and a line that landed in the wrong storey shows up in the comparison.
            obsah.Dreviny.append(etaz->GetPropertyAsString(QStringLiteral("ETAZ")).trimmed() + u':'
                                 + drevina->DR_ZKR());
            obsah.RIdy.append(drevina->RId());
        }
    }
    return obsah;
}

class StrukturaOkna : public OknoNaVzorku
{
protected:
    StrukturaOkna()
    {
        OtevriAktivni();
        // Turns off the question about saving, for which these tests queue no answer.
        NastaveniUkladani().PtatSeNaUkladani = false;
        // EXPECT and not ASSERT, because the fatal form cannot be used in a constructor.
        EXPECT_TRUE(ZmenOddeleni(mOkno.get(), *mOkno->LesniCelek(), QStringLiteral("2"), true));
    }
    /// Makes group 1a of stand a/1 current and shows it.
    TPorostniSkupina &VyberSkupinu1a()
    {
        // Relies on compartment 2 being current, as the constructor leaves it, and on the sample
        // holding this group; the result is dereferenced without a check.
        TPorostniSkupina *skupina = Skupina(Lhc(), "a", "1", "1a");
        TDilec *dilec = Prvek<TDilec>(Lhc().AktualniOddeleni()->DilecMN(), "DIL", "a");
        // Each set keeps its own current element, so all three levels are set, from the
        // sub-compartment down to the group, before the window is refreshed. With one left out the
        // window could show another stand.
        dilec->OwnerOddeleni()->DilecMN()->SetAktualniPrvek(dilec);
        auto *porost = Prvek<TPorost>(dilec->PorostMN(), "POR", "1");
        dilec->PorostMN()->SetAktualniPrvek(porost);
        porost->PorostniSkupinaMN()->SetAktualniPrvek(skupina);
        mOkno->ZobrazAktualniPrvky();
        return *skupina;
    }
    void Klikni(const char *Tlacitko) { mOkno->Ovladac<QPushButton>(QString::fromLatin1(Tlacitko))->click(); }
    [[nodiscard]] QStringList Zpravy() const { return mUi->texts({Kind::Message}); }
    /// Types over the edit's text (as typed: letters outside ASCII too).
    static void Napis(QLineEdit *Edit, const QString &Text)
    {
        Edit->setFocus();
        Edit->selectAll();
        // Replaces the selected text and goes through the edit's validation, which setText would
        // skip.
        Edit->insert(Text);
    }
};

TEST_F(StrukturaOkna, ACopiedStandGroupIsSavedWithEveryStoreyAndSpeciesUnderNewIdsAndTheSourceStays)
{
    // Taken before the copy is made, so that the source can later be compared with its own earlier
    // state.
    const TObsahSkupiny zdroj = Obsah(VyberSkupinu1a());
    ASSERT_EQ(zdroj.Etaze, (QStringList{"1", "2"}));
    // Registered before the button is clicked, because the dialog runs inside that click and the
    // handler has to fill it in and close it.
    NaDialogu([](QDialog &okno) {
        auto &dialog = dynamic_cast<TFDilPorPsk &>(okno);
        EXPECT_EQ(dialog.windowTitle(), U("Kopirování porostní skupiny"));
        EXPECT_FALSE(dialog.EdPSKKam->isHidden());
        EXPECT_TRUE(dialog.EdPSK->isReadOnly());
        EXPECT_EQ(dialog.EdDilKam->text(), QStringLiteral("A"));
        EXPECT_EQ(dialog.focusWidget(), dialog.EdDilKam);
        // Only the stand is changed. Sub-compartment A has no stand c, so confirming must create
        // one and say so.
        Napis(dialog.EdPorKam, QStringLiteral("c"));
        dialog.ButOK->click();
    });
    Klikni("ButKopPSK");
    EXPECT_EQ(Zpravy(), QStringList{U("Porost 2 A c neexistuje, vytvořím nový.")});
    // The copy's stand has become the current one.
    EXPECT_EQ(Lhc().AktualniPorostKdyzJe()->POR(), QStringLiteral("c"));
    Klikni("ButUlOdd");
    EXPECT_EQ(Zpravy().last(), U("Oddělení uloženo."));

    // The program opened again on the data folder.
    TLesniCelek znovu;
    // A second unit reads the folder again, so the comparisons below see what was written to disk
    // and not what the window still holds in memory.
    znovu.UrciZdroj(false, mKopie.Data(), false, false);
    znovu.SetRezimNacitani(0);
    ASSERT_NE(znovu.NactiAPridejOddeleni(2), nullptr);
    TPorostniSkupina *kopie = Skupina(znovu.LHC(), "a", "c", "1a");
    TPorostniSkupina *puvodni = Skupina(znovu.LHC(), "a", "1", "1a");
    ASSERT_NE(kopie, nullptr);
    ASSERT_NE(puvodni, nullptr);
    const TObsahSkupiny ulozena = Obsah(*kopie);
    const TObsahSkupiny zustala = Obsah(*puvodni);
    // The copy must match the source in storeys and species but not in IDs, while the source must
    // match its earlier state in both.
    EXPECT_EQ(ulozena.Etaze, zdroj.Etaze);
    EXPECT_EQ(ulozena.Dreviny, zdroj.Dreviny);
    EXPECT_EQ(zustala.Etaze, zdroj.Etaze);
    EXPECT_EQ(zustala.Dreviny, zdroj.Dreviny);
    EXPECT_EQ(zustala.RId, zdroj.RId);
    EXPECT_EQ(zustala.RIdy, zdroj.RIdy);
    EXPECT_GT(ulozena.RId, 0);
    EXPECT_NE(ulozena.RId, zdroj.RId);
    for (qsizetype i = 0; i < ulozena.RIdy.size(); ++i) {
        EXPECT_GT(ulozena.RIdy[i], 0) << i;
        // Looked for among all the source's IDs and not just at the same position, so an ID taken
        // over from another line is caught as well.
        EXPECT_FALSE(zdroj.RIdy.contains(ulozena.RIdy[i])) << i;
    }
}

TEST_F(StrukturaOkna, TheStandCopyHidesTheGroupFieldsAndTheTargetLettersTakeOnlyLetters)
{
    VyberSkupinu1a();
    NaDialogu([](QDialog &okno) {
        auto &dialog = dynamic_cast<TFDilPorPsk &>(okno);
        EXPECT_EQ(dialog.windowTitle(), U("Kopírování porostu"));
        // isHidden reports that the field itself was hidden, whether or not the dialog around it
        // is on the screen.
        EXPECT_TRUE(dialog.EdPSKKam->isHidden());
        EXPECT_TRUE(dialog.EdPSK->isHidden());
        EXPECT_EQ(dialog.EdPorKam->text(), QString()) << "the source's stand is a number";
        const struct
        {
            QLineEdit *Edit;
            const char *Napsano;
            const char *Zustalo;
        } pripady[] = {
            {dialog.EdDilKam, "č", ""}, {dialog.EdDilKam, "7", ""}, {dialog.EdDilKam, "b", "B"},
            {dialog.EdPorKam, "Ž", ""}, {dialog.EdPorKam, "5", ""}, {dialog.EdPorKam, "D", "d"},
        };
        for (const auto &p : pripady) {
            Napis(p.Edit, U(p.Napsano));
            EXPECT_EQ(p.Edit->text(), U(p.Zustalo)) << p.Napsano;
        }
        // The handler has to close the dialog, or the click that opened it would not return.
        // Cancelling must give no message and leave stand 1 current.
        dialog.ButCancel->click();
    });
    Klikni("ButKopPor");
    EXPECT_EQ(Zpravy(), QStringList());
    EXPECT_EQ(Lhc().AktualniPorostKdyzJe()->POR(), QStringLiteral("1"));
}

TEST_F(StrukturaOkna, SavingTwiceSaysSoTwice)
{
    // Nothing is edited before either click, so the message does not depend on there being changes
    // to save.
    Klikni("ButUlOdd");
    Klikni("ButUlOdd");
    EXPECT_EQ(Zpravy(), (QStringList{U("Oddělení uloženo."), U("Oddělení uloženo.")}));
}

/// The output of a program, or nothing when it is not installed.
QString Spust(const QString &Program, const QStringList &Argumenty)
{
    const QString cesta = QStandardPaths::findExecutable(Program);
    if (cesta.isEmpty())
        return {};
    QProcess proces;
    proces.start(cesta, Argumenty);
    // Waits a minute at most and then returns whatever was written to standard output. The exit
    // code is not looked at, so callers judge by the text alone.
    proces.waitForFinished(60000);
    return QString::fromUtf8(proces.readAllStandardOutput());
}

TEST_F(StrukturaOkna, TheBackupHoldsEveryFileOfTheDataFolderWithTheSameBytes)
{
    QTemporaryDir koren;
    // Neither of the two folder levels exists yet in the fresh temporary folder, so the backup has
    // to create both.
    const QString slozka = koren.filePath(QStringLiteral("zalohy/LHC"));
    mUi->pushFileName(slozka);
    Klikni("ButZaloh");
    EXPECT_EQ(Zpravy(), (QStringList{slozka, U("Zálohování provedeno.")}));
    const QString dezIni = platform::text::PathResolver::entryPath(mOkno->LesniCelek()->DEZNazev(), QStringLiteral("DEZ.INI"));
    // Read straight from the file, which shows that the chosen folder was stored and not merely
    // kept in memory.
    EXPECT_EQ(platform::text::IniFile(dezIni).readString(QStringLiteral("DATABASE"),
                                                         QStringLiteral("AdresarProZalohovani"), QString()),
              slozka);

    const QString archiv = slozka + QStringLiteral("/ZorvanData.zip");
    const QString test = Spust(QStringLiteral("unzip"), {QStringLiteral("-tq"), archiv});
    // Empty output stands for a missing unzip. The checks above have already run by then; only the
    // archive's contents go unexamined.
    if (test.isEmpty())
        GTEST_SKIP() << "unzip is needed to read the archive independently";
    EXPECT_TRUE(test.startsWith(QStringLiteral("No errors detected"))) << test.toStdString();
    const QString data = mKopie.Data();
    QStringList soubory;
    for (QDirIterator it(data, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString soubor = QDir(data).relativeFilePath(it.next());
        // The lock file is left out only at the top of the data folder, since the whole relative
        // path is compared.
        if (soubor != QStringLiteral("VQV.LCK"))
            soubory.append(soubor);
    }
    QStringList vArchivu = Spust(QStringLiteral("unzip"), {QStringLiteral("-Z1"), archiv}).split(u'\n', Qt::SkipEmptyParts);
    // The folder walk and the archive need not list files in the same order, so both lists are
    // sorted. They must then be equal, which catches a surplus entry as well as a missing one.
    soubory.sort();
    vArchivu.sort();
    EXPECT_EQ(vArchivu, soubory);
    const QString rozbaleno = koren.filePath(QStringLiteral("rozbaleno"));
    Spust(QStringLiteral("unzip"), {QStringLiteral("-q"), archiv, QStringLiteral("-d"), rozbaleno});
    for (const QString &soubor : soubory) {
        QFile a(QDir(data).filePath(soubor));
        QFile b(QDir(rozbaleno).filePath(soubor));
        // Stops at a file that cannot be opened, as two failed reads would both give empty bytes
        // and pass for equal.
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << soubor.toStdString();
        EXPECT_EQ(a.readAll(), b.readAll()) << soubor.toStdString();
    }
}

TEST_F(StrukturaOkna, ACancelledBackupWritesNothingAndKeepsTheRememberedFolder)
{
    QTemporaryDir koren;
    const QString slozka = koren.filePath(QStringLiteral("zalohy"));
    mUi->pushFileName(slozka);
    // A complete backup comes first, so that there is an archive and a remembered folder for the
    // cancelled attempts to damage.
    Klikni("ButZaloh");
    const QString archiv = slozka + QStringLiteral("/ZorvanData.zip");
    QFile soubor(archiv);
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    const QByteArray prvni = soubor.readAll();
    soubor.close();
    const QString dezIni = platform::text::PathResolver::entryPath(mOkno->LesniCelek()->DEZNazev(), QStringLiteral("DEZ.INI"));
    QFile dez(dezIni);
    ASSERT_TRUE(dez.open(QIODevice::ReadOnly));
    // Taken after the first backup, which itself writes the folder into this file.
    const QByteArray nastaveni = dez.readAll();
    dez.close();

    // The chooser cancelled: nothing written, DEZ.INI untouched.
    mUi->pushFileName(QString());
    Klikni("ButZaloh");
    EXPECT_EQ(Zpravy().last(), U("Zálohování nebude provedeno."));
    ASSERT_TRUE(dez.open(QIODevice::ReadOnly));
    EXPECT_EQ(dez.readAll(), nastaveni);
    dez.close();

    // Packing cancelled: the earlier archive stays whole, no partial file.
    mUi->cancelProgressAt(0);
    // The same folder is chosen again, so the interrupted packing meets the earlier archive under
    // the name it would use.
    mUi->pushFileName(slozka);
    Klikni("ButZaloh");
    EXPECT_EQ(Zpravy().last(), U("Zálohování neproběhlo v pořádku. Chyba č.32"));
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    EXPECT_EQ(soubor.readAll(), prvni);
    // The archive must be the only file in the folder; a partly written one under another name
    // would appear in this list.
    EXPECT_EQ(QDir(slozka).entryList(QDir::Files), QStringList{QStringLiteral("ZorvanData.zip")});
}

} // namespace

/*
 * Runs whole computations of the result sets over a sample unit and checks what lands in the
 * "vypocty" folder. Each pass releases the sets, lets a callback flag some of them, feeds them the
 * compartments one after another and then writes the tables. The tests compare file hashes between
 * passes, the order of the progress texts and the state left by a write that fails. Sets, flags
 * and files live in the fixture, so a later pass in the same test is measured against what the
 * earlier one left.
 */
#include "forest/unit/celek/E_lesCelVysledky.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/vypocty/LesVypoc.h"
#include "forest/unit/vypocty/LesVypocOchrana.h"
#include "forest/unit/vypocty/LesVypocProbirky.h"
#include "forest/unit/vypocty/LesVypocVek.h"
#include "forest/unit/tests/VysledkyTestu.h"
#include "platform/ui/Interaction.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace {

using Kind = platform::ui::ScriptedInteraction::Kind;

/// A progress report whose text `chyba` fails, as the engine might while a
/// table is written.
class TPrubehSChybou : public platform::ui::Progress
{
public:
    explicit TPrubehSChybou(QString chyba) : mChyba(std::move(chyba)) {}
    void setMaximum(int) override {}
    void setValue(int) override {}
    void setText(const QString &text) override
    {
        // Only the whole text matches, trailing space included, so the work runs normally up to
        // one chosen table and breaks off there.
        if (text == mChyba)
            throw std::runtime_error("disk je plný");
    }
    [[nodiscard]] bool cancelRequested() const override { return false; }

private:
    QString mChyba;
};

class PruchodTest : public VysledkyTest
{
protected:
    // The members are initialised before this body runs, so mPrubeh already exists. Only the raw
    // pointer is passed on; the fixture stays the owner.
    PruchodTest() { mVysledky.SetEditPrubehu(mPrubeh.get()); }

    /// The sample unit walked as a loaded unit is, `pocet` compartments of it.
    [[nodiscard]] TZdrojOddeleni Zdroj(int pocet = TVzorovyCelek::PocetOddeleni)
    {
        // The count is copied but the fixture is captured by pointer, so the source must not
        // outlive the test. With `pocet` 0 the consumer is not called at all.
        return [this, pocet](const std::function<void(TLesniSlozenyPrvek &)> &pridej) {
            for (int i = 0; i < pocet; ++i)
                pridej(mCelek.NactiOddeleni(i));
            // Emptied after the loop, when the last consumer call has returned and nobody works on
            // a compartment any more.
            mCelek.Lhc().OddeleniMN()->Vyprazdni();
        };
    }
    /// A computation of the summaries of `vypocty` as the print program runs it.
    void Vypocet(const std::function<void()> &zapni, int pocet = TVzorovyCelek::PocetOddeleni)
    {
        // The flags live on the sets, so releasing has to come before `zapni`; the other way round
        // the flags just set would be lost.
        mVysledky.UvolniVysledky();
        zapni();
        mVysledky.ZpracujVsechnaOddeleni(Zdroj(pocet));
        // Takes the parent folder; the tables appear in its "vypocty" subfolder, the one Vypocty()
        // points to.
        mVysledky.UlozVysledkyDoTabulek(mSlozka.path());
    }
    [[nodiscard]] QString Vypocty() const { return QDir(mSlozka.path()).filePath(QStringLiteral("vypocty")); }
    /// Every file of "vypocty" (and below it) with a hash of its bytes.
    [[nodiscard]] QMap<QString, QByteArray> Soubory() const
    {
        QMap<QString, QByteArray> soubory;
        // Hidden files and subfolders are listed too, so that anything an unfinished write leaves
        // behind changes the result.
        QDirIterator it(Vypocty(), QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString cesta = it.next();
            QFile soubor(cesta);
            // A folder cannot be opened this way and yields no bytes, so it enters the map with
            // the hash of empty content; its name alone makes it count.
            soubor.open(QIODevice::ReadOnly);
            // Keys are relative to "vypocty" and sorted by the map, which lets a test compare
            // keys() directly with a list of names.
            soubory.insert(QDir(Vypocty()).relativeFilePath(cesta),
                           QCryptographicHash::hash(soubor.readAll(), QCryptographicHash::Md5));
        }
        return soubory;
    }
    [[nodiscard]] QStringList Texty() const { return mInteraction->texts({Kind::ProgressText}); }

    // Must be declared before mVysledky, which hangs its sets under this element and so needs it
    // built earlier and destroyed later.
    TOwnerEntity mPrvekCelku;
    TVysledkyCelku mVysledky{mPrvekCelku};
    std::unique_ptr<platform::ui::Progress> mPrubeh = mInteraction->beginProgress(QStringLiteral("Výpočty"), 0);
};

TEST_F(PruchodTest, FullPassWritesTheFiftyTablesAndAnotherPassTheSameOnes)
{
    Vypocet([&] { mVysledky.ZapniVsechnyVysledky(); });
    const QMap<QString, QByteArray> prvni = Soubory();
    QStringList tabulky;
    // A table may bring a companion file such as plVek.px, so only the .db files are counted.
    for (const QString &soubor : prvni.keys())
        if (soubor.endsWith(QStringLiteral(".db"), Qt::CaseInsensitive))
            tabulky.append(soubor);
    EXPECT_EQ(tabulky.size(), 50) << tabulky.join(u' ').toStdString();
    for (const char *nazev : {"EtSt1.db", "plVek.db", "ObmObnD.db", "PorKtgBzJ.db", "PlOchrPrir.db", "SkOchrPrir.db"})
        EXPECT_TRUE(tabulky.contains(QString::fromLatin1(nazev))) << nazev;
    // stand 1 of compartment 1: special status 12 over all its elements,
    // group 1a with PO 1 and EVL 4711
    const TZapsanaTabulka ochrana = Precti(QStringLiteral("vypocty/PlOchrPrir.db"));
    QList<QVariantList> radky;
    // Columns 2 and 3 are left out; the label, the code and the last four numbers remain.
    for (const QVariantList &radek : ochrana.Radky)
        radky.append({radek[0], radek[1], radek[4], radek[5], radek[6], radek[7]});
    OcekavaneRadky(radky, {{QStringLiteral("ZvlSt"), 12, 3.7, 0.3, 0.1, 0.05},
                           {QStringLiteral("EVL"), 4711, 2.5, 0.0, 0.0, 0.0},
                           {QStringLiteral("PO"), 1, 2.5, 0.0, 0.0, 0.0}});
    // the age classes were folded into 17 with their normal areas
    EXPECT_EQ(Precti(QStringLiteral("vypocty/plVek.db")).Radky.size(), 17);

    Vypocet([&] { mVysledky.ZapniVsechnyVysledky(); });
    // Had the sets kept their sums, the 3.7 of ZvlSt would come out as 7.4 in the second pass and
    // the hash of PlOchrPrir.db would differ.
    EXPECT_EQ(Soubory(), prvni) << "a second computation starts every set empty";
}

TEST_F(PruchodTest, ProgressFollowsTheOrdersOfFeedingAndWriting)
{
    // With one compartment the number in each feeding text is 1, so cutting off one fixed prefix
    // leaves just the table label.
    Vypocet([&] { mVysledky.ZapniVsechnyVysledky(); }, 1);
    const QStringList texty = Texty();
    const QString zpracovavam = QStringLiteral("Zpracovávám oddělení 1 do tabulky ");
    QStringList popisky;
    for (const QString &text : texty)
        if (text.startsWith(zpracovavam))
            popisky.append(text.mid(zpracovavam.size()));
    // four sets get no text of their own
    ASSERT_EQ(popisky.size(), 46);
    EXPECT_EQ(popisky.first(), QStringLiteral("OddOrgUr.db"));
    // Two neighbouring entries, at indexes 10 and 11, share one label. Searching by name would
    // find only the first, so the position is checked.
    EXPECT_EQ(popisky.mid(10, 2), (QStringList{QStringLiteral("ttt8.db"), QStringLiteral("ttt8.db")}));
    EXPECT_EQ(popisky.last(), QStringLiteral("SkOchrPrir.db"));

    QStringList ukladam;
    for (const QString &text : texty)
        if (text.startsWith(QStringLiteral("Ukládám ")))
            ukladam.append(text);
    // The writing reports all 50 tables, including the four that are silent while being fed.
    ASSERT_EQ(ukladam.size(), 50);
    EXPECT_EQ(ukladam.first(), QStringLiteral("Ukládám TbEtazStup1 "));
    EXPECT_EQ(ukladam.mid(35, 2), (QStringList{QStringLiteral("Ukládám 3333.db "), QStringLiteral("Ukládám 3333.db ")}));
    EXPECT_EQ(ukladam.last(), QStringLiteral("Ukládám SkOchrPrir.db "));
    EXPECT_LT(texty.indexOf(QStringLiteral("Vytvářím TbOddeleniPoOrgUrovnich ")),
              texty.indexOf(QStringLiteral("Ukládám TbEtazStup1 ")));
    EXPECT_EQ(texty.last(), QStringLiteral("Výsledky uloženy "));
    // the table of stands by category has no closing text
    const qsizetype porPoKtg = texty.indexOf(QStringLiteral("Ukládám PorPoKtg.db "));
    // The search for the closing text starts at the table's own saving text. The next table has to
    // follow at index + 1, with nothing in between.
    EXPECT_EQ(texty.indexOf(QStringLiteral("Ukládám prirPoHs.db ")),
              texty.indexOf(QStringLiteral("Za close PorPoKtg.db "), porPoKtg) + 1);
}

TEST_F(PruchodTest, AgeClassesAreFoldedWithTheRotationSetOffAndUnflaggedTablesAreNotWritten)
{
    // Only this set is flagged, so folding into 17 classes cannot lean on the set by rotation,
    // which is shown to be empty below.
    Vypocet([&] { mVysledky.PlochyVEK_STMN()->SetProvadetVypocet(true); });
    EXPECT_EQ(Precti(QStringLiteral("vypocty/plVek.db")).Radky.size(), 17);
    EXPECT_EQ(Soubory().keys(), (QStringList{QStringLiteral("plVek.db"), QStringLiteral("plVek.px")}));
    // nothing was collected by the sets that are off
    EXPECT_EQ(mVysledky.PlochyObmytObnDobaMN()->GetCount(), 0);
}

TEST_F(PruchodTest, WithoutCompartmentsEveryFlaggedSetIsWrittenEmpty)
{
    Vypocet([&] { mVysledky.ZapniVsechnyVysledky(); }, 0);
    // Soubory() lists folders as well, so a leftover working folder would show up among these
    // names.
    const QStringList soubory = Soubory().keys();
    EXPECT_EQ(soubory.filter(QStringLiteral(".db")).size(), 50);
    EXPECT_TRUE(soubory.filter(QStringLiteral(".vypocet")).isEmpty()) << "the new tables' folder is gone";
    EXPECT_EQ(Precti(QStringLiteral("vypocty/SkOchrPrir.db")).Radky.size(), 0);
    EXPECT_EQ(Precti(QStringLiteral("vypocty/PocJPRL.db")).Radky.size(), 6) << "the fixed rows";
}

TEST_F(PruchodTest, AFailedWriteLeavesThePreviousTablesAndNamesTheTable)
{
    Vypocet([&] { mVysledky.ZapniVsechnyVysledky(); });
    const QMap<QString, QByteArray> predchozi = Soubory();

    TPrubehSChybou prubeh(QStringLiteral("Tvořím plVek.db "));
    mVysledky.SetEditPrubehu(&prubeh);
    try {
        // Fed one compartment instead of the default number, so that a table replaced too early
        // can show up as a changed hash.
        Vypocet([&] { mVysledky.ZapniVsechnyVysledky(); }, 1);
        FAIL() << "the failed write was not reported";
    } catch (const EVysledkyNeulozeny &chyba) {
        // The runtime_error of the progress report arrives wrapped: the table name can be asked
        // for separately, and the original reason stands inside the message.
        EXPECT_EQ(chyba.Tabulka(), QStringLiteral("plVek.db"));
        EXPECT_EQ(QString::fromUtf8(chyba.what()),
                  QStringLiteral("Výsledky výpočtu se nepodařilo uložit do tabulky plVek.db: disk je plný\n"
                                 "Tabulky předchozího výpočtu zůstaly beze změny."));
    }
    EXPECT_EQ(Soubory(), predchozi) << "no table replaced and nothing left behind";

    // A later computation of one set replaces its table only.
    mVysledky.SetEditPrubehu(nullptr);
    // Vypocet releases the sets first, so this is the only flag on. Without compartments the table
    // comes out empty and is bound to differ from the three rows of the full pass.
    Vypocet([&] { mVysledky.PlochyOchrPrirMN()->SetProvadetVypocet(true); }, 0);
    QMap<QString, QByteArray> po = Soubory();
    // take() also removes the entry from `po`, leaving just the files that must equal the earlier
    // ones.
    EXPECT_NE(po.take(QStringLiteral("PlOchrPrir.db")), predchozi.value(QStringLiteral("PlOchrPrir.db")));
    QMap<QString, QByteArray> ostatni = predchozi;
    ostatni.remove(QStringLiteral("PlOchrPrir.db"));
    EXPECT_EQ(po, ostatni);
}

TEST_F(PruchodTest, SetsAreChildrenOfTheUnitNamedByTheirGettersAndReleasedAnew)
{
    TPlochyOchrPrirMN *ochrana = mVysledky.PlochyOchrPrirMN();
    EXPECT_EQ(mPrvekCelku.FindElementByName(QStringLiteral("PlochyOchrPrirMN")), ochrana);
    EXPECT_EQ(mVysledky.ProbirkaDo40Nal1MN()->Druh(), 3);
    ochrana->SetProvadetVypocet(true);
    mVysledky.UvolniVysledky();
    EXPECT_EQ(mPrvekCelku.GetCount(), 0);
    // Asked through the getter again, not through `ochrana`: the old set went with the release,
    // and the getter supplies a new one with its flag off.
    EXPECT_FALSE(mVysledky.PlochyOchrPrirMN()->ProvadetVypocet());
}

} // namespace

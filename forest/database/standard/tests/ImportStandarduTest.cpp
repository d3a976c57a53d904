// The importer of data-standard lines, over small files read by the real
// reader: designations select or create elements, values land in them by
// their rules, multiple values spread over sets.

#include "forest/database/standard/ImportStandardu.h"

#include "forest/database/standard/PrenasecZeSouboru.h"
#include "forest/database/standard/PrenasecZeStandarduData.h"
#include "forest/database/standard/PrevodyStandardu.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// Each test gets its own folder and unit. mLHC lives through all Importuj calls of one test, so a
// later import meets the elements and the current selection left by the earlier ones; mUi records
// what the importer tells the user.
class ImportStandardu : public ::testing::Test
{
protected:
    ImportStandardu() { RegisterLesOddClasses(); }

    /// Imports every line of a file of that name with the given columns
    /// (joined by "@" like the lines) into the unit, key pass then value
    /// pass per line, as the unit's walk runs it.
    void Importuj(const QString &Jmeno, const QByteArray &Sloupce, const QList<QByteArray> &Radky,
                  bool NevytvaretNoveOddeleni = false)
    {
        // The header goes out in the order the parser reads it: value separator, separator of
        // repeated values, column count, names, line count. "ODD@DIL@POR" thus becomes the count 3
        // and three name lines.
        QByteArray obsah = "@\r\n&\r\n";
        const QList<QByteArray> jmena = Sloupce.split('@');
        obsah += QByteArray::number(jmena.size()) + "\r\n";
        for (const QByteArray &jmeno : jmena)
            obsah += jmeno + "\r\n";
        // Has to match the lines written, because the reader ends by this count; a smaller number
        // would silently leave lines out of the test.
        obsah += QByteArray::number(Radky.size()) + "\r\n";
        for (const QByteArray &radek : Radky)
            obsah += radek + "\r\n";
        const QString cesta = mSlozka.filePath(Jmeno);
        QFile soubor(cesta);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly | QIODevice::Truncate));
        soubor.write(obsah);
        // Closing writes the buffered bytes out before the reader opens the same path.
        soubor.close();

        // Declared before the importer, so it is destroyed after it: SetInput stores a bare
        // pointer to this reader.
        const auto ctenar = OtevriPrenasecData(cesta);
        const auto import = VytvorImportStandardu();
        import->Navaz(mLHC);
        import->SetInput(ctenar.get());
        import->SetOddelovac(ctenar->OddelovacMeziNasobnymiHodnotami());
        import->SetJmenoTextFile(Jmeno);
        import->SetPUVOD_DAT_PP(QStringLiteral("IS 98"));
        import->SetNevytvaretNoveOddeleni(NevytvaretNoveOddeleni);
        // The first line is read before Konec is asked. With two lines the third NactiRadek raises
        // the count to 3 and ends the loop. The key pass comes first because the value pass writes
        // into the elements it selected.
        for (ctenar->NactiRadek(); !ctenar->Konec(); ctenar->NactiRadek()) {
            import->SetNastavuj(true);
            import->Execute();
            import->SetNastavuj(false);
            import->Execute();
        }
    }

    // Valid only after an import has selected a stand, as the pointer is dereferenced unchecked;
    // the same holds for Etaz and its storey.
    [[nodiscard]] TPorost &Porost() { return *mLHC.AktualniPorostKdyzJe(); }
    [[nodiscard]] TEtaz &Etaz() { return *mLHC.AktualniEtazKdyzJe(); }
    // Compares through the property's text form, so expected decimals carry a comma: 2.5 in a file
    // would read back as "2,5".
    static QString Hodnota(TElement *Prvek, const char *Vlastnost)
    {
        return Prvek->GetPropertyAsString(QString::fromLatin1(Vlastnost));
    }
    /// A property of every element of a set, joined by ",".
    template <class E> static QString Hodnoty(TLesniMnozina *Mnozina, const char *Vlastnost)
    {
        // The joining comma is also the decimal comma, so "0,5,0,25" stands for the two values 0,5
        // and 0,25.
        QStringList hodnoty;
        for (E *prvek : PrvkyMnoziny<E>(Mnozina))
            hodnoty.append(Hodnota(prvek, Vlastnost));
        return hodnoty.join(u',');
    }

    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mSlozka;
    TLHC mLHC;
};

TEST_F(ImportStandardu, DesignationsSelectOrCreateTheirElementsAndValuesLandInThem)
{
    Importuj(QStringLiteral("PP.FST"), "LHC_KOD@ODD@DIL@POR@PSK@ETAZ@DR_ZKR@VEK@HS@ZAST@PSK_P0@PSK_TEXT@JINY",
             {"1234@ 012@A@1@1a@1@SM@80@ 13@60@2.5@Sm\xd8k@x",
              "1234@12@A@1@1a@1@BK@80@13@40@2.5@Sm\xd8k@x",
              "1234@12@A@1@1b@1@@95@13@70@1,25@@x",
              "1234@12@A@1@1a@2@DB@20@13@100@2.5@Sm\xd8k@x"});
    EXPECT_EQ(mLHC.GetPropertyAsInteger(QStringLiteral("LHC_KOD")), 1234);
    EXPECT_EQ(Hodnota(&mLHC, "PUVOD_DAT"), QStringLiteral("IS 98"));
    TOddeleni *oddeleni = mLHC.AktualniOddeleni();
    ASSERT_NE(oddeleni, nullptr);
    EXPECT_EQ(oddeleni->ODD(), 12) << "blanks and leading zeros of ODD do not matter";
    EXPECT_EQ(mLHC.OddeleniMN()->PocetPrvku(), 1);
    EXPECT_EQ(Hodnoty<TDilec>(oddeleni->DilecMN(), "DIL"), QStringLiteral("A"));

    TPorostniSkupinaMN *skupiny = Porost().PorostniSkupinaMN();
    ASSERT_EQ(skupiny->PocetPrvku(), 2) << "1a, 1b and 1a again";
    auto *skupina1a = PrvkyMnoziny<TPorostniSkupina>(skupiny).front();
    auto *skupina1b = PrvkyMnoziny<TPorostniSkupina>(skupiny).back();
    // The byte D8 is "ě" in code page 852, so this also checks that text is converted on its way
    // into the element.
    EXPECT_EQ(Hodnota(skupina1a, "PSK_TEXT"), QStringLiteral("Směk"));
    EXPECT_EQ(skupina1b->GetPropertyAsString(QStringLiteral("PSK_P0")), QStringLiteral("1,25"));
    // The storey designation reads back with a blank on each side, hence " 1 " and " 2 " around
    // the joining comma.
    EXPECT_EQ(Hodnoty<TEtaz>(skupina1a->EtazMN(), "ETAZ"), QStringLiteral(" 1 , 2 "));
    auto *etaz1 = PrvkyMnoziny<TEtaz>(skupina1a->EtazMN()).front();
    EXPECT_EQ(Hodnoty<TDrevina>(etaz1->DrevinaMN(), "DR_ZKR"), QStringLiteral("SM,BK"));
    EXPECT_EQ(Hodnoty<TDrevina>(etaz1->DrevinaMN(), "ZAST"), QStringLiteral("60,40"));
    EXPECT_EQ(Hodnota(etaz1, "HS"), QStringLiteral("13"));

    // A line without a species: the storey's columns apply, the species'
    // columns do not.
    auto *etaz1b = PrvkyMnoziny<TEtaz>(skupina1b->EtazMN()).front();
    EXPECT_EQ(Hodnota(etaz1b, "VEK"), QStringLiteral("95"));
    // The ZAST value 70 of that line has no species to land in, and the empty DR_ZKR must not
    // create one.
    EXPECT_EQ(etaz1b->DrevinaMN()->PocetPrvku(), 0);
    EXPECT_TRUE(mUi->records().isEmpty());
}

TEST_F(ImportStandardu, AnIntegerColumnThatIsNoIntegerEndsTheRunNamingTheFile)
{
    // Caught by hand instead of with EXPECT_THROW because the text matters: it has to name the
    // file, the line and the column.
    try {
        Importuj(QStringLiteral("PP.FST"), "ODD@DIL@POR@PSK@ETAZ@HS", {"1@A@1@1a@1@13", "1@A@1@1a@1@12.5"});
        ADD_FAILURE() << "HS 12.5 is no integer";
    } catch (const EPrevodStandardu &chyba) {
        // The exception stores its text as UTF-8, and the message contains Czech letters.
        EXPECT_EQ(QString::fromUtf8(chyba.what()),
                  QStringLiteral("PP.FST, řádek 2, sloupec HS: '12.5' is not a valid integer value"));
    }
    EXPECT_EQ(Hodnota(&Etaz(), "HS"), QStringLiteral("13"));
}

TEST_F(ImportStandardu, OtherLandLinesAlwaysMakeANewElementAndFillMissingDesignations)
{
    // The source kind decides whether owner columns of JP.FST are taken: with 4 the 99 is ignored,
    // with 3 further down the same columns reach the stand.
    mLHC.NastavDruhZdroje(4);
    Importuj(QStringLiteral("JP.FST"), "ODD@JP@JP_P0@DRUH_POZ@MAJ_KOD@KU_KOD", {"3@1@0.5@7@99@600", "3@1@0.25@8@99@601"});
    TJinyPozemekMN *jine = Porost().JinyPozemekMN();
    // Both lines carry JP 1 and still give two elements; selecting by number, as PP.FST lines do,
    // would have merged them.
    EXPECT_EQ(Hodnoty<TJinyPozemek>(jine, "JP"), QStringLiteral("1,1"));
    EXPECT_EQ(Hodnoty<TJinyPozemek>(jine, "JP_P0"), QStringLiteral("0,5,0,25"));
    EXPECT_EQ(Hodnoty<TJinyPozemek>(jine, "DRUH_POZ"), QStringLiteral("7,8"));
    EXPECT_EQ(Hodnoty<TJinyPozemek>(jine, "KU_KOD"), QStringLiteral("600,601"));
    // The file has no DIL or POR column, so the part and the stand are made with "-" as their
    // designation.
    EXPECT_EQ(Porost().POR(), QStringLiteral("-"));
    EXPECT_EQ(Porost().OwnerDilec()->DIL(), QStringLiteral("-"));
    EXPECT_NE(Hodnota(&Porost(), "MAJ_KOD"), QStringLiteral("99")) << "an owner in JP.FST only for the 1997 standard";

    mLHC.NastavDruhZdroje(3);
    Importuj(QStringLiteral("JP.FST"), "ODD@JP@MAJ_KOD@MAJ_DRUH", {"3@2@ 9 9@1"});
    // The file holds " 9 9"; blanks inside a code are dropped as well as those around it.
    EXPECT_EQ(Hodnota(&Porost(), "MAJ_KOD"), QStringLiteral("99"));
    EXPECT_EQ(Hodnota(&Porost(), "MAJ_DRUH"), QStringLiteral("1"));
}

TEST_F(ImportStandardu, MultipleValuesSpreadOverCategoriesAfforestationAndDamage)
{
    // "&" is the separator of repeated values that Importuj writes into the header. The second
    // line repeats the stand's columns and leaves those of afforestation and damage empty.
    Importuj(QStringLiteral("PP.FST"),
             "ODD@DIL@POR@KATEGORIE@POR_TEXT@PSK@ETAZ@ZAL_DRUH@ZAL_P@ZAL_DR@ZAL_DR_P@DR_ZKR@POSKOZ_D@POSKOZ_R",
             {"5@B@2@1&3@Prvn\xa1@1a@1@1@2.5@SM&BK@60&40@SM@11&12@2&3",
              "5@B@2@1&3@Druh\xa0@1a@2@@@@@BK@@"});
    // Both lines bring 1&3, yet the set holds two categories and not four.
    EXPECT_EQ(Hodnoty<TKategorie1>(Porost().Kategorie1MN(), "KATEGORIE"), QStringLiteral("1,3"));
    EXPECT_EQ(Porost().POR_TEXT(), QStringList{QStringLiteral("První")}) << "the first line of a stand gives its text";

    auto *etaz1 = PrvkyMnoziny<TEtaz>(mLHC.AktualniPorostniSkupinaKdyzJe()->EtazMN()).front();
    TZalesneniMN *zal = etaz1->ZalesneniMN();
    EXPECT_EQ(Hodnoty<TZalesneni>(zal, "ZAL_DR"), QStringLiteral("SM,BK"));
    EXPECT_EQ(Hodnoty<TZalesneni>(zal, "ZAL_DR_P"), QStringLiteral("60,40"));
    // The area 2.5 is divided by the shares 60 and 40: 2.5 × 0.60 = 1.5 and 2.5 × 0.40 = 1, read
    // back as "1,5" and "1".
    EXPECT_EQ(Hodnoty<TZalesneni>(zal, "ZAL_P"), QStringLiteral("1,5,1"));
    // The single value 1 is repeated for both species of the afforestation.
    EXPECT_EQ(Hodnoty<TZalesneni>(zal, "ZAL_DRUH"), QStringLiteral("1,1"));

    auto *smrk = PrvkyMnoziny<TDrevina>(etaz1->DrevinaMN()).front();
    EXPECT_EQ(Hodnoty<TPoskozeni>(smrk->PoskozeniMN(), "POSKOZ_D"), QStringLiteral("11,12"));
    // The column POSKOZ_R lands in the property POSKOZ_R10, matched by position with the damage
    // kinds 11 and 12.
    EXPECT_EQ(Hodnoty<TPoskozeni>(smrk->PoskozeniMN(), "POSKOZ_R10"), QStringLiteral("2,3"));
    // Etaz() is storey 2 here, the one selected by the last line.
    EXPECT_EQ(Etaz().ZalesneniMN()->PocetPrvku(), 0) << "empty values create nothing";
}

TEST_F(ImportStandardu, WithoutCreatingCompartmentsALineNeedsACurrentOne)
{
    Importuj(QStringLiteral("PP.FST"), "ODD@DIL@POR", {"7@A@1"}, true);
    // Importuj runs two passes over the line, but the user must be told only once.
    EXPECT_EQ(mUi->texts({Kind::Message}),
              QStringList{"PP.FST, řádek 1: oddělení 7 nemá kam načíst, řádek vynechávám."});
    EXPECT_EQ(mLHC.OddeleniMN()->PocetPrvku(), 0) << "nothing of the line is made";

    // Gives the unit a compartment to be current, which is what the first import lacked.
    mLHC.OddeleniMN()->SetNovyPrvekVzdy(QStringLiteral("1"));
    Importuj(QStringLiteral("PP.FST"), "ODD@DIL@POR", {"7@A@1"}, true);
    EXPECT_EQ(mLHC.AktualniOddeleni()->ODD(), 7) << "the current compartment takes the number";
    // Still one: compartment 1 was renumbered to 7 and none was added.
    EXPECT_EQ(mLHC.OddeleniMN()->PocetPrvku(), 1);
}

} // namespace

TEST_F(ImportStandardu, NumbersLandAsTheirTextFormWouldSetThem)
{
    // Integer and decimal columns into integer, float and text properties:
    // each value must equal what the rule's text form sets on a new element.
    struct Pripad
    {
        const char *Sloupec;
        // Differs from the column name only for DR_ZAS_TAB, which fills ZAS_TAB_HA.
        const char *Vlastnost;
        QByteArray Hodnota;
        const char *Text; ///< the rule's text form of the value
    };
    // The cases cover blanks inside numbers, comma and point, exponents, more digits than a double
    // holds, the largest 32-bit integer, and text without a number, which gives 0. In an integer
    // column stray letters are dropped, so "x4y2" is 42.
    const Pripad pripady[] = {
        {"PSK_P0", "PSK_P0", " 1 234.5", "1234.5"},
        {"PSK_P", "PSK_P", "1,25", "1.25"},
        {"PSK_V", "PSK_V", "1e20", "1e+20"},
        {"ETAZ_PS", "ETAZ_PS", "-0", "-0"},
        {"ETAZ_PP", "ETAZ_PP", "abc", "0"},
        {"TV_P", "TV_P", "0.1", "0.10000000000000001"},
        {"TO_P", "TO_P", "007.5", "7.5"},
        {"TVYB_P", "TVYB_P", "1.", "1"},
        {"PSK_P", "PSK_P", "0.30000000000000004441", "0.30000000000000004"},
        {"PSK_V", "PSK_V", "123456789012345678901234567890", "1.2345678901234568e+29"},
        {"PSK_P0", "PSK_P0", "-", "0"},
        {"PRO_P", "PRO_P", "3", "3"},
        {"HS", "HS", " -7", "-7"},
        {"VEK", "VEK", "2147483647", "2147483647"},
        {"PRO_POC", "PRO_POC", "x4y2", "42"},
        {"TV_POC", "TV_POC", "", "0"},
        {"ZAST", "ZAST", "6 0", "60"},
        {"DR_ZAS_TAB", "ZAS_TAB_HA", "0450", "450"},
        {"OBMYTI", "OBMYTI", "+110", "110"},
    };
    // Unattached elements that take the expected text directly. They can serve all cases because
    // each case sets the property it then reads.
    TPorostniSkupina skupina;
    TEtaz etaz;
    TDrevina drevina;
    for (const Pripad &pripad : pripady) {
        // The designations are the same every time, so each case writes into the elements the
        // first one created.
        Importuj(QStringLiteral("PP.FST"), "ODD@DIL@POR@PSK@ETAZ@DR_ZKR@" + QByteArray(pripad.Sloupec),
                 {"1@A@1@1a@1@SM@" + pripad.Hodnota});
        const QString vlastnost = QString::fromLatin1(pripad.Vlastnost);
        TElement *cil = mLHC.AktualniDrevinaKdyzJe();
        TElement *novy = &drevina;
        // The property is looked for on the species, then the storey, then the group. cil and novy
        // have to change together, or values of two different element types would be compared.
        if (!cil->HasProperty(vlastnost)) {
            cil = &Etaz();
            novy = &etaz;
        }
        if (!cil->HasProperty(vlastnost)) {
            cil = mLHC.AktualniPorostniSkupinaKdyzJe();
            novy = &skupina;
        }
        ASSERT_TRUE(cil->HasProperty(vlastnost)) << pripad.Vlastnost;
        // The expected text goes through the property's own setter and getter, so rounding and
        // formatting by its type affect both sides alike.
        novy->SetPropertyAsString(vlastnost, QString::fromLatin1(pripad.Text));
        EXPECT_EQ(Hodnota(cil, pripad.Vlastnost), novy->GetPropertyAsString(vlastnost))
            << pripad.Sloupec << " = \"" << pripad.Hodnota.constData() << '"';
    }
    // Even values such as "abc" or "-" are taken as 0 without a message.
    EXPECT_TRUE(mUi->records().isEmpty());
}

// The transfer of GIS area-table rows into a compartment through a mapping file.

#include "forest/database/gis/UTab_Odd.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/dbase/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using Kind = platform::ui::ScriptedInteraction::Kind;

template <class E, class S> E *Pridej(S *Mnozina)
{
    auto *e = new E;
    Mnozina->SetNextElement(e);
    return e;
}

/// Selection by compartment, sub-compartment, stand and group (or plot
/// number), the group's and the plot's area summed from PLOCHA.
const char *const Mapa = R"([PolozkyVyberu]
1=ODDELENI=ODD
2=DILEC=DIL
3=POROSTNISKUPINA=PSK
4=POROST=POR
5=BEZLESI=BZL
[podminkypolozekVyberu]
1=ODD=ODDELENI
2=DIL=DILEC
3=PSK=SKUPINA
4=POR=POROST
5=BZL=SKUPINA
[plnenePolozkyVObjektech]
1=porostni skupina=Plocha
2=BEZLESI=BZL_P
3=POROSTNISKUPINA=SKUPPARC
[naplneniPolozek]
1=Plocha=sum : plocha
2=BZL_P=SUM:PLOCHA
3=SKUPPARC=const:x
)";

// The compartment has number 12, sub-compartment A and stand a with the groups 12 and 3. A test
// writes a table, then a mapping, and runs the stages of mPrenos on them; some tests of broken
// mappings call the stages singly, without a table.
class UTab_Odd : public ::testing::Test
{
protected:
    UTab_Odd()
    {
        RegisterLesOddClasses();
        mOddeleni.SetODD(12);
        mDilec = Pridej<TDilec>(mOddeleni.DilecMN());
        mDilec->SetDIL(QStringLiteral("A"));
        mPorost = Pridej<TPorost>(mDilec->PorostMN());
        mPorost->SetPOR(QStringLiteral("a"));
        mSkupina12 = Skupina(mPorost, QStringLiteral("12"));
        mSkupina3 = Skupina(mPorost, QStringLiteral("3"));
        mPrenos.LOdd = &mOddeleni;
        mPrenos.cestaNaIniFile = QDir(mSlozka.path()).filePath(QStringLiteral("P0110NAC.INI"));
        // Given as a bare name, since the rows reach the transfer through TabulkaCela and
        // TabHodnot; the fault messages quote this text as P0110.dbf.
        mPrenos.cestaNaTabulku = QStringLiteral("P0110.dbf");
        mPrenos.PolozkyVyberuSection = QStringLiteral("PolozkyVyberu");
        mPrenos.podminkypolozekVyberuSection = QStringLiteral("podminkypolozekVyberu");
        mPrenos.plnenePolozkyVObjektechSection = QStringLiteral("plnenePolozkyVObjektech");
        mPrenos.naplneniPolozekSection = QStringLiteral("naplneniPolozek");
    }

    static TPorostniSkupina *Skupina(TPorost *Porost, const QString &Psk)
    {
        auto *s = Pridej<TPorostniSkupina>(Porost->PorostniSkupinaMN());
        s->SetPSK(Psk);
        return s;
    }

    void ZapisMapu(const QString &Text) const
    {
        // Opening for writing empties the file, so a test can put one mapping after another in the
        // same place. The file is closed when soubor goes out of scope, before the caller lets the
        // transfer read it.
        QFile soubor(mPrenos.cestaNaIniFile);
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write(Text.toLatin1());
    }

    /// The area table of these rows, written and read back.
    void Tabulka(const QList<QVariantList> &Radky)
    {
        const QString cesta = QDir(mSlozka.path()).filePath(QStringLiteral("P0110.dbf"));
        (void)platform::dbase::Table::create(cesta,
                                             {{QStringLiteral("ODDELENI"), 'N', 4, 0},
                                              {QStringLiteral("DILEC"), 'C', 1, 0},
                                              {QStringLiteral("POROST"), 'C', 1, 0},
                                              {QStringLiteral("SKUPINA"), 'C', 10, 0},
                                              {QStringLiteral("PLOCHA"), 'N', 10, 2}},
                                             Radky);
        mPrenos.TabulkaCela = TTabulkaPloch::Nacti(cesta);
        // All rows go in, without a selection by compartment, so it is the mapping's conditions
        // that have to keep out rows of compartment 13.
        mRadky = *mPrenos.TabulkaCela;
    }

    /// Reads, parses and checks the mapping against the rows.
    bool Priprav(const QString &TextMapy)
    {
        ZapisMapu(TextMapy);
        // Set before the stages run, because KontrolujNastaveni looks the columns up in these
        // rows. Tabulka therefore has to be called first.
        mPrenos.TabHodnot = &mRadky;
        // The order is fixed: the parse needs the sections read, the check needs the filling split
        // into kinds and columns. The first failure skips the rest, so one fault gives one
        // message.
        return mPrenos.NactiNastaveni() && mPrenos.RozeberNaplneni() && mPrenos.KontrolujNastaveni();
    }

    static double Plocha(TElement *Prvek) { return dynamic_cast<TLesniPlosnyPrvek &>(*Prvek).Plocha(); }

    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mSlozka;
    TOddeleni mOddeleni;
    TDilec *mDilec = nullptr;
    TPorost *mPorost = nullptr;
    TPorostniSkupina *mSkupina12 = nullptr;
    TPorostniSkupina *mSkupina3 = nullptr;
    TRadkyPloch mRadky;
    TTabulkuDoOdd mPrenos;
};

} // namespace

TEST(PolozkyMapy, ValuesSplitAtTheFirstEqualsSign)
{
    // Four values give three items: only the first = splits, so "A = B=C" keeps B=C on the right,
    // the empty value vanishes, and "levo=" ends up on the right side.
    EXPECT_EQ(PolozkyMapy({QStringLiteral(" A = B=C "), QStringLiteral("bez"), QStringLiteral(""),
                           QStringLiteral("levo=")}),
              (TPolozkyMapy{{"A", "B=C"}, {"bez", ""}, {"", "levo"}}));
}

TEST_F(UTab_Odd, RowsAreSummedIntoTheElementsTheyNameWithBlanksIgnored)
{
    Tabulka({{12, "A", "a", " 1 2", 1.25}, {12, "A", "a", "12", 0.5}, {12, "A", "a", "150", 0.33}, {12, "A", "a", "3", 2.0}});
    ASSERT_TRUE(Priprav(QString::fromLatin1(Mapa))) << mUi->texts({Kind::Message}).join(u'\n').toStdString();
    // "sum : plocha" reads as SUM over PLOCHA.
    EXPECT_EQ(mPrenos.HodnotyNaplneni().at(0).Pravo, QStringLiteral("PLOCHA"));
    mSkupina12->SetPlocha(7); // reset before the sum
    // The order counts: the plot 150 has to exist before its row is transferred, and the reset has
    // to come before the sums, or group 12 would end at 7 + 1.75 = 8.75.
    mPrenos.VytvorChybejiciPrvky(0);
    mPrenos.PrenesRadek(1, 0, {}, {}, {});
    mPrenos.PrenesVse();
    EXPECT_DOUBLE_EQ(Plocha(mSkupina12), 1.75); // " 1 2" and "12"
    EXPECT_DOUBLE_EQ(Plocha(mSkupina3), 2.0);
    // The mapping says const:x in small letters; the constant arrives in capitals, like the kind
    // and the column.
    EXPECT_EQ(mSkupina3->GetPropertyAsString(QStringLiteral("SKUPPARC")), QStringLiteral("X"));
    ASSERT_EQ(mPorost->BezlesiMN()->PocetPrvku(), 1); // the non-forest row made its plot
    auto *bezlesi = static_cast<TBezlesi *>(mPorost->BezlesiMN()->GetElement(0));
    EXPECT_EQ(bezlesi->BZL(), 150);
    EXPECT_DOUBLE_EQ(Plocha(bezlesi), 0.33);
    EXPECT_TRUE(mSkupina3->BylEditovan());
}

TEST_F(UTab_Odd, ANonForestRowOfAMissingStandCreatesTheStandAndThePlot)
{
    Tabulka({{12, "B", "c", "520", 4.0},
             {12, "B", "c", "520", 4.0}, // a second cadastral piece
             {12, "B", "d", "7", 1.0},   // a stand group: nothing made
             {13, "C", "e", "530", 1.0}});
    // All four sections are changed together: the left side of a condition has to equal the right
    // side of its selection item, or the check refuses the mapping.
    const QString mapa = QString::fromLatin1(Mapa)
                             .replace(QStringLiteral("BEZLESI=BZL"), QStringLiteral("JINYPOZEMEK=JP"))
                             .replace(QStringLiteral("BZL=SKUPINA"), QStringLiteral("JP=SKUPINA"))
                             .replace(QStringLiteral("BEZLESI=BZL_P"), QStringLiteral("JINYPOZEMEK=JP_P"))
                             .replace(QStringLiteral("BZL_P=SUM"), QStringLiteral("JP_P=SUM"));
    ASSERT_TRUE(Priprav(mapa)) << mUi->texts({Kind::Message}).join(u'\n').toStdString();
    mPrenos.VytvorChybejiciPrvky(0);
    ASSERT_EQ(mOddeleni.DilecMN()->PocetPrvku(), 2);
    auto *dilec = static_cast<TDilec *>(mOddeleni.DilecMN()->GetElement(1));
    EXPECT_EQ(dilec->DIL(), QStringLiteral("B"));
    // Stand c alone: the only row of stand d names a stand group, which creates neither group nor
    // stand.
    ASSERT_EQ(dilec->PorostMN()->PocetPrvku(), 1);
    auto *porost = static_cast<TPorost *>(dilec->PorostMN()->GetElement(0));
    EXPECT_EQ(porost->POR(), QStringLiteral("c"));
    // The two rows with 520 share one plot, the second finding the plot made for the first, and
    // their areas add up to 4.0 + 4.0 = 8.0.
    ASSERT_EQ(porost->JinyPozemekMN()->PocetPrvku(), 1);
    EXPECT_EQ(static_cast<TJinyPozemek *>(porost->JinyPozemekMN()->GetElement(0))->JP(), 520);
    mPrenos.PrenesVse();
    EXPECT_DOUBLE_EQ(Plocha(porost->JinyPozemekMN()->GetElement(0)), 8.0);
}

TEST_F(UTab_Odd, ABadFillingKindIsReportedAndTheLaterLinesAreStillRead)
{
    ZapisMapu(QString::fromLatin1(Mapa).replace(QStringLiteral("1=Plocha=sum : plocha"), QStringLiteral("1=Plocha=SUMA:PLOCHA")));
    ASSERT_TRUE(mPrenos.NactiNastaveni());
    EXPECT_FALSE(mPrenos.RozeberNaplneni());
    EXPECT_EQ(mUi->texts({Kind::Message}),
              QStringList{QStringLiteral("V souboru %1, na pravé straně sekce naplneniPolozek je u položky \"Plocha\" před "
                                         "dvojtečkou nesmyslný údaj \"SUMA\". Může být jen TAB_FIELD,CONST,SUM.")
                              .arg(mPrenos.cestaNaIniFile)});
    // Index 1 is the line after the faulty one; its column is split off even though the parse
    // returns false.
    EXPECT_EQ(mPrenos.HodnotyNaplneni().at(1).Pravo, QStringLiteral("PLOCHA"));
}

TEST_F(UTab_Odd, MappingFaultsGiveTheirMessages)
{
    Tabulka({{12, "A", "a", "3", 2.0}});
    const QString f = QDir(mSlozka.path()).filePath(QStringLiteral("P0110NAC.INI"));
    struct TPripad
    {
        const char *Z;
        const char *Na;
        QString Zprava;
    };
    // Each case breaks a mapping that is otherwise valid. Item positions in the messages count
    // from 1, and a condition missing at the end is reported at the position where it should
    // stand, here 5.
    const TPripad pripady[] = {
        {"5=BEZLESI=BZL\n", "5=LOUKA=BZL\n",
         QStringLiteral("V souboru %1 sekci PolozkyVyberu je na řádku 5 chybně levá strana \"LOUKA\". Může být jen "
                        "ODDELENI,DILEC,POROST,POROSTNISKUPINA,BEZLESI,JINYPOZEMEK,OSTATNI,ETAZ,ZALESNENI,DREVINA,"
                        "POSKOZENI.")
             .arg(f)},
        {"5=BEZLESI=BZL\n", "5=BEZLESI=NIC\n",
         QStringLiteral("V souboru %1, na pravé straně sekce PolozkyVyberu je polozka \"NIC\", která není žádnou "
                        "lesnicku vlastostí prvku BEZLESI.")
             .arg(f)},
        {"4=POR=POROST\n", "4=DIL=POROST\n",
         QStringLiteral("V souboru %1 na řádku 4 není levá strana sekce podminkypolozekVyberu rovna pravé straně sekce "
                        "PolozkyVyberu")
             .arg(f)},
        // A conditions section shorter than the selection is the same fault.
        {"5=BZL=SKUPINA\n", "",
         QStringLiteral("V souboru %1 na řádku 5 není levá strana sekce podminkypolozekVyberu rovna pravé straně sekce "
                        "PolozkyVyberu")
             .arg(f)},
        {"4=POR=POROST\n", "4=POR=PORAST\n",
         QStringLiteral("V souboru %1, na pravé straně sekce podminkypolozekVyberu je polozka PORAST, která není v "
                        "tabulce P0110.dbf.")
             .arg(f)},
        {"1=Plocha=sum : plocha\n", "1=Plocha=SUM:VYMERA\n",
         QStringLiteral("V souboru %1, na pravé straně sekce naplneniPolozek je polozka VYMERA, která není v tabulce "
                        "P0110.dbf.")
             .arg(f)},
    };
    for (const TPripad &p : pripady) {
        SCOPED_TRACE(p.Na);
        platform::ui::ScopedInteraction ui;
        // The transfer is copied before each case and put back afterwards, so items read from one
        // faulty mapping cannot affect the next.
        const TTabulkuDoOdd puvodni = mPrenos;
        EXPECT_FALSE(Priprav(QString::fromLatin1(Mapa).replace(QString::fromLatin1(p.Z), QString::fromLatin1(p.Na))));
        EXPECT_EQ(ui->texts({Kind::Message}), QStringList{p.Zprava});
        mPrenos = puvodni;
    }
}

TEST_F(UTab_Odd, AFillingShorterThanTheFilledItemsStopsTheParse)
{
    // Two filling lines remain for three filled items. Reading still succeeds, as it does not
    // compare the lengths; the parse does.
    ZapisMapu(QString::fromLatin1(Mapa).replace(QStringLiteral("3=SKUPPARC=const:x\n"), QString()));
    ASSERT_TRUE(mPrenos.NactiNastaveni());
    EXPECT_FALSE(mPrenos.RozeberNaplneni());
    // The index in this message counts from 0, so I=2 is the third filled item,
    // POROSTNISKUPINA=SKUPPARC, whose left side is quoted.
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList{QStringLiteral("Chyba v P0110nac.iniI=2Names=POROSTNISKUPINA")});
}

TEST_F(UTab_Odd, AMissingSectionIsReported)
{
    // Only the header is renamed. The lines below it are still in the file but now belong to
    // another section, which is enough for the reading to fail.
    ZapisMapu(QString::fromLatin1(Mapa).replace(QStringLiteral("[naplneniPolozek]"), QStringLiteral("[jine]")));
    EXPECT_FALSE(mPrenos.NactiNastaveni());
    EXPECT_EQ(mUi->texts({Kind::Message}),
              QStringList{QStringLiteral("Chybí soubor \"%1\" nebo v něm sekce \"naplneniPolozek\".")
                              .arg(mPrenos.cestaNaIniFile)});
}

TEST_F(UTab_Odd, ResetAtLevelThreeResetsTheGroupAndThePlotsOfItsStand)
{
    Tabulka({{12, "A", "a", "3", 2.0}});
    ASSERT_TRUE(Priprav(QString::fromLatin1(Mapa)));
    auto *bezlesi = Pridej<TBezlesi>(mPorost->BezlesiMN());
    bezlesi->SetBZL(150);
    for (TElement *e : {static_cast<TElement *>(mSkupina12), static_cast<TElement *>(mSkupina3),
                        static_cast<TElement *>(bezlesi)})
        e->SetPropertyAsString(QStringLiteral("Plocha"), QStringLiteral("5"));
    // Group 3 and the plot lose their 5, while group 12 in the same stand keeps it, since level 3
    // limits the groups but not the plots.
    mPrenos.PrenesRadek(1, 3, QStringLiteral("A"), QStringLiteral("a"), mSkupina3->PSK());
    EXPECT_DOUBLE_EQ(Plocha(mSkupina3), 0);
    // No row has been transferred, so the constant comes from the reset itself.
    EXPECT_EQ(mSkupina3->GetPropertyAsString(QStringLiteral("SKUPPARC")), QStringLiteral("X"));
    EXPECT_DOUBLE_EQ(Plocha(bezlesi), 0);
    EXPECT_DOUBLE_EQ(Plocha(mSkupina12), 5);
}

TEST_F(UTab_Odd, CopiedGroupsAreMadeFromTheGroupThatNamesThemAndTheReferenceIsRemoved)
{
    const QString mapa = QString::fromLatin1(Mapa) + QStringLiteral("[KopirovatSkupinyPodleTabulky]\nKopirovatSkupiny=ANO\n");
    // The compartment has no group 5; without copying, this row would find no element.
    Tabulka({{12, "A", "a", "5", 0.75}});
    // The reference names groups 4 and 5, but only 5 has a row, so one copy is made and the stand
    // ends with three groups.
    mSkupina3->SetPropertyAsString(QStringLiteral("PSK_TEXT"), QStringLiteral("hustý také::4,5; mlazina"));
    Pridej<TEtaz>(mSkupina3->EtazMN());
    ASSERT_TRUE(Priprav(mapa));
    ASSERT_TRUE(mPrenos.KopirovatSkupiny());
    mPrenos.PrenesVse();
    ASSERT_EQ(mPorost->PorostniSkupinaMN()->PocetPrvku(), 3);
    auto *kopie = static_cast<TPorostniSkupina *>(mPorost->PorostniSkupinaMN()->GetElement(2));
    EXPECT_EQ(kopie->PSK().trimmed(), QStringLiteral("5"));
    EXPECT_EQ(kopie->EtazMN()->PocetPrvku(), 1);
    EXPECT_DOUBLE_EQ(Plocha(kopie), Plocha(mSkupina3) + 0.75); // the copy's area, then the row's
    // The text from také:: through the semicolon is cut out and the blanks on both sides remain,
    // hence two in a row.
    EXPECT_EQ(mSkupina3->GetPropertyAsString(QStringLiteral("PSK_TEXT")), QStringLiteral("hustý  mlazina"));
    EXPECT_EQ(kopie->GetPropertyAsString(QStringLiteral("PSK_TEXT")), QStringLiteral("hustý  mlazina"));
}

TEST_F(UTab_Odd, AWalkOverAnotherRowSetReadsThatSetsColumns)
{
    Tabulka({{12, "A", "a", "3", 2.0}});
    ASSERT_TRUE(Priprav(QString::fromLatin1(Mapa)));
    mPrenos.PrenesRadek(1, 0, {}, {}, {});
    mPrenos.PrenesVse();
    EXPECT_DOUBLE_EQ(Plocha(mSkupina3), 2.0);
    // The columns of another table in another order.
    const TRadkyPloch jine({QStringLiteral("PLOCHA"), QStringLiteral("SKUPINA"), QStringLiteral("POROST"),
                            QStringLiteral("DILEC"), QStringLiteral("ODDELENI")},
                           {{0.5, "12", "a", "A", 12}, {0.25, "3", "a", "A", 12}, {4.0, "3", "a", "A", 13}});
    // The mapping is not prepared again, so the column positions found for the first table must be
    // looked up anew for this one, whose columns run in reverse order.
    mPrenos.TabHodnot = &jine;
    mPrenos.PrenesVse();
    EXPECT_DOUBLE_EQ(Plocha(mSkupina12), 0.5);
    // No reset precedes this transfer, so 0.25 is added to the 2.0 already there; the row with 4.0
    // is for compartment 13 and is left out.
    EXPECT_DOUBLE_EQ(Plocha(mSkupina3), 2.25);
}

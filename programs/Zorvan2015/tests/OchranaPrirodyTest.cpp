// The nature-protection data and the unstocked plots without their
// windows, on a copy of the sample unit (compartment 2: stand a/1 with the
// other area 3, stand a/2 with the non-forest plot 1 and the other-land
// plot 2; the code list of bird areas lists code 1 only).

#include "programs/Zorvan2015/core/NeporostniPlochy.h"
#include "programs/Zorvan2015/core/OchranaPrirody.h"
#include "programs/Zorvan2015/tests/VzorovyCelek.h"
#include "programs/Zorvan2015/tests/PrvekPodleTextu.h"

#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/text/IniFile.h"

#include <QDir>

using Kind = platform::ui::ScriptedInteraction::Kind;
using TDruh = TOchranaPrirody::TDruh;

namespace {

class OchranaPrirody : public VzorovyCelek
{
protected:
    OchranaPrirody()
    {
        TOddeleni *oddeleni = mCelek.NactiAPridejOddeleni(2);
        EXPECT_NE(oddeleni, nullptr);
        mCelek.LHC().OddeleniMN()->SetAktualniPrvek(oddeleni);
    }
    /// Makes stand `Dil`/`Por` of compartment 2 current.
    TPorost &Porost(const char *Dil, const char *Por)
    {
        TDilec *dilec = mCelek.LHC().AktualniOddeleni()->DilecJmenem(QString::fromLatin1(Dil));
        mCelek.LHC().AktualniOddeleni()->DilecMN()->SetAktualniPrvek(dilec);
        auto *porost = static_cast<TPorost *>(
            dilec->PorostMN()->PrvekPodleHodnotyProperty(QStringLiteral("POR"), QString::fromLatin1(Por)));
        dilec->PorostMN()->SetAktualniPrvek(porost);
        return *porost;
    }
    TPorostniSkupina &Skupina() { return *Porost("a", "1").AktualniPorostniSkupina(); }
    static QList<qint32> Cisla(TNasobny_LongIntMN &Kody)
    {
        QList<qint32> cisla;
        for (TNasobny_LongInt *kod : Kody.Cisla())
            cisla.append(kod->CISLO_LongInt());
        return cisla;
    }
    [[nodiscard]] QStringList Zpravy() const { return mUi->texts({Kind::Message}); }
    [[nodiscard]] QStringList Otazky() const { return mUi->texts({Kind::Repeated, Kind::YesNo}); }
};

TEST_F(OchranaPrirody, AnEmptyCodeGridGetsACodeZeroOnEntryWhichGoesWhenItIsLeftUnfilled)
{
    TOchranaPrirody ochrana(Skupina());
    for (TDruh druh : {TDruh::EVL, TDruh::NPR, TDruh::NPP}) {
        ochrana.Vstup(druh);
        EXPECT_EQ(Cisla(ochrana.Kody(druh)), QList<qint32>{0});
        ochrana.Vstup(druh);
        EXPECT_EQ(Cisla(ochrana.Kody(druh)), QList<qint32>{0}) << "entered again: not empty";
        EXPECT_TRUE(ochrana.OdstranNuly(druh));
        EXPECT_EQ(Cisla(ochrana.Kody(druh)), QList<qint32>());
        EXPECT_FALSE(ochrana.OdstranNuly(druh));
    }
}

TEST_F(OchranaPrirody, DownAddsACodeZeroOnlyWhenThereIsNoneAndCtrlDeleteRemovesWithoutAQuestion)
{
    TOchranaPrirody ochrana(Skupina());
    ochrana.Kody(TDruh::EVL).NoveCislo(QStringLiteral("4711"));
    ochrana.PridejNulu(TDruh::EVL);
    ochrana.PridejNulu(TDruh::EVL);
    EXPECT_EQ(Cisla(ochrana.Kody(TDruh::EVL)), (QList<qint32>{4711, 0}));
    ochrana.Kody(TDruh::EVL).SetAktualniPrvek(ochrana.Kody(TDruh::EVL).Cisla().first());
    ochrana.SmazAktualni(TDruh::EVL);
    EXPECT_EQ(Cisla(ochrana.Kody(TDruh::EVL)), QList<qint32>{0});
    EXPECT_EQ(Otazky(), QStringList());
    EXPECT_TRUE(Skupina().BylEditovan());
}

TEST_F(OchranaPrirody, ClosingOverAnUnlistedCodeAsksAndOnlyYesCloses)
{
    TOchranaPrirody ochrana(Skupina());
    ochrana.Kody(TDruh::NPP).NoveCislo(QStringLiteral("0"));
    EXPECT_TRUE(ochrana.Zavrit()) << "listed codes only";
    EXPECT_EQ(Otazky(), QStringList());
    EXPECT_EQ(Cisla(ochrana.Kody(TDruh::NPP)), QList<qint32>()) << "the zero code went at the close";

    Skupina().SetPropertyAsInteger(QStringLiteral("PO_KOD"), 99);
    mUi->pushAnswer(platform::ui::Answer::No);
    EXPECT_FALSE(ochrana.Zavrit());
    ASSERT_EQ(mUi->captions({Kind::Repeated}), QStringList{U("Chyba v údajích ochrany přírody")});
    EXPECT_TRUE(Otazky().first().contains(QStringLiteral("PO=99")));
    EXPECT_TRUE(Otazky().first().endsWith(U("Mám přesto zavřít formulář a uložit data s chybou ?")));
    mUi->pushAnswer(platform::ui::Answer::Yes);
    EXPECT_TRUE(ochrana.Zavrit());
}

TEST_F(OchranaPrirody, TheCodeListsAreSortedByNameOnlyForExactlyAno)
{
    const QString vqv = QDir(mKopie.Sada()).filePath(QStringLiteral("poradi.ini"));
    const struct
    {
        const char *Hodnota; // nullptr: no key
        bool Abecedne;
    } pripady[] = {{nullptr, true}, {"ANO", true}, {"NE", false}, {"ano", false}, {"", false}};
    for (const auto &p : pripady) {
        platform::text::IniFile ini(vqv);
        ini.eraseSection(QStringLiteral("DATABASE"));
        if (p.Hodnota)
            ini.writeString(QStringLiteral("DATABASE"), QStringLiteral("triditAbecedneCiselnikyOchrPrir"),
                            QString::fromLatin1(p.Hodnota));
        PrepinaceModelu().TriditAbecedneCiselnikyOchrPrir = !p.Abecedne;
        NactiTrideniOchrany(vqv);
        EXPECT_EQ(PrepinaceModelu().TriditAbecedneCiselnikyOchrPrir, p.Abecedne) << (p.Hodnota ? p.Hodnota : "none");
    }
}

TEST_F(OchranaPrirody, TogglingTheOrderTwiceGivesTheFirstOrderAndWritesTheFirstValueAgain)
{
    const QString vqv = QDir(mKopie.Sada()).filePath(QStringLiteral("poradi.ini"));
    const auto zapsano = [&vqv] {
        return platform::text::IniFile(vqv).readString(QStringLiteral("DATABASE"),
                                                       QStringLiteral("triditAbecedneCiselnikyOchrPrir"), QString());
    };
    NactiTrideniOchrany(vqv);
    PrepniTrideniOchrany(vqv);
    EXPECT_FALSE(PrepinaceModelu().TriditAbecedneCiselnikyOchrPrir);
    EXPECT_EQ(zapsano(), QStringLiteral("NE"));
    PrepniTrideniOchrany(vqv);
    EXPECT_TRUE(PrepinaceModelu().TriditAbecedneCiselnikyOchrPrir);
    EXPECT_EQ(zapsano(), QStringLiteral("ANO"));
}

TEST_F(OchranaPrirody, TheProvisionalPlotIsAddedOnceTiedToTheStandAndGoesUnfilled)
{
    const struct
    {
        TDruhPlochy Druh;
        const char *Existuje;
    } pripady[] = {
        {TDruhPlochy::Bezlesi, "Bezlesi \"0\" existuje. Zobrazuji existujicí bezlesi."},
        {TDruhPlochy::JinyPozemek, "Jiný pozemek \"0\" existuje. Zobrazuji existujicí jiný pozemek."},
        {TDruhPlochy::Ostatni, "Ostatní pozemek \"0\" existuje. Zobrazuji existujicí ostatní pozemek."},
    };
    TPorost &porost = Porost("a", "2");
    for (const auto &p : pripady) {
        TLesniMnozina &plochy = *PlochyPorostu(porost, p.Druh);
        const int pred = plochy.PocetPrvku();
        PridejPlochu(mCelek.LHC(), p.Druh);
        ASSERT_EQ(plochy.PocetPrvku(), pred + 1);
        auto *nova = dynamic_cast<TObecnyLesniPrvek *>(plochy.AktualniPrvek());
        ASSERT_NE(nova, nullptr);
        EXPECT_EQ(nova->Vazba(), porost.RId());
        EXPECT_EQ(nova->GetPropertyAsInteger(QString::fromLatin1(PopisDruhu(p.Druh).Cislo)), 0);
        PridejPlochu(mCelek.LHC(), p.Druh);
        EXPECT_EQ(plochy.PocetPrvku(), pred + 1);
        EXPECT_EQ(plochy.AktualniPrvek(), nova);
        EXPECT_EQ(Zpravy().last(), U(p.Existuje));
        EXPECT_TRUE(OdstranNulovePlochy(plochy, p.Druh));
        EXPECT_EQ(plochy.PocetPrvku(), pred) << "the stored plots stay";
        EXPECT_FALSE(OdstranNulovePlochy(plochy, p.Druh));
    }
}

TEST_F(OchranaPrirody, WithoutACurrentStandNoPlotIsAdded)
{
    TLesniCelek prazdny;
    PridejPlochu(prazdny.LHC(), TDruhPlochy::Bezlesi);
    EXPECT_EQ(Zpravy(), QStringList{U("Napřed přidej porost.")});
    EXPECT_EQ(prazdny.LHC().AktualniPorostKdyzJe(), nullptr) << "nothing made";
}

TEST_F(OchranaPrirody, ADeletedStoredPlotIsKeptForTheSaveButAPlotOfANewStandIsFreed)
{
    TPorost &ulozeny = Porost("a", "2");
    auto *bezlesi = PrvkyMnoziny<TBezlesi>(ulozeny.BezlesiMN()).first();
    SmazPlochu(ulozeny, TDruhPlochy::Bezlesi, bezlesi);
    EXPECT_EQ(ulozeny.BezlesiMN()->PocetPrvku(), 0);
    EXPECT_EQ(ulozeny.SmazanyBezlesiMN()->PocetPrvku(), 1);

    TDilec *dilec = mCelek.LHC().AktualniOddeleni()->DilecJmenem(QStringLiteral("b"));
    auto *novy = new TPorost;
    dilec->PorostMN()->SetNextElement(novy);
    novy->SetPOR(QStringLiteral("9"));
    novy->SetPuvodni_oznaceni(NovePrvekOznaceni);
    mCelek.LHC().AktualniOddeleni()->DilecMN()->SetAktualniPrvek(dilec);
    dilec->PorostMN()->SetAktualniPrvek(novy);
    PridejPlochu(mCelek.LHC(), TDruhPlochy::JinyPozemek);
    auto *plocha = novy->JinyPozemekMN()->AktualniPrvek();
    ASSERT_NE(plocha, nullptr);
    SmazPlochu(*novy, TDruhPlochy::JinyPozemek, plocha);
    EXPECT_EQ(novy->JinyPozemekMN()->PocetPrvku(), 0);
    EXPECT_EQ(novy->SmazanyJinyPozemekMN()->PocetPrvku(), 0) << "no row to delete";
}

} // namespace

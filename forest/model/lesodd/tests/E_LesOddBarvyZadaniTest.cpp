#include "forest/model/lesodd/E_LesOddBarvyZadani.h"

#include "forest/model/lesmiry/E_LesOddZasoby.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/tests/E_LesOddOperaceTestPrvky.h"

#include <initializer_list>

namespace {

class BarvyZadaniTest : public OperaceTest
{
protected:
    BarvyZadaniTest() : mSkupina(Skupina(QStringLiteral("1"), 2.0)) {}

    /// The element with descriptors, these cells aqua and the others clInfoBk.
    template <class E> static E *Obarvene(E *prvek, std::initializer_list<const char *> modre)
    {
        ZajistiVlastnosti(prvek);
        for (const char *bunka : modre)
            NastavBarvuProperty(prvek, QString::fromLatin1(bunka), clAqua);
        return prvek;
    }
    [[nodiscard]] TOddeleni &Oddeleni() { return *mLhc.AktualniOddeleni(); }
    static QString Text(TElement *prvek, const char *prop)
    {
        return prvek->GetPropertyAsString(QString::fromLatin1(prop));
    }
    static TBarva Barva(TObecnyLesniPrvek *prvek, const char *prop)
    {
        return BarvaProperty(prvek, QString::fromLatin1(prop));
    }

    TPorostniSkupina *mSkupina;
};

TEST_F(BarvyZadaniTest, ASpeciesLineTakesTheWaysOfItsLastAquaCells)
{
    struct Pripad
    {
        std::initializer_list<const char *> modre;
        const char *zasoby; // ZPZADZAS after, "-" when it stays
        const char *probirky; // ZpZadTV after, "-" when it stays
    };
    const Pripad pripady[] = {
        {{}, "-", "-"},
        {{"DR_ZAS_HA"}, "1", "-"},
        {{"DR_ZAS_HA", "POCET_KMENU"}, "3", "-"},
        {{"DR_ZAS_CEL", "VYCETNI_ZAKLADNA"}, "4", "-"},
        {{"VYCETNI_ZAKLADNA", "ZAST"}, "0", "-"},
        {{"DR_ZAS_CEL"}, "2", "-"},
        {{"N_ProcentoTV", "DR_TV"}, "-", "3"},
        {{"N_ObjemHaTV"}, "-", "2"},
        {{"N_ProcentoTV"}, "-", "1"},
    };
    TEtaz *etaz = Etaz(mSkupina, QStringLiteral("1"), 2.0);
    for (const Pripad &p : pripady) {
        TDrevina *d = Obarvene(Drevina(etaz, QStringLiteral("SM"), 50), p.modre);
        d->SetPropertyAsString(QStringLiteral("ZPZADZAS"), QStringLiteral("-"));
        d->SetPropertyAsString(QStringLiteral("ZpZadTV"), QStringLiteral("-"));
        d->SetBylEditovan(false);
        NastavZpusobyZadaniZBarev(Oddeleni());
        std::string popis;
        for (const char *bunka : p.modre)
            popis += std::string(bunka) + ' ';
        EXPECT_EQ(Text(d, "ZPZADZAS"), QLatin1String(p.zasoby)) << popis;
        EXPECT_EQ(Text(d, "ZpZadTV"), QLatin1String(p.probirky)) << popis;
        EXPECT_EQ(d->BylEditovan(), p.modre.size() > 0) << "a changed mode is saved with the line";
    }
}

TEST_F(BarvyZadaniTest, AquaFellingAreaAndAfforestationCellsGiveTheirModes)
{
    TEtaz *sDrevinami = Obarvene(Etaz(mSkupina, QStringLiteral("1"), 2.0), {"TO_P_ZORVAN"});
    TDrevina *sm = Drevina(sDrevinami, QStringLiteral("SM"), 60);
    TDrevina *bk = Drevina(sDrevinami, QStringLiteral("BK"), 40);
    TEtaz *bezDrevin = Obarvene(Etaz(mSkupina, QStringLiteral("2"), 2.0), {"TO_P_ZORVAN"});
    TZalesneni *procento = Obarvene(Zalesneni(bezDrevin, QStringLiteral("SM"), 60), {"ZAL_DR_P"});
    TZalesneni *plocha = Obarvene(Zalesneni(bezDrevin, QStringLiteral("BK"), 40), {"ZAL_DR_P", "ZAL_P_st"});
    TZalesneni *bezModre = Obarvene(Zalesneni(bezDrevin, QStringLiteral("JD"), 0), {});

    NastavZpusobyZadaniZBarev(Oddeleni());
    EXPECT_EQ(O::ZpZadTO(*sm), QStringLiteral("2"));
    EXPECT_EQ(O::ZpZadTO(*bk), QStringLiteral("2"));
    EXPECT_EQ(Text(procento, "ZpZadZal"), QStringLiteral("1"));
    EXPECT_EQ(Text(plocha, "ZpZadZal"), QStringLiteral("2")) << "the last aqua cell wins";
    EXPECT_EQ(Text(bezModre, "ZpZadZal"), QStringLiteral("0"));
    EXPECT_FALSE(bezModre->BylEditovan());
}

TEST_F(BarvyZadaniTest, AStoreyWithoutAquaTakesColoursFromItsAreas)
{
    TEtaz *e = Obarvene(Etaz(mSkupina, QStringLiteral("1"), 2.0), {});
    O::TO_P(*e) = 2.0;
    O::TV_P(*e) = 0.5;
    O::PRO_P(*e) = 0.0005;
    O::ZpZadTO(*Drevina(e, QStringLiteral("SM"), 100)) = QStringLiteral("2");
    TEtaz *tezena = Obarvene(Etaz(mSkupina, QStringLiteral("2"), 1.5), {});
    O::TO_P(*tezena) = 0.7;
    O::TV_P(*tezena) = 1.5;
    O::PRO_P(*tezena) = 2.0;
    O::ZpZadTO(*Drevina(tezena, QStringLiteral("BK"), 100)) = QStringLiteral("2 ");
    TEtaz *modra = Obarvene(Etaz(mSkupina, QStringLiteral("3"), 1.0), {"PODIL_ET"});
    O::TV_P(*modra) = 0.5;

    EXPECT_FALSE(NastavBarvyZadani(Oddeleni()));
    EXPECT_EQ(Barva(e, "TO_P_ZORVAN"), clInfoBk) << "felling the whole storey is no typed area";
    EXPECT_EQ(Barva(e, "TV_P_ZORVAN"), clAqua);
    EXPECT_EQ(Barva(e, "PRO_P"), clInfoBk);
    EXPECT_EQ(Barva(e, "ETAZ_PS"), clInfoBk);
    EXPECT_FALSE(e->BylEditovan()) << "derived colours are no change of the user's";
    EXPECT_TRUE(e->PrepoctenNactenim());

    EXPECT_EQ(Barva(tezena, "TO_P_ZORVAN"), clAqua);
    EXPECT_EQ(Barva(tezena, "TV_P_ZORVAN"), clInfoBk) << "the storey's area";
    EXPECT_EQ(Barva(tezena, "PRO_P"), clInfoBk) << "the group's area";
    EXPECT_EQ(Barva(tezena, "ETAZ_PS"), clAqua);

    EXPECT_EQ(Barva(modra, "TV_P_ZORVAN"), clInfoBk) << "a storey with an aqua cell keeps its colours";
    EXPECT_FALSE(modra->PrepoctenNactenim());

    // The next save writes what the load derived.
    NastavZpusobyZadaniZBarev(Oddeleni());
    EXPECT_TRUE(e->BylEditovan());
    EXPECT_FALSE(e->PrepoctenNactenim());
    EXPECT_FALSE(modra->BylEditovan());
}

TEST_F(BarvyZadaniTest, ColoursThatAreThereAlreadyAreNoRecomputation)
{
    TEtaz *e = Obarvene(Etaz(mSkupina, QStringLiteral("1"), 2.0), {});
    O::TV_P(*e) = 0.5;
    TDrevina *d = Obarvene(Drevina(e, QStringLiteral("SM"), 100), {});
    EXPECT_FALSE(NastavBarvyZadani(Oddeleni()));
    ASSERT_TRUE(e->PrepoctenNactenim());
    ASSERT_TRUE(d->PrepoctenNactenim());
    e->SetPrepoctenNactenim(false);
    d->SetPrepoctenNactenim(false);
    // Loaded again with the colours the first load gave.
    EXPECT_FALSE(NastavBarvyZadani(Oddeleni()));
    EXPECT_FALSE(e->PrepoctenNactenim());
    EXPECT_FALSE(d->PrepoctenNactenim());
    EXPECT_FALSE(e->BylEditovan());
    EXPECT_FALSE(d->BylEditovan());
}

TEST_F(BarvyZadaniTest, AfforestationAndSpeciesLinesShowTheirStoredModes)
{
    TEtaz *e = Etaz(mSkupina, QStringLiteral("1"), 2.0);
    TZalesneni *plocha = Obarvene(Zalesneni(e, QStringLiteral("SM"), 100), {});
    O::ZpZadZal(*plocha) = 2;
    struct Pripad
    {
        const char *ulozeny;
        const char *modra;
    };
    for (const auto &[ulozeny, modra] : {Pripad{"2", "DR_ZAS_CEL"}, Pripad{"3", "POCET_KMENU"},
                                         Pripad{"4", "VYCETNI_ZAKLADNA"}, Pripad{"9", "ZAST"}}) {
        TDrevina *d = Obarvene(Drevina(e, QStringLiteral("SM"), 100), {});
        d->SetPropertyAsString(QStringLiteral("ZPZADZAS"), QLatin1String(ulozeny));
    }
    TDrevina *sModrou = Obarvene(Drevina(e, QStringLiteral("BK"), 0), {"DR_ZAS_HA"});
    sModrou->SetPropertyAsString(QStringLiteral("ZPZADZAS"), QStringLiteral("2"));

    EXPECT_FALSE(NastavBarvyZadani(Oddeleni()));
    EXPECT_EQ(Barva(plocha, "ZAL_P_st"), clAqua);
    EXPECT_TRUE(plocha->PrepoctenNactenim());
    EXPECT_FALSE(plocha->BylEditovan());
    const QList<TDrevina *> dreviny = PrvkyMnoziny<TDrevina>(e->DrevinaMN());
    const char *ocekavane[] = {"DR_ZAS_CEL", "POCET_KMENU", "VYCETNI_ZAKLADNA", "ZAST"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Barva(dreviny[i], ocekavane[i]), clAqua) << ocekavane[i];
        EXPECT_TRUE(MamodrouBarvuVZasobach(*dreviny[i]));
    }
    EXPECT_EQ(Barva(sModrou, "DR_ZAS_CEL"), clInfoBk) << "a line with an aqua stock cell keeps its colours";
    EXPECT_FALSE(sModrou->PrepoctenNactenim());
}

TEST_F(BarvyZadaniTest, TwoAquaStockCellsConflictOutsideASelectionForest)
{
    Obarvene(Drevina(Etaz(mSkupina, QStringLiteral("1"), 2.0), QStringLiteral("SM"), 100), {"ZAST", "DR_ZAS_HA"});
    EXPECT_TRUE(NastavBarvyZadani(Oddeleni()));
    mPorost->SetPropertyAsString(QStringLiteral("Vyb_Les"), QStringLiteral("A"));
    EXPECT_FALSE(NastavBarvyZadani(Oddeleni()));
    EXPECT_EQ(Zpravy(), QStringList());
}

TEST_F(BarvyZadaniTest, EachStockCellOfALineCountsOnceForColourAndConflict)
{
    constexpr TBarva divna = 0x123456;
    struct Pripad
    {
        std::initializer_list<const char *> modre;
        const char *divnaBunka; // a cell of an unknown colour, or nil
        bool vyberny;
        bool konflikt;
        const char *aquaPo; // a cell aqua after the run
    };
    const Pripad pripady[] = {
        {{}, nullptr, true, false, "ZAST"}, // the selection forest's way names no cell
        {{"DR_ZAS_HA"}, "POCET_KMENU", false, false, "DR_ZAS_HA"},
        {{}, "DR_ZAS_CEL", false, false, "ZAST"},
        {{"ZAST", "DR_ZAS_CEL", "VYCETNI_ZAKLADNA"}, nullptr, true, false, "ZAST"},
        {{"POCET_KMENU", "VYCETNI_ZAKLADNA"}, "DR_ZAS_HA", false, true, "POCET_KMENU"},
    };
    TEtaz *e = Etaz(mSkupina, QStringLiteral("1"), 2.0);
    TDrevina *d = Drevina(e, QStringLiteral("SM"), 100);
    for (const Pripad &p : pripady) {
        ZajistiVlastnosti(d);
        VsechnyBarvyNaInfoBk(VlastnostiPrvku(d));
        Obarvene(d, p.modre);
        if (p.divnaBunka)
            NastavBarvuProperty(d, QString::fromLatin1(p.divnaBunka), divna);
        mPorost->SetPropertyAsString(QStringLiteral("Vyb_Les"), QLatin1String(p.vyberny ? "A" : "N"));
        d->SetPropertyAsString(QStringLiteral("ZPZADZAS"), QStringLiteral("0"));
        const qsizetype zpravPred = Zpravy().size();
        EXPECT_EQ(NastavBarvyZadani(Oddeleni()), p.konflikt) << p.aquaPo;
        EXPECT_EQ(Barva(d, p.aquaPo), clAqua) << p.aquaPo;
        EXPECT_EQ(Zpravy().size() - zpravPred, p.divnaBunka ? 1 : 0) << p.aquaPo << ": an odd colour is reported once";
    }
}

} // namespace

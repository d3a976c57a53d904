// The thinning table of the management set as the data-entry window's
// thinning proposal uses it: a decree content made in the dialog, and a
// percentage changed in its grid.

#include "programs/Zorvan2015/core/VypoctyPorostu.h"
#include "programs/Zorvan2015/mainform/f_main.h"
#include "programs/Zorvan2015/tests/OknoNaVzorku.h"
#include "programs/Zorvan2015/vyhlaska/SP_Probir.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/unit/celek/E_lesCel.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QPushButton>
#include <QTableView>

namespace {

class ProbirkyVOkne : public OknoNaVzorku
{
protected:
    /// The dialog over the window's unit; `akce` acts on it before it closes.
    void VDialogu(const std::function<void(TFSP_Probir &)> &akce)
    {
        TLesniCelek &celek = *mOkno->LesniCelek();
        TProbirky rizeni(celek.DejOvr98(), celek.CiselNexor(), DezIni(), false);
        TFSP_Probir dialog(rizeni, mOkno.get());
        akce(dialog);
        dialog.reject();
    }

    /// The thinning percentage the window proposes for the first species
    /// line of the current storey, made of that species, age and stocking.
    int Navrh(const char *drevina, int vek, int zakm)
    {
        TEtaz *etaz = Lhc().AktualniEtazKdyzJe();
        auto *d = dynamic_cast<TDrevina *>(etaz->DrevinaMN()->GetElement(0));
        d->SetDR_ZKR(QString::fromLatin1(drevina));
        etaz->SetPropertyAsInteger(QStringLiteral("VEK"), vek);
        etaz->SetPropertyAsInteger(QStringLiteral("ZAKM"), zakm);
        // The storey without thinning, so the button proposes.
        if (!NavrhniNeboZrusZasah(Lhc(), TZasah::TV))
            NavrhniNeboZrusZasah(Lhc(), TZasah::TV);
        d->SetPropertyAsInteger(QStringLiteral("N_ProcentoTV"), -1);
        mOkno->Ovladac<QPushButton>(QStringLiteral("ButTV"))->click();
        return d->GetPropertyAsInteger(QStringLiteral("N_ProcentoTV"));
    }
};

} // namespace

TEST_F(ProbirkyVOkne, TheProposalTakesTheDecreesPercentagesAndAChangeMadeInTheGrid)
{
    OtevriAktivni();
    ASSERT_NE(Lhc().AktualniEtazKdyzJe(), nullptr);
    ASSERT_GT(Lhc().AktualniEtazKdyzJe()->DrevinaMN()->GetCount(), 0);
    VDialogu([&](TFSP_Probir &dialog) {
        mUi->pushAnswer(platform::ui::Answer::Yes);
        dialog.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        EXPECT_EQ(dialog.DBGrid1->model()->rowCount(), 22);
        dialog.Ch_probZTab->setChecked(true);
    });
    EXPECT_TRUE(PrepinaceModelu().probirky_Z_Tabulky);

    // (species, age, stocking) and the percentage of the decree's table A.
    struct Pripad
    {
        const char *Drevina;
        int Vek;
        int Zakm;
        int Procento;
    };
    const Pripad pripady[] = {
        {"BK", 40, 10, 27}, // A19
        {"JD", 60, 9, 12},  // A9
        {"DBZ", 55, 8, 2},  // A17
    };
    for (const Pripad &p : pripady)
        EXPECT_EQ(Navrh(p.Drevina, p.Vek, p.Zakm), p.Procento) << p.Drevina;

    VDialogu([](TFSP_Probir &dialog) {
        QAbstractItemModel &model = *dialog.DBGrid1->model();
        EXPECT_EQ(model.headerData(8, Qt::Horizontal, Qt::DisplayRole).toString(), "Vek 40");
        EXPECT_TRUE(model.setData(model.index(18, 8), 33, Qt::EditRole)); // A19 at age 40
    });
    EXPECT_EQ(Navrh("BK", 40, 10), 33);
    EXPECT_EQ(Navrh("JD", 60, 9), 12);
}

TEST_F(ProbirkyVOkne, PeeledStandsTakeTheLaterRowsAndARowForAlwaysWinsOverTheRowsBefore)
{
    OtevriAktivni();
    ASSERT_NE(Lhc().AktualniEtazKdyzJe(), nullptr);
    VDialogu([&](TFSP_Probir &dialog) {
        mUi->pushAnswer(platform::ui::Answer::Yes);
        dialog.findChild<QPushButton *>(QStringLiteral("Button5"))->click();
        dialog.Ch_probZTab->setChecked(true);
    });
    const QList<TRadekProbir> radky = RadkyProbirDleVyhlasky(TObsahProbirDleVyhlasky::LoupaneDle84);
    const int loupany = radky[38].procTV[6]; // BK peeled at full stocking, age 40
    ASSERT_NE(loupany, 27) << "the fixture must tell the two rows apart";
    EXPECT_EQ(Navrh("BK", 40, 10), 27);

    TEtaz *etaz = Lhc().AktualniEtazKdyzJe();
    auto *buk = dynamic_cast<TDrevina *>(etaz->DrevinaMN()->GetElement(0));
    auto *loupani = new TPoskozeni;
    buk->PoskozeniMN()->SetNextElement(loupani);
    loupani->SetPOSKOZ_D(26);
    loupani->SetPropertyAsInteger(QStringLiteral("POSKOZ_R"), 70);
    EXPECT_EQ(Navrh("BK", 40, 10), loupany);

    // The last row, made to apply always, decides whatever the stocking.
    VDialogu([](TFSP_Probir &dialog) {
        QAbstractItemModel &model = *dialog.DBGrid1->model();
        EXPECT_TRUE(model.setData(model.index(41, 1), QStringLiteral(" vzdy "), Qt::EditRole));
    });
    EXPECT_EQ(Navrh("BK", 40, 9), radky[41].procTV[6]);
}

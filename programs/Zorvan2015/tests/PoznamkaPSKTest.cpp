#include "programs/Zorvan2015/dialogs/PoznamkaPSK.h"
#include "programs/Zorvan2015/dialogs/SpPskTxt.h"
#include "programs/Zorvan2015/mainform/f_main.h"

#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddMZD.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/prezcele/LHCPrezCele.h"
#include "programs/Zorvan2015/tests/VzorovyCelek.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

const QString PSK_TEXT = QStringLiteral("PSK_TEXT");

class PoznamkaPSK : public VzorovyCelek
{
protected:
    PoznamkaPSK()
    {
        mCelek.NactiPrvniOddeleni();
        mSkupina = mCelek.LHC().AktualniPorostniSkupinaVzdy();
        mEtaz = mCelek.LHC().AktualniEtazVzdy();
        // The first request of a run is behind us.
        PrepinaceRadku().NezobrazovatNMD_DTOSwitch = false;
    }

    /// The storey meets its share: only a reason in the group opens the note.
    void SplnenaMZD() { mEtaz->SetPropertyAsInteger(QStringLiteral("MZDi"), 1000); }

    /// The texts of the three boxes, typed over what the dialog shows.
    static void Napis(TFSpPskTxt &dialog, const QString &poznamka, const QString &nmd, const QString &dto)
    {
        dialog.CombPozn->setEditText(poznamka);
        dialog.CombNMD->setEditText(nmd);
        dialog.CombDTO->setEditText(dto);
    }

    TPorostniSkupina *mSkupina = nullptr;
    TEtaz *mEtaz = nullptr;
};

} // namespace

TEST_F(PoznamkaPSK, TheFirstRequestOfARunAndTheOneAfterARuleAskedSoAreSkipped)
{
    PrepinaceRadku().NezobrazovatNMD_DTOSwitch = true;
    EXPECT_FALSE(ZobrazPoznamkuPSK(mCelek, true, nullptr));
    EXPECT_FALSE(PrepinaceRadku().NezobrazovatNMD_DTOSwitch);
    int otevreno = 0;
    NaDialogu([&](QDialog &d) {
        ++otevreno;
        static_cast<TFSpPskTxt &>(d).ButNeukl->click();
    });
    EXPECT_FALSE(ZobrazPoznamkuPSK(mCelek, true, nullptr));
    EXPECT_EQ(otevreno, 1);
}

TEST_F(PoznamkaPSK, TheNoteAndBothReasonsAreStoredWithTheirMarkersAsEnteredByHand)
{
    mSkupina->SetPropertyAsString(PSK_TEXT, QStringLiteral("stará NMD:bez buku DTO:vítr"));
    mSkupina->SetBylEditovan(false);
    QStringList ukazano;
    NaDialogu([&](QDialog &d) {
        auto &dialog = static_cast<TFSpPskTxt &>(d);
        ukazano = {dialog.CombPozn->currentText(), dialog.CombNMD->currentText(), dialog.CombDTO->currentText()};
        Napis(dialog, QStringLiteral(" nová  "), QStringLiteral("málo MZD"), QStringLiteral("kalamita"));
        dialog.ButUloz->click();
    });
    EXPECT_TRUE(ZobrazPoznamkuPSK(mCelek, true, nullptr));
    EXPECT_EQ(ukazano, (QStringList{"stará ", "bez buku ", "vítr"}));
    EXPECT_EQ(mSkupina->GetPropertyAsString(PSK_TEXT), QStringLiteral("nová NMD:málo MZD DTO:kalamita"));
    EXPECT_TRUE(mSkupina->BylEditovan());
    EXPECT_EQ(BarvaProperty(mSkupina, PSK_TEXT), clAqua);

    EXPECT_EQ(SlozPoznamkuPSK(QStringLiteral(" a "), QStringLiteral("  "), QString()), QStringLiteral(" a "))
        << "a note alone stays as typed";
    EXPECT_EQ(SlozPoznamkuPSK(QStringLiteral(" a "), QString(), QStringLiteral("d")), QStringLiteral("a DTO:d"));
}

TEST_F(PoznamkaPSK, CancellingOrClosingTheDialogKeepsTheText)
{
    mSkupina->SetPropertyAsString(PSK_TEXT, QStringLiteral("stará"));
    mSkupina->SetBylEditovan(false);
    for (const bool ramecek : {false, true}) {
        NaDialogu([ramecek](QDialog &d) {
            auto &dialog = static_cast<TFSpPskTxt &>(d);
            Napis(dialog, QStringLiteral("nová"), QString(), QString());
            if (ramecek)
                dialog.close();
            else
                dialog.ButNeukl->click();
        });
        EXPECT_FALSE(ZobrazPoznamkuPSK(mCelek, true, nullptr));
    }
    EXPECT_EQ(mSkupina->GetPropertyAsString(PSK_TEXT), QStringLiteral("stará"));
    EXPECT_FALSE(mSkupina->BylEditovan());
}

TEST_F(PoznamkaPSK, WithoutTheButtonOnlyAGroupWithAReasonOrAStoreyShortOfItsShareOpensTheNote)
{
    SplnenaMZD();
    mSkupina->SetPropertyAsString(PSK_TEXT, QStringLiteral("jen poznámka"));
    int otevreno = 0;
    const auto zavri = [&](QDialog &d) {
        ++otevreno;
        d.reject();
    };
    EXPECT_FALSE(ZobrazPoznamkuPSK(mCelek, false, nullptr));
    EXPECT_EQ(otevreno, 0);

    mSkupina->SetPropertyAsString(PSK_TEXT, QStringLiteral("poznámka DTO:vítr"));
    NaDialogu(zavri);
    ZobrazPoznamkuPSK(mCelek, false, nullptr);
    EXPECT_EQ(otevreno, 1);
}

TEST_F(PoznamkaPSK, AStoreyThatNeedsBothReasonsMarksBothAndTheNmdBoxTakesTheFocus)
{
    mCelek.LHC().SetZpusobVyplneniPovinnehoMZD(TZpusobVyplneniPovinnehoMZD::normalne);
    mEtaz->SetPropertyAsString(QStringLiteral("VEK"), QStringLiteral("100"));
    mEtaz->SetPropertyAsString(QStringLiteral("TO_P"), QStringLiteral("2"));
    mEtaz->SetPropertyAsInteger(QStringLiteral("MZDi"), -1);
    PrepinaceModelu().MZD999 = true;
    ASSERT_TRUE(TMZDLesOdd::MusiBytMZD(*mEtaz));
    ASSERT_TRUE(TMZDLesOdd::MusiBytDTO(*mEtaz));
    ASSERT_GT(TMZDLesOdd::MZDDleHS(*mEtaz), 0);
    mSkupina->SetPropertyAsString(PSK_TEXT, QStringLiteral("poznámka"));
    QString fokus;
    QStringList popisky;
    NaDialogu([&](QDialog &d) {
        auto &dialog = static_cast<TFSpPskTxt &>(d);
        fokus = dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString();
        popisky = {dialog.LabNMD->text(), dialog.LabDTO->text()};
        EXPECT_TRUE(dialog.LabNMD->font().bold());
        dialog.reject();
    });
    ZobrazPoznamkuPSK(mCelek, false, nullptr);
    EXPECT_EQ(fokus, QStringLiteral("CombNMD"));
    EXPECT_EQ(popisky, (QStringList{"Důvod nedodržení MZD(NMD): Nutno doplnit!",
                                    "Důvod těžby obnovní -DTO (u težeb pod 80 let nebo nad 1ha):  Nutno doplnit!"}));
}

TEST_F(PoznamkaPSK, TheLimitsCountThePartsAndTheComposedText)
{
    struct Pripad
    {
        int Poznamka, Nmd, Dto;
        bool Ulozeno;
        const char *Zprava;
    };
    const Pripad pripady[] = {
        {400, 400, 219, false, "Text skupiny i se značkami NMD a DTO by měl 1029 znaků, smí mít nejvýše 1023."},
        {400, 400, 220, false, "Součet délek textů nesmí být vyšší než 1019"},
        {1019, 0, 0, true, nullptr},
        {400, 400, 213, true, nullptr},
    };
    for (const Pripad &pripad : pripady) {
        SCOPED_TRACE(pripad.Poznamka + pripad.Nmd + pripad.Dto);
        const int zprav = mUi->count(Kind::Message);
        TFSpPskTxt dialog;
        Napis(dialog, QString(pripad.Poznamka, u'p'), QString(pripad.Nmd, u'n'), QString(pripad.Dto, u'd'));
        dialog.ButUloz->click();
        EXPECT_EQ(dialog.Ulozeno(), pripad.Ulozeno);
        if (pripad.Zprava)
            EXPECT_EQ(mUi->texts({Kind::Message}).value(zprav), QString::fromUtf8(pripad.Zprava));
        else
            EXPECT_EQ(mUi->count(Kind::Message), zprav);
    }
}

TEST_F(PoznamkaPSK, PickListsAreSavedAtEveryChangeEvenWhenTheDialogIsNotSaved)
{
    NaDialogu([](QDialog &d) {
        auto &dialog = static_cast<TFSpPskTxt &>(d);
        dialog.CombNMD->setEditText(QStringLiteral("málo buku"));
        dialog.ButVlozNMD->click();
        dialog.ButVlozNMD->click();
        dialog.CombNMD->setEditText(QStringLiteral("jiný"));
        dialog.ButVlozNMD->click();
        dialog.CombNMD->setEditText(QStringLiteral("málo buku"));
        dialog.ButVymazNMD->click();
        EXPECT_EQ(dialog.CombNMD->currentText(), QStringLiteral("málo buku"));
        dialog.CombDTO->setEditText(QStringLiteral("vítr"));
        dialog.ButVlozDTO->click();
        dialog.ButNeukl->click();
    });
    ZobrazPoznamkuPSK(mCelek, true, nullptr);

    TPoznNmdDto ulozene;
    ulozene.NactiVybery(mCelek.DEZNazev());
    const auto texty = [](TVybTextMN *vyber) {
        QStringList texty;
        for (TElement *prvek : PrvkyMnoziny<TElement>(vyber))
            texty.append(prvek->GetPropertyAsString(QStringLiteral("VybTxt")));
        return texty;
    };
    EXPECT_EQ(texty(ulozene.VyberNMD()), (QStringList{"málo buku", "jiný"}));
    EXPECT_EQ(texty(ulozene.VyberDTO()), QStringList{"vítr"});
    EXPECT_TRUE(texty(ulozene.VyberPoznamek()).isEmpty());

    // The next opening offers them.
    QStringList nabidka;
    NaDialogu([&](QDialog &d) {
        auto &dialog = static_cast<TFSpPskTxt &>(d);
        for (int i = 0; i < dialog.CombNMD->count(); ++i)
            nabidka.append(dialog.CombNMD->itemText(i));
        dialog.reject();
    });
    ZobrazPoznamkuPSK(mCelek, true, nullptr);
    EXPECT_EQ(nabidka, (QStringList{"málo buku", "jiný"}));
}

TEST_F(PoznamkaPSK, EnterMovesFromBoxToBoxAndOnToUloz)
{
    TFSpPskTxt dialog;
    dialog.show();
    QStringList cesta;
    for (QComboBox *combo : {dialog.CombPozn, dialog.CombNMD, dialog.CombDTO}) {
        combo->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(combo, &enter);
        cesta.append(dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString());
    }
    EXPECT_EQ(cesta, (QStringList{"CombNMD", "CombDTO", "ButUloz"}));
    EXPECT_TRUE(dialog.isVisible()) << "Enter in a box closes nothing";
}

TEST_F(PoznamkaPSK, TheMainWindowsButtonOpensNothingBeforeTheUnitIsOpen)
{
    TMainForm okno;
    auto *tlacitko = new QPushButton(QStringLiteral("NMD,DTO"), &okno);
    tlacitko->setObjectName(QStringLiteral("ButNMD_DTO"));
    okno.PripojPoznamku();
    okno.PripojPoznamku();
    tlacitko->click();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

/*
 * Opens dialogs from the main window for the loaded forest unit and does nothing while no unit is
 * loaded. Entering the StGrm1OCHR_PRIR field runs its dialog on the current stand group, and the
 * button and menu handlers open theirs from the unit or its database access.
 */
#include "programs/Zorvan2015/mainform/f_main.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/ui/zobraz/U_Zobraz.h"
#include "forest/unit/celek/E_lesCel.h"
#include "programs/Zorvan2015/dialogs/OchrPrir.h"
#include "programs/Zorvan2015/dialogs/SpBzl200.h"
#include "programs/Zorvan2015/dialogs/TabulkaModulu.h"
#include "programs/Zorvan2015/mainform/VstupDoOvladace.h"

void TMainForm::PripojOchranu()
{
    auto *pole = Ovladac<QWidget>(QStringLiteral("StGrm1OCHR_PRIR"));
    // A control that is already wired is skipped, since a second filter would run the handler
    // twice on one entry.
    if (pole && pole != mPripojeneOCHR_PRIR) {
        mPripojeneOCHR_PRIR = pole;
        pole->installEventFilter(new TVstupDoOvladace(pole, [this] { StGrm1OCHR_PRIREnter(); }));
    }
}

void TMainForm::StGrm1OCHR_PRIREnter()
{
    NechProbehnoutZpravy();
    if (!LesniCelek())
        return;
    TPorostniSkupina *skupina = LesniCelek()->LHC().AktualniPorostniSkupinaKdyzJe();
    if (!skupina)
        return;
    NactiTrideniOchrany(SouborNastaveni(QStringLiteral("vqv.ini")));
    const QString pred = skupina->OCHR_PRIR();
    {
        TFOchrPrir dialog(*LesniCelek(), *skupina, CestaTabulkySCHU(*LesniCelek()), this);
        dialog.exec();
    }
    // The group is marked as edited only when the value differs, so closing the dialog unchanged
    // asks for no save.
    if (skupina->OCHR_PRIR() != pred)
        skupina->SetBylEditovan(true);
    NechProbehnoutZpravy();
    ZobrazAktualniPrvky();
}

void TMainForm::ButBezlClick()
{
    if (!LesniCelek())
        return;
    {
        TFBzl2000 dialog(*LesniCelek(), this);
        dialog.exec();
    }
    ZobrazAktualniPrvky();
}

void TMainForm::PLTdleLT1Click()
{
    if (LesniCelek())
        VytvorTFPLT_LT(LesniCelek()->DejOvr98(), this)->exec();
}

void TMainForm::Sml1Click()
{
    if (LesniCelek())
        VytvorTFSmlChrUz(LesniCelek()->DejOvr98(), this)->exec();
}

#include "programs/Zorvan2015/mainform/f_main.h"

#include "forest/model/obec/ELesObec.h"
#include "forest/ui/zobraz/U_ZobrazJednoPole.h"
#include "forest/unit/celek/E_lesCel.h"
#include "programs/Zorvan2015/core/VypoctyPorostu.h"

void TMainForm::ProvedVypocet(const QStringList &akce)
{
    if (!LesniCelek_)
        return;
    ProvedAkceRadku(LesniCelek_->LHC(), akce);
    ZobrazAktualniPrvky();
}

void TMainForm::VypocetZastoupeni1Click()
{
    ProvedVypocet({QStringLiteral("VypoctiVsechnyZasobyvEtazi"), QStringLiteral("VypoctiZakmeneni")});
}

void TMainForm::VypocetBonit1Click()
{
    ProvedVypocet({QStringLiteral("ZeptejSeAVypoctiVsechnyBonAvEtazi")});
}

void TMainForm::Urenkategorieporostuvetnpekryvu1Click()
{
    ProvedVypocet({QStringLiteral("DoplnKategorii"), QStringLiteral("DoplnZvlSt"),
                   QStringLiteral("DoplnOchrPrirDleKategPor_DoPorostu")});
}

void TMainForm::Urenhospodskhosouboru1Click()
{
    if (!LesniCelek_)
        return;
    ProvedAkceRadku(LesniCelek_->LHC(), {QStringLiteral("VypoctiHospSoub"), QStringLiteral("VypoctiObmytiObnDobu"),
                                         QStringLiteral("DoplnMZD")});
    // Only the four fields the set decides are shown again. The grids carry
    // no meta-object of their own: Qt's typed look-up cannot tell them apart.
    for (const char *jmeno : {"StGrm1HS", "StGrm1OBMYTI", "StGrm1OBN_DOBA", "StGrm1MZD"})
        if (auto *pole = dynamic_cast<TStringGridMujJednoPole *>(Ovladac<QObject>(QString::fromLatin1(jmeno))))
            pole->ObnovJeLiViditelne();
    auto *hs = dynamic_cast<TStringGridMujJednoPole *>(Ovladac<QObject>(QStringLiteral("StGrm1HS")));
    if (hs && hs->Prvek())
        hs->Prvek()->SetBylEditovan(true);
}

void TMainForm::Nvrhhospodskchopaten1Click()
{
    ProvedVypocet({QStringLiteral("NavrhniZasahDleDEZ")});
}

void TMainForm::PrepniZasah(TZasah zasah, const QString &pole)
{
    const bool zruseno = LesniCelek_ && NavrhniNeboZrusZasah(LesniCelek_->LHC(), zasah);
    ZobrazAktualniPrvky();
    if (zruseno)
        return;
    if (auto *cil = Ovladac<QWidget>(pole))
        cil->setFocus();
}

void TMainForm::ButProrClick()
{
    PrepniZasah(TZasah::Prorezavka, QStringLiteral("StGrm1PRO_POC"));
}

void TMainForm::ButTVClick()
{
    PrepniZasah(TZasah::TV, QStringLiteral("StGrm1TV_POC"));
}

void TMainForm::ButTOClick()
{
    PrepniZasah(TZasah::TO, QStringLiteral("StGrm1TO_NAL"));
}

void TMainForm::ButZalesClick()
{
    PrepniZasah(TZasah::Zalesneni, QStringLiteral("StGrm1ZAL_DRUH"));
}

// The stand-structure commands: the copy dialog for a stand group or a
// stand, inserting a stand into a sub-compartment, saving the compartment
// on demand, the links repair, the park's stand-group mark, the park's
// inventory import and the backup of the data folder.

#include "programs/Zorvan2015/mainform/f_main.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddBarvyZadani.h"
#include "forest/model/lesodd/E_LesOddPristupy.h"
#include "forest/ui/zobraz/U_ZobrazJednoPole.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/ui/Interaction.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "programs/Zorvan2015/core/ImportHoval.h"
#include "programs/Zorvan2015/core/VlozeniPorostu.h"
#include "programs/Zorvan2015/core/Zaloha.h"
#include "programs/Zorvan2015/dialogs/DilPorPsk.h"

#include <QCoreApplication>
#include <QLineEdit>

void TMainForm::ButKopPSKClick()
{
    if (!LesniCelek_ || !LesniCelek_->LHC().AktualniPorostniSkupinaKdyzJe())
        return;
    ComboBox1Change();
    OtevriKopii(false);
}

void TMainForm::ButKopPorClick()
{
    if (!LesniCelek_ || !LesniCelek_->LHC().AktualniPorostKdyzJe())
        return;
    ComboBox2Change();
    OtevriKopii(true);
}

void TMainForm::OtevriKopii(bool porost)
{
    TLHC &lhc = LesniCelek_->LHC();
    TOddeleni *oddeleni = lhc.AktualniOddeleniKdyzJe();
    TDilec *dilec = lhc.AktualniDilecKdyzJe();
    TPorost *por = lhc.AktualniPorostKdyzJe();
    TPorostniSkupina *skupina = lhc.AktualniPorostniSkupinaKdyzJe();
    // The change handling may have reloaded the compartment.
    if (!oddeleni || !dilec || !por || (!porost && !skupina))
        return;
    TFDilPorPsk dialog(this);
    dialog.SetLesniCelek(LesniCelek_);
    if (porost)
        dialog.NastavRezimPorostu();
    const QString hodnoty[] = {QString::number(oddeleni->ODD()), dilec->DIL(), por->POR(),
                               skupina && !porost ? skupina->GetPropertyAsString(QStringLiteral("PSK")) : QString()};
    QLineEdit *odkud[] = {dialog.EdOdd, dialog.EdDil, dialog.EdPor, dialog.EdPSK};
    QLineEdit *kam[] = {dialog.EdOddKam, dialog.EdDilKam, dialog.EdPorKam, dialog.EdPSKKam};
    for (int i = 0; i < 4; ++i) {
        odkud[i]->setText(hodnoty[i]);
        odkud[i]->setReadOnly(true);
        kam[i]->setText(hodnoty[i]);
    }
    dialog.exec();
    if (dialog.Hotovo())
        ZobrazAktualniPrvky();
}

void TMainForm::Vloporostdodlce1Click()
{
    if (!LesniCelek_)
        return;
    TLHC &lhc = LesniCelek_->LHC();
    const TPorost *vzor = lhc.AktualniPorostKdyzJe();
    const QString pred = vzor ? vzor->POR() : QString();
    SeradPorostyDilce(lhc);
    ComboBox2Change();
    VlozPorostPred(lhc, pred);
    ZobrazAktualniPrvky();
    if (auto *pole = Ovladac<QWidget>(QStringLiteral("StGrm1POR")))
        pole->setFocus();
}

void TMainForm::ButUlOddClick()
{
    TOddeleni *oddeleni = LesniCelek_ ? LesniCelek_->LHC().AktualniOddeleniKdyzJe() : nullptr;
    if (!oddeleni)
        return;
    NastavZpusobyZadani(*oddeleni);
    if (!LesniCelek_->UlozOddeleni(*oddeleni)) {
        platform::ui::interaction().message(QStringLiteral("Chyba v uložení."));
        return;
    }
    oddeleni->ZrusEditaciRekurz();
    platform::ui::interaction().message(QStringLiteral("Oddělení uloženo."));
}

void TMainForm::Upr1Click()
{
    if (LesniCelek_ && LesniCelek_->DruhZdroje() == DruhZdrojeZorvan98)
        LesniCelek_->DejOvr98().OpravVazbyOddeleni();
}

void TMainForm::PrvnznakPSKdleHoval1Click()
{
    TPorostniSkupina *skupina = LesniCelek_ ? LesniCelek_->LHC().AktualniPorostniSkupinaKdyzJe() : nullptr;
    if (!skupina)
        return;
    TPristupyLesOdd::DoplnZnakPSKDleHoval(*skupina);
    if (auto *pole = Ovladac<TStringGridMujJednoPole>(QStringLiteral("StGrm1TxtNepis"))) {
        pole->NactiHodnotu();
        pole->ObnovJeLiViditelne();
        if (TObecnyLesniPrvek *prvek = pole->Prvek())
            prvek->SetBylEditovan(true);
    }
}

void TMainForm::ButZalohClick()
{
    if (!LesniCelek_)
        return;
    move(308, 12);
    Zalohuj(*LesniCelek_, QCoreApplication::applicationDirPath());
}

void TMainForm::VygenerujdataproHoval1Click()
{
    if (!LesniCelek_)
        return;
    // The table's place is the planner's choice.
    const QString tabulka =
        VyhledejSoubor(LesniCelek_->ZdrojNazev(), QStringLiteral("Vyhledej tabulku dat pro Hoval."),
                       QStringLiteral("*.dbf"), 0);
    if (tabulka == NicSeNevybralo)
        return;
    VygenerujDataProHoval(*LesniCelek_, NactiTabulkuHoval(CestaVyhledavani(tabulka)));
    ZobrazAktualniPrvky();
}

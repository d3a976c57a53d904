/*
 * Opens the code-list and table editors for the current forest unit and brings the window up to
 * date afterwards. The four administrative lists share one helper that also refills the combos,
 * while the table dialogs are followed at most by a redisplay. Without an open unit the commands
 * do nothing.
 */
#include "programs/Zorvan2015/mainform/f_main.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/ui/ciselniky/CiselnikySpravy.h"
#include "forest/ui/ciselniky/EditorTabulek.h"
#include "forest/unit/celek/E_lesCel.h"
#include "programs/Zorvan2015/ciselniky/KategPor.h"
#include "programs/Zorvan2015/ciselniky/SPCisHS.h"
#include "programs/Zorvan2015/ciselniky/TabulkyPorostu.h"

namespace {

/// The editor of a code list whose items the window's combos show.
void UpravCiselnik(TMainForm &okno, TCiselnikSpravy druh)
{
    TLesniCelek *celek = okno.LesniCelek();
    if (!celek)
        return;
    OtevriCiselnikSpravy(druh, *celek, &okno);
    TLHC &lhc = celek->LHC();
    okno.NaplnCombaZDat(celek->DEZNazev(), lhc.GetPropertyAsBoolean(QStringLiteral("VerzeProSLPZelvory")));
    // The cadastre combos depend on the cadastral code of the current stand group, so without a
    // group they are left as they are.
    if (const TPorostniSkupina *skupina = lhc.AktualniPorostniSkupinaKdyzJe())
        okno.NaplnCombaKatastru(celek->DEZNazev(), skupina->KU_KOD());
    // Comes last, so that the fields are bound again over combos already refilled.
    okno.ZobrazAktualniPrvky();
}

} // namespace

void TMainForm::selnkmajetk1Click()
{
    UpravCiselnik(*this, TCiselnikSpravy::Majetky);
}

void TMainForm::selnkOLH1Click()
{
    UpravCiselnik(*this, TCiselnikSpravy::OLH);
}

void TMainForm::selnkkatastr1Click()
{
    UpravCiselnik(*this, TCiselnikSpravy::Katastry);
}

void TMainForm::selnksprvarevr1Click()
{
    UpravCiselnik(*this, TCiselnikSpravy::OrgUr);
}

void TMainForm::selnkyhospsoubor1Click()
{
    if (LesniCelek_)
        OtevriCiselnikHS(*LesniCelek_, this);
}

void TMainForm::se1Click()
{
    if (!LesniCelek_)
        return;
    // The call blocks until the dialog is closed, so the redisplay below already sees its changes.
    VytvorKategPor(*LesniCelek_, this)->exec();
    ZobrazAktualniPrvky();
}

void TMainForm::ktgzvlstaochrprir1Click()
{
    if (!LesniCelek_)
        return;
    VytvorTabulkyPorostu(*LesniCelek_, this)->exec();
    ZobrazAktualniPrvky();
}

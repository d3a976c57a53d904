/*
 * Decides whether the note dialog has to open for the current stand group, fills it, and writes
 * the composed text back to the group. The early returns come before the dialog is built, and the
 * group is changed only after a save that brings a different text.
 */
#include "programs/Zorvan2015/dialogs/PoznamkaPSK.h"

#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddMZD.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/prezcele/LHCPrezCele.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/ui/zobraz/U_ZobrazBunka.h"
#include "forest/ui/zobraz/U_ZobrazCombo.h"
#include "forest/unit/celek/E_lesCel.h"
#include "programs/Zorvan2015/dialogs/SpPskTxt.h"

#include <QComboBox>
#include <QLabel>

namespace {

const QString VybTxt = QStringLiteral("VybTxt");
const QString PSK_TEXT = QStringLiteral("PSK_TEXT");

/// A reason the storey needs and the group lacks: the caption says so in
/// bold red, and its box takes the focus.
void OznacChybejici(QLabel *popisek, QComboBox *combo)
{
    popisek->setText(popisek->text() + QStringLiteral(" Nutno doplnit!"));
    QFont pismo = popisek->font();
    pismo.setPointSize(10);
    pismo.setBold(true);
    popisek->setFont(pismo);
    popisek->setStyleSheet(QStringLiteral("color: red"));
    // The longer text in a larger bold font no longer fits the old label size.
    popisek->adjustSize();
    combo->setFocus();
}

} // namespace

bool ZobrazPoznamkuPSK(TLesniCelek &celek, bool vynutit, QWidget *rodic)
{
    TPrepinaceRadku &prepinace = PrepinaceRadku();
    // A one-time request to skip: it is cleared as it is read, so the next call goes on. It takes
    // effect even when `vynutit` is set.
    if (prepinace.NezobrazovatNMD_DTOSwitch) {
        prepinace.NezobrazovatNMD_DTOSwitch = false;
        return false;
    }
    TLHC &lhc = celek.LHC();
    TPorostniSkupina *skupina = lhc.AktualniPorostniSkupinaVzdy();
    TEtaz *etaz = lhc.AktualniEtazVzdy();
    if (!skupina || !etaz)
        return false;
    const bool musiBytMZD = TMZDLesOdd::MusiBytMZD(*etaz);
    const qint32 mzdDleHS = TMZDLesOdd::MZDDleHS(*etaz);
    // Opens unasked for a group with a reason, or where a share is required and falls short: with
    // 25 required, an MZD of 20 opens the dialog and 25 does not.
    if (!vynutit && !TNazvyLesOdd::JePritomenNMD_DTO(*skupina)
        && !(musiBytMZD && etaz->GetPropertyAsInteger(QStringLiteral("MZD")) < mzdDleHS))
        return false;

    TFSpPskTxt dialog(rodic);
    dialog.SetLesniCelek(&celek);
    TPoznNmdDto &vybery = celek.PoznNmdDto();
    // The lists are filled before the edit texts are set, so that the group's own texts are what
    // the boxes finally show.
    ZMnozinyDoComba(dialog.CombPozn, vybery.VyberPoznamek(), VybTxt);
    ZMnozinyDoComba(dialog.CombNMD, vybery.VyberNMD(), VybTxt);
    ZMnozinyDoComba(dialog.CombDTO, vybery.VyberDTO(), VybTxt);
    dialog.CombPozn->setFocus();
    const QString nmd = TNazvyLesOdd::NMD_Text(*skupina);
    const QString dto = TNazvyLesOdd::DTO_Text(*skupina);
    dialog.CombNMD->setEditText(nmd);
    dialog.CombDTO->setEditText(dto);
    dialog.CombPozn->setEditText(TNazvyLesOdd::Poznamka_Text(*skupina));
    // Blanks are stripped before the test, so a reason made up of spaces counts as missing.
    if (TMZDLesOdd::MusiBytDTO(*etaz) && TNazvyLesOdd::HS_JdeDoSestavDTO(*etaz) && BezMezer(dto).isEmpty())
        OznacChybejici(dialog.LabDTO, dialog.CombDTO);
    // Marked last, so that the NMD box keeps the focus when both are missing.
    if (TMZDLesOdd::MZDi(*etaz) < mzdDleHS && musiBytMZD && BezMezer(nmd).isEmpty())
        OznacChybejici(dialog.LabNMD, dialog.CombNMD);
    dialog.exec();

    const QString text =
        SlozPoznamkuPSK(dialog.CombPozn->currentText(), dialog.CombNMD->currentText(), dialog.CombDTO->currentText());
    // Saving an unchanged text returns here too, so the group does not get the mark of a manual
    // entry.
    if (!dialog.Ulozeno() || text == skupina->GetPropertyAsString(PSK_TEXT))
        return false;
    skupina->SetPropertyAsString(PSK_TEXT, text);
    ZajistiVlastnosti(skupina); // the colour mark needs the descriptors
    OznacRucniZadani(skupina, PSK_TEXT);
    return true;
}

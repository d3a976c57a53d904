/*
 * Opens the felling indicators in the general page preview by handing it KresliEtat, and adds one
 * button to a window that has just been made. The button opens the dialog of the maximum fellings
 * with values from the data the window last loaded.
 */
#include "programs/Rendal13/tabulky/OknoEtatu.h"

#include "programs/Rendal13/tabulky/Etat.h"
#include "programs/Rendal13/tabulky/NahledStranky.h"
#include "programs/Rendal13/tabulky/RendalTez.h"
#include "programs/Rendal13/tabulky/UdajeStranek.h"

#include "forest/unit/celek/E_lesCel.h"

#include <QPushButton>

QWidget *NahledEtatu(RendalContext &kontext, TLesniCelek *celek)
{
    TLHC *lhc = celek ? &celek->LHC() : nullptr;
    return OtevriNahledStranky(kontext, lhc, QStringLiteral("TFRendalEt"), TStranaNahledu::NaSirku, KresliEtat,
                               [celek](TFNahledStranky &okno) {
                                   QPushButton *zaznam = okno.PridejTlacitko(QStringLiteral("ZaznEtat"),
                                                                             QStringLiteral("Výše těžeb a ukazatelé ZU"));
                                   // A disabled button cannot be clicked, so the handler below may
                                   // dereference celek.
                                   zaznam->setEnabled(celek != nullptr);
                                   QObject::connect(zaznam, &QPushButton::clicked, &okno, [celek, &okno] {
                                       // The dialog sets WA_DeleteOnClose, so exec deletes it on
                                       // return and the pointer must not be used afterwards.
                                       auto *dialog = new TFRendalTez(*celek, UmistenaTVCelkem(okno.Udaje()),
                                                                      okno.Udaje().VybernyLes, &okno);
                                       dialog->exec();
                                   });
                               });
}

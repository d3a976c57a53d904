/*
 * Wires two controls of the main form to the PSK note dialog and refreshes the PSK text field when
 * the dialog reports a change.
 */
#include "programs/Zorvan2015/mainform/f_main.h"

#include "forest/ui/zobraz/U_Zobraz.h"
#include "forest/ui/zobraz/U_ZobrazJednoPole.h"
#include "programs/Zorvan2015/dialogs/PoznamkaPSK.h"
#include "programs/Zorvan2015/mainform/VstupDoOvladace.h"

#include <QPushButton>

void TMainForm::PripojPoznamku()
{
    auto *tlacitko = Ovladac<QPushButton>(QStringLiteral("ButNMD_DTO"));
    // A repeated call meets the same control and must not connect it a second time, or one click
    // would run the handler twice.
    if (tlacitko && tlacitko != mPripojeneNMD_DTO) {
        mPripojeneNMD_DTO = tlacitko;
        connect(tlacitko, &QPushButton::clicked, this, [this] { ZachytChybu([this] { ZobrazPoznamkuPSK(true); }); });
    }
    auto *pole = Ovladac<QWidget>(QStringLiteral("StGrm1PSK_TEXT"));
    if (pole && pole != mPripojenePSK_TEXT) {
        mPripojenePSK_TEXT = pole;
        pole->installEventFilter(new TVstupDoOvladace(pole, [this] { ZobrazPoznamkuPSK(false); }));
    }
}

void TMainForm::ZobrazPoznamkuPSK(bool vynutit)
{
    // The flag drops a call that arrives while the dialog is still open.
    if (!LesniCelek() || mPoznamkaBezi)
        return;
    mPoznamkaBezi = true;
    const bool zmeneno = ::ZobrazPoznamkuPSK(*LesniCelek(), vynutit, this);
    mPoznamkaBezi = false;
    if (!zmeneno)
        return;
    if (auto *pole = Ovladac<TStringGridMujJednoPole>(QStringLiteral("StGrm1PSK_TEXT"))) {
        pole->NactiHodnotu();
        pole->update();
    }
}

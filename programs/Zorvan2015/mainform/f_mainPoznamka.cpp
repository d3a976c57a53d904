#include "programs/Zorvan2015/mainform/f_main.h"

#include "forest/ui/zobraz/U_Zobraz.h"
#include "forest/ui/zobraz/U_ZobrazJednoPole.h"
#include "programs/Zorvan2015/dialogs/PoznamkaPSK.h"

#include <QFocusEvent>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

/// Runs an action when the user (or a cursor rule) moves the focus into a
/// control; a window that is only activated again, as when a dialog
/// closes, does not count as entering.
class TVstupDoOvladace : public QObject
{
public:
    TVstupDoOvladace(QObject *rodic, std::function<void()> akce) : QObject(rodic), mAkce(std::move(akce)) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason duvod = static_cast<QFocusEvent *>(event)->reason();
            // After the control's own entry handling.
            if (duvod != Qt::ActiveWindowFocusReason && duvod != Qt::PopupFocusReason)
                QTimer::singleShot(0, this, [this] { ZachytChybu(mAkce); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> mAkce;
};

} // namespace

void TMainForm::PripojPoznamku()
{
    auto *tlacitko = Ovladac<QPushButton>(QStringLiteral("ButNMD_DTO"));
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

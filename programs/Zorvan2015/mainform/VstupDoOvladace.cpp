#include "programs/Zorvan2015/mainform/VstupDoOvladace.h"

#include "forest/ui/zobraz/U_Zobraz.h"

#include <QFocusEvent>
#include <QTimer>

bool TVstupDoOvladace::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason duvod = static_cast<QFocusEvent *>(event)->reason();
        if (duvod != Qt::ActiveWindowFocusReason && duvod != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, [this] { ZachytChybu(mAkce); });
    }
    return QObject::eventFilter(watched, event);
}

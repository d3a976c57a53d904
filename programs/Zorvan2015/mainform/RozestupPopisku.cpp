#include "programs/Zorvan2015/mainform/RozestupPopisku.h"

#include <QLabel>
#include <QMap>

#include <algorithm>

namespace {

/// Pixels left free between two captions.
constexpr int Mezera = 1;

} // namespace

void RozestupPopisky(QWidget &panel)
{
    QMap<int, QList<QLabel *>> pasy;
    for (QLabel *popisek : panel.findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (!popisek->isHidden() && !popisek->text().isEmpty())
            pasy[popisek->y()].append(popisek);
    for (QList<QLabel *> &pas : pasy) {
        std::sort(pas.begin(), pas.end(), [](const QLabel *a, const QLabel *b) { return a->x() < b->x(); });
        for (qsizetype i = 1; i < pas.size(); ++i) {
            QLabel *levy = pas[i - 1];
            QLabel *pravy = pas[i];
            const int prekryv = levy->x() + levy->fontMetrics().horizontalAdvance(levy->text()) + Mezera - pravy->x();
            if (prekryv <= 0)
                continue;
            const int vlevo = std::min(prekryv / 2, levy->x());
            levy->move(levy->x() - vlevo, levy->y());
            pravy->move(pravy->x() + prekryv - vlevo, pravy->y());
        }
    }
}

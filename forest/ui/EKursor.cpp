#include "forest/ui/EKursor.h"

#include "forest/ui/Stopky.h"
#include "forest/ui/U_ZobrazGrid.h"
#include "platform/ui/Interaction.h"

#include <QComboBox>
#include <QWidget>

// The rule tree of the object model is not read here yet: every key
// answers as one without rules, so the grids take their default moves.

QString NajdiSkok(const QString &, int)
{
    return PohybKurzoruNil;
}

bool ProvedAkcePoEntru(const QString &)
{
    return false;
}

bool ProvedAkcePoExitu(const QString &)
{
    return false;
}

bool ProvedAkcePoEntruIhned(const QString &, bool &obnovObrazovku)
{
    obnovObrazovku = false;
    return false;
}

namespace {

/// The first widget of the window named `jmeno` (upper case); other
/// objects of that name are reported and passed over.
QWidget *NajdiOvladac(QWidget *formular, const QString &jmeno)
{
    const QList<QObject *> objekty = formular->findChildren<QObject *>();
    for (QObject *objekt : objekty) {
        if (objekt->objectName().toUpper() != jmeno)
            continue;
        if (auto *widget = qobject_cast<QWidget *>(objekt))
            return widget;
        platform::ui::interaction().message(
            QStringLiteral("Nastavovaná kontrola \"%1\" neni typu TWinControl").arg(jmeno));
    }
    return nullptr;
}

} // namespace

void NastavFokus(QWidget *formular, const QString &cil, bool rozbalit)
{
    const qsizetype krizek = cil.indexOf(u'#');
    const QString jmeno = (krizek < 0 ? cil : cil.left(krizek)).toUpper();
    const QString vlastnost = krizek < 0 ? QString() : cil.mid(krizek + 1);
    QWidget *ovladac = formular && !jmeno.isEmpty() ? NajdiOvladac(formular, jmeno) : nullptr;
    if (ovladac) {
        ovladac->setVisible(true);
        ovladac->setFocus(Qt::OtherFocusReason);
        if (auto *mrizka = dynamic_cast<TStringGridMuj *>(ovladac)) {
            mrizka->SetLRow(mrizka->RadekAktualnihoPrvku());
            mrizka->SetCol(mrizka->NajdiSloupec(vlastnost));
            mrizka->setVisible(true);
            mrizka->setFocus(Qt::OtherFocusReason);
        } else if (auto *combo = qobject_cast<QComboBox *>(ovladac); combo && rozbalit) {
            combo->showPopup();
        }
    }
    ZobrazUplynulyCas();
}

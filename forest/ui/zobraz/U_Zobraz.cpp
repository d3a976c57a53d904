/*
 * Keeps the state that the data-entry grids and combos share, refreshes the window around a
 * control, reports caught exceptions and places controls. Setters and getters go through one slot
 * of the session object, so a value set by one window is seen by the others of that session.
 */
#include "forest/ui/zobraz/U_Zobraz.h"

#include "framework/elements/Worlds.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/SessionState.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

struct TStavZobrazeni
{
    QString PosledniOpustenePole;
    bool ReagovatNaZmenyTabulky = true;
};

TStavZobrazeni &Stav()
{
    return platform::ui::SessionState::instance().slot<TStavZobrazeni>();
}

} // namespace

QString PosledniOpustenePole()
{
    return Stav().PosledniOpustenePole;
}

void NastavPosledniOpustenePole(const QString &klic)
{
    Stav().PosledniOpustenePole = klic;
}

bool ReagovatNaZmenyTabulky()
{
    return Stav().ReagovatNaZmenyTabulky;
}

void NastavReagovatNaZmenyTabulky(bool reagovat)
{
    Stav().ReagovatNaZmenyTabulky = reagovat;
}

void ObnovFormular(QWidget *control)
{
    if (!control)
        return;
    QWidget *formular = control->window();
    if (auto *obnovitelny = dynamic_cast<TObnovitelnyFormular *>(formular))
        obnovitelny->ObnovFormular();
    else
        formular->update();
}

void HlasChybuUdalosti(const std::exception &chyba)
{
    // Without a world the message goes to the interaction layer, so the error is still reported.
    if (DEDEDirar *world = TheWorld())
        world->ShowWorldError(chyba);
    else
        platform::ui::interaction().error(QString::fromUtf8(chyba.what()));
}

void NechProbehnoutZpravy()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int StredControluX(const QWidget *control)
{
    return control->x() + control->width() / 2;
}

void NastavStredControluX(QWidget *control, int x)
{
    // The halving matches StredControluX: width 25 at x 10 gives centre 22, and 22 less 12 is 10
    // again.
    control->move(x - control->width() / 2, control->y());
}

void UmistiPod(QWidget *control, const QWidget *other)
{
    control->move(control->x(), other->y() + other->height());
}

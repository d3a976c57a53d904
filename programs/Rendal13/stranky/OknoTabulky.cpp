#include "programs/Rendal13/stranky/OknoTabulky.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"

#include "platform/canvas/PrintDialogs.h"
#include "platform/canvas/Printers_f.h"
#include "platform/data/ErrorText.h"
#include "platform/ui/Interaction.h"

#include <QWidget>

using platform::canvas::Printer;
using platform::canvas::TPrinterOrientation;

namespace {

/// Puts the printer's orientation back however the print ends.
class TObnovaOrientace
{
public:
    TObnovaOrientace()
    {
        const auto &nastaveni = Printer().DeviceMode();
        mNaSirku = nastaveni && nastaveni->landscape;
    }
    ~TObnovaOrientace()
    {
        try {
            Printer().SetOrientation(mNaSirku ? TPrinterOrientation::poLandscape : TPrinterOrientation::poPortrait);
        } catch (const std::exception &) {
            // A printer without settings has no orientation to return to.
        }
    }
    TObnovaOrientace(const TObnovaOrientace &) = delete;
    TObnovaOrientace &operator=(const TObnovaOrientace &) = delete;

private:
    bool mNaSirku = false;
};

} // namespace

QWidget *OtevriOknoTabulky(RendalContext &kontext, int tabulka, const QString &typ,
                           const std::function<QWidget *()> &vytvor,
                           const std::function<void(QWidget &, const THlavickaSestavy &)> &priprav)
{
    THlavickaSestavy hlavicka;
    if (!JeVypoctenaTabulka(kontext, tabulka, hlavicka)) {
        HlaskaChybiVypocet();
        return nullptr;
    }
    auto *okno = qobject_cast<QWidget *>(kontext.Formular(typ));
    if (!okno) {
        okno = vytvor();
        kontext.RegistrujFormular(typ, okno);
    }
    okno->setWindowTitle(hlavicka.Vypocet.Nazev);
    priprav(*okno, hlavicka);
    okno->show();
    return okno;
}

void TiskniStranku(const std::function<void(platform::canvas::Canvas &)> &kresli)
{
    platform::canvas::TPrinter &tiskarna = Printer();
    if (tiskarna.Printing()) {
        platform::ui::interaction().message(QStringLiteral("Tiskárna je zaneprázdněna !"));
        return;
    }
    if (!platform::canvas::ExecutePrinterSetup())
        return;
    const auto oznameni = platform::ui::interaction().beginProgress(QStringLiteral("Posílám sestavu na tiskárnu"), 0);
    const TObnovaOrientace orientace;
    try {
        tiskarna.SetOrientation(TPrinterOrientation::poPortrait);
        tiskarna.BeginDoc();
        NastavPismoMiry(tiskarna.GetCanvas());
        kresli(tiskarna.GetCanvas());
        tiskarna.EndDoc();
    } catch (const std::exception &chyba) {
        if (tiskarna.Printing()) {
            try {
                tiskarna.EndDoc();
            } catch (const std::exception &) {
                // The message below tells what went wrong first.
            }
        }
        platform::ui::interaction().error(platform::data::errorText(chyba));
    }
}

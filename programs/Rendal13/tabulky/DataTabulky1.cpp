/*
 * Opens the grid of basic figures by forest category over TABULKA1.DB. The opener first checks
 * that the computation is current, then takes the window registered under its type name or makes
 * and registers one. Either way the caption is set again from the header the check filled in.
 */
#include "programs/Rendal13/tabulky/DataTabulky1.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/nastaveni/VypocteneLHC.h"

#include "platform/data/Record.h"

namespace {

TStranaDat StranaTabulky1(const platform::data::Table::Filter &sPlochou)
{
    TStranaDat strana;
    strana.Tabulka = QStringLiteral("TABULKA1.DB");
    strana.Filtr = sPlochou;
    strana.Sloupce = {"Kateg",    "Plocha",     "Zasoba",   "Tez_Celk", "Tez_Mytni", "Tez_Predmyt",
                      "Plo_Prob", "Plo_Pro_40", "Plo_Pror", "Zal_hol",  "Zal_tez"};
    // Skips Kateg, the first field, which gets no number format. The four volumes also receive 2
    // here, and the next loop replaces it with 0, so the loops must keep this order.
    for (const QString &pole : strana.Sloupce.mid(1))
        strana.Desetin.insert(pole, 2);
    for (const char *objem : {"Zasoba", "Tez_Celk", "Tez_Mytni", "Tez_Predmyt"})
        strana.Desetin.insert(QString::fromLatin1(objem), 0);
    return strana;
}

} // namespace

TFRendal1D::TFRendal1D(RendalContext &kontext, QWidget *parent)
    : TFDataTabulky(kontext, QStringLiteral("LHP - Základní údaje podle kategorií lesa"),
                    {StranaTabulky1([](const platform::data::Record &r) {
                        // An empty area reads as 0, so such a row is hidden as well.
                        return r.value(u"Plocha").toDouble() > 0;
                    })},
                    parent)
{
    setFont(QFont(QStringLiteral("Courier New"), 10));
}

QWidget *OtevriDataTabulky1(RendalContext &kontext)
{
    THlavickaVypoctu hlavicka;
    if (!JeVypocetAktualni(kontext, &hlavicka)) {
        HlaskaChybiVypocet();
        return nullptr;
    }
    const QString typ = QStringLiteral("TFRendal1D");
    auto *okno = qobject_cast<QWidget *>(kontext.Formular(typ));
    if (!okno) {
        okno = new TFRendal1D(kontext);
        okno->setObjectName(typ);
        kontext.RegistrujFormular(typ, okno);
    }
    okno->setWindowTitle(hlavicka.Nazev);
    okno->show();
    return okno;
}

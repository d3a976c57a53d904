// The print runs of the selection form: rows of the list or the whole unit
// turned into stands, each compartment loaded from the stand database, every
// stand handed to the page engine with the form's options; the page
// numbering across stands, the two-pass print of the listed stands' pages,
// the blank page and the preview of one stand.

#include "programs/Folivar15/book_zir/Uvybtisk.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddTisk.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/PrintDialogs.h"
#include "platform/canvas/Printers_Interface.h"
#include "platform/canvas/Printers_f.h"
#include "platform/data/ErrorText.h"
#include "platform/data/Table.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

#include <QGuiApplication>
#include <QScreen>

using namespace platform::canvas;
using platform::data::Table;
using platform::ui::interaction;

namespace {

/// The key of a stand in the list of a two-pass print.
QString Klic(qint64 odd, const QString &dil = {}, const QString &por = {})
{
    // The separator keeps the parts apart: without it DIL "A1" with no POR and DIL "A" with POR
    // "1" would give the same key.
    return QString::number(odd) + QChar(0x1F) + dil + QChar(0x1F) + por;
}

} // namespace

// Collects the keys of the listed rows, as fine as the table's columns allow: compartment,
// sub-compartment or stand. Without a table or an ODD column the set stays empty and no stand
// matches.
TVybTisk::TKliceSeznamu::TKliceSeznamu(const Table *seznam)
{
    if (!seznam || !seznam->hasField(u"ODD"))
        return;
    sDilcem = seznam->hasField(u"DIL");
    // A stand column counts only together with DIL, since a stand's name is looked up within its
    // sub-compartment.
    sPorostem = sDilcem && seznam->hasField(u"Por");
    const std::unique_ptr<Table> radek = seznam->newCursor();
    for (radek->first(); !radek->eof(); radek->next())
        klice.insert(Klic(radek->asInteger(u"ODD"), sDilcem ? radek->asString(u"DIL") : QString(),
                          sPorostem ? radek->asString(u"POR") : QString()));
}

// ---- runs ----

bool TVybTisk::Spust(const std::function<void()> &beh)
{
    // The callback handed over drops the measuring canvas. TiskniPorost draws on that canvas for
    // as long as it is set, so one left behind would keep later runs off the printer.
    return SpustPrikaz(mBezi, [this] {
        mMerici.reset();
        Zmeneno();
    }, beh);
}

void TVybTisk::ZacniTisk()
{
    ZacniTiskKnihy(TPrinterOrientation::poLandscape);
}

void TVybTisk::UkonciTisk()
{
    UkonciTiskKnihy(UkoncovatTisk);
}

void TVybTisk::ButRadTiskClick()
{
    Spust([this] {
        if (!PlatnaCisla(false))
            return;
        UlozDezIni();
        // The page list of a two-pass print outlives its command, so it is dropped before this run
        // starts.
        mSeznamStranek.reset();
        ZacniTisk();
        TBehTiskuZIR beh;
        if (TiskniRadek(TVystupTisku::Stranky, beh) != TVysledekRadku::ChybiODD)
            UkonciTisk();
    });
}

void TVybTisk::ButCelTabClick()
{
    Spust([this] {
        if (!PlatnaCisla(false))
            return;
        mSeznamStranek.reset();
        ZacniTisk();
        // A count of 0 sets no limit, and the last argument moves the list to its first row.
        TiskniRadkyDoTiskarny(0, TVystupTisku::Stranky, true);
    });
}

void TVybTisk::Button3Click()
{
    Spust([this] {
        if (!PlatnaCisla(true))
            return;
        UlozDezIni();
        mSeznamStranek.reset();
        ZacniTisk();
        // Starts at the current row; Edit3 gives the number of rows, 0 for all up to the end.
        TiskniRadkyDoTiskarny(Text(TPoleVyberu::Edit3).trimmed().toInt(), TVystupTisku::Stranky, false);
    });
}

// Like Button3Click, but VicePorostu keeps the height reached on the page from one stand to the
// next, so several stands can share a page.
void TVybTisk::Button7Click()
{
    Spust([this] {
        if (!PlatnaCisla(true))
            return;
        mSeznamStranek.reset();
        ZacniTisk();
        TiskniRadkyDoTiskarny(Text(TPoleVyberu::Edit3).trimmed().toInt(), TVystupTisku::VicePorostu, false);
    });
}

void TVybTisk::TiskniRadkyDoTiskarny(int pocet, TVystupTisku vystup, bool odPrvniho)
{
    if (TiskniRadky(pocet, vystup, odPrvniho) != TVysledekRadku::ChybiODD)
        UkonciTisk();
}

// Walks the list's own row, so the form follows the print and ends up behind the last printed row:
// 3 rows from row 5 print 5, 6 and 7 and leave the list on row 8. Only ChybiODD stops the walk; a
// row with another result is passed over.
TVysledekRadku TVybTisk::TiskniRadky(int pocet, TVystupTisku vystup, bool odPrvniho)
{
    if (!Seznam())
        return TVysledekRadku::Hotovo;
    if (odPrvniho)
        Seznam()->first();
    TBehTiskuZIR beh;
    beh.y = 0;
    for (int n = 0; !Seznam()->eof() && (pocet == 0 || n < pocet); ++n) {
        if (vystup != TVystupTisku::VicePorostu)
            beh.y = 0;
        if (TiskniRadek(vystup, beh) == TVysledekRadku::ChybiODD)
            return TVysledekRadku::ChybiODD;
        Seznam()->next();
        Zmeneno();
    }
    return TVysledekRadku::Hotovo;
}

// Prints what one row names. The page number travels between rows through Edit1: it is read at the
// start and the next free page is written back at the end, so a row that ends on page 4 leaves 5
// for the following one.
TVysledekRadku TVybTisk::TiskniRadek(TVystupTisku vystup, TBehTiskuZIR &beh)
{
    PrectiPrvniStranu();
    beh.P = mPrvniStrana;
    if (!Seznam() || Seznam()->eof())
        return TVysledekRadku::Hotovo;
    const TCilRadku cil = NajdiRadek(*Seznam(), ZajistiCelek());
    if (cil.vysledek != TVysledekRadku::Hotovo)
        return cil.vysledek;
    // The finest level found decides. A row that names neither stand nor sub-compartment prints
    // its whole compartment, so a Hotovo result has to come with at least that.
    if (cil.porost)
        TiskniPorost(*cil.porost, beh, vystup);
    else if (cil.dilec)
        TiskniPorostyDilce(*cil.dilec, beh, vystup);
    else
        TiskniDilceOddeleni(*cil.oddeleni, beh, vystup);
    SetText(TPoleVyberu::EditInfo, QStringLiteral("cau 3"));
    SetText(TPoleVyberu::Edit1, QString::number(beh.P));
    return TVysledekRadku::Hotovo;
}

void TVybTisk::ButVseClick()
{
    Spust([this] {
        if (!PlatnaCisla(false))
            return;
        mSeznamStranek.reset();
        ZacniTisk();
        TiskniVsechnaOddeleni();
        UkonciTisk();
    });
}

// Prints the whole unit from mPrvniStrana and returns the page number after the last one used.
// Edit1 is left as it is.
qint32 TVybTisk::TiskniVsechnaOddeleni()
{
    TBehTiskuZIR beh;
    beh.P = mPrvniStrana;
    // The walk stops early only past the last page to output.
    ProjdiOddeleni(ZajistiCelek(), [&](TOddeleni &odd) {
        beh.y = 0;
        TiskniDilceOddeleni(odd, beh, TVystupTisku::Stranky);
        // beh.P is the next page, not the last: with a limit of 10 the walk goes on at 10 and
        // stops at 11. A limit of 0 means none.
        return mDoStrany == 0 || beh.P <= mDoStrany;
    });
    return beh.P;
}

void TVybTisk::TiskniDilceOddeleni(TOddeleni &oddeleni, TBehTiskuZIR &beh, TVystupTisku vystup)
{
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(oddeleni.DilecMN()))
        TiskniPorostyDilce(*dilec, beh, vystup);
}

void TVybTisk::TiskniPorostyDilce(TDilec &dilec, TBehTiskuZIR &beh, TVystupTisku vystup)
{
    for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec.PorostMN())) {
        if (vystup != TVystupTisku::VicePorostu)
            beh.y = 0;
        SetText(TPoleVyberu::EditInfo, TextVlastnosti(*porost, QStringLiteral("CeleOznaceni")));
        TiskniPorost(*porost, beh, vystup);
    }
}

// Every run ends up here for each stand. The stand goes to the workbook layout, the measuring
// canvas or the printer, and beh.P moves on by its pages. While a page list is being collected,
// the pages of listed stands are noted as well.
void TVybTisk::TiskniPorost(TPorost &porost, TBehTiskuZIR &beh, TVystupTisku vystup)
{
    const qint32 prvni = beh.P;
    TVolbyTiskuZIR volby = VolbyTisku();
    // mSesit is set only while DoSesitu runs its rows. Returning here keeps a workbook run away
    // from the printer.
    if (vystup == TVystupTisku::Sesit) {
        mSesit->ZapisPorost(porost, beh.P, volby, TiskDoSesitu());
        return;
    }
    if (mMerici)
        volby.platno = mMerici.get();
    else
        volby.platno = &PrinterF().GetCanvas();
    // The page size comes from the printer even when measuring, so both passes of a two-pass print
    // work with the same page.
    volby.sirkaStranky = int(platform::text::roundHalfEven(1.15 * PrinterF().GetPageWidth()));
    volby.vyskaStranky = PrinterF().GetPageHeight();
    if (vystup == TVystupTisku::VicePorostu)
        TiskPorostu(porost, beh, volby);
    else
        TiskPorostuVyberStran(porost, beh, volby);

    // The pages of a listed stand are taken as whole sheets: an odd page
    // with the even one after it.
    TSeznamStranek *seznam = mSeznamStranek.get();
    // True only in the first pass; in the second the list is complete and must not grow.
    if (!seznam || !seznam->JenVytvoritSeznam())
        return;
    TDilec *dilec = porost.OwnerDilec();
    TOddeleni *oddeleni = dilec ? dilec->OwnerOddeleni() : nullptr;
    if (!oddeleni || !PorostJeVTabulce(oddeleni->ODD(), dilec->DIL(), porost.POR()))
        return;
    // A stand on pages 4 to 7 has prvni 4 and beh.P 8, which gives 3 to 8. Neighbouring stands can
    // meet on one sheet, so NoveCislo may get the same number twice.
    const qint32 od = prvni % 2 == 0 ? prvni - 1 : prvni;
    qint32 po = beh.P - 1;
    if (po % 2 != 0)
        ++po;
    for (qint32 n = od; n <= po; ++n)
        seznam->NoveCislo(QString::number(n));
}

// Compares at the level the table has: with ODD alone every stand of a listed compartment matches.
// The key must be put together exactly as in the constructor of TKliceSeznamu, with empty text for
// a missing column.
bool TVybTisk::PorostJeVTabulce(qint32 odd, const QString &dil, const QString &por)
{
    if (!mKlice)
        return false;
    if (!mKlice->sDilcem)
        return mKlice->klice.contains(Klic(odd));
    return mKlice->klice.contains(Klic(odd, dil, mKlice->sPorostem ? por : QString()));
}

void TVybTisk::ButDleTabCislovClick()
{
    Spust([this] {
        if (!PlatnaCisla(false))
            return;
        mSeznamStranek.reset();
        TPrinter &tiskarna = PrinterF();
        // The printer is chosen before the first pass, because that pass already takes its page
        // size and resolution from it. Within a running job the choice is left alone.
        if (!tiskarna.Printing()) {
            (void)ExecutePrinterSetup();
            CopyPrinterSelection();
            tiskarna.SetOrientation(TPrinterOrientation::poLandscape);
        }
        // Both passes start at the first page number, which neither changes.
        PrvniPruchod(Seznam());
        // The collected numbers stay in the list; clearing the flag only stops TiskniPorost from
        // adding to them.
        mSeznamStranek->SetJenVytvoritSeznam(false);
        mSeznamStranek->SetNaposledTistenaStrana(-1);
        mSeznamStranek->SetTabulka(nullptr);
        ZacniTisk();
        TiskniVsechnaOddeleni();
        UkonciTisk();
    });
}

// Runs the whole unit without output to learn which pages the listed stands fall on. The numbering
// depends on all stands before them, so the unlisted ones have to be measured too.
qint32 TVybTisk::PrvniPruchod(Table *seznam)
{
    mSeznamStranek = std::make_unique<TSeznamStranek>();
    mSeznamStranek->SetJenVytvoritSeznam(true);
    mSeznamStranek->SetTabulka(seznam);
    mKlice.emplace(seznam);
    // No job is begun, so no blank sheet is spooled for a pass that outputs
    // nothing.
    mMerici = std::make_unique<MeasuringCanvas>(PrinterF().GetCanvas().pixelsPerInch());
    const qint32 konec = TiskniVsechnaOddeleni();
    // Must be gone before the second pass, which would otherwise be measured again instead of
    // printed.
    mMerici.reset();
    mKlice.reset();
    return konec;
}

void TVybTisk::ButPrazdStrClick()
{
    Spust([this] {
        ZacniTisk();
        PrinterF().NewPage();
    });
}

// ---- the preview ----

void TVybTisk::Button2Click()
{
    Spust([this] {
        if (!PlatnaCisla(false))
            return;
        mSeznamStranek.reset();
        if (!Seznam() || Seznam()->eof())
            return;
        // The code below uses cil.porost without a test, so the row must have the columns that
        // name a stand.
        if (!MaSloupceNahledu(*Seznam()))
            return;
        const TCilRadku cil = NajdiRadek(*Seznam(), ZajistiCelek());
        if (cil.vysledek != TVysledekRadku::Hotovo)
            return;
        TPorost *porost = cil.porost;
        // The preview shows the stand with its first stand group only; the
        // loaded copy changes, nothing is saved.
        const QList<TPorostniSkupina *> skupiny = PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN());
        // Group 0 stays. The pointers were gathered beforehand, so freeing one does not upset the
        // loop: of four groups, 3, 2 and 1 go.
        for (qsizetype i = skupiny.size() - 1; i > 0; --i)
            porost->PorostniSkupinaMN()->FreeElement(skupiny[i]);
        NahledPorostu(*porost);
    });
}

void TVybTisk::NahledPorostu(TPorost &porost)
{
    const QScreen *obrazovka = QGuiApplication::primaryScreen();
    const QSize rozmery = obrazovka ? obrazovka->size() : QSize(1024, 768);
    const int dpi = obrazovka ? int(obrazovka->logicalDotsPerInch()) : 96;
    // The canvas is one and a half times the screen, 2880 by 1620 for 1920 by 1080, and the page
    // size given to the engine below must match it.
    TFCanvOR nahled(int(platform::text::roundHalfEven(1.5 * rozmery.width())),
                    int(platform::text::roundHalfEven(1.5 * rozmery.height())), dpi);
    TBehTiskuZIR beh;
    beh.P = mPrvniStrana;
    beh.y = 10;
    TVolbyTiskuZIR volby = VolbyTisku();
    volby.naTiskarnu = false;
    volby.nahled = true;
    volby.platno = &nahled.Platno();
    volby.sirkaStranky = int(platform::text::roundHalfEven(1.5 * rozmery.width()));
    volby.vyskaStranky = int(platform::text::roundHalfEven(1.5 * rozmery.height()));
    volby.vyskaObrazovky = rozmery.height();
    TiskPorostuVyberStran(porost, beh, volby);
    // The canvas is a local object that volby.platno points into, so the window has to be shown
    // modally, before the function returns.
    nahled.ZobrazModalne();
}

// The print commands of the SVOL book's selection form: rows of the list or
// the whole unit turned into stands, each laid out by the page printer on
// the print program's printer with the running page number; the blank page
// and the preview of one stand.

#include "programs/Folivar15/book_svol/Uvybsvol.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObec.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "programs/Folivar15/book/FCanvOR.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Printers_f.h"
#include "platform/data/Table.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

#include <QGuiApplication>
#include <QScreen>

using namespace platform::canvas;
using platform::ui::interaction;

// The frame shared by the print commands: it forgets the held compartment and the title page of
// the previous command, opens the job, runs telo and ends the job unless telo reports ChybiODD.
void TVybSVOL::Prikaz(const std::function<TVysledekRadku()> &telo)
{
    SpustPrikaz(mBezi, [this] { Zmeneno(); }, [&] {
        mDrzene = nullptr;
        mTitulniStrana = false;
        ZacniTiskKnihy(TPrinterOrientation::poPortrait);
        const TVysledekRadku vysledek = telo();
        mDrzene = nullptr;
        if (vysledek != TVysledekRadku::ChybiODD)
            UkonciTiskKnihy(UkoncovatTisk);
    });
    // Cleared again out here for a run in which the lines after telo() were not reached.
    mDrzene = nullptr;
}

void TVybSVOL::ButRadTiskClick()
{
    mRezimVypisu = false;
    Prikaz([this] { return TiskniRadek(); });
}

void TVybSVOL::Button3Click()
{
    mRezimVypisu = false;
    OdRadku();
}

// Serves both the book and the list of designations, so the caller must set mRezimVypisu first. An
// empty field or "12a" is refused with the message, while 0 is accepted and means every row from
// the current one to the end.
void TVybSVOL::OdRadku()
{
    bool cislo = false;
    const int pocet = Text(TPoleSVOL::Edit3).trimmed().toInt(&cislo);
    if (!cislo || pocet < 0) {
        interaction().message(QStringLiteral("Počet řádků lze zadávat pouze arabskými číslicemi."));
        return;
    }
    Prikaz([this, pocet] { return TiskniRadky(pocet); });
}

void TVybSVOL::ButCelTabClick()
{
    mRezimVypisu = false;
    Prikaz([this] {
        // TiskniRadky starts at the current row, so the whole table needs the list put back to its
        // beginning.
        if (Seznam())
            Seznam()->first();
        return TiskniRadky(0);
    });
}

void TVybSVOL::ButVseClick()
{
    // The walk keeps the page counter to itself: the form's stays as it was.
    mRezimVypisu = false;
    Prikaz([this] {
        // One run for the whole unit, so the page number and the title page flag carry on from one
        // compartment to the next.
        TBehTiskuSVOL beh;
        beh.P = mCislovatOdStranky;
        ProjdiOddeleni(*Celek, [&](TOddeleni &oddeleni) {
            TiskniDilce(oddeleni, beh);
            return true;
        });
        return TVysledekRadku::Hotovo;
    });
}

void TVybSVOL::ButPrazdStrClick()
{
    SpustPrikaz(mBezi, [this] { Zmeneno(); }, [] {
        ZacniTiskKnihy(TPrinterOrientation::poPortrait);
        PrinterF().NewPage();
    });
}

// Counts list rows, not stands. ChybiODD stops at once with the list still on the offending row;
// any other result that printed nothing still uses up one of the rows.
TVysledekRadku TVybSVOL::TiskniRadky(int pocet)
{
    if (!Seznam())
        return TVysledekRadku::Hotovo;
    for (int n = 0; !Seznam()->eof() && (pocet == 0 || n < pocet); ++n) {
        if (TiskniRadek() == TVysledekRadku::ChybiODD)
            return TVysledekRadku::ChybiODD;
        Seznam()->next();
        Zmeneno();
    }
    return TVysledekRadku::Hotovo;
}

// Prints whatever the row resolves to: one stand, otherwise all stands of its sub-compartment,
// otherwise those of the whole compartment. The page number reached goes into Edit1.
TVysledekRadku TVybSVOL::TiskniRadek()
{
    if (!Seznam() || Seznam()->eof())
        return TVysledekRadku::Hotovo;
    const TCilRadku cil = NajdiRadek(*Seznam(), *Celek, mDrzene);
    // The compartment found is kept for the next row's search, even if this row fails below; a row
    // that finds none leaves the earlier one held.
    if (cil.oddeleni)
        mDrzene = cil.oddeleni;
    if (cil.vysledek != TVysledekRadku::Hotovo)
        return cil.vysledek;
    TBehTiskuSVOL beh;
    beh.P = mCislovatOdStranky;
    beh.titulniStrana = mTitulniStrana;
    // The print-only-page value applies only to a row that names a single stand; the wider walks
    // pass 0.
    if (cil.porost)
        TiskniPorost(*cil.porost, beh, mTisknoutJenStranku);
    else if (cil.dilec)
        TiskniPorosty(*cil.dilec, beh);
    else
        TiskniDilce(*cil.oddeleni, beh);
    // Handed back so that later rows of the same command do not print the title page again.
    mTitulniStrana = beh.titulniStrana;
    SetText(TPoleSVOL::Edit1, QString::number(beh.P));
    return TVysledekRadku::Hotovo;
}

void TVybSVOL::TiskniDilce(TOddeleni &oddeleni, TBehTiskuSVOL &beh)
{
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(oddeleni.DilecMN()))
        TiskniPorosty(*dilec, beh);
}

void TVybSVOL::TiskniPorosty(TDilec &dilec, TBehTiskuSVOL &beh)
{
    for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec.PorostMN())) {
        SetText(TPoleSVOL::Edinfo, TextVlastnosti(*porost, QStringLiteral("CeleOznaceni")));
        TiskniPorost(*porost, beh, 0);
    }
}

// The fork between the book's pages and the list of designations; jenStrana has no effect on the
// list. When the list reports false, mNovyVypis stays set, so the next stand still begins a new
// list.
void TVybSVOL::TiskniPorost(TPorost &porost, TBehTiskuSVOL &beh, qint32 jenStrana)
{
    TVolbyTiskuSVOL volby = VolbyTisku();
    if (mRezimVypisu) {
        if (!mSeznamOznaceni.TiskSeznamuOznaceni(porost, beh.P, VstupSeznamu(volby)))
            return;
        mVypisVytisten = true;
    } else {
        volby.jenStrana = jenStrana;
        TiskPorostuSVOL(porost, beh, volby);
    }
    mNovyVypis = false;
}

// Built anew for each stand because novy changes once something has been printed. The canvas and
// the overlay rows are only pointed to, and prubeh captures this form, so the result must not
// outlive any of them.
TVstupSeznamu TVybSVOL::VstupSeznamu(const TVolbyTiskuSVOL &volby)
{
    TVstupSeznamu vstup;
    vstup.platno = volby.platno;
    vstup.sirka = volby.sirka;
    vstup.vyska = volby.vyska;
    vstup.naTiskarnu = volby.naTiskarnu;
    vstup.novy = mNovyVypis;
    vstup.prekryv = mDotazPrekryvu;
    vstup.prubeh = [this](const QString &text) { SetText(TPoleSVOL::Edinfo, text); };
    return vstup;
}

// ---- the preview ----

void TVybSVOL::Button2Click()
{
    mRezimVypisu = false;
    ZobrazRadek();
}

void TVybSVOL::ZobrazRadek()
{
    SpustPrikaz(mBezi, [this] { Zmeneno(); }, [this] {
        if (!Seznam() || Seznam()->eof() || !MaSloupceNahledu(*Seznam()))
            return;
        // The search gets nullptr instead of mDrzene, so a preview neither uses nor alters the
        // compartment held for printing. Rows that do not resolve to a stand show nothing.
        const TCilRadku cil = NajdiRadek(*Seznam(), *Celek, nullptr, QStringLiteral("Oddělní "));
        if (cil.porost)
            NahledPorostu(*cil.porost);
    });
}

void TVybSVOL::NahledPorostu(TPorost &porost)
{
    const QScreen *obrazovka = QGuiApplication::primaryScreen();
    const QSize rozmery = obrazovka ? obrazovka->size() : QSize(1024, 768);
    const int dpi = obrazovka ? int(obrazovka->logicalDotsPerInch()) : 96;
    TVolbyTiskuSVOL volby = VolbyTisku();
    volby.naTiskarnu = false;
    // A screen of 1920 × 1080 gives 2880 × 1620 units.
    volby.sirka = int(platform::text::roundHalfEven(1.5 * rozmery.width()));
    volby.vyska = int(platform::text::roundHalfEven(1.5 * rozmery.height()));
    // The pages of the stand go down one picture: measured first, so that
    // the picture holds them all. The counter is a copy, and so is the
    // list's position.
    const auto rozvrhni = [&](Canvas &platno) {
        volby.platno = &platno;
        TBehTiskuSVOL beh;
        beh.P = mCislovatOdStranky;
        if (!mRezimVypisu) {
            TiskPorostuSVOL(porost, beh, volby);
            // The pages are the growth of the counter: from 5 to 9 makes four. At least one is
            // assumed, so that a stand which ends no page still gets a picture of valid height.
            return VyskaNahleduSVOL(volby, std::max(1, beh.P - mCislovatOdStranky));
        }
        TSeznamOznaceni seznam = mSeznamOznaceni;
        (void)seznam.TiskSeznamuOznaceni(porost, beh.P, VstupSeznamu(volby));
        return std::max(seznam.PoziceSeznamu(), VyskaNahleduSVOL(volby, 1));
    };
    MeasuringCanvas mereni(dpi);
    // The measuring pass runs while the constructor's argument is evaluated, so the height is
    // known before the picture exists; the second pass then draws the same layout into it.
    TFCanvOR nahled(volby.sirka, rozvrhni(mereni), dpi);
    (void)rozvrhni(nahled.Platno());
    nahled.ZobrazModalne();
}

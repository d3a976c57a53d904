/*
 * Leads from a row of a book's list to the compartment, sub-compartment and stand it names, and
 * frames the commands that print them. Loaded compartments are handed to the unit's set, which
 * keeps just one, so a pointer from an earlier load dies with the next. SpustPrikaz runs one
 * command at a time and reports its errors; the print helpers open a job or join a running one.
 */
#include "programs/Folivar15/book/RadekKnihy.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/radky98/Oddeleni98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/canvas/PrintDialogs.h"
#include "platform/canvas/Printers_Interface.h"
#include "platform/canvas/Printers_f.h"
#include "platform/data/Database.h"
#include "platform/data/ErrorText.h"
#include "platform/data/Table.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"

using namespace platform::canvas;
using platform::ui::interaction;

namespace {

/// The books take their colours from the categories, never from the colour
/// columns of the stand tables, so loads leave those out.
constexpr bool BezBarev = true;

/// The element of that designation made current in its set; nullptr when
/// the set has none.
template <class T, class M>
T *Aktualni(M *mnozina, const QString &jmeno)
{
    mnozina->SetJmenoAktualnihoPrvku(jmeno);
    return dynamic_cast<T *>(mnozina->AktualniPrvek());
}

} // namespace

TOddeleni *NactiOddeleniKnihy(TLesniCelek &celek, const QString &odd)
{
    std::unique_ptr<TOddeleni> oddeleni = NactiOddeleni98(odd, celek.DejOvr98(), BezBarev);
    if (!oddeleni)
        return nullptr;
    // The plain pointer is taken before release, because the set becomes the owner on the next
    // line.
    TOddeleni *nactene = oddeleni.get();
    // The set holds one compartment: adding frees the one loaded before.
    celek.LHC().OddeleniMN()->SetNextElement(oddeleni.release());
    return nactene;
}

TCilRadku NajdiRadek(const platform::data::Table &radek, TLesniCelek &celek, TOddeleni *drzene,
                     const QString &zpravaOddeleni)
{
    TCilRadku cil;
    if (!radek.hasField(u"ODD")) {
        interaction().message(QStringLiteral("Z tabulky nelze tisknout, chybí sloupec ODD "));
        cil.vysledek = TVysledekRadku::ChybiODD;
        return cil;
    }
    const QString odd = radek.asString(u"ODD");
    const bool sDilcem = radek.hasField(u"DIL");
    const bool sPorostem = radek.hasField(u"POR");
    const QString dil = sDilcem ? radek.asString(u"DIL") : QString();
    const QString por = sPorostem ? radek.asString(u"POR") : QString();
    // The held compartment is reused when its number, written in decimal, equals the row's text.
    // Loading it again would free it and leave the caller's pointer dangling.
    cil.oddeleni = drzene && QString::number(drzene->ODD()) == odd ? drzene : NactiOddeleniKnihy(celek, odd);
    if (!cil.oddeleni) {
        interaction().message(zpravaOddeleni + odd + QStringLiteral(" není v databázi."));
        cil.vysledek = TVysledekRadku::ChybiOdd;
        return cil;
    }
    // The columns decide the depth: with ODD alone the target is the whole compartment, with DIL
    // also a sub-compartment, and with POR as well a stand. POR is not looked at when DIL is
    // missing.
    if (!sDilcem)
        return cil;
    cil.dilec = Aktualni<TDilec>(cil.oddeleni->DilecMN(), dil);
    if (!cil.dilec) {
        interaction().message(QStringLiteral("Dílec ") + odd + dil + QStringLiteral(" není v databázi."));
        cil.vysledek = TVysledekRadku::ChybiDilec;
        return cil;
    }
    if (!sPorostem)
        return cil;
    cil.porost = Aktualni<TPorost>(cil.dilec->PorostMN(), por);
    if (!cil.porost) {
        interaction().message(QStringLiteral("Porost  ") + odd + dil + por + QStringLiteral(" není v databázi."));
        cil.vysledek = TVysledekRadku::ChybiPorost;
    }
    return cil;
}

void ProjdiOddeleni(TLesniCelek &celek, const std::function<bool(TOddeleni &)> &krok)
{
    TOvr98 &modul = celek.DejOvr98();
    platform::data::Table &oddeleni = modul.OtevriTabulku(TKomponentaOvr98::TB_ODD);
    // Each load moves the table on to the next compartment.
    for (oddeleni.first(); !oddeleni.eof();) {
        std::unique_ptr<TOddeleni> nactene = NactiOddeleniCele_DB98(modul, BezBarev);
        // Skipping needs no step to the next record here, since the load has already moved the
        // table on.
        if (!nactene)
            continue;
        TOddeleni &odd = *nactene;
        celek.LHC().OddeleniMN()->SetNextElement(nactene.release());
        // The step gets a compartment that lives only until the next one is added to the set, so
        // it must not keep the reference. Returning false ends the walk early.
        if (!krok(odd))
            return;
    }
}

QString SouborDezIni(TLesniCelek &celek)
{
    return platform::text::PathResolver::entryPath(celek.DejOvr98().DB_ph98().folder(), QStringLiteral("DEZ.ini"));
}

bool MaSloupceNahledu(const platform::data::Table &radek)
{
    for (const char *sloupec : {"ODD", "DIL", "POR"})
        if (!radek.hasField(QString::fromLatin1(sloupec))) {
            interaction().message(
                QStringLiteral("V tabulce \"Výběr\" chybí políčko \"%1\"").arg(QString::fromLatin1(sloupec)));
            return false;
        }
    return true;
}

bool SpustPrikaz(bool &bezi, const std::function<void()> &zmena, const std::function<void()> &beh)
{
    // A handler can be reached again while a command is still running, for instance through a
    // dialog's event loop. The second call only beeps and returns false.
    if (bezi) {
        interaction().beep();
        return false;
    }
    bezi = true;
    // Called with the flag already set, and again after it is cleared, so that controls can follow
    // both states.
    zmena();
    try {
        beh();
    } catch (const EPrinter &chyba) {
        interaction().error(chyba.message());
    } catch (const std::exception &chyba) {
        interaction().error(platform::data::errorText(chyba));
    }
    // Caught errors also end up here, so a failed command does not block the next one.
    bezi = false;
    zmena();
    return true;
}

void ZacniTiskKnihy(TPrinterOrientation orientace)
{
    TPrinter &tiskarna = PrinterF();
    // A job already running is joined: the user is not asked again and its orientation stays as it
    // is. Otherwise the orientation is set before BeginDoc, so that it holds from the first page.
    if (!tiskarna.Printing()) {
        (void)ExecutePrinterSetup();
        CopyPrinterSelection();
    }
    if (!tiskarna.Printing()) {
        tiskarna.SetOrientation(orientace);
        tiskarna.BeginDoc();
    }
}

void UkonciTiskKnihy(bool ukoncovat)
{
    if (ukoncovat && PrinterF().Printing())
        PrinterF().EndDoc();
}

std::optional<qint32> CisloPole(const QString &text, qint32 prazdne)
{
    // An empty field, or one with one or two spaces, takes the caller's default. Other texts are
    // trimmed and must be whole 32-bit numbers: " 12 " gives 12, while "1,5" or a number out of
    // range gives nullopt.
    if (text.isEmpty() || text == QLatin1String(" ") || text == QLatin1String("  "))
        return prazdne;
    bool cislo = false;
    const qint32 hodnota = text.trimmed().toInt(&cislo);
    return cislo ? std::optional<qint32>(hodnota) : std::nullopt;
}

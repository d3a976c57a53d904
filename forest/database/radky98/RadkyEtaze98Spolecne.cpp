/*
 * Carries the storey's cleaning, tending and regeneration rows between table and element, and
 * gives the row readers and writers their common property access and failure handling. Each of the
 * three maps pairs data columns with colour columns; CtiMapu and ZapisMapu bind one through the
 * module's TMapySloupcu and run the data before the colours. When a writer fails, KrokChyby turns
 * the column named by the exception into a step code, OznamChybu shows the cause, and
 * TRozepsanyRadek::Zrus takes back the side row. The under-bark switch lives in the session state,
 * not in the module.
 */
#include "forest/database/radky98/RadkyEtaze98Spolecne.h"

#include "forest/database/radky98/RadkyEtaze98.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObec.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/ElementsMessages.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/SessionState.h"

using platform::data::Table;

namespace {

/// The switches of the stand-table mapping, kept in the session state.
struct TPromenneRadku98
{
    bool UkladatOdkorneneData = false;
};

TPromenneRadku98 &PromenneRadku98()
{
    return platform::ui::SessionState::instance().slot<TPromenneRadku98>();
}

constexpr TSloupecMapy ProrezavkaEtaze[] = {
    {"N_Plocha", "PRO_P", CtePise, 0, Zaokrouhleno6},
    {"N_Nalehavost", "PRO_NAL", CtePise, 0, nullptr, Orezano},
    {"Pocet_Zasahu", "PRO_POC"},
};
constexpr TBarvaMapy BarvyProrezavkyEtaze[] = {
    {"N_Plocha_br", "PRO_P"},
    {"N_Nalehavost_br", "PRO_NAL"},
    {"Pocet_Zasahu_br", "PRO_POC"},
};

constexpr TSloupecMapy VychovnaTezbaEtaze[] = {
    {"N_Plocha", "TV_P", Cte, 0, Zaokrouhleno6},
    {"N_Nalehavost", "TV_NAL", CtePise, 0, nullptr, Orezano},
    {"Pocet_Zasahu", "TV_POC"},
};
// The area's colour belongs to TV_P_ZORVAN, while its value goes into TV_P. The regeneration maps
// split TO_P and TO_P_ZORVAN the same way; the cleaning maps use PRO_P for both.
constexpr TBarvaMapy BarvyVychovneTezbyEtaze[] = {
    {"N_Plocha_br", "TV_P_ZORVAN"},
    {"N_Nalehavost_br", "TV_NAL"},
    {"Pocet_Zasahu_br", "TV_POC"},
};

constexpr TSloupecMapy ObnovniTezbaEtaze[] = {
    {"N_Plocha", "TO_P", Cte, 0, Zaokrouhleno6},
    {"N_Nalehavost", "TO_NAL", CtePise, 0, nullptr, BezMezerUprava},
    {"Duvod", "TO_DUVOD"},
};
constexpr TBarvaMapy BarvyObnovniTezbyEtaze[] = {
    {"N_Plocha_br", "TO_P_ZORVAN"},
    {"N_Nalehavost_br", "TO_NAL"},
    {"Duvod_br", "TO_DUVOD"},
};

} // namespace

const TMapaSloupcu MapaProrezavkyEtaze{ProrezavkaEtaze, BarvyProrezavkyEtaze};
const TMapaSloupcu MapaVychovneTezbyEtaze{VychovnaTezbaEtaze, BarvyVychovneTezbyEtaze};
const TMapaSloupcu MapaObnovniTezbyEtaze{ObnovniTezbaEtaze, BarvyObnovniTezbyEtaze};

bool UkladatOdkorneneData()
{
    return PromenneRadku98().UkladatOdkorneneData;
}

void SetUkladatOdkorneneData(bool Hodnota)
{
    PromenneRadku98().UkladatOdkorneneData = Hodnota;
}

// The first entry whose column matches, whatever its case, wins, so a failure naming "n_plocha"
// finds an entry for "N_Plocha". An exception that is not an ERadek98 names no column and gives
// `Krok` unchanged.
QString KrokChyby(const std::exception &Chyba, std::span<const TKrokSloupce> Kroky, const QString &Krok)
{
    if (const auto *radek = dynamic_cast<const ERadek98 *>(&Chyba))
        for (const TKrokSloupce &k : Kroky)
            if (radek->Sloupec().compare(QLatin1String(k.Sloupec), Qt::CaseInsensitive) == 0)
                return QString::fromLatin1(k.Krok);
    return Krok;
}

void OznamChybu(const QString &Text, const std::exception &Chyba)
{
    const auto *radek = dynamic_cast<const ERadek98 *>(&Chyba);
    platform::ui::interaction().error(Text + u'\n' + (radek ? radek->Zprava() : QString::fromUtf8(Chyba.what())));
}

QVariant CtiVlastnost(TElement &Prvek, const char *Jmeno)
{
    return HodnotaVlastnosti(Prvek, VlastnostTridy(Prvek.ClassType(), Jmeno));
}

void PisVlastnost(TElement &Prvek, const char *Jmeno, const QVariant &Hodnota)
{
    NastavVlastnost(Prvek, VlastnostTridy(Prvek.ClassType(), Jmeno), Hodnota);
}

QVariant CtiVlastnost(TMapySloupcu &Mapy, TElement &Prvek, const char *Jmeno)
{
    return HodnotaVlastnosti(Prvek, Mapy.Vlastnost(Prvek.ClassType(), Jmeno));
}

void PisVlastnost(TMapySloupcu &Mapy, TElement &Prvek, const char *Jmeno, const QVariant &Hodnota)
{
    NastavVlastnost(Prvek, Mapy.Vlastnost(Prvek.ClassType(), Jmeno), Hodnota);
}

// The tests run from the area to the urgency and then to the values of the one kind; the first hit
// answers. An area of 0.0002 counts as 0. The urgency is tested as it stands, but blanks are taken
// out of the reason and the way first, so a reason made of blanks alone proposes nothing.
bool EtazNavrhujeTezbu(TMapySloupcu &Mapy, TEtaz &Etaz, TDruhTezby Druh)
{
    const bool vychovna = Druh == TDruhTezby::Vychovna;
    if (!ShodaNaDesetinnaMista(CtiVlastnost(Mapy, Etaz, vychovna ? "TV_P" : "TO_P").toDouble(), 0.0, 3)
        || !CtiVlastnost(Mapy, Etaz, vychovna ? "TV_NAL" : "TO_NAL").toString().isEmpty())
        return true;
    if (vychovna)
        return CtiVlastnost(Mapy, Etaz, "TV_POC").toLongLong() != 0;
    return !BezMezer(CtiVlastnost(Mapy, Etaz, "TO_DUVOD").toString()).isEmpty()
           || !BezMezer(CtiVlastnost(Mapy, Etaz, "TO_ZPUSOB").toString()).isEmpty();
}

// Goes by what the map reads, not by what it writes, so the area of a tending or regeneration row
// is emptied too although its column is read only.
void VyprazdniVlastnosti(TMapySloupcu &Mapy, const TMapaSloupcu &Mapa, TObecnyLesniPrvek &Prvek)
{
    for (const TPropInfo *vlastnost : Mapy.VlastnostiCteni(Mapa, Prvek.ClassType()))
        VyprazdniVlastnost(Prvek, *vlastnost);
}

void CtiMapu(TOvr98 &Modul, const TMapaSloupcu &Mapa, Table &Tabulka, TObecnyLesniPrvek &Prvek, bool BezBarev)
{
    const TVazanaMapa &mapa = Modul.MapySloupcu().Mapa(Mapa, Tabulka, Prvek);
    mapa.Cti(Prvek);
    if (!BezBarev)
        mapa.CtiBarvy(Prvek);
}

void ZapisMapu(TOvr98 &Modul, const TMapaSloupcu &Mapa, Table &Tabulka, TObecnyLesniPrvek &Prvek, bool BezBarev)
{
    const TVazanaMapa &mapa = Modul.MapySloupcu().Mapa(Mapa, Tabulka, Prvek);
    mapa.Zapis(Prvek);
    if (!BezBarev)
        mapa.ZapisBarvy(Prvek);
}

// Runs while another failure is being handled, so its own exceptions are reported and swallowed
// here; otherwise they would replace the cause the writer still has to show.
void TRozepsanyRadek::Zrus() const
{
    if (!Tabulka)
        return;
    try {
        if (!Novy) {
            ZrusZmenyRadku(*Tabulka);
            return;
        }
        // A row still in insert was never stored: cancelling drops it.
        const bool ulozen = Tabulka->state() != Table::State::Insert;
        // The state has to be looked at before this cancel, which ends the insert. A row that was
        // posted and is in edit again only loses its pending changes here and still exists
        // afterwards.
        if (Tabulka->state() != Table::State::Browse)
            Tabulka->cancel();
        // Deletes just a row that had reached the table. After a cancelled insert the cursor
        // stands on some other row, and removing that one would lose stored data.
        if (ulozen && !Tabulka->isEmpty())
            Tabulka->remove();
    } catch (const std::exception &chyba) {
        ReportFailure(Tabulka->path(), chyba);
    }
}

// Afforestation rows (NAVRH.DB kinds 0 to 7) and damage rows (POSKOZ.DB).

#include "forest/database/radky98/RadkyEtaze98.h"
#include "forest/database/radky98/RadkyEtaze98Spolecne.h"

#include "forest/database/ovr98/KatalogTabulek.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/elements/ElementsMessages.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

using platform::data::Table;
using K = TKomponentaOvr98;

namespace {

// The kind of afforestation is the row's kind of proposal; its colour
// belongs to the storey's ZAL_DRUH (by hand). How the line was entered is
// read as the number of the text's digits.
constexpr TSloupecMapy SloupceZalesneni[] = {
    {"N_Druh_vykonu", "ZAL_DRUH", CtePise, 0, nullptr, CisliceNeboNulou},
    {"N_Druh_vykonu", "Puvodni_oznaceni", Cte},
    {"N_Plocha", "ZAL_P", CtePise, 0, Zaokrouhleno6},
    {"N_Zkratka_dreviny", "ZAL_DR"},
    {"N_Procento", "ZAL_DR_P"},
    {"ZpZadTV", "ZpZadZal", Pise},
};
// N_Druh_vykonu_br is left out because its colour goes to the storey, not to the line; reader and
// writer each handle it after this map.
constexpr TBarvaMapy BarvyZalesneni[] = {
    {"N_Plocha_br", "ZAL_P"},
    {"N_Zkratka_dreviny_br", "ZAL_DR"},
    {"N_Procento_br", "ZAL_DR_P"},
};
const TMapaSloupcu MapaZalesneni{SloupceZalesneni, BarvyZalesneni};

// Step labels for the error text, by column. KrokChyby gets this table together with `krok`, which
// the reader moves on as it goes, so a new column in the map needs a label here as well.
constexpr TKrokSloupce KrokyCteniZalesneni[] = {
    {"N_Druh_vykonu", "a1"},     {"N_Plocha", "a3"},    {"N_Zkratka_dreviny", "a4"},    {"N_Procento", "a5"},
    {"ZpZadTV", "a6"},           {"N_Plocha_br", "a7"}, {"N_Zkratka_dreviny_br", "a8"}, {"N_Procento_br", "a9"},
    {"N_Druh_vykonu_br", "a10"},
};
// The same for writing colours. The writer also uses b12a, which belongs to no column: it marks
// the building of the designation between the map's colours and b13.
constexpr TKrokSloupce KrokyBarevZalesneni[] = {
    {"N_Plocha_br", "b10"},
    {"N_Zkratka_dreviny_br", "b11"},
    {"N_Procento_br", "b12"},
    {"N_Druh_vykonu_br", "b13"},
};

// There is no line for the row's Id, and Vazba is only read, so writing a damage row changes just
// its kind and degree.
constexpr TSloupecMapy SloupcePoskozeni[] = {
    {"Vazba", "Vazba", Cte},
    {"Druh_poskozeni", "POSKOZ_D"},
    {"Stupen_poskozeni", "POSKOZ_R"},
};
constexpr TBarvaMapy BarvyPoskozeni[] = {
    {"Druh_poskozeni_br", "POSKOZ_D"},
    {"Stupen_poskozeni_br", "POSKOZ_R"},
};
const TMapaSloupcu MapaPoskozeni{SloupcePoskozeni, BarvyPoskozeni};

/// The storey the line belongs to, for the colour of its kind.
TEtaz &EtazZalesneni(TZalesneni &Zalesneni)
{
    // A line without a storey has nowhere to keep the colour of its kind. The exception is caught
    // by both callers: the reader reports it at step a10, the writer at b13, where it costs only
    // the colours.
    TEtaz *etaz = Zalesneni.OwnerEtaz();
    if (!etaz)
        throw std::runtime_error("Zalesnění nepatří žádné etáži.");
    ZajistiVlastnosti(etaz);
    return *etaz;
}

} // namespace

// Reads from the cursor TB_ZAL, while the writer below works on Tb_navrh1; both use the same map,
// so the two cursors must offer the same columns.
void NactiZalesneniZRadku98(TZalesneni &Zalesneni, TOvr98 &Modul, bool BezBarev)
{
    Table &radek = *Modul.Tabulka(K::TB_ZAL);
    // The map has no lines for Id and Vazba, so they are taken over here.
    TOvr98::PrevezmiIdAVazbu(Zalesneni, radek);
    QString krok = QStringLiteral("a1");
    try {
        const TVazanaMapa &mapa = Modul.MapySloupcu().Mapa(MapaZalesneni, radek, Zalesneni);
        mapa.Cti(Zalesneni);
        krok = QStringLiteral("a6");
        TMapySloupcu &mapy = Modul.MapySloupcu();
        // The map only writes ZpZadTV; reading goes through TextNaCislo, so it is done by hand
        // after the map.
        PisVlastnost(mapy, Zalesneni, "ZpZadZal", TextNaCislo(radek.asString(mapy.PovinnePole(radek, u"ZpZadTV"))));
        if (!BezBarev) {
            krok = QStringLiteral("a7");
            mapa.CtiBarvy(Zalesneni);
            krok = QStringLiteral("a10");
            TEtaz &etaz = EtazZalesneni(Zalesneni);
            NastavBarvuProperty(&etaz, QStringLiteral("ZAL_DRUH"),
                                CisloNaBarvu(qint32(radek.asInteger(mapy.PovinnePole(radek, u"N_Druh_vykonu_br"))),
                                             cl3DLight));
        }
    } catch (const std::exception &chyba) {
        const QString text = QStringLiteral("Chyba při načítání zalesnění : ");
        OznamChybu(text + KrokChyby(chyba, KrokyCteniZalesneni, krok), chyba);
        // The designation is built from an element that may be only half filled, and building it
        // can throw too. This second try keeps such a failure from leaving the handler.
        try {
            platform::ui::interaction().error(text + TNazvyLesOdd::CeleOznaceni(Zalesneni));
        } catch (const std::exception &dalsi) {
            ReportFailure(text, dalsi);
        }
    }
}

// Returns true when the row is stored, even if its colours failed, and false when the values or
// the post failed and the changes were dropped.
bool ZapisZalesneniDoRadku98(TZalesneni &Zalesneni, TOvr98 &Modul, bool BezBarev)
{
    Table &radek = *Modul.Tabulka(K::Tb_navrh1);
    try {
        radek.edit();
        // The last argument is BezBarev: true keeps the colours out of this step, so that they can
        // fail on their own below.
        ZapisMapu(Modul, MapaZalesneni, radek, Zalesneni, true);
        if (!BezBarev) {
            // A colour that cannot be stored costs only the colours: the row
            // is stored all the same.
            QString krok = QStringLiteral("b10");
            // Filled only at step b12a; if the map's colours fail before that, the second message
            // ends without a designation.
            QString celeOznaceni;
            try {
                Modul.MapySloupcu().Mapa(MapaZalesneni, radek, Zalesneni).ZapisBarvy(Zalesneni);
                krok = QStringLiteral("b12a");
                celeOznaceni = TNazvyLesOdd::CeleOznaceni(Zalesneni);
                krok = QStringLiteral("b13");
                NastavSloupec(radek, u"N_Druh_vykonu_br",
                              BarvaNaCislo(BarvaProperty(&EtazZalesneni(Zalesneni), QStringLiteral("ZAL_DRUH"))));
            } catch (const std::exception &chyba) {
                OznamChybu(QStringLiteral("Chyba při uložení barev zalesneni ")
                               + KrokChyby(chyba, KrokyBarevZalesneni, krok),
                           chyba);
                platform::ui::interaction().error(QStringLiteral("Chyba při uložení zalesneni ") + celeOznaceni);
            }
        }
        // Reached after a colour failure too, since the inner handler does not throw on.
        UlozRadekAEdituj(radek);
        // Follows the store, so a failed write leaves the designation that the stored row still
        // has.
        Zalesneni.SetPuvodni_oznaceni(CtiVlastnost(Modul.MapySloupcu(), Zalesneni, "ZAL_DRUH").toString());
        return true;
    } catch (const std::exception &chyba) {
        ZrusZmenyRadku(radek);
        OznamChybu(QStringLiteral("Chyba při ukládání zalesnění :") + TNazvyLesOdd::CeleOznaceni(Zalesneni),
                   chyba);
        return false;
    }
}

void NactiPoskozeniZRadku98(TPoskozeni &Poskozeni, TOvr98 &Modul, bool BezBarev)
{
    // The damage map reads no Id, so RId is set to 0 instead of keeping an earlier value.
    Poskozeni.SetRId(0);
    try {
        CtiMapu(Modul, MapaPoskozeni, *Modul.Tabulka(K::Tb_Poskoz), Poskozeni, BezBarev);
        // The designation of a damage is its kind as text: POSKOZ_D 3 gives "3". Nothing in the
        // map fills it, so reader and writer both set it.
        Poskozeni.SetPuvodni_oznaceni(QString::number(Poskozeni.POSKOZ_D()));
    } catch (const std::exception &chyba) {
        OznamChybu(QStringLiteral("Chyba při načítání poškození : ") + TNazvyLesOdd::CeleOznaceni(Poskozeni),
                   chyba);
    }
}

// Has no try of its own: unlike in the reader above, a failure goes to the caller, and
// Puvodni_oznaceni then stays as it was.
void ZapisPoskozeniDoRadku98(TPoskozeni &Poskozeni, TOvr98 &Modul, bool BezBarev)
{
    Table &radek = *Modul.Tabulka(K::Tb_Poskoz);
    radek.edit();
    ZapisRadek(radek, [&] { ZapisMapu(Modul, MapaPoskozeni, radek, Poskozeni, BezBarev); });
    Poskozeni.SetPuvodni_oznaceni(QString::number(Poskozeni.POSKOZ_D()));
}

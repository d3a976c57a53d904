// The species row (DREVINA.DB) and the species' own tending and
// regeneration rows (NAVRH.DB kinds 11 and 10), with the volumes stored
// over bark or, for the conversion program, under bark with the remainder
// that restores them exactly.

#include "forest/database/radky98/RadkyEtaze98.h"
#include "forest/database/radky98/RadkyEtaze98Spolecne.h"

#include "forest/database/ovr98/KatalogTabulek.h"
#include "forest/database/ovr98/MaleRutiny.h"
#include "forest/database/ovr98/PridelNoveID.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddEtazOperace.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/model/tabulky/SkupinyDrevin.h"
#include "framework/elements/E_ClassProperty.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

#include <QVarLengthArray>

#include <optional>
#include <span>

using platform::data::Table;
using K = TKomponentaOvr98;

namespace {

constexpr unsigned SLP = VydaniSLPZelvory;

// The volumes (stock per hectare and in total, the rounding remainder) are
// written by the volume block below; the reader takes them as stored.
constexpr TSloupecMapy SloupceDreviny[] = {
    {"ID", "RId", Cte},
    {"VAZBA", "Vazba", Cte},
    // Read by hand: the load gives it as it normalised it for the line's name.
    {"DR_ZKR", "DR_ZKR", Pise},
    {"DR_ZKR", "Puvodni_oznaceni", Cte},
    {"ZAST", "ZAST"},
    {"TLOUSTKA", "TLOUSTKA"},
    {"VYSKA", "VYSKA"},
    {"BON_A", "BON_A"},
    {"ZAS_TAB_HA", "ZAS_TAB_HA"},
    {"DR_ZAS_HA", "DR_ZAS_HA", Cte},
    {"DR_ZAS_CELK", "DR_ZAS_CEL", Cte},
    {"POCET_KMENU", "POCET_KMENU"},
    {"VYCETNI_ZAKLADNA", "VYCETNI_ZAKLADNA", CtePise, 0, Zaokrouhleno6},
    {"GEN_KLAS", "GEN_KLAS"},
    {"VYB_STR", "VYB_STR"},
    {"PUVOD_DR", "DR_PUVOD"},
    {"IMISE", "IMISE", CtePise, 0, nullptr, ImiseDoTabulky},
    {"PROC_SOUS", "PROC_SOUS"},
    {"DR_KVAL", "DR_KVAL"},
    {"BON_R", "BON_R"},
    {"Vi", "Vi", CtePise, 0, Zaokrouhleno6},
    {"METODA_ZJISTENI_PRIRUSTU", "METODA_ZJISTENI_PRIRUSTU"},
    {"DR_CBP", "DR_CBP"},
    {"PLOCHA_DREVINY", "PLOCHA_DREVINY", CtePise, 0, Zaokrouhleno6},
    {"ZPZADZAS", "ZPZADZAS"},
    {"STAV_ZPRAC", "DR_STAV_ZPRAC", Cte},
    {"GEN_PUVOD", "GEN_PUVOD"},
    {"GEN_PUVOD_OBLAST", "GEN_PUVOD_OBLAST"},
    {"RS_KLON", "RS_KLON"},
    {"TVyb", "TVyb", CtePise, SLP},
    {"TL8_16", "TL8_16", CtePise, SLP},
    {"TL16_24", "TL16_24", CtePise, SLP},
    {"TL24_36", "TL24_36", CtePise, SLP},
    {"TL36_52", "TL36_52", CtePise, SLP},
    {"TL52_72", "TL52_72", CtePise, SLP},
    {"TL72_plus", "TL72_plus", CtePise, SLP},
    {"POC_JEHL", "POC_JEHL"},
};
constexpr TBarvaMapy BarvyDreviny[] = {
    {"DR_ZKR_br", "DR_ZKR"},
    {"ZAST_br", "ZAST"},
    {"TLOUSTKA_br", "TLOUSTKA"},
    {"VYSKA_br", "VYSKA"},
    {"BON_A_br", "BON_A"},
    {"ZAS_TAB_HA_br", "ZAS_TAB_HA"},
    {"DR_ZAS_HA_br", "DR_ZAS_HA"},
    {"DR_ZAS_CELK_br", "DR_ZAS_CEL"},
    {"POCET_KMENU_br", "POCET_KMENU"},
    {"VYCETNI_ZAKLADNA_br", "VYCETNI_ZAKLADNA"},
    {"GEN_KLAS_br", "GEN_KLAS"},
    {"VYB_STR_br", "VYB_STR"},
    {"PUVOD_DR_br", "DR_PUVOD"},
    {"IMISE_br", "IMISE"},
    {"PROC_SOUS_br", "PROC_SOUS"},
    {"DR_KVAL_br", "DR_KVAL"},
    {"BON_R_br", "BON_R"},
    {"Vi_br", "Vi"},
    {"PLOCHA_DREVINY_br", "PLOCHA_DREVINY"},
    {"POC_JEHL_br", "POC_JEHL"},
    {"GEN_PUVOD_br", "GEN_PUVOD"},
    {"GEN_PUVOD_OBLAST_br", "GEN_PUVOD_OBLAST"},
    {"RS_KLON_br", "RS_KLON"},
};
const TMapaSloupcu MapaDreviny{SloupceDreviny, BarvyDreviny};

// The species' own values of its felling rows; the area, the urgency and the
// third column come from its storey (MapaVychovneTezbyEtaze...), the volumes
// from the volume blocks, the remainder (STAV_ZPRAC, which not every
// proposal table has) by hand.
constexpr TSloupecMapy SloupceVychovneTezby[] = {
    {"N_Zkratka_dreviny", "DR_ZKR", Pise},
    {"N_Objem", "DR_TV", Cte},
    {"N_Procento", "N_ProcentoTV"},
    {"N_ObjemHa", "N_ObjemHaTV", Cte},
    {"ZpZadTV", "ZpZadTV"},
};
constexpr TBarvaMapy BarvyVychovneTezby[] = {
    {"N_Objem_br", "DR_TV"},
    {"N_Procento_br", "N_ProcentoTV"},
    {"N_ObjemHa_br", "N_ObjemHaTV"},
};
const TMapaSloupcu MapaVychovneTezby{SloupceVychovneTezby, BarvyVychovneTezby};

constexpr TSloupecMapy SloupceObnovniTezby[] = {
    {"N_Zkratka_dreviny", "DR_ZKR", Pise},
    {"N_Objem", "DR_TO", Cte},
    {"ZpZadTV", "ZpZadTO"},
};
constexpr TBarvaMapy BarvyObnovniTezby[] = {{"N_Objem_br", "DR_TO"}};
const TMapaSloupcu MapaObnovniTezby{SloupceObnovniTezby, BarvyObnovniTezby};

/// A volume column of a volume block and the property it is written from.
struct TObjem
{
    const char16_t *Sloupec;
    const char *Vlastnost;
    /// Written only where the table has the column.
    bool KdyzJe = false;
};

/// The volumes of one row: written over bark, or under bark with the
/// remainder of `Zaklad` kept in `Zbytek` and in the row's STAV_ZPRAC.
struct TBlokObjemu
{
    std::span<const TObjem> Objemy;
    const char *Zaklad;
    const char *Zbytek;
};

constexpr TObjem ObjemyZasoby[] = {
    {u"DR_ZAS_HA", "DR_ZAS_HA"},
    {u"DR_ZAS_CELK", "DR_ZAS_CEL"},
    {u"HMOT", "HMOT", true},
};
constexpr TObjem ObjemyVychovneTezby[] = {
    {u"N_ObjemHa", "N_ObjemHaTV"},
    {u"N_Objem", "DR_TV"},
};
constexpr TObjem ObjemyObnovniTezby[] = {{u"N_Objem", "DR_TO"}};

constexpr TBlokObjemu BlokZasoby{ObjemyZasoby, "DR_ZAS_CEL", "DR_STAV_ZPRAC"};
constexpr TBlokObjemu BlokVychovneTezby{ObjemyVychovneTezby, "DR_TV", "TV_STAV_ZPRAC"};
constexpr TBlokObjemu BlokObnovniTezby{ObjemyObnovniTezby, "DR_TO", "TO_STAV_ZPRAC"};

const QString kStavZpracovani = QStringLiteral("STAV_ZPRAC");

/// Writes the block's volumes into the row being edited. Under bark only
/// where the row can keep the remainder: volumes stored under bark without
/// it would read back as volumes over bark.
void ZapisObjemy(TMapySloupcu &Mapy, Table &Tabulka, TDrevina &Drevina, const TBlokObjemu &Blok)
{
    const QString &kod = Drevina.DR_ZKR();
    const int poleStavu = Tabulka.fieldIndex(kStavZpracovani);
    const bool maStav = poleStavu >= 0;
    const bool podKurou = maStav && UkladatOdkorneneData();
    QVariant stav; // NULL: over bark
    if (podKurou) {
        const int objem = int(CtiVlastnost(Mapy, Drevina, Blok.Zaklad).toLongLong());
        stav = QString::number(ObjemSKurou(ObjemBezKury(objem, kod), kod) - objem + 5);
    }
    // Written once all are checked; a block has at most three volumes.
    QVarLengthArray<std::pair<int, QVariant>, 4> hodnoty;
    for (const TObjem &objem : Blok.Objemy) {
        const int pole = Tabulka.fieldIndex(objem.Sloupec);
        if (pole < 0) {
            if (objem.KdyzJe)
                continue;
            throw ChybiSloupec(Tabulka, QString::fromUtf16(objem.Sloupec));
        }
        QVariant hodnota = CtiVlastnost(Mapy, Drevina, objem.Vlastnost);
        if (podKurou)
            hodnota = hodnota.typeId() == QMetaType::Double
                          ? QVariant(ObjemBezKuryPresne(kod, hodnota.toDouble()))
                          : QVariant(qint64(ObjemBezKury(int(hodnota.toLongLong()), kod)));
        hodnoty.append({pole, HodnotaProSloupec(Tabulka, pole, hodnota)});
    }
    if (maStav)
        hodnoty.append({poleStavu, HodnotaProSloupec(Tabulka, poleStavu, stav)});
    for (const auto &[pole, hodnota] : std::as_const(hodnoty))
        Tabulka.setValue(pole, hodnota);
    if (podKurou)
        PisVlastnost(Mapy, Drevina, Blok.Zbytek, stav);
}

/// Volumes stored under bark (a remainder in `Zbytek`) back over bark: the
/// total restored exactly, the others through the bark factor.
void ObnovObjemy(TMapySloupcu &Mapy, TDrevina &Drevina, const char *Zbytek, const char *Celkem,
                 const char *Dalsi = nullptr)
{
    // Most rows are stored over bark and have no remainder to convert.
    const QString zbytek = CtiVlastnost(Mapy, Drevina, Zbytek).toString();
    const int n = zbytek.isEmpty() ? 0 : TextNaCislo(zbytek);
    if (n == 0)
        return;
    const QString &kod = Drevina.DR_ZKR();
    PisVlastnost(Mapy, Drevina, Celkem,
                 ObjemSKurou(int(CtiVlastnost(Mapy, Drevina, Celkem).toLongLong()), kod) - (n - 5));
    if (Dalsi)
        PisVlastnost(Mapy, Drevina, Dalsi, ObjemSKurou(int(CtiVlastnost(Mapy, Drevina, Dalsi).toLongLong()), kod));
}

/// The remainder of a felling row; empty where the table has no such column.
QString StavZpracovani(TMapySloupcu &Mapy, const Table &Pohled)
{
    const int pole = Mapy.Pole(Pohled, u"STAV_ZPRAC");
    return pole < 0 ? QString() : Pohled.asString(pole);
}

/// What the two kinds of felling differ in.
struct TTezba
{
    TDruhTezby Druh;
    K Pohled;
    int DruhVykonu;
    const TMapaSloupcu &MapaEtaze;
    const TMapaSloupcu &MapaDreviny;
    const TBlokObjemu &Blok;
    const char *Plocha;   ///< the storey's area of the felling
    const char *Jedina;   ///< the species' carrier flag
    const char *Objem;    ///< the species' felling volume
    const char *Zbytek;   ///< its remainder
    const char *Chyba;    ///< the reader's message
    /// The species' properties of that felling, emptied where it has no row.
    std::span<const char *const> BezRadku;
};

constexpr const char *BezVychovne[] = {"DR_TV", "TV_STAV_ZPRAC", "N_ProcentoTV", "N_ObjemHaTV", "ZpZadTV"};
constexpr const char *BezObnovni[] = {"DR_TO", "TO_STAV_ZPRAC", "ZpZadTO", "DR_TVYB", "JedinaProTO_P"};

const TTezba Vychovna{TDruhTezby::Vychovna,
                      K::TB_NAVRH,
                      11,
                      MapaVychovneTezbyEtaze,
                      MapaVychovneTezby,
                      BlokVychovneTezby,
                      "TV_P",
                      "JedinaProTV_P",
                      "DR_TV",
                      "TV_STAV_ZPRAC",
                      "Chyba při načítání těžby výchovné : ",
                      BezVychovne};
const TTezba Obnovni{TDruhTezby::Obnovni,
                     K::TB_TEZOB,
                     10,
                     MapaObnovniTezbyEtaze,
                     MapaObnovniTezby,
                     BlokObnovniTezby,
                     "TO_P",
                     "JedinaProTO_P",
                     "DR_TO",
                     "TO_STAV_ZPRAC",
                     "Chyba při načítání těžby obnovní : ",
                     BezObnovni};

/// The area the species' felling row holds: the storey's area on the one row
/// that carries it, 0 on every other. The first species written while the
/// storey has no carrier becomes it.
double PlochaTezby(TMapySloupcu &Mapy, TDrevina &Drevina, TEtaz &Etaz, const TTezba &Tezba)
{
    const double plocha = CtiVlastnost(Mapy, Etaz, Tezba.Plocha).toDouble();
    const bool maNositele =
        Tezba.Druh == TDruhTezby::Vychovna ? ExistujeJedinaProTV_P(Etaz) : ExistujeJedinaProTO_P(Etaz);
    if (maNositele)
        return CtiVlastnost(Mapy, Drevina, Tezba.Jedina).toLongLong() != 0 ? plocha : 0.0;
    if (plocha > 0.001) {
        PisVlastnost(Mapy, Drevina, Tezba.Jedina, 1);
        return plocha;
    }
    return 0.0;
}

/// The place of the species' line in its storey, taken when a felling row
/// is first looked up and kept for the other kind: from the storey's
/// numbering where the load gives it.
struct TMistoDreviny
{
    TPoradiDrevinEtaze *Etaz;
    qsizetype Radek;
    std::optional<TOvr98::TPoradiDreviny> Poradi;

    const TOvr98::TPoradiDreviny &Urci(TOvr98 &Modul, const QString &Zkratka)
    {
        if (!Poradi)
            Poradi = Etaz ? Etaz->Radku(Radek) : Modul.PoradiDreviny(Zkratka);
        return *Poradi;
    }
};

/// Reads the species' felling row of that kind; false when it has none.
bool NactiTezbu(TDrevina &Drevina, TOvr98 &Modul, const TTezba &Tezba, const QString &Zkratka, TMistoDreviny &Misto,
                bool BezBarev)
{
    Table *pohled = Modul.Tabulka(Tezba.Pohled);
    if (Misto.Etaz ? Misto.Etaz->BezTezeb(Tezba.Druh) : JeDatasetPrazdny(pohled))
        return false;
    const TOvr98::TPoradiDreviny &Poradi = Misto.Urci(Modul, Zkratka);
    if (!Modul.NajdiTezbuDreviny(Tezba.Druh, Zkratka, Poradi)) {
        if (Tezba.Druh == TDruhTezby::Obnovni)
            platform::ui::interaction().message(
                TNazvyLesOdd::CeleOznaceni(Drevina)
                + QStringLiteral(" chybí v TO dřevina. Zruš TO a navrhni jej znovu."));
        return false;
    }
    try {
        TMapySloupcu &mapy = Modul.MapySloupcu();
        const TVazanaMapa &mapa = mapy.Mapa(Tezba.MapaDreviny, *pohled, Drevina);
        mapa.Cti(Drevina);
        PisVlastnost(mapy, Drevina, Tezba.Zbytek, StavZpracovani(mapy, *pohled));
        if (Tezba.Druh == TDruhTezby::Vychovna) {
            ObnovObjemy(mapy, Drevina, Tezba.Zbytek, Tezba.Objem, "N_ObjemHaTV");
        } else {
            PisVlastnost(mapy, Drevina, "DR_TVYB", 0);
            ObnovObjemy(mapy, Drevina, Tezba.Zbytek, Tezba.Objem);
        }
        const double plocha = pohled->asFloat(mapy.PovinnePole(*pohled, u"N_Plocha"));
        PisVlastnost(mapy, Drevina, Tezba.Jedina, plocha > 0.001 ? 1 : 0);
        if (!BezBarev) {
            mapa.CtiBarvy(Drevina);
            TEtaz *etaz = Drevina.OwnerEtaz();
            const QString zpusob = CtiVlastnost(mapy, Drevina, "ZpZadTO").toString();
            if (Tezba.Druh == TDruhTezby::Obnovni && etaz && (zpusob == u"2" || zpusob == u"3")) {
                // Typed by hand: the felling volume, or only the storey's area.
                ZajistiVlastnosti(etaz);
                NastavBarvuProperty(etaz, QStringLiteral("TO_P_ZORVAN"), clAqua);
                if (zpusob == u"2")
                    NastavBarvuProperty(&Drevina, QStringLiteral("DR_TO"), clAqua);
            }
        }
    } catch (const std::exception &chyba) {
        OznamChybu(QString::fromUtf8(Tezba.Chyba) + TNazvyLesOdd::CeleOznaceni(Drevina), chyba);
    }
    return true;
}

/// The values of a species without a felling row of that kind: 0 or the
/// empty text, set typed through the descriptors found once per class.
void BezTezby(TMapySloupcu &Mapy, TDrevina &Drevina, const TTezba &Tezba)
{
    for (const TPropInfo *vlastnost : Mapy.Vlastnosti(Drevina.ClassType(), Tezba.BezRadku))
        VyprazdniVlastnost(Drevina, *vlastnost);
}

/// Whether the storey has that kind of felling, so that its species have
/// their rows of it: proposed by the storey, or a volume of a species (a sum
/// over its species, hence taken once per storey).
bool MaTezbu(TMapySloupcu &Mapy, TEtaz &Etaz, const TTezba &Tezba)
{
    return EtazNavrhujeTezbu(Mapy, Etaz, Tezba.Druh)
           || CtiVlastnost(Mapy, Etaz, Tezba.Druh == TDruhTezby::Vychovna ? "Etaz_TV" : "Etaz_TO").toLongLong() >= 1;
}

/// The step codes of the species writer's columns.
constexpr TKrokSloupce KrokyDreviny[] = {
    {"DR_ZKR", "0"},
    {"ZAST", "2"},
    {"TLOUSTKA", "3"},
    {"VYSKA", "4"},
    {"BON_A", "5"},
    {"ZAS_TAB_HA", "6"},
    {"POCET_KMENU", "7"},
    {"VYCETNI_ZAKLADNA", "10"},
    {"GEN_KLAS", "11"},
    {"VYB_STR", "12"},
    {"PUVOD_DR", "13"},
    {"IMISE", "14"},
    {"PROC_SOUS", "15"},
    {"DR_KVAL", "16"},
    {"BON_R", "17"},
    {"Vi", "18"},
    {"METODA_ZJISTENI_PRIRUSTU", "19"},
    {"DR_CBP", "20"},
    {"PLOCHA_DREVINY", "21"},
    {"ZPZADZAS", "22"},
    {"GEN_PUVOD", "23a"},
    {"GEN_PUVOD_OBLAST", "21a"},
    {"RS_KLON", "23b"},
    {"TVyb", "21b"},
    {"TL8_16", "21b"},
    {"TL16_24", "21b"},
    {"TL24_36", "21b"},
    {"TL36_52", "21b"},
    {"TL52_72", "21b"},
    {"TL72_plus", "21b"},
    {"DR_ZAS_HA", "21b"},
    {"DR_ZAS_CELK", "21b"},
    {"STAV_ZPRAC", "21b"},
    {"HMOT", "21b"},
    {"POC_JEHL", "24"},
    {"DR_ZKR_br", "25"},
    {"ZAST_br", "26"},
    {"TLOUSTKA_br", "27"},
    {"VYSKA_br", "28"},
    {"BON_A_br", "29"},
    {"ZAS_TAB_HA_br", "30"},
    {"DR_ZAS_HA_br", "31"},
    {"DR_ZAS_CELK_br", "32"},
    {"POCET_KMENU_br", "33"},
    {"VYCETNI_ZAKLADNA_br", "34"},
    {"GEN_KLAS_br", "35"},
    {"VYB_STR_br", "36"},
    {"PUVOD_DR_br", "37"},
    {"IMISE_br", "38"},
    {"PROC_SOUS_br", "39"},
    {"DR_KVAL_br", "40"},
    {"BON_R_br", "41"},
    {"Vi_br", "42"},
    {"PLOCHA_DREVINY_br", "43"},
    {"POC_JEHL_br", "44"},
    {"GEN_PUVOD_br", "45"},
    {"GEN_PUVOD_OBLAST_br", "45a"},
    {"RS_KLON_br", "45b"},
};
constexpr TKrokSloupce KrokyVychovneTezby[] = {
    {"N_Zkratka_dreviny", "56"}, {"N_Druh_vykonu", "57"}, {"N_Plocha", "58"},     {"N_Nalehavost", "59"},
    {"Pocet_Zasahu", "60"},      {"N_Procento", "61"},    {"ZpZadTV", "63"},      {"N_ObjemHa", "65"},
    {"N_Objem", "65"},           {"STAV_ZPRAC", "66"},    {"N_Plocha_br", "67"},  {"N_Nalehavost_br", "68"},
    {"Pocet_Zasahu_br", "69"},   {"N_Objem_br", "70"},    {"N_Procento_br", "71"}, {"N_ObjemHa_br", "72"},
};
constexpr TKrokSloupce KrokyObnovniTezby[] = {
    {"N_Zkratka_dreviny", "86"}, {"N_Druh_vykonu", "87"}, {"N_Plocha", "88"},    {"N_Nalehavost", "90"},
    {"ZpZadTV", "91"},           {"Duvod", "92"},         {"N_Objem", "93"},     {"STAV_ZPRAC", "94"},
    {"N_Plocha_br", "95"},       {"N_Nalehavost_br", "96"}, {"Duvod_br", "97"}, {"N_Objem_br", "98"},
};

/// The species writer's step under way and the codes of its columns.
struct TKrokZapisu
{
    const char *Krok = "0"; ///< a literal: set at every step, made a text only for a failure
    std::span<const TKrokSloupce> Sloupce = KrokyDreviny;
};

/// Writes (or deletes) the species' felling row of that kind.
void ZapisTezbu(TDrevina &Drevina, TEtaz &Etaz, TOvr98 &Modul, const TTezba &Tezba, bool EtazMaTezbu,
                const QString &Zkratka, const TOvr98::TPoradiDreviny &Poradi, bool BezBarev, TKrokZapisu &Krok,
                TRozepsanyRadek &Radek)
{
    const bool vychovna = Tezba.Druh == TDruhTezby::Vychovna;
    Table &pohled = *Modul.Tabulka(Tezba.Pohled);
    TMapySloupcu &mapy = Modul.MapySloupcu();
    Krok.Krok = vychovna ? "47" : "77";
    if (!EtazMaTezbu) {
        if (Modul.NajdiTezbuDreviny(Tezba.Druh, Zkratka, Poradi))
            pohled.remove();
        return;
    }
    Krok.Krok = vychovna ? "48" : "80";
    if (Modul.NajdiTezbuDreviny(Tezba.Druh, Zkratka, Poradi)) {
        pohled.edit();
        Radek = {&pohled, false};
    } else {
        Krok.Krok = vychovna ? "55" : "85";
        if (vychovna)
            Modul.NovaVychovnaTezba();
        else
            Modul.NovaObnovniTezba();
        Radek = {&pohled, true};
    }
    Krok.Sloupce = vychovna ? std::span<const TKrokSloupce>(KrokyVychovneTezby)
                            : std::span<const TKrokSloupce>(KrokyObnovniTezby);
    Krok.Krok = vychovna ? "56" : "86";
    NastavSloupec(pohled, u"N_Druh_vykonu", Tezba.DruhVykonu);
    if (!vychovna && !BezBarev) {
        // How the felling was entered: its volume typed by hand ("2"), only
        // the storey's area ("3"), or neither ("1").
        ZajistiVlastnosti(&Etaz);
        QString zpusob = QStringLiteral("1");
        if (BarvaProperty(&Etaz, QStringLiteral("TO_P_ZORVAN")) == clAqua)
            zpusob = BarvaProperty(&Drevina, QStringLiteral("DR_TO")) == clAqua ? QStringLiteral("2")
                                                                             : QStringLiteral("3");
        PisVlastnost(mapy, Drevina, "ZpZadTO", zpusob);
    }
    NastavSloupec(pohled, u"N_Plocha", PlochaTezby(mapy, Drevina, Etaz, Tezba));
    ZapisMapu(Modul, Tezba.MapaEtaze, pohled, Etaz, BezBarev);
    ZapisMapu(Modul, Tezba.MapaDreviny, pohled, Drevina, BezBarev);
    Krok.Krok = vychovna ? "65" : "93";
    ZapisObjemy(mapy, pohled, Drevina, Tezba.Blok);
    Krok.Krok = vychovna ? "75" : "100";
    UlozRadekAEdituj(pohled);
    Radek = {};
    Krok.Sloupce = KrokyDreviny;
}

/// A line whose species changed takes its felling rows along: they are
/// found under the abbreviation its row still holds (the k-th line of a
/// species owns the k-th row of it) and renamed; the writer then finds them
/// under the new one.
void PrejmenujTezby(TOvr98 &Modul, const QString &Stara, const QString &Nova)
{
    for (const TTezba *tezba : {&Vychovna, &Obnovni}) {
        if (!Modul.NajdiTezbuDreviny(tezba->Druh, Stara))
            continue;
        Table &pohled = *Modul.Tabulka(tezba->Pohled);
        pohled.edit();
        NastavSloupec(pohled, u"N_Zkratka_dreviny", Nova);
        pohled.post();
    }
}

} // namespace

void NactiDrevinuZRadku98(TDrevina &Drevina, TOvr98 &Modul, bool BezBarev, TPoradiDrevinEtaze *Etaz, qsizetype Radek,
                          const QString *Zkratka)
{
    const TZasobySKurou sKurou; // the values as stored, over bark
    Table &dreviny = *Modul.Tabulka(K::TB_DR);
    TMapySloupcu &mapy = Modul.MapySloupcu();
    try {
        const TVazanaMapa &mapa = mapy.Mapa(MapaDreviny, dreviny, Drevina);
        mapa.OverCteni();
        // The abbreviation in the form its setter gives it is taken as it is:
        // a two-letter code from the row would be copied to be padded again.
        mapy.Vlastnost(Drevina.ClassType(), "DR_ZKR")
            .WriteText(Drevina, Zkratka ? *Zkratka : dreviny.asString(mapy.PovinnePole(dreviny, u"DR_ZKR")));
        mapa.Cti(Drevina);
        ObnovObjemy(mapy, Drevina, "DR_STAV_ZPRAC", "DR_ZAS_CEL", "DR_ZAS_HA");
        if (!BezBarev)
            mapa.CtiBarvy(Drevina);
    } catch (const std::exception &chyba) {
        OznamChybu(QStringLiteral("Chyba při načítání dřeviny : ") + TNazvyLesOdd::CeleOznaceni(Drevina), chyba);
    }
    const QString zkratka = dreviny.asString(mapy.PovinnePole(dreviny, u"DR_ZKR"));
    TMistoDreviny misto{Etaz, Radek, std::nullopt};
    for (const TTezba *tezba : {&Vychovna, &Obnovni})
        if (!NactiTezbu(Drevina, Modul, *tezba, zkratka, misto, BezBarev))
            BezTezby(mapy, Drevina, *tezba);
}

namespace {

bool ZapisDrevinu(TDrevina &Drevina, TOvr98 &Modul, bool BezBarev, const TTezbyEtaze *Tezby)
{
    const TZasobySKurou sKurou; // stored over bark whatever the user sees
    Table &dreviny = *Modul.Tabulka(K::TB_DR);
    TKrokZapisu krok;
    bool radekUlozen = false;
    TRozepsanyRadek tezba;
    try {
        const QString stara = dreviny.isEmpty() ? QString() : dreviny.asString(u"DR_ZKR").trimmed();
        if (!stara.isEmpty() && stara != Drevina.DR_ZKR().trimmed())
            PrejmenujTezby(Modul, stara, Drevina.DR_ZKR());
        dreviny.edit();
        ZapisMapu(Modul, MapaDreviny, dreviny, Drevina, BezBarev);
        krok.Krok = "21b";
        ZapisObjemy(Modul.MapySloupcu(), dreviny, Drevina, BlokZasoby);
        krok.Krok = "46";
        PostIfEditing(dreviny);
        radekUlozen = true;
        const QString zkratka = dreviny.asString(u"DR_ZKR");
        Drevina.SetPuvodni_oznaceni(zkratka);

        // The row stays in browse: the felling rows' look-up would post it
        // again, and with the table rules attached run them once more.
        TEtaz *etaz = Drevina.OwnerEtaz();
        if (!etaz)
            throw std::runtime_error("Dřevina nepatří žádné etáži.");
        const TOvr98::TPoradiDreviny poradi = Modul.PoradiDreviny(zkratka);
        krok.Krok = "47";
        const TTezbyEtaze tezbyEtaze = Tezby ? *Tezby : TezbyEtaze98(*etaz, Modul);
        ZapisTezbu(Drevina, *etaz, Modul, Vychovna, tezbyEtaze.Vychovna, zkratka, poradi, BezBarev, krok, tezba);
        ZapisTezbu(Drevina, *etaz, Modul, Obnovni, tezbyEtaze.Obnovni, zkratka, poradi, BezBarev, krok, tezba);
        return true;
    } catch (const std::exception &chyba) {
        if (!radekUlozen)
            ZrusZmenyRadku(dreviny);
        tezba.Zrus();
        OznamChybu(KrokChyby(chyba, krok.Sloupce, QString::fromLatin1(krok.Krok)), chyba);
        return false;
    }
}

} // namespace

TTezbyEtaze TezbyEtaze98(TEtaz &Etaz, TOvr98 &Modul)
{
    TMapySloupcu &mapy = Modul.MapySloupcu();
    return {MaTezbu(mapy, Etaz, Vychovna), MaTezbu(mapy, Etaz, Obnovni)};
}

bool ZapisDrevinuDoRadku98(TDrevina &Drevina, TOvr98 &Modul, bool BezBarev)
{
    return ZapisDrevinu(Drevina, Modul, BezBarev, nullptr);
}

bool ZapisDrevinuDoRadku98(TDrevina &Drevina, TOvr98 &Modul, bool BezBarev, const TTezbyEtaze &Tezby)
{
    return ZapisDrevinu(Drevina, Modul, BezBarev, &Tezby);
}

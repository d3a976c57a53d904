// The element tree read from the older stand tables: one compartment with
// every row below it, through the master links of the module's cursors. Each level is a column map and the rules
// of its rows; the reader changes no data.

#include "forest/database/ovr97/Sp_ovr97.h"

#include "forest/database/ovr97/MapyOvr97.h"

#include "forest/database/ovr98/Kfindtab.h"
#include "forest/database/radky98/MapaSloupcu.h"
#include "forest/database/radky98/NovePrvky.h"
#include "forest/model/lesmiry/E_LesOddKategorie.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

using platform::data::Table;
using K = TKomponentaOvr97;

namespace {

/// The value a property takes when its proposal view has no row.
struct TBezRadku
{
    // Holds only the pointer, so it must be given text that outlives the list, such as the string
    // literals used below.
    const char *Vlastnost;
    QVariant Hodnota;
};

/// Sets a property through its descriptor, as the column maps do: a number
/// is not made a text and parsed back, per row and property.
void Nastav(TElement &Prvek, const char *Vlastnost, const QVariant &Hodnota)
{
    NastavVlastnost(Prvek, VlastnostTridy(Prvek.ClassType(), Vlastnost), Hodnota);
}

// The type of each value follows from how the caller writes it: 0 passes a number, QString() an
// empty text.
void NastavBezRadku(TObecnyLesniPrvek &Prvek, std::initializer_list<TBezRadku> Hodnoty)
{
    for (const TBezRadku &hodnota : Hodnoty)
        Nastav(Prvek, hodnota.Vlastnost, hodnota.Hodnota);
}

QString CeleOznaceni(TObecnyLesniPrvek &Prvek)
{
    return Prvek.GetPropertyAsString(QStringLiteral("CeleOznaceni"));
}

void Zprava(const QString &Text)
{
    platform::ui::interaction().message(Text);
}

// Reads a single compartment from the top down, one method for each level that has rows below it.
// A method reads the row its table stands on at that moment, so it must be called from within the
// loop over that table, before the cursor moves on. The detail tables then show just the rows
// under that master row.
class TNacteni
{
public:
    TNacteni(TOvr97 &Modul, platform::ui::Progress *Prubeh)
        : mModul(Modul)
        , mPrubeh(Prubeh)
    {
    }

    std::unique_ptr<TOddeleni> Oddeleni();

private:
    // Callers count on getting the same table with the same cursor each time: Cti asks for it
    // again and reads the row on which the caller's loop stands.
    Table &T(K Komponenta) { return mModul.OtevriTabulku(Komponenta); }
    void Cti(const TMapaSloupcu &Mapa, K Komponenta, TObecnyLesniPrvek &Prvek)
    {
        mModul.MapySloupcu().Mapa(Mapa, T(Komponenta), Prvek).Cti(Prvek);
    }
    /// Reads a row whose failure is told and passed over: the element keeps
    /// what was read before it.
    void CtiHlidane(const char *Chyba, TObecnyLesniPrvek &Prvek, const std::function<void()> &Cteni)
    {
        // Catches standard exceptions only. The element is already in its set and stays there with
        // the properties set so far. The main rows of a compartment, sub-compartment, stand, group
        // and storey are read without this guard, so a failure in one of them ends the whole load.
        try {
            Cteni();
        } catch (const std::exception &) {
            Zprava(QString::fromUtf8(Chyba) + CeleOznaceni(Prvek));
        }
    }
    void Ukaz(const QString &Text) { ZobrazPrubeh(Text, mPrubeh); }

    void Porost(TPorost &Porost);
    void Skupina(TPorostniSkupina &Skupina);
    void Etaz(TEtaz &Etaz);
    void Drevina(TDrevina &Drevina);
    void Pozemky(TOddeleni &Oddeleni);
    /// The first row of a proposal view into the storey, or the values
    /// without a row.
    void PrvniNavrh(TEtaz &Etaz, K Pohled, const TMapaSloupcu &Mapa, std::initializer_list<TBezRadku> BezRadku);

    TOvr97 &mModul;
    platform::ui::Progress *mPrubeh;
};

// Takes the row on which TB_ODD already stands; choosing the compartment is up to the caller.
std::unique_ptr<TOddeleni> TNacteni::Oddeleni()
{
    Ukaz(QStringLiteral("V NactiOddeleni_db "));
    // The tree is owned here until it is returned, so an exception that leaves this method
    // discards the partly read compartment.
    auto odd = std::make_unique<TOddeleni>();
    Cti(mapy97::Oddeleni, K::TB_ODD, *odd);
    odd->SetName(QString::number(odd->ODD())); // ODD names it in the unit's set
    Ukaz(QStringLiteral("Za NactiPolozkyOddeleni_db ") + QString::number(odd->ODD()));
    Table &dilce = T(K::TB_DL);
    Table &porosty = T(K::TB_Porost);
    for (dilce.first(); !dilce.eof(); dilce.next()) {
        // The designation is read before the rest of the row because it decides whether an element
        // is created at all; a null result means the set already has one of that name.
        auto *dilec = NovyPrvek<TDilec>(*odd->DilecMN(), dilce.asString(u"DIL"));
        if (!dilec)
            continue; // a repeated sub-compartment is passed over
        Cti(mapy97::Dilec, K::TB_DL, *dilec);
        Ukaz(QStringLiteral("Za NactiPolozkyDilce_db ") + CeleOznaceni(*dilec));
        // Starts again for each sub-compartment, as the master link has by then narrowed this
        // table to the stands of the current one.
        for (porosty.first(); !porosty.eof(); porosty.next()) {
            auto *porost = NovyPrvek<TPorost>(*dilec->PorostMN(), porosty.asString(u"POR"));
            if (!porost) {
                Zprava(CeleOznaceni(*dilec) + QStringLiteral(" vyskytuje se duplicitní označení porostu."));
                continue;
            }
            Porost(*porost);
            Ukaz(QStringLiteral("Za NactiPolozkyPorostu_db ") + CeleOznaceni(*dilec));
        }
    }
    // The loops leave both cursors past their last row; this puts them back on a row before the
    // rest is read.
    dilce.first();
    porosty.first();
    // Must come before Pozemky, which uses the current sub-compartment and its current stand
    // without testing for null. A compartment with no such rows has neither until this call.
    odd->ZalozChybejiciDilecAPorost();
    Pozemky(*odd);
    return odd;
}

// Reads the stand's own columns first, then its units, notes, categories, unstocked areas and
// groups, each from a table linked to the stand row.
void TNacteni::Porost(TPorost &Porost)
{
    Cti(mapy97::Porost, K::TB_Porost, Porost);
    const Table &porost = T(K::TB_Porost);
    const qint64 uroven1 = porost.asInteger(u"ORG_UROVEN1");
    const qint64 uroven2 = porost.asInteger(u"ORG_UROVEN2");
    // The organisational units: the first whenever either is set, the
    // second when it is.
    const auto uroven = [&Porost](qint64 Kod) {
        // The new element has to be the current one right after this call, since the next line
        // sets the code through AktualniPrvek.
        Porost.Org_UrovenMN()->SetNovyPrvekVzdy(QString::number(Kod));
        Nastav(*Porost.Org_UrovenMN()->AktualniPrvek(), "ORG_UROVEN", qint32(Kod));
    };
    // The codes 5 and 0 give one unit, 5. The codes 0 and 7 give two, 0 and 7, so the second level
    // keeps its second place even without a first. With both zero the set stays empty.
    if (uroven1 > 0 || uroven2 > 0)
        uroven(uroven1);
    if (uroven2 > 0)
        uroven(uroven2);

    Table &poznamky = T(K::TB_POR_POZN);
    // Each note row becomes a separate entry of the text, in the order of the table.
    for (poznamky.first(); !poznamky.eof(); poznamky.next())
        Porost.POR_TEXT().append(poznamky.asString(u"POZNAMKA"));

    Table &prekryv = T(K::TB_PREKRYV);
    for (prekryv.first(); !prekryv.eof(); prekryv.next()) {
        const QString ktg = prekryv.asString(u"Ktg_str");
        auto *kategorie = NovyPrvek<TKategorie1>(*Porost.Kategorie1MN(), ktg);
        if (!kategorie) {
            Zprava(CeleOznaceni(Porost) + QStringLiteral(" KTG:\"") + ktg
                   + QStringLiteral("\" vyskytuje se duplicitní označení kategorie v překryvu."));
            prekryv.next();
            break;
        }
        CtiHlidane("Chyba při načítání kategorie : ", *kategorie,
                   [&] { Cti(mapy97::Kategorie, K::TB_PREKRYV, *kategorie); });
    }

    Table &bezlesi = T(K::Tb_BZL);
    for (bezlesi.first(); !bezlesi.eof(); bezlesi.next()) {
        const qint64 bzl = bezlesi.asInteger(u"BZL");
        // Zero does not count as a designation: the row is reported and left out, and the loop
        // goes on with the next one.
        if (bzl == 0) {
            Zprava(CeleOznaceni(Porost) + QStringLiteral(" vyskytuje se chybné označení bezlesi."));
            continue;
        }
        QString jmeno;
        // Returns a reference, so there is no case of a refused duplicate here. The variable jmeno
        // carries the name over to ObnovJmeno, which runs after the columns are read, even if that
        // reading failed and was reported.
        TBezlesi &prvek = NoveBezlesi(*Porost.BezlesiMN(), bzl, jmeno);
        CtiHlidane("Chyba při načítání bezlesí : ", prvek, [&] { Cti(mapy97::Bezlesi, K::Tb_BZL, prvek); });
        ObnovJmeno(prvek, *Porost.BezlesiMN(), jmeno);
    }

    Table &skupiny = T(K::TB_SK);
    for (skupiny.first(); !skupiny.eof(); skupiny.next()) {
        // A repeated group is left out together with its storeys and species, because they are
        // read only through Skupina.
        auto *skupina = NovyPrvek<TPorostniSkupina>(*Porost.PorostniSkupinaMN(), skupiny.asString(u"PSK"));
        if (!skupina) {
            Zprava(CeleOznaceni(Porost) + QStringLiteral(" vyskytuje se duplicitní označení porostní skupiny."));
            continue;
        }
        Skupina(*skupina);
    }
}

void TNacteni::Skupina(TPorostniSkupina &Skupina)
{
    Cti(mapy97::Skupina, K::TB_SK, Skupina);
    Table &poznamky = T(K::TB_PS_POZN);
    poznamky.first();
    // Only the first note is used. Without one the property is set to empty text rather than left
    // alone.
    Nastav(Skupina, "PSK_TEXT", poznamky.eof() ? QString() : poznamky.asString(u"Poznamka"));
    Table &etaze = T(K::TB_ETAZ);
    for (etaze.first(); !etaze.eof(); etaze.next()) {
        // Runs for each storey row, ahead of Etaz and its reading of the proposal views.
        mModul.NastavRozsahyNavrhu();
        auto *etaz = NovyPrvek<TEtaz>(*Skupina.EtazMN(), etaze.asString(u"ETAZ"));
        if (!etaz) {
            // The storey's rows are passed over with it.
            Zprava(CeleOznaceni(Skupina) + u' ' + etaze.asString(u"ETAZ")
                   + QStringLiteral(" vyskytuje se duplicitní označení etáže."));
            continue;
        }
        Etaz(*etaz);
    }
}

// Only the first row of the view matters for the storey. The values without a row must cover the
// same properties as the map, so that the storey ends up with the same set filled either way.
void TNacteni::PrvniNavrh(TEtaz &Etaz, K Pohled, const TMapaSloupcu &Mapa, std::initializer_list<TBezRadku> BezRadku)
{
    Table &pohled = T(Pohled);
    pohled.first();
    if (!pohled.eof()) {
        Cti(Mapa, Pohled, Etaz);
        return;
    }
    NastavBezRadku(Etaz, BezRadku);
}

// The storey's proposals are taken before the species, whose searches move the cursors of TB_NAVRH
// and TB_TEZOB.
void TNacteni::Etaz(TEtaz &Etaz)
{
    Cti(mapy97::Etaz, K::TB_ETAZ, Etaz);
    PrvniNavrh(Etaz, K::TB_Pror, mapy97::Prorezavka, {{"PRO_P", 0}, {"PRO_NAL", QString()}, {"PRO_POC", 0}});
    PrvniNavrh(Etaz, K::TB_NAVRH, mapy97::VychovnaEtaze, {{"TV_P", 0}, {"TV_NAL", QString()}, {"TV_POC", 0}});
    PrvniNavrh(Etaz, K::TB_TEZOB, mapy97::ObnovniEtaze, {{"TO_P", 0}, {"TO_NAL", QString()}, {"TO_DUVOD", QString()}});

    Table &zalesneni = T(K::TB_ZAL);
    for (zalesneni.first(); !zalesneni.eof(); zalesneni.next()) {
        // Named by the abbreviation of the species, so a storey keeps one planting per species; a
        // further row with the same one is reported and left out.
        auto *prvek = NovyPrvek<TZalesneni>(*Etaz.ZalesneniMN(), zalesneni.asString(u"N_Zkratka_dreviny"));
        if (!prvek) {
            Zprava(CeleOznaceni(Etaz) + QStringLiteral(" vyskytuje se duplicitní drevina k zalesnění."));
            continue;
        }
        CtiHlidane("Chyba při načítání zalesnění : ", *prvek,
                   [&] { Cti(mapy97::Zalesneni, K::TB_ZAL, *prvek); });
    }

    Table &dreviny = T(K::TB_DR);
    Table &poskozeni = T(K::Tb_Poskoz);
    for (dreviny.first(); !dreviny.eof(); dreviny.next()) {
        QString jmeno;
        // The comparison turns the share into a yes or no: 100 passes true, 40 passes false.
        TDrevina *drevina = NovaDrevina(*Etaz.DrevinaMN(), dreviny.asString(u"DR_ZKR"),
                                        dreviny.asInteger(u"PROC_SOUS") == 100, true, jmeno);
        if (!drevina) {
            Zprava(CeleOznaceni(Etaz) + QStringLiteral(" vyskytuje se duplicitní drevina."));
            continue;
        }
        Drevina(*drevina);
        // Follows the reading of the columns, as with the unstocked areas, and comes before the
        // damage rows are attached to the species.
        ObnovJmeno(*drevina, *Etaz.DrevinaMN(), jmeno);
        for (poskozeni.first(); !poskozeni.eof(); poskozeni.next()) {
            auto *prvek = NovyPrvek<TPoskozeni>(*drevina->PoskozeniMN(), poskozeni.asString(u"Druh_poskozeni"));
            if (!prvek) {
                Zprava(CeleOznaceni(*drevina) + QStringLiteral(" vyskytuje se duplicitní označení poškození."));
                continue;
            }
            CtiHlidane("Chyba při načítání poškození : ", *prvek, [&] {
                Cti(mapy97::Poskozeni, K::Tb_Poskoz, *prvek);
                // Inside the guarded block, so it is reached only when the columns were read
                // without an exception.
                Nastav(*prvek, "RId", 0);
            });
        }
    }
}

// Fills the species from its own row and from its row in each of the two felling views. Where a
// view has none, its properties get zero or empty text.
void TNacteni::Drevina(TDrevina &Drevina)
{
    // Holds for as long as the object lives, here to the end of the method, so it covers the reads
    // of both fellings too. It needs its name: an unnamed temporary would end on this line.
    const TZasobySKurou sKurou; // the values as stored, over bark
    CtiHlidane("Chyba při načítání dřeviny : ", Drevina, [&] { Cti(mapy97::Drevina, K::TB_DR, Drevina); });
    // Taken from the table and not from the element, so the searches below have the abbreviation
    // even when the guarded read above failed.
    const QString zkratka = T(K::TB_DR).asString(u"DR_ZKR");

    Table &vychovne = T(K::TB_NAVRH);
    // The tests run from left to right, so the search starts only on an open view with rows. A hit
    // leaves the cursor on the found row, which Cti then reads.
    if (vychovne.isOpen() && !vychovne.isEmpty() && mModul.Find_NAVRH().Hledej(zkratka, true))
        CtiHlidane("Chyba při načítání těžby výchovné : ", Drevina,
                   [&] { Cti(mapy97::VychovnaDreviny, K::TB_NAVRH, Drevina); });
    else
        NastavBezRadku(Drevina, {{"DR_TV", 0}, {"N_ProcentoTV", 0}, {"N_ObjemHaTV", 0}, {"ZpZadTV", QString()}});

    Table &obnovni = T(K::TB_TEZOB);
    // Kept apart from the search to tell two cases from each other: with no regeneration rows the
    // species quietly gets zeros, while rows that lack this species also bring a message.
    const bool maRadky = obnovni.isOpen() && !obnovni.isEmpty();
    if (maRadky && mModul.Find_TEZOB().Hledej(zkratka, true)) {
        CtiHlidane("Chyba při načítání těžby obnovní : ", Drevina,
                   [&] { Cti(mapy97::ObnovniDreviny, K::TB_TEZOB, Drevina); });
    } else {
        if (maRadky)
            Zprava(CeleOznaceni(Drevina) + QStringLiteral("chybí v TO dřevina . Zruš TO a navrhni jej znovu."));
        NastavBezRadku(Drevina, {{"DR_TO", 0}, {"ZpZadTO", QString()}});
    }
    // No column map fills this property, so it is set to zero for every species.
    Nastav(Drevina, "DR_TVYB", 0);
}

/// Other land and other areas hang under the compartment: they go into the
/// first stand of the first sub-compartment.
void TNacteni::Pozemky(TOddeleni &Oddeleni)
{
    // The land goes to whichever elements are current in the two sets at this moment, so nothing
    // may move that position between ZalozChybejiciDilecAPorost and here.
    auto &dilec = *static_cast<TDilec *>(Oddeleni.DilecMN()->AktualniPrvek());
    auto &porost = *static_cast<TPorost *>(dilec.PorostMN()->AktualniPrvek());
    Table &jine = T(K::Tb_jine);
    for (jine.first(); !jine.eof(); jine.next()) {
        // Always adds an element, so rows with the same JP are all kept. The other areas below use
        // NovyPrvek instead, and a repeated OST is skipped without a message.
        auto &prvek = NovyPrvekVzdy<TJinyPozemek>(*porost.JinyPozemekMN(), jine.asString(u"JP"));
        CtiHlidane("Chyba při načítání jiného pozemku : ", prvek, [&] {
            Cti(mapy97::JinyPozemek, K::Tb_jine, prvek);
            // The categories come from a single column of the row, with "/" passed as the
            // separator. They share the guard with the columns, so a failure in either gives one
            // message.
            TKategorieLesOdd::NovaKategorieVcetnePrekryvu(*prvek.Kategorie1MN(), jine.asString(u"Kategorie"),
                                                          QStringLiteral("/"));
        });
        Ukaz(QStringLiteral("Za jinypozemek ") + CeleOznaceni(prvek));
    }
    Table &ostatni = T(K::Tb_ost);
    for (ostatni.first(); !ostatni.eof(); ostatni.next()) {
        auto *prvek = NovyPrvek<TOstatni>(*porost.OstatniMN(), ostatni.asString(u"OST"));
        if (!prvek)
            continue;
        Ukaz(QStringLiteral("Pred ostatni ") + CeleOznaceni(*prvek));
        CtiHlidane("Chyba při načítání ostatní plochy : ", *prvek,
                   [&] { Cti(mapy97::Ostatni, K::Tb_ost, *prvek); });
        Ukaz(QStringLiteral("Za Ostatni ") + CeleOznaceni(*prvek));
    }
}

} // namespace

std::unique_ptr<TOddeleni> TOvr97::NactiOddeleni_db(platform::ui::Progress *Prubeh)
{
    // The reader lives for this one call only; what lasts between calls is the module's tables and
    // where their cursors stand.
    return TNacteni(*this, Prubeh).Oddeleni();
}

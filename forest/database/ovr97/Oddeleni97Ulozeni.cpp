// A compartment of the element tree appended to the older stand tables: a
// saver per level makes the row (TOvr97::NovyRadek), writes its columns by
// the level's column map and its special rules, then saves the children.

#include "forest/database/ovr97/Oddeleni97.h"
#include "forest/database/ovr97/Sp_ovr97.h"

#include "forest/database/ovr97/MapyOvr97.h"
#include "forest/database/ovr98/PridelNoveID.h"
#include "forest/database/radky98/MapaSloupcu.h"
#include "forest/model/lesmiry/E_LesOddKategorie.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/CommitGroup.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

using platform::data::Table;
using K = TKomponentaOvr97;

namespace {

/// The kinds of the proposal rows a save writes.
enum TDruhNavrhu { kObnovni = 10, kVychovna = 11, kProrezavka = 12 };
const QString kBezDreviny = QStringLiteral("000");

QVariant Vlastnost(TObecnyLesniPrvek &Prvek, const char *Jmeno)
{
    return HodnotaVlastnosti(Prvek, VlastnostTridy(Prvek.ClassType(), Jmeno));
}

/// Whether the storey proposes an intervention by these values: an area
/// that is not 0 at three decimals, an urgency, or a count (when given).
bool Navrhuje(TEtaz &Etaz, const char *Plocha, const char *Nalehavost, const char *Pocet)
{
    return !ShodaNaDesetinnaMista(Vlastnost(Etaz, Plocha).toDouble(), 0.0, 3)
           || !Vlastnost(Etaz, Nalehavost).toString().trimmed().isEmpty()
           || (Pocet && Vlastnost(Etaz, Pocet).toLongLong() != 0);
}

QString Oznaceni(TObecnyLesniPrvek &Prvek)
{
    return Prvek.GetPropertyAsString(QStringLiteral("CeleOznaceni"));
}

class TUlozeni97
{
public:
    TUlozeni97(TOvr97 &Modul, platform::ui::Progress *Prubeh)
        : mModul(Modul)
        , mPrubeh(Prubeh)
    {
    }

    bool Uloz(TOddeleni &Oddeleni);

private:
    Table &T(K Komponenta) { return mModul.OtevriTabulku(Komponenta); }
    /// Makes the row of a level under the current row of its parent.
    Table &Novy(K Komponenta, K Rodic)
    {
        mTabulka = Komponenta;
        mModul.NovyRadek(Komponenta, Rodic);
        return T(Komponenta);
    }
    /// Writes the element by the map (and `Dalsi` the columns beside it)
    /// into the row just made, posts it and edits it again.
    void Zapis(const TMapaSloupcu &Mapa, K Komponenta, TObecnyLesniPrvek &Prvek, const std::function<void()> &Dalsi = {})
    {
        mTabulka = Komponenta;
        Table &tabulka = T(Komponenta);
        const TVazanaMapa &mapa = mModul.MapySloupcu().Mapa(Mapa, tabulka, Prvek);
        ZapisRadek(tabulka, [&] {
            mapa.Zapis(Prvek);
            if (Dalsi)
                Dalsi();
        });
    }
    /// A side row whose failure is told and passed over: its row goes again.
    void Vedlejsi(TObecnyLesniPrvek &Prvek, K Komponenta, K Rodic, const TMapaSloupcu &Mapa, const char *Chyba,
                  const std::function<void()> &Dalsi = {})
    {
        Table &tabulka = Novy(Komponenta, Rodic);
        try {
            Zapis(Mapa, Komponenta, Prvek, Dalsi);
        } catch (const std::exception &) {
            tabulka.remove();
            platform::ui::interaction().message(QString::fromUtf8(Chyba) + Oznaceni(Prvek));
        }
    }
    void Prubeh(const QString &Text) { ZobrazPrubeh(Text, mPrubeh); }

    void Dilec(TDilec &Dilec);
    void Porost(TPorost &Porost);
    void Skupina(TPorostniSkupina &Skupina);
    void Etaz(TEtaz &Etaz);
    void Drevina(TDrevina &Drevina, TEtaz &Etaz);
    /// A proposal row of the storey; a tending or regeneration row carries
    /// the storey's area unless the row written last for the storey is of
    /// its kind.
    void Navrh(TEtaz &Etaz, TDruhNavrhu Druh, const QString &Zkratka, const TMapaSloupcu &MapaEtaze,
               TDrevina *Drevina, const TMapaSloupcu *MapaDreviny);
    /// What a writer left unposted dropped and the rows appended so far
    /// deleted again (the compartment row, when it got its ID, and every
    /// row below it), so that the tables keep what they had.
    void Odvolej(qint64 IdOddeleni);

    TOvr97 &mModul;
    platform::ui::Progress *mPrubeh;
    /// The table written last, for the message of a failure.
    K mTabulka = K::TB_ODD;
    /// The kind of the proposal row written last for the current storey; 0: none.
    int mPosledniNavrh = 0;
};

bool TUlozeni97::Uloz(TOddeleni &Oddeleni)
{
    const QString cislo = QString::number(Oddeleni.ODD());
    Prubeh(QStringLiteral("V UlozOddeleni_db ") + cislo);
    // Each table is committed once, at the end: rows posted one by one to
    // the files made a large unit take minutes.
    platform::data::CommitGroup zapis(mModul.TabulkyOddeleni());
    qint64 id = -1;
    try {
        const TBezUdalostiOvr97 bezPravidel(mModul);
        Novy(K::TB_ODD, K::TB_LHC);
        id = T(K::TB_ODD).asInteger(u"ID");
        Zapis(mapy97::Oddeleni, K::TB_ODD, Oddeleni);
        for (TDilec *dilec : PrvkyMnoziny<TDilec>(Oddeleni.DilecMN()))
            Dilec(*dilec);
    } catch (const std::exception &chyba) {
        const QString tabulka = QString::fromLatin1(Komponenta(mTabulka).Soubor);
        Odvolej(id);
        platform::ui::interaction().message(QStringLiteral("Oddělení %1 nebylo uloženo, chyba v tabulce %2: %3")
                                                .arg(cislo, tabulka, QString::fromUtf8(chyba.what())));
        return false;
    }
    mModul.CitacID().Uloz();
    zapis.commit();
    Prubeh(QStringLiteral("Koncim UlozOddeleni_db ") + cislo);
    return true;
}

void TUlozeni97::Odvolej(qint64 IdOddeleni)
{
    try {
        // What a writer left unposted goes; the counters keep what they handed out.
        for (Table *tabulka : mModul.TabulkyOddeleni())
            if (tabulka != &T(K::TB_ID) && tabulka->state() != Table::State::Browse)
                tabulka->cancel();
        if (IdOddeleni >= 0 && T(K::TB_ODD).locate(QStringLiteral("ID"), {IdOddeleni}))
            mModul.SmazOddeleni();
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(QStringLiteral("Rozepsané oddělení nelze z tabulek odstranit: %1")
                                              .arg(QString::fromUtf8(chyba.what())));
    }
}

void TUlozeni97::Dilec(TDilec &Dilec)
{
    Novy(K::TB_DL, K::TB_ODD);
    Zapis(mapy97::Dilec, K::TB_DL, Dilec);
    for (TPorost *porost : PrvkyMnoziny<TPorost>(Dilec.PorostMN())) {
        Prubeh(QStringLiteral("Pred uloz porost  ") + Oznaceni(*porost));
        Porost(*porost);
    }
}

void TUlozeni97::Porost(TPorost &Porost)
{
    Novy(K::TB_Porost, K::TB_DL);
    Table &porost = T(K::TB_Porost);
    Zapis(mapy97::Porost, K::TB_Porost, Porost, [&] {
        NastavSloupec(porost, u"KATEGORIE", TNazvyLesOdd::KATEGORIEint(*Porost.Kategorie1MN()));
        const QList<TObecnyLesniPrvek *> urovne = PrvkyMnoziny<TObecnyLesniPrvek>(Porost.Org_UrovenMN());
        for (int i = 0; i < 2 && i < urovne.size(); ++i)
            NastavSloupec(porost, i == 0 ? u"ORG_UROVEN1" : u"ORG_UROVEN2", Vlastnost(*urovne.at(i), "ORG_UROVEN"));
    });

    // One note row per line; a stand without a note has one empty row.
    const QStringList radky = Porost.POR_TEXT().isEmpty() ? QStringList{QString()} : Porost.POR_TEXT();
    for (const QString &radek : radky) {
        Table &poznamka = Novy(K::TB_POR_POZN, K::TB_Porost);
        ZapisRadek(poznamka, [&] { NastavSloupec(poznamka, u"POZNAMKA", radek); });
    }
    for (TKategorie1 *kategorie : PrvkyMnoziny<TKategorie1>(Porost.Kategorie1MN())) {
        Novy(K::TB_PREKRYV, K::TB_Porost);
        Zapis(mapy97::Kategorie, K::TB_PREKRYV, *kategorie);
    }
    for (TBezlesi *bezlesi : PrvkyMnoziny<TBezlesi>(Porost.BezlesiMN()))
        Vedlejsi(*bezlesi, K::Tb_BZL, K::TB_Porost, mapy97::Bezlesi, "Chyba při ukládání bezlesí : ");
    for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(Porost.PorostniSkupinaMN()))
        Skupina(*skupina);
    // Other land and other areas are rows of the compartment.
    for (TJinyPozemek *jiny : PrvkyMnoziny<TJinyPozemek>(Porost.JinyPozemekMN())) {
        Table &tabulka = T(K::Tb_jine);
        Vedlejsi(*jiny, K::Tb_jine, K::TB_ODD, mapy97::JinyPozemek, "Chyba při ukládání jiného pozemku : ", [&] {
            NastavSloupec(tabulka, u"Kategorie",
                          TKategorieLesOdd::KategorieVcetnePrekryvu(*jiny->Kategorie1MN(), QStringLiteral("/")));
        });
    }
    for (TOstatni *ostatni : PrvkyMnoziny<TOstatni>(Porost.OstatniMN()))
        Vedlejsi(*ostatni, K::Tb_ost, K::TB_ODD, mapy97::Ostatni, "Chyba při ukládání ostatní plochy : ");
}

void TUlozeni97::Skupina(TPorostniSkupina &Skupina)
{
    Novy(K::TB_SK, K::TB_Porost);
    Zapis(mapy97::Skupina, K::TB_SK, Skupina);
    Table &poznamka = Novy(K::TB_PS_POZN, K::TB_SK);
    ZapisRadek(poznamka, [&] { NastavSloupec(poznamka, u"Poznamka", Vlastnost(Skupina, "PSK_TEXT")); });
    for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(Skupina.EtazMN()))
        Etaz(*etaz);
}

void TUlozeni97::Etaz(TEtaz &Etaz)
{
    Novy(K::TB_ETAZ, K::TB_SK);
    Zapis(mapy97::Etaz, K::TB_ETAZ, Etaz);
    mPosledniNavrh = 0;
    if (Navrhuje(Etaz, "PRO_P", "PRO_NAL", "PRO_POC"))
        Navrh(Etaz, kProrezavka, kBezDreviny, mapy97::Prorezavka, nullptr, nullptr);
    for (TDrevina *drevina : PrvkyMnoziny<TDrevina>(Etaz.DrevinaMN()))
        Drevina(*drevina, Etaz);
    for (TZalesneni *zalesneni : PrvkyMnoziny<TZalesneni>(Etaz.ZalesneniMN())) {
        Novy(K::Tb_navrh1, K::TB_ETAZ);
        Zapis(mapy97::Zalesneni, K::Tb_navrh1, *zalesneni);
    }
}

void TUlozeni97::Drevina(TDrevina &Drevina, TEtaz &Etaz)
{
    Novy(K::TB_DR, K::TB_ETAZ);
    Zapis(mapy97::Drevina, K::TB_DR, Drevina);
    // The rows name the species as its row does (a mixture as SOJ or SOL).
    const QString zkratka = Vlastnost(Drevina, "DR_ZKR").toString();
    if (Navrhuje(Etaz, "TV_P", "TV_NAL", "TV_POC"))
        Navrh(Etaz, kVychovna, zkratka, mapy97::VychovnaEtaze, &Drevina, &mapy97::VychovnaDreviny);
    if (Navrhuje(Etaz, "TO_P", "TO_NAL", nullptr))
        Navrh(Etaz, kObnovni, zkratka, mapy97::ObnovniEtaze, &Drevina, &mapy97::ObnovniDreviny);
    // The table holds one row per species and kind of damage.
    OdstranDuplicitniPoskozeni(*Drevina.PoskozeniMN());
    for (TPoskozeni *poskozeni : PrvkyMnoziny<TPoskozeni>(Drevina.PoskozeniMN())) {
        Novy(K::Tb_Poskoz, K::TB_DR);
        Zapis(mapy97::Poskozeni, K::Tb_Poskoz, *poskozeni);
    }
}

void TUlozeni97::Navrh(TEtaz &Etaz, TDruhNavrhu Druh, const QString &Zkratka, const TMapaSloupcu &MapaEtaze,
                       TDrevina *Drevina, const TMapaSloupcu *MapaDreviny)
{
    const char *plocha = Druh == kProrezavka ? "PRO_P" : Druh == kVychovna ? "TV_P" : "TO_P";
    const QVariant hodnotaPlochy = Druh != kProrezavka && mPosledniNavrh == Druh ? QVariant(0) : Vlastnost(Etaz, plocha);
    Table &navrh = Novy(K::Tb_navrh1, K::TB_ETAZ);
    Zapis(MapaEtaze, K::Tb_navrh1, Etaz, [&] {
        NastavSloupec(navrh, u"N_Zkratka_dreviny", Zkratka);
        NastavSloupec(navrh, u"N_Druh_vykonu", int(Druh));
        NastavSloupec(navrh, u"N_Plocha", hodnotaPlochy);
        if (Drevina)
            mModul.MapySloupcu().Mapa(*MapaDreviny, navrh, *Drevina).Zapis(*Drevina);
    });
    mPosledniNavrh = Druh;
}

} // namespace

bool UlozOddeleni_db(TOddeleni &Oddeleni, TOvr97 &Ovr, platform::ui::Progress *Prubeh)
{
    return TUlozeni97(Ovr, Prubeh).Uloz(Oddeleni);
}

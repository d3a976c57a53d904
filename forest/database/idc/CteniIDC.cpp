/*
 * Rebuilds a tree of elements from database rows, going down one level at a time.
 * NactiOddeleni_IDC walks the stand rows handed to it; NactiPorost, NactiPorostniSkupinu,
 * NactiEtaz and NactiDrevinu then query the rows below their element and fill them in. The key
 * read from the current row is passed down and bound to the next selection, so it grows by one
 * column per level. The selections are prepared in the constructor and shared by these methods,
 * and column values reach the properties mainly through PrectiSloupce and the tables in idc.
 */
#include "forest/database/idc/CteniIDC.h"

#include "forest/database/idc/SloupceIDC.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/RemoteDatabase.h"
#include "platform/data/Table.h"

using platform::data::RemoteSelect;
using platform::data::Table;

namespace {

QString Oznaceni(TElement &Prvek)
{
    return Prvek.GetPropertyAsString(QStringLiteral("CeleOznaceni"));
}

/// Selects or creates the element named `Jmeno` in the set.
template <class E> E &Prvek(TLesniMnozina *Mnozina, const QString &Jmeno)
{
    Mnozina->SetNovyNeboAktualniPrvek(Jmeno);
    // The cast is unchecked, so E must be the element type the set creates. Selecting by name is
    // what brings stands with the same DIL into one TDilec.
    return *static_cast<E *>(Mnozina->AktualniPrvek());
}

/// The values of the key columns of the row, from `Od` (0: LHC_KOD) on.
QVariantList KlicRadku(const Table &Radek, const TTabulkaIDC &Tabulka, int Od)
{
    QVariantList klic;
    const QStringList klice = Tabulka.Klice();
    for (int i = Od; i < klice.size(); ++i)
        klic.append(Radek.value(klice[i]));
    return klic;
}

/// The child rows of an element: those whose first `Klicu` key columns
/// equal the element's key, in the order of the `Poradi` column when given.
std::unique_ptr<RemoteSelect> Deti(platform::data::RemoteDatabase &Db, const TTabulkaIDC &Tabulka, int Klicu,
                                   const char *Poradi = nullptr)
{
    // Klicu is the depth of the parent and can be less than the table's own key: POROST_SKUP has
    // seven key columns but is selected by the first six, and the seventh, PSK, tells the groups
    // of one stand apart.
    return Db.prepareSelect(QString::fromLatin1(Tabulka.Jmeno), Tabulka.Klice().mid(0, Klicu),
                            Poradi ? QStringList{QString::fromLatin1(Poradi)} : QStringList{});
}

/// Runs `Cti` on every row of the selection for `Klic`.
template <class F> void ProKazdyRadek(RemoteSelect &Vyber, const QVariantList &Klic, F Cti)
{
    const std::unique_ptr<Table> radky = Vyber.rows(Klic);
    for (radky->first(); !radky->eof(); radky->next())
        Cti(*radky);
}

} // namespace

struct TCteniIDC::Vybery
{
    // The number given to Deti must equal the length of the key bound later: 6 for a TPorost, 7
    // for a TPorostniSkupina, 8 for a TEtaz and 9 for a TDrevina. KlicRadku takes these lengths
    // from the tables in idc, so the two have to change together.
    explicit Vybery(platform::data::RemoteDatabase &Db)
        : LHC(Db.prepareSelect(QStringLiteral("LHC"), {"LHC_KOD", "LHC_KOD_ID"}))
        , Skupiny(Deti(Db, idc::POROST_SKUP, 6))
        , Kategorie(Deti(Db, idc::PREKRYV, 6, "KATEG_URC"))
        , Bezlesi(Deti(Db, idc::BEZLESI, 6, "BZL_ID"))
        , JinePozemky(Deti(Db, idc::JINE_POZ, 6, "JP_ID"))
        , Etaze(Deti(Db, idc::ETAZ, 7))
        , Dreviny(Deti(Db, idc::DREVINA, 8, "DR_ID"))
        , Zalesneni(Deti(Db, idc::DREV_ZALES, 8, "ZAL_ID"))
        , Poskozeni(Deti(Db, idc::SKODY, 9))
    {
    }

    std::unique_ptr<RemoteSelect> LHC, Skupiny, Kategorie, Bezlesi, JinePozemky, Etaze, Dreviny, Zalesneni,
        Poskozeni;
};

TCteniIDC::TCteniIDC(platform::data::RemoteDatabase &Databaze)
    : mVybery(std::make_unique<Vybery>(Databaze))
{
}

TCteniIDC::~TCteniIDC() = default;

void TCteniIDC::NactiLHC_IDC(TLHC &LHC, const TKlicLHC_IDC &Klic)
{
    const std::unique_ptr<Table> radek = mVybery->LHC->rows({Klic.LHC_KOD, Klic.LHC_KOD_ID});
    if (radek->isEmpty())
        return;
    radek->first();
    PrectiSloupce(LHC, idc::LHC, *radek);
    // PrectiSloupce passes ETAT_TC over, and ETAT_TV has no column in idc::LHC, so it is worked
    // out here: ETAT_TC 1000 and ETAT_TO 600 give 400.
    LHC.SetPropertyAsInteger(QStringLiteral("ETAT_TV"),
                             qint32(radek->asInteger(u"ETAT_TC") - radek->asInteger(u"ETAT_TO")));
}

std::unique_ptr<TOddeleni> TCteniIDC::NactiOddeleni_IDC(Table &Porosty, platform::ui::Progress *Prubeh)
{
    // Kept in the object so that the nested methods can report progress without a parameter of
    // their own.
    mPrubeh = Prubeh;
    auto oddeleni = std::make_unique<TOddeleni>();
    qint64 oddId = 0;
    // Starts at the row the table stands on, without calling first(), so that repeated calls go
    // through the table compartment by compartment. At the end of the table the result is a
    // compartment without stands.
    for (; !Porosty.eof(); Porosty.next()) {
        const qint64 odd = Porosty.asInteger(u"ODD");
        // An ODD of 0 marks a compartment that has taken no row yet. Leaving before next() keeps
        // the foreign row current for the following call: with the ODD/ODD_ID rows 12/1, 12/1,
        // 12/2 the first call takes two and stops on the third.
        if (oddeleni->ODD() != 0 && (odd != oddeleni->ODD() || Porosty.asInteger(u"ODD_ID") != oddId))
            break;
        ZobrazPrubeh(QStringLiteral("před načtením porostu "), mPrubeh);
        oddeleni->SetODD(qint32(odd));
        oddId = Porosty.asInteger(u"ODD_ID");
        oddeleni->SetPropertyAsInteger(QStringLiteral("ODD_ID"), qint32(oddId));
        const QString dil = Porosty.asString(u"DIL");
        TDilec &dilec = Prvek<TDilec>(oddeleni->DilecMN(), dil);
        dilec.SetDIL(dil);
        TPorost &porost = Prvek<TPorost>(dilec.PorostMN(), Porosty.asString(u"POR"));
        ZobrazPrubeh(QStringLiteral("načten porost ") + Oznaceni(porost), mPrubeh);
        NactiPorost(porost, Porosty, KlicRadku(Porosty, idc::POROST, 0));
    }
    return oddeleni;
}

void TCteniIDC::NactiPorost(TPorost &Porost, const Table &Radek, const QVariantList &Klic)
{
    // PrectiPorost_IDC
    Porost.OwnerDilec()->SetDIL(Radek.asString(u"DIL"));
    // DIL and POR are key columns and not in the column list of idc::POROST, so PrectiSloupce
    // would leave them unset.
    Porost.SetPOR(Radek.asString(u"POR"));
    PrectiSloupce(Porost, idc::POROST, Radek);
    for (int uroven = 1; uroven <= 3; ++uroven) {
        const QVariant kod = Radek.value(QStringLiteral("OR_UR%1_KOD").arg(uroven));
        TOrg_UrovenMN *urovne = Porost.Org_UrovenMN();
        // Levels already there are reused and a missing one is added before at(uroven - 1) needs
        // it; with one present, the first pass adds none and the next two add one each. A NULL
        // code is stored as 0, so a gap does not shift the levels after it.
        if (PrvkyMnoziny<TOrg_Uroven>(urovne).size() < uroven)
            urovne->SetNovyPrvekVzdy(kod.isNull() ? QStringLiteral("0") : kod.toString());
        PrvkyMnoziny<TOrg_Uroven>(urovne)
            .at(uroven - 1)
            ->SetPropertyAsInteger(QStringLiteral("ORG_UROVEN"), kod.isNull() ? 0 : kod.toInt());
    }
    // Oracle keeps an empty text as NULL: a stand without a note gets no line.
    if (const QString text = Radek.asString(u"POR_TEXT"); !text.isEmpty())
        Porost.POR_TEXT().append(text);
    ZobrazPrubeh(QStringLiteral("načteny polozky porostu ") + Oznaceni(Porost), mPrubeh);

    ProKazdyRadek(*mVybery->Skupiny, Klic, [&](const Table &Radky) {
        ZobrazPrubeh(QStringLiteral("Před načtením porostní skupiny "), mPrubeh);
        TPorostniSkupina &skupina = Prvek<TPorostniSkupina>(Porost.PorostniSkupinaMN(), Radky.asString(u"PSK"));
        skupina.SetPropertyAsString(QStringLiteral("PSK"), Radky.asString(u"PSK"));
        PrectiSloupce(skupina, idc::POROST_SKUP, Radky);
        NactiPorostniSkupinu(skupina, KlicRadku(Radky, idc::POROST_SKUP, 0));
        ZobrazPrubeh(QStringLiteral("načtena porostní skupina ") + Oznaceni(skupina), mPrubeh);
    });
    // Categories, non-forest and other land: a row, an element.
    struct TVedlejsi
    {
        RemoteSelect &Vyber;
        TLesniMnozina *Mnozina;
        const char16_t *Jmeno;
        const TTabulkaIDC &Tabulka;
        QString Pred, Po;
    };
    // The three sets differ in selection, name column and column table, so one loop serves them.
    // TElement will do as the element type because the properties are set through the column
    // table.
    const TVedlejsi vedlejsi[]{
        {*mVybery->Kategorie, Porost.Kategorie1MN(), u"KATEGORIE", idc::PREKRYV,
         QStringLiteral("Před načtením kategorie "), QStringLiteral("načtena kategorie ")},
        {*mVybery->Bezlesi, Porost.BezlesiMN(), u"BZL", idc::BEZLESI, QStringLiteral("Před načtením bezlesi "),
         QStringLiteral("načteno bezlesí ")},
        {*mVybery->JinePozemky, Porost.JinyPozemekMN(), u"JP", idc::JINE_POZ,
         QStringLiteral("Před načtením jiných pozemků "), QStringLiteral("načten jiný pozemek ")},
    };
    for (const TVedlejsi &v : vedlejsi)
        ProKazdyRadek(v.Vyber, Klic, [&](const Table &Radky) {
            ZobrazPrubeh(v.Pred, mPrubeh);
            TElement &prvek = Prvek<TElement>(v.Mnozina, Radky.asString(v.Jmeno));
            PrectiSloupce(prvek, v.Tabulka, Radky);
            ZobrazPrubeh(v.Po + Oznaceni(prvek), mPrubeh);
        });
}

void TCteniIDC::NactiPorostniSkupinu(TPorostniSkupina &Skupina, const QVariantList &Klic)
{
    ProKazdyRadek(*mVybery->Etaze, Klic, [&](const Table &Radky) {
        ZobrazPrubeh(QStringLiteral("pred načtením etáže "), mPrubeh);
        TEtaz &etaz = Prvek<TEtaz>(Skupina.EtazMN(), Radky.asString(u"ETAZ"));
        etaz.SetETAZ(Radky.asString(u"ETAZ"));
        PrectiSloupce(etaz, idc::ETAZ, Radky);
        NactiEtaz(etaz, KlicRadku(Radky, idc::ETAZ, 0));
        ZobrazPrubeh(QStringLiteral("načtena etáž ") + Oznaceni(etaz), mPrubeh);
    });
}

void TCteniIDC::NactiEtaz(TEtaz &Etaz, const QVariantList &Klic)
{
    ProKazdyRadek(*mVybery->Dreviny, Klic, [&](const Table &Radky) {
        TDrevina &drevina = Prvek<TDrevina>(Etaz.DrevinaMN(), Radky.asString(u"DR_ZKR"));
        drevina.SetDR_ZKR(Radky.asString(u"DR_ZKR"));
        PrectiSloupce(drevina, idc::DREVINA, Radky);
        NactiDrevinu(drevina, KlicRadku(Radky, idc::DREVINA, 0));
    });
    ProKazdyRadek(*mVybery->Zalesneni, Klic, [&](const Table &Radky) {
        TZalesneni &zalesneni = Prvek<TZalesneni>(Etaz.ZalesneniMN(), Radky.asString(u"ZAL_DR"));
        PrectiSloupce(zalesneni, idc::DREV_ZALES, Radky);
    });
}

void TCteniIDC::NactiDrevinu(TDrevina &Drevina, const QVariantList &Klic)
{
    ProKazdyRadek(*mVybery->Poskozeni, Klic, [&](const Table &Radky) {
        // POSKOZ_D names the element and is also filled by PrectiSloupce, since idc::SKODY lists
        // it as an ordinary column.
        TPoskozeni &poskozeni = Prvek<TPoskozeni>(Drevina.PoskozeniMN(), Radky.asString(u"POSKOZ_D"));
        PrectiSloupce(poskozeni, idc::SKODY, Radky);
    });
}

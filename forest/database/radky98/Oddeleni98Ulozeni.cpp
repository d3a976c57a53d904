// The saves of a compartment: a new one row by row, a stored one by the rows
// of what changed.

#include "forest/database/radky98/Oddeleni98.h"

#include "forest/database/ovr98/KatalogTabulek.h"
#include "forest/database/radky98/MapaSloupcu.h"
#include "forest/database/ovr98/PridelNoveID.h"
#include "forest/database/radky98/RadkyEtaze98.h"
#include "forest/database/radky98/RadkyPorostu98.h"
#include "forest/database/radky98/RadkySkupiny98.h"
#include "forest/database/radky98/RadkyVedlejsi98.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/CommitGroup.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

using platform::data::Table;
using K = TKomponentaOvr98;

namespace {

QString Oznaceni(TElement &Prvek)
{
    return Prvek.GetPropertyAsString(QStringLiteral("CeleOznaceni"));
}

/// The elements of a set the save writes: a placeholder that a read made
/// and nothing filled has no row and gets none.
template <class E> QList<E *> Ukladane(TLesniMnozina *Mnozina)
{
    QList<E *> prvky = PrvkyMnoziny<E>(Mnozina);
    prvky.removeIf([](E *prvek) { return prvek->JenZastupnyRekurz(); });
    return prvky;
}

template <class E> QList<E *> Zmenene(TLesniMnozina *Mnozina)
{
    QList<E *> prvky = Ukladane<E>(Mnozina);
    prvky.removeIf([](E *prvek) { return !prvek->BylEditovanNeboNoveVytvorenRekurz(); });
    return prvky;
}

class TUlozeni
{
public:
    TUlozeni(TOvr98 &Modul, bool BezBarev, platform::ui::Progress *Prubeh)
        : mModul(Modul)
        , mBezBarev(BezBarev)
        , mPrubeh(Prubeh)
    {
    }

    bool Cele(TOddeleni &Oddeleni);
    bool Zmeny(TOddeleni &Oddeleni);

private:
    Table &T(K Komponenta) { return *mModul.Tabulka(Komponenta); }
    void Prubeh(const QString &Text) { ZobrazPrubeh(Text, mPrubeh); }

    /// Appends a row by `Novy` and gives its identifiers to the element.
    void Pridej(TObecnyLesniPrvek &Prvek, void (TOvr98::*Novy)(), K Komponenta)
    {
        OdlozUlozeneRadky();
        (mModul.*Novy)();
        TOvr98::PrevezmiIdAVazbu(Prvek, T(Komponenta));
    }
    /// A writer that succeeded leaves the rows it stored in edit with
    /// nothing set since their post. In the full save they go back to
    /// browse before the next row is appended: posted again they would
    /// write nothing, but run their rules and move their detail cursors
    /// once more for every row below them. After a failure, or outside the
    /// full save, the rows stay as the writers left them.
    void OdlozUlozeneRadky()
    {
        if (!mRadkyUlozeny)
            return;
        for (Table *tabulka : std::as_const(mUrovne))
            if (tabulka && tabulka->state() == Table::State::Edit)
                tabulka->cancel();
    }
    /// Runs a writer that throws ERadek98 (the upper levels, damage): the
    /// failure is told with the element's designation, the row keeps its
    /// stored values and the save goes on.
    template <class E> void Zapis(void (*Zapisovac)(E &, TOvr98 &, bool), E &Prvek, const QString &Uroven)
    {
        mRadkyUlozeny = false;
        try {
            Zapisovac(Prvek, mModul, mBezBarev);
            mRadkyUlozeny = true;
        } catch (const ERadek98 &chyba) {
            Selhani(QStringLiteral("Chyba při ukládání ") + Uroven + QStringLiteral(" : ") + Oznaceni(Prvek) + u'\n'
                    + chyba.Zprava());
        }
    }
    /// A writer that tells its own failure and answers whether it stored;
    /// `Dalsi`: what it takes after the module and the colour switch.
    template <class E, class... A>
    void Zapis(bool (*Zapisovac)(E &, TOvr98 &, bool, const A &...), E &Prvek, const A &...Dalsi)
    {
        mRadkyUlozeny = false;
        if (!Zapisovac(Prvek, mModul, mBezBarev, Dalsi...))
            mVysledek = false;
        else
            mRadkyUlozeny = true;
    }
    template <class E> void Zapis(void (*Zapisovac)(E &, TOvr98 &, bool), E &Prvek)
    {
        mRadkyUlozeny = false;
        Zapisovac(Prvek, mModul, mBezBarev);
        mRadkyUlozeny = true;
    }
    /// Finds the row of an edited element; when it is not there, says so:
    /// its changes are not stored.
    template <class E> bool Najdi(bool (TOvr98::*Najdi)(const E &), E &Prvek, const QString &Uroven)
    {
        if ((mModul.*Najdi)(Prvek))
            return true;
        Selhani(QStringLiteral("Nemužu nastavit ") + Uroven + u' ' + Oznaceni(Prvek));
        return false;
    }
    /// A damage row has no ID of its own: its element is known by the
    /// species row (VAZBA) and its kind.
    static void Poskozeni(TPoskozeni &Poskozeni, const TDrevina &Drevina)
    {
        Poskozeni.SetRId(0);
        Poskozeni.SetVazba(Drevina.RId());
    }
    void Selhani(const QString &Text)
    {
        platform::ui::interaction().message(Text);
        mVysledek = false;
    }

    // The full save, level by level.
    void NovyDilec(TDilec &Dilec);
    void NovyPorost(TPorost &Porost);
    void NovaSkupina(TPorostniSkupina &Skupina);
    void NovaEtaz(TEtaz &Etaz);

    // The change save.
    /// A new element of an upper level gets its row; then its row is found
    /// (an appended one too) and written when the element was edited. False
    /// when the row is not found (told).
    template <class E>
    bool Radek(E &Prvek, void (TOvr98::*Novy)(), K Komponenta, bool (TOvr98::*NajdiRadek)(const E &),
               void (*Zapisovac)(E &, TOvr98 &, bool), const QString &Uroven, const QString &Ceho);
    void ZmenyDilce(TDilec &Dilec);
    void ZmenyPorostu(TPorost &Porost);
    template <class E>
    void ZmenyPlochy(TLesniMnozina *Mnozina, void (TOvr98::*Novy)(), K Komponenta, bool (TOvr98::*Najdi)(const E &),
                     void (*Zapisovac)(E &, TOvr98 &, bool), const QString &Uroven);
    void ZmenyStatutu(TPorost &Porost);
    void ZmenySkupiny(TPorostniSkupina &Skupina);
    void ZmenyEtaze(TEtaz &Etaz);
    void ZmenyDreviny(TDrevina &Drevina, const TTezbyEtaze &Tezby);

    TOvr98 &mModul;
    bool mBezBarev;
    platform::ui::Progress *mPrubeh;
    bool mVysledek = true;
    /// The stand tables whose rows the full save leaves behind (not the
    /// counters); empty in the change save.
    QList<Table *> mUrovne;
    /// Whether the last writer succeeded, so that its rows are as stored.
    bool mRadkyUlozeny = false;
};

// ---------------------------------------------------------------------------
// The full save

bool TUlozeni::Cele(TOddeleni &Oddeleni)
{
    const QString cislo = QString::number(Oddeleni.ODD());
    Prubeh(QStringLiteral("V UlozOddeleni_DB98 ") + cislo);
    // Each table is committed once, at the end: a post written through to
    // the files one by one made a large compartment take many seconds.
    const QList<Table *> tabulky = TabulkyDat98(mModul);
    platform::data::CommitGroup zapis(tabulky);
    const TZahodPriChybe zahod(mModul.CitacID());
    mUrovne = tabulky.sliced(1); // the counters lead the list
    {
        const TBezUdalostiDrevinANavrhu bezPravidel(mModul);
        Prubeh(QStringLiteral("Pred uloz polozky ") + cislo);
        mModul.OtevriTabulku(K::TB_ODD);
        Pridej(Oddeleni, &TOvr98::NoveOddeleni, K::TB_ODD);
        Zapis(&ZapisOddeleniDoRadku98, Oddeleni, QStringLiteral("oddělení"));
        Prubeh(QStringLiteral("Za uloz polozky ") + cislo);
        for (TDilec *dilec : Ukladane<TDilec>(Oddeleni.DilecMN())) {
            Prubeh(QStringLiteral("Pred uloz dilec  ") + cislo + dilec->DIL());
            NovyDilec(*dilec);
            Prubeh(QStringLiteral("Za uloz dilec  ") + cislo + dilec->DIL());
        }
        Prubeh(QStringLiteral("Pred afterInsert ") + cislo);
    }
    mModul.CitacID().Uloz();
    zapis.commit();
    Prubeh(QStringLiteral("Koncim UlozOddeleni_DB98 ") + cislo);
    return mVysledek;
}

void TUlozeni::NovyDilec(TDilec &Dilec)
{
    Pridej(Dilec, &TOvr98::NovyDilec, K::TB_DL);
    Zapis(&ZapisDilecDoRadku98, Dilec, QStringLiteral("dílce"));
    for (TPorost *porost : Ukladane<TPorost>(Dilec.PorostMN())) {
        Prubeh(QStringLiteral("Pred uloz porost  ") + Oznaceni(*porost));
        NovyPorost(*porost);
    }
}

void TUlozeni::NovyPorost(TPorost &Porost)
{
    Pridej(Porost, &TOvr98::NovyPorost, K::TB_Porost);
    Zapis(&ZapisPorostDoRadku98, Porost, QStringLiteral("porostu"));
    for (TKategorie1 *kategorie : Ukladane<TKategorie1>(Porost.Kategorie1MN())) {
        Pridej(*kategorie, &TOvr98::NovaKategoriePrekryvu, K::TB_PREKRYV1);
        Zapis(&ZapisKategoriiDoRadku98, *kategorie);
    }
    for (TZvlSt *zvlSt : Ukladane<TZvlSt>(Porost.ZvlStMN())) {
        Pridej(*zvlSt, &TOvr98::NovyZvlSt, K::Tb_ZvlSt);
        Zapis(&ZapisZvlStDoRadku98, *zvlSt);
    }
    for (TBezlesi *bezlesi : Ukladane<TBezlesi>(Porost.BezlesiMN())) {
        Pridej(*bezlesi, &TOvr98::NoveBezlesi, K::Tb_BZL);
        Zapis(&ZapisBezlesiDoRadku98, *bezlesi);
    }
    for (TPorostniSkupina *skupina : Ukladane<TPorostniSkupina>(Porost.PorostniSkupinaMN()))
        NovaSkupina(*skupina);
    for (TJinyPozemek *jiny : Ukladane<TJinyPozemek>(Porost.JinyPozemekMN())) {
        Pridej(*jiny, &TOvr98::NovyJinyPozemek, K::Tb_jine);
        Zapis(&ZapisJinyPozemekDoRadku98, *jiny);
    }
    for (TOstatni *ostatni : Ukladane<TOstatni>(Porost.OstatniMN())) {
        Pridej(*ostatni, &TOvr98::NoveOstatni, K::Tb_OST);
        Zapis(&ZapisOstatniDoRadku98, *ostatni);
    }
}

void TUlozeni::NovaSkupina(TPorostniSkupina &Skupina)
{
    Pridej(Skupina, &TOvr98::NovaPorostniSkupina, K::TB_SK);
    Zapis(&ZapisSkupinuDoRadku98, Skupina, QStringLiteral("porostní skupiny"));
    for (TEtaz *etaz : Ukladane<TEtaz>(Skupina.EtazMN()))
        NovaEtaz(*etaz);
}

void TUlozeni::NovaEtaz(TEtaz &Etaz)
{
    Pridej(Etaz, &TOvr98::NovaEtaz, K::TB_ETAZ);
    Zapis(&ZapisEtazDoRadku98, Etaz);
    RozpocitejPlochyDrevin(*Etaz.DrevinaMN());
    const TTezbyEtaze tezby = TezbyEtaze98(Etaz, mModul);
    for (TDrevina *drevina : Ukladane<TDrevina>(Etaz.DrevinaMN())) {
        Pridej(*drevina, &TOvr98::NovaDrevina, K::TB_DR);
        Zapis(&ZapisDrevinuDoRadku98, *drevina, tezby);
        for (TPoskozeni *poskozeni : Ukladane<TPoskozeni>(drevina->ExistujiciPoskozeniMN())) {
            mModul.NovePoskozeni();
            Poskozeni(*poskozeni, *drevina);
            Zapis(&ZapisPoskozeniDoRadku98, *poskozeni, QStringLiteral("poškození"));
        }
    }
    for (TZalesneni *zalesneni : Ukladane<TZalesneni>(Etaz.ExistujiciZalesneniMN())) {
        Pridej(*zalesneni, &TOvr98::NovyRadekNavrhu, K::Tb_navrh1);
        Zapis(&ZapisZalesneniDoRadku98, *zalesneni);
    }
}

// ---------------------------------------------------------------------------
// The change save

bool TUlozeni::Zmeny(TOddeleni &Oddeleni)
{
    if (Oddeleni.RId() == -1)
        return Cele(Oddeleni);
    platform::data::CommitGroup zapis(TabulkyDat98(mModul));
    const TZahodPriChybe zahod(mModul.CitacID());
    const QString nenastaveno = QStringLiteral(" Nepodařilo se mi nastavit oddělení ") + QString::number(Oddeleni.ODD())
                                + QStringLiteral(" pravděpodobně není vyplněna vazba v tabulce ODDELENI.DB. Změny "
                                                 "nebudou uloženy.");
    mModul.OtevriTabulku(K::TB_ODD);
    if (!mModul.NajdiOddeleni(Oddeleni)) {
        Selhani(nenastaveno);
        return false;
    }
    // A removed element's row goes first, so that a new element of the same
    // designation does not meet it.
    if (!mModul.SmazOdstranenePrvky(Oddeleni)) {
        Selhani(QStringLiteral(" Nepodařilo se mi smazat odstraněné prvky oddělení ") + QString::number(Oddeleni.ODD())
                + QStringLiteral(". Změny nebudou uloženy."));
        return false;
    }
    if (!mModul.NajdiOddeleni(Oddeleni)) {
        Selhani(nenastaveno);
        return false;
    }
    mModul.DoplnBarevneSloupce();
    if (Oddeleni.BylEditovan()) {
        T(K::TB_ODD).edit();
        Zapis(&ZapisOddeleniDoRadku98, Oddeleni, QStringLiteral("oddělení"));
    }
    for (TDilec *dilec : Zmenene<TDilec>(Oddeleni.DilecMN()))
        ZmenyDilce(*dilec);
    mModul.CitacID().Uloz();
    zapis.commit();
    return mVysledek;
}

template <class E>
bool TUlozeni::Radek(E &Prvek, void (TOvr98::*Novy)(), K Komponenta, bool (TOvr98::*NajdiRadek)(const E &),
                     void (*Zapisovac)(E &, TOvr98 &, bool), const QString &Uroven, const QString &Ceho)
{
    if (Prvek.BylNoveVytvoren()) {
        Pridej(Prvek, Novy, Komponenta);
        Zapis(Zapisovac, Prvek, Ceho);
    }
    if (!Najdi(NajdiRadek, Prvek, Uroven))
        return false;
    if (Prvek.BylEditovan()) {
        T(Komponenta).edit();
        Zapis(Zapisovac, Prvek, Ceho);
    }
    return true;
}

void TUlozeni::ZmenyDilce(TDilec &Dilec)
{
    if (!Radek(Dilec, &TOvr98::NovyDilec, K::TB_DL, &TOvr98::NajdiDilec, &ZapisDilecDoRadku98,
               QStringLiteral("dilec"), QStringLiteral("dílce")))
        return;
    for (TPorost *porost : Zmenene<TPorost>(Dilec.PorostMN()))
        ZmenyPorostu(*porost);
}

void TUlozeni::ZmenyPorostu(TPorost &Porost)
{
    if (!Radek(Porost, &TOvr98::NovyPorost, K::TB_Porost, &TOvr98::NajdiPorost, &ZapisPorostDoRadku98,
               QStringLiteral("porost"), QStringLiteral("porostu")))
        return;
    ZmenyPlochy<TBezlesi>(Porost.BezlesiMN(), &TOvr98::NoveBezlesi, K::Tb_BZL, &TOvr98::NajdiBezlesi,
                          &ZapisBezlesiDoRadku98, QStringLiteral("bezlesí"));
    ZmenyPlochy<TJinyPozemek>(Porost.JinyPozemekMN(), &TOvr98::NovyJinyPozemek, K::Tb_jine,
                              &TOvr98::NajdiJinyPozemek, &ZapisJinyPozemekDoRadku98, QStringLiteral("jiný pozemek"));
    ZmenyPlochy<TOstatni>(Porost.OstatniMN(), &TOvr98::NoveOstatni, K::Tb_OST, &TOvr98::NajdiOstatni,
                          &ZapisOstatniDoRadku98, QStringLiteral("ostatní plochu"));
    for (TKategorie1 *kategorie : Ukladane<TKategorie1>(Porost.Kategorie1MN())) {
        if (kategorie->BylNoveVytvoren()) {
            Pridej(*kategorie, &TOvr98::NovaKategoriePrekryvu, K::TB_PREKRYV1);
            Zapis(&ZapisKategoriiDoRadku98, *kategorie);
        } else if (kategorie->BylEditovan() && Najdi(&TOvr98::NajdiPrekryv, *kategorie, QStringLiteral("kategorii"))) {
            T(K::TB_PREKRYV1).edit();
            Zapis(&ZapisKategoriiDoRadku98, *kategorie);
        }
    }
    ZmenyStatutu(Porost);
    for (TPorostniSkupina *skupina : Zmenene<TPorostniSkupina>(Porost.PorostniSkupinaMN()))
        ZmenySkupiny(*skupina);
}

/// Non-forest land, other land and other areas: a new one gets its row,
/// a changed one is written into its row.
template <class E>
void TUlozeni::ZmenyPlochy(TLesniMnozina *Mnozina, void (TOvr98::*Novy)(), K Komponenta,
                           bool (TOvr98::*NajdiRadek)(const E &), void (*Zapisovac)(E &, TOvr98 &, bool),
                           const QString &Uroven)
{
    for (E *prvek : Zmenene<E>(Mnozina)) {
        if (prvek->BylNoveVytvoren()) {
            Pridej(*prvek, Novy, Komponenta);
            Zapis(Zapisovac, *prvek);
        } else if (Najdi(NajdiRadek, *prvek, Uroven)) {
            T(Komponenta).edit();
            Zapis(Zapisovac, *prvek);
        }
    }
}

/// The stand row lists the statuses (ZVL_STATUS): it is written again
/// before a status row changes.
void TUlozeni::ZmenyStatutu(TPorost &Porost)
{
    for (TZvlSt *zvlSt : Ukladane<TZvlSt>(Porost.ZvlStMN())) {
        const bool novy = zvlSt->BylNoveVytvoren();
        if (!novy && !zvlSt->BylEditovan())
            continue;
        T(K::TB_Porost).edit();
        Zapis(&ZapisPorostDoRadku98, Porost, QStringLiteral("porostu"));
        if (novy) {
            Pridej(*zvlSt, &TOvr98::NovyZvlSt, K::Tb_ZvlSt);
            Zapis(&ZapisZvlStDoRadku98, *zvlSt);
        } else if (Najdi(&TOvr98::NajdiZvlSt, *zvlSt, QStringLiteral("zvláštní statut"))) {
            T(K::Tb_ZvlSt).edit();
            Zapis(&ZapisZvlStDoRadku98, *zvlSt);
        }
    }
}

void TUlozeni::ZmenySkupiny(TPorostniSkupina &Skupina)
{
    if (Skupina.BylNoveVytvoren()) {
        Pridej(Skupina, &TOvr98::NovaPorostniSkupina, K::TB_SK);
        mModul.NovaPoznamkaSkupiny();
        Zapis(&ZapisSkupinuDoRadku98, Skupina, QStringLiteral("porostní skupiny"));
    }
    if (!Najdi(&TOvr98::NajdiPorostniSkupinu, Skupina, QStringLiteral("porostní skupinu")))
        return;
    // The group is written whenever something in it changed (a new one a
    // second time); its note rows are the writer's.
    T(K::TB_SK).edit();
    Zapis(&ZapisSkupinuDoRadku98, Skupina, QStringLiteral("porostní skupiny"));
    for (TEtaz *etaz : Zmenene<TEtaz>(Skupina.EtazMN()))
        ZmenyEtaze(*etaz);
}

void TUlozeni::ZmenyEtaze(TEtaz &Etaz)
{
    if (Etaz.BylNoveVytvoren()) {
        Pridej(Etaz, &TOvr98::NovaEtaz, K::TB_ETAZ);
        Zapis(&ZapisEtazDoRadku98, Etaz);
    }
    if (!Najdi(&TOvr98::NajdiEtaz, Etaz, QStringLiteral("etáž")))
        return;
    mModul.HakEtaze(); // the proposal views on this storey
    if (Etaz.BylEditovan()) {
        T(K::TB_ETAZ).edit();
        Zapis(&ZapisEtazDoRadku98, Etaz);
        // The storey's proposals are held on its species rows.
        for (TDrevina *drevina : Ukladane<TDrevina>(Etaz.DrevinaMN()))
            drevina->SetBylEditovan(true);
    }
    for (TZalesneni *zalesneni : Ukladane<TZalesneni>(Etaz.ExistujiciZalesneniMN()))
        if (zalesneni->BylNoveVytvoren()) {
            Pridej(*zalesneni, &TOvr98::NovyRadekNavrhu, K::Tb_navrh1);
            Zapis(&ZapisZalesneniDoRadku98, *zalesneni);
        }
    for (TZalesneni *zalesneni : Ukladane<TZalesneni>(Etaz.ExistujiciZalesneniMN()))
        if (zalesneni->BylEditovan() && Najdi(&TOvr98::NajdiZalesneni, *zalesneni, QStringLiteral("zalesnění"))) {
            T(K::Tb_navrh1).edit();
            Zapis(&ZapisZalesneniDoRadku98, *zalesneni);
        }
    const QList<TDrevina *> zmenene = Zmenene<TDrevina>(Etaz.DrevinaMN());
    if (zmenene.isEmpty())
        return;
    const TTezbyEtaze tezby = TezbyEtaze98(Etaz, mModul);
    for (TDrevina *drevina : zmenene)
        ZmenyDreviny(*drevina, tezby);
}

/// A species line with its damage. A failure shows how far it got, as the
/// numbers of the steps reached after "caj", the line and "**"; the other
/// lines are written.
void TUlozeni::ZmenyDreviny(TDrevina &Drevina, const TTezbyEtaze &Tezby)
{
    QString stopa = QStringLiteral("caj") + TNazvyLesOdd::CeleOznaceni(Drevina) + QStringLiteral("**");
    const auto krok = [&stopa](int cislo) { stopa += u' ' + QString::number(cislo); };
    try {
        krok(1);
        if (Drevina.BylNoveVytvoren()) {
            krok(2);
            mModul.NovaDrevina();
            krok(3);
            TOvr98::PrevezmiIdAVazbu(Drevina, T(K::TB_DR));
            krok(4);
            Zapis(&ZapisDrevinuDoRadku98, Drevina, Tezby);
            krok(5);
        }
        if (!Najdi(&TOvr98::NajdiDrevinu, Drevina, QStringLiteral("dřevinu")))
            return;
        if (Drevina.BylEditovan()) {
            krok(6);
            T(K::TB_DR).edit();
            krok(7);
            Zapis(&ZapisDrevinuDoRadku98, Drevina, Tezby);
            krok(8);
        }
        for (TPoskozeni *poskozeni : Ukladane<TPoskozeni>(Drevina.ExistujiciPoskozeniMN())) {
            krok(9);
            if (poskozeni->BylNoveVytvoren()) {
                krok(10);
                mModul.NovePoskozeni();
                krok(11);
                Poskozeni(*poskozeni, Drevina);
                krok(12);
                ZapisPoskozeniDoRadku98(*poskozeni, mModul, mBezBarev);
                krok(13);
            } else if (poskozeni->BylEditovan()) {
                krok(14);
                if (Najdi(&TOvr98::NajdiPoskozeni, *poskozeni, QStringLiteral("poškození"))) {
                    krok(15);
                    T(K::Tb_Poskoz).edit();
                    krok(16);
                    ZapisPoskozeniDoRadku98(*poskozeni, mModul, mBezBarev);
                    krok(17);
                }
                krok(18);
            }
            krok(19);
        }
        krok(20);
    } catch (const std::exception &) {
        Selhani(stopa);
    }
}

} // namespace

bool UlozOddeleni_DB98(TOddeleni &Oddeleni, TOvr98 &Modul, bool BezBarev, platform::ui::Progress *Prubeh)
{
    return TUlozeni(Modul, BezBarev, Prubeh).Cele(Oddeleni);
}

QList<Table *> TabulkyDat98(TOvr98 &Modul)
{
    // The counters first, so that a save killed between the commits of its
    // tables never leaves a row whose ID the counter has not passed.
    QList<Table *> tabulky{&Modul.OtevriTabulku(K::TB_ID)};
    for (const TKomponentaKatalogu &komponenta : Komponenty())
        if (const TTabulkaKatalogu *tabulka = TabulkaKomponenty(komponenta.Komponenta);
            tabulka && tabulka->Databaze == TDatabazeOvr98::DB_QV98)
            tabulky.append(Modul.Tabulka(komponenta.Komponenta));
    return tabulky;
}

bool UlozZmenyOddeleni_DB98(TOddeleni &Oddeleni, TOvr98 &Modul, bool BezBarev, platform::ui::Progress *Prubeh)
{
    return TUlozeni(Modul, BezBarev, Prubeh).Zmeny(Oddeleni);
}

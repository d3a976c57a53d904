// The load of a compartment: every row below the compartment row, through
// the master links, into the element tree.

#include "forest/database/radky98/Oddeleni98.h"

#include "forest/database/radky98/MapaSloupcu.h"
#include "forest/database/radky98/NovePrvky.h"
#include "forest/database/radky98/Poznamky98.h"

#include "forest/database/radky98/RadkyEtaze98.h"
#include "forest/database/radky98/RadkyPorostu98.h"
#include "forest/database/radky98/RadkySkupiny98.h"
#include "forest/database/radky98/RadkyVedlejsi98.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

#include <algorithm>
#include <array>
#include <utility>

using platform::data::Table;
using K = TKomponentaOvr98;

namespace {

void Zprava(const QString &Text)
{
    platform::ui::interaction().message(Text);
}

/// A column of the current row as text; empty when the table has none
/// (damage rows have no ID).
QString Sloupec(const Table &Radek, QStringView Jmeno)
{
    const int pole = Radek.fieldIndex(Jmeno);
    return pole < 0 ? QString() : Radek.asString(pole);
}

/// "vazba=…  id=…" of the current row, as the duplicate messages end.
QString VazbaAId(const Table &Radek)
{
    return QStringLiteral("vazba=") + Sloupec(Radek, u"VAZBA") + QStringLiteral("  id=") + Sloupec(Radek, u"ID");
}

/// A column read on every row of its table: found by name at its first row
/// of a load, not again for each row.
class TPoleRadku
{
public:
    explicit TPoleRadku(QStringView Jmeno)
        : mJmeno(Jmeno)
    {
    }
    int operator()(const Table &Tabulka)
    {
        if (mPole < 0)
            mPole = Tabulka.field(mJmeno);
        return mPole;
    }

private:
    QStringView mJmeno;
    int mPole = -1;
};

/// Species abbreviations as the set names its lines (UpravZkratkuDreviny):
/// a compartment's lines repeat a few, each made capitals and padded once,
/// not copied and padded again on every line. The last eight are kept, the
/// oldest given up first.
class TUpraveneZkratky
{
public:
    QString operator()(const QString &Prectena)
    {
        for (quint8 i = 0; i < mPocet; ++i)
            if (mZkratky[i].first == Prectena)
                return mZkratky[i].second;
        auto &[prectena, upravena] = mZkratky[mDalsi];
        mDalsi = quint8((mDalsi + 1) % mZkratky.size());
        mPocet = quint8(std::min<size_t>(mPocet + 1u, mZkratky.size()));
        prectena = Prectena;
        upravena = Prectena;
        UpravZkratkuDreviny(upravena);
        return upravena;
    }

private:
    std::array<std::pair<QString, QString>, 8> mZkratky;
    quint8 mPocet = 0;
    quint8 mDalsi = 0;
};

/// The first element of class E the set holds directly, as PrvkyMnoziny lists
/// them; nil without one. Asked for every storey: no list is made.
template <class E> E *PrvniPrvek(TEntity *Mnozina)
{
    for (int i = 0; Mnozina && i < Mnozina->GetCount(); ++i) {
        TElement *prvek = Mnozina->GetElement(i);
        if (prvek && prvek->InheritsFrom(E::StaticClass()))
            return static_cast<E *>(prvek);
    }
    return nullptr;
}

bool MaZvlSt(const TOvr98 &Modul)
{
    const Table *statuty = Modul.Tabulka(K::Tb_ZvlSt);
    return (statuty && statuty->isOpen()) || Modul.DB_zr98().tableExists(QStringLiteral("ZvlSt.DB"));
}

class TNacteni
{
public:
    TNacteni(TOvr98 &Modul, bool BezBarev)
        : mModul(Modul)
        , mBezBarev(BezBarev)
        // Older databases have no ZvlSt.DB. One that exists is read even
        // when the stand tables were closed since: skipping it would leave
        // the stand row's status without its row, and the next save would
        // write it anew. Asked once, not for every stand, and not of the
        // disk while its cursor is open.
        , mZvlSt(MaZvlSt(Modul))
    {
    }

    std::unique_ptr<TOddeleni> Oddeleni();

private:
    /// The component's cursor, opened as OtevriTabulku opens it: found in
    /// the catalogue at its first use in the load, then only reopened when
    /// closed (the load releases no cursor).
    Table &T(K Komponenta)
    {
        Table *&tabulka = mTabulky[size_t(Komponenta)];
        if (!tabulka)
            tabulka = &mModul.OtevriTabulku(Komponenta);
        else
            tabulka->open();
        return *tabulka;
    }

    void Porost(TPorost &Porost);
    void Poznamky(TPorost &Porost);
    void Kategorie(TPorost &Porost);
    void ZvlastniStatuty(TPorost &Porost);
    void Bezlesi(TPorost &Porost);
    void Skupina(TPorost &Porost);
    void Etaz(TPorostniSkupina &Skupina);
    void Drevina(TEtaz &Etaz);

    TOvr98 &mModul;
    bool mBezBarev;
    bool mZvlSt;
    std::array<Table *, size_t(K::Pocet)> mTabulky{};
    TPoleRadku mDIL{u"DIL"};
    TPoleRadku mPOR{u"POR"};
    TPoleRadku mJP{u"JP"};
    TPoleRadku mOST{u"OST"};
    TPoleRadku mPOZNAMKA{u"POZNAMKA"};
    TPoleRadku mKTG_STR{u"KTG_STR"};
    TPoleRadku mZVL_STATUT{u"ZVL_STATUT"};
    TPoleRadku mBZL{u"BZL"};
    TPoleRadku mPSK{u"PSK"};
    TPoleRadku mETAZ{u"ETAZ"};
    TPoleRadku mN_Zkratka_dreviny{u"N_Zkratka_dreviny"};
    TPoleRadku mDR_ZKR{u"DR_ZKR"};
    TPoleRadku mPROC_SOUS{u"PROC_SOUS"};
    TPoleRadku mDruh_poskozeni{u"Druh_poskozeni"};
    TPoleRadku mStupen_poskozeni{u"Stupen_poskozeni"};
    TUpraveneZkratky mZkratky;
};

std::unique_ptr<TOddeleni> TNacteni::Oddeleni()
{
    Table &oddeleni = T(K::TB_ODD);
    auto odd = std::make_unique<TOddeleni>();
    NactiOddeleniZRadku98(*odd, mModul, mBezBarev);
    Table &dilce = T(K::TB_DL);
    Table &porosty = T(K::TB_Porost);
    for (dilce.first(); !dilce.eof(); dilce.next()) {
        auto &dilec = NovyPrvekVzdy<TDilec>(*odd->DilecMN(), dilce.asString(mDIL(dilce)));
        NactiDilecZRadku98(dilec, mModul, mBezBarev);
        for (porosty.first(); !porosty.eof(); porosty.next()) {
            const QString por = porosty.asString(mPOR(porosty));
            if (auto *porost = NovyPrvek<TPorost>(*dilec.PorostMN(), por))
                Porost(*porost);
            else
                Zprava(TNazvyLesOdd::CeleOznaceni(dilec) + por
                       + QStringLiteral(" vyskytuje se duplicitní označení porostu.") + VazbaAId(porosty));
        }
    }
    dilce.first();
    porosty.first();
    odd->ZalozChybejiciDilecAPorost();
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(odd->DilecMN()))
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN()))
            porost->OdstranNuloveKodyOchrany();
    oddeleni.next();
    return odd;
}

void TNacteni::Porost(TPorost &Porost)
{
    NactiPorostZRadku98(Porost, mModul, mBezBarev);
    Poznamky(Porost);
    Kategorie(Porost);
    ZvlastniStatuty(Porost);
    Bezlesi(Porost);
    Table &jine = T(K::Tb_jine);
    for (jine.first(); !jine.eof(); jine.next())
        NactiJinyPozemekZRadku98(NovyPrvekVzdy<TJinyPozemek>(*Porost.JinyPozemekMN(), jine.asString(mJP(jine))),
                                 mModul, mBezBarev);
    Table &ostatni = T(K::Tb_OST);
    for (ostatni.first(); !ostatni.eof(); ostatni.next())
        NactiOstatniZRadku98(NovyPrvekVzdy<TOstatni>(*Porost.OstatniMN(), ostatni.asString(mOST(ostatni))), mModul,
                             mBezBarev);
    Skupina(Porost);
}

/// The note rows as lines of POR_TEXT; the colour is the first row's.
void TNacteni::Poznamky(TPorost &Porost)
{
    Table &poznamky = T(K::TB_POR_POZN);
    poznamky.first();
    if (poznamky.isEmpty())
        return;
    if (const int barva = mModul.MapySloupcu().Pole(poznamky, u"POZNAMKA_br"); !mBezBarev && barva >= 0)
        NastavBarvuProperty(&Porost, QStringLiteral("POR_TEXT_Vse"),
                            CisloNaBarvu(qint32(poznamky.asInteger(barva)), cl3DLight));
    QStringList kusy;
    for (; !poznamky.eof(); poznamky.next())
        kusy.append(poznamky.asString(mPOZNAMKA(poznamky)));
    Porost.POR_TEXT().append(RadkyPoznamkyPorostu(kusy));
}

void TNacteni::Kategorie(TPorost &Porost)
{
    Table &prekryv = T(K::TB_PREKRYV1);
    for (prekryv.first(); !prekryv.eof(); prekryv.next()) {
        const QString ktg = prekryv.asString(mKTG_STR(prekryv));
        if (auto *kategorie = NovyPrvek<TKategorie1>(*Porost.Kategorie1MN(), ktg))
            NactiKategoriiZRadku98(*kategorie, mModul);
        else
            Zprava(TNazvyLesOdd::CeleOznaceni(Porost) + ktg
                   + QStringLiteral(" vyskytuje se duplicitní označení kategorie v překryvu.") + VazbaAId(prekryv));
    }
}

/// The stand row's ZVL_STATUS has made a new status already (the stand
/// reader): the row of that status fills it; another row of a status the
/// set holds from a row is a duplicate.
void TNacteni::ZvlastniStatuty(TPorost &Porost)
{
    if (!mZvlSt)
        return;
    try {
        Table *statuty = &T(K::Tb_ZvlSt);
        TZvlStMN &mnozina = *Porost.ZvlStMN();
        for (statuty->first(); !statuty->eof(); statuty->next()) {
            const QString statut = statuty->asString(mZVL_STATUT(*statuty));
            auto *zvlSt = NovyPrvek<TZvlSt>(mnozina, statut);
            if (!zvlSt) {
                mnozina.SetJmenoAktualnihoPrvku(statut);
                zvlSt = mnozina.ZvlSt();
                if (zvlSt && !zvlSt->BylNoveVytvoren()) {
                    Zprava(TNazvyLesOdd::CeleOznaceni(Porost)
                           + QStringLiteral(" vyskytuje se duplicitní označení násobného zvl. statutu \"") + statut
                           + QStringLiteral("\" vazba=") + statuty->asString(u"VAZBA") + QStringLiteral("  id=")
                           + statuty->asString(u"ID"));
                    continue;
                }
            }
            if (zvlSt)
                NactiZvlStZRadku98(*zvlSt, mModul, mBezBarev);
        }
        // No row matched the stand row's status: the first row takes it.
        const QList<TZvlSt *> nacteno = PrvkyMnoziny<TZvlSt>(mnozina);
        if (nacteno.size() > 1 && nacteno.first()->BylNoveVytvoren()) {
            nacteno[1]->SetZVL_STATUT(nacteno.first()->ZVL_STATUT());
            nacteno[1]->SetBylEditovan(true);
            Porost.SetBylEditovan(true);
            mnozina.FreeElement(nacteno.first());
        }
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(QStringLiteral("Chyba při načítání zvláštních statutů : ")
                                          + TNazvyLesOdd::CeleOznaceni(Porost) + u'\n' + QString::fromUtf8(chyba.what()));
    }
}

/// Non-forest land of one number twice or more becomes "5", "5a", "5b" …
void TNacteni::Bezlesi(TPorost &Porost)
{
    Table &bezlesi = T(K::Tb_BZL);
    TBezlesiMN &mnozina = *Porost.BezlesiMN();
    for (bezlesi.first(); !bezlesi.eof(); bezlesi.next()) {
        const qint64 bzl = bezlesi.asInteger(mBZL(bezlesi));
        if (bzl == 0) {
            Zprava(TNazvyLesOdd::CeleOznaceni(Porost) + QStringLiteral(" vyskytuje se chybné označení bezlesi."));
            continue;
        }
        QString jmeno;
        TBezlesi *prvek = &NoveBezlesi(mnozina, bzl, jmeno);
        NactiBezlesiZRadku98(*prvek, mModul, mBezBarev);
        ObnovJmeno(*prvek, mnozina, jmeno);
    }
}

void TNacteni::Skupina(TPorost &Porost)
{
    Table &skupiny = T(K::TB_SK);
    for (skupiny.first(); !skupiny.eof(); skupiny.next()) {
        const QString psk = skupiny.asString(mPSK(skupiny));
        auto *skupina = NovyPrvek<TPorostniSkupina>(*Porost.PorostniSkupinaMN(), psk);
        if (!skupina) {
            Zprava(TNazvyLesOdd::CeleOznaceni(Porost) + psk
                   + QStringLiteral(" vyskytuje se duplicitní označení porostní skupiny.") + VazbaAId(skupiny));
            continue;
        }
        try {
            NactiSkupinuZRadku98(*skupina, mModul, mBezBarev);
        } catch (const std::exception &chyba) {
            Zprava(QStringLiteral("Nemohu nacist polozky skupiny ") + TNazvyLesOdd::CeleOznaceni(Porost)
                   + QStringLiteral(" \"") + psk + QStringLiteral("\" VAZBA=") + skupiny.asString(u"VAZBA")
                   + QStringLiteral(" id=") + skupiny.asString(u"ID") + u'\n' + QString::fromUtf8(chyba.what()));
        }
        Etaz(*skupina);
    }
}

void TNacteni::Etaz(TPorostniSkupina &Skupina)
{
    Table &etaze = T(K::TB_ETAZ);
    for (etaze.first(); !etaze.eof(); etaze.next()) {
        const QString oznaceni = etaze.asString(mETAZ(etaze));
        auto *etaz = NovyPrvek<TEtaz>(*Skupina.EtazMN(), oznaceni);
        if (!etaz) {
            Zprava(TNazvyLesOdd::CeleOznaceni(Skupina) + oznaceni
                   + QStringLiteral(" vyskytuje se duplicitní označení etáže.") + VazbaAId(etaze));
            continue;
        }
        NactiEtazZRadku98(*etaz, mModul, mBezBarev); // sets the proposal views on the storey
        Table &zalesneni = T(K::TB_ZAL);
        for (zalesneni.first(); !zalesneni.eof(); zalesneni.next()) {
            const QString zkratka = zalesneni.asString(mN_Zkratka_dreviny(zalesneni));
            if (auto *prvek = NovyPrvek<TZalesneni>(*etaz->ZalesneniMN(), zkratka))
                NactiZalesneniZRadku98(*prvek, mModul, mBezBarev);
            else
                Zprava(TNazvyLesOdd::CeleOznaceni(*etaz) + zkratka
                       + QStringLiteral(" vyskytuje se duplicitní drevina k zalesnění.") + VazbaAId(zalesneni));
        }
        Drevina(*etaz);
        if (TDrevina *prvni = PrvniPrvek<TDrevina>(etaz->DrevinaMN()))
            etaz->DrevinaMN()->SetAktualniPrvek(prvni);
    }
}

/// The species rule: a line of PROC_SOUS 100 (a species of the mixture)
/// beside a line of the same abbreviation is kept under a name of its own.
void TNacteni::Drevina(TEtaz &Etaz)
{
    Table &dreviny = T(K::TB_DR);
    Table &poskozeni = T(K::Tb_Poskoz);
    TDrevinaMN &mnozina = *Etaz.DrevinaMN();
    TPoradiDrevinEtaze poradi(mModul);
    qsizetype radek = 0;
    for (dreviny.first(); !dreviny.eof(); dreviny.next(), ++radek) {
        // Normalised once: the set's rule finds it in its form already.
        const QString zkratka = mZkratky(dreviny.asString(mDR_ZKR(dreviny)));
        QString jmeno;
        TDrevina *drevina = NovaDrevina(mnozina, zkratka, dreviny.asInteger(mPROC_SOUS(dreviny)) == 100, false, jmeno);
        if (!drevina) {
            Zprava(TNazvyLesOdd::CeleOznaceni(Etaz) + zkratka.trimmed()
                   + QStringLiteral(" vyskytuje se duplicitní drevina.") + VazbaAId(dreviny));
            continue;
        }
        NactiDrevinuZRadku98(*drevina, mModul, mBezBarev, &poradi, radek, &zkratka);
        if (jmeno != zkratka)
            ObnovJmeno(*drevina, mnozina, jmeno);
        for (poskozeni.first(); !poskozeni.eof(); poskozeni.next()) {
            const qint64 druh = poskozeni.asInteger(mDruh_poskozeni(poskozeni));
            if (druh == 0 && poskozeni.asInteger(mStupen_poskozeni(poskozeni)) == 0)
                continue;
            if (auto *prvek = NovyPrvek<TPoskozeni>(*drevina->PoskozeniMN(), QString::number(druh)))
                NactiPoskozeniZRadku98(*prvek, mModul, mBezBarev);
            else
                Zprava(TNazvyLesOdd::CeleOznaceni(*drevina) + QString::number(druh)
                       + QStringLiteral(" vyskytuje se duplicitní označení poškození.") + VazbaAId(poskozeni));
        }
    }
}

} // namespace

std::unique_ptr<TOddeleni> NactiOddeleni98(const QString &Cislo, TOvr98 &Modul, bool BezBarev)
{
    if (!Modul.NajdiOddeleniPodleCisla(Cislo))
        return nullptr;
    return NactiOddeleniCele_DB98(Modul, BezBarev);
}

std::unique_ptr<TOddeleni> NactiOddeleniCele_DB98(TOvr98 &Modul, bool BezBarev)
{
    return TNacteni(Modul, BezBarev).Oddeleni();
}

void NactiDilec98(TDilec &, TOvr98 &, bool) {}
void NactiPorost98(TPorost &, TOvr98 &, bool) {}
void NactiPorostniSkupinu98(TPorostniSkupina &, TOvr98 &, bool) {}

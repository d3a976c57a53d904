#include "programs/Sardek15/checks/KontrolyCiselniku.h"

#include "programs/Sardek15/checks/ZpravyKontrol.h"
#include "programs/Sardek15/checks/kontroly2/HodnotyKontrol.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/Table.h"
#include "platform/data/TableBackend.h"
#include "platform/data/TableData.h"
#include "platform/data/TypedReads.h"
#include "platform/ui/Interaction.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

using U = TUrovenKontroly;
using Tab = TCiselnikTab;

/// The current element of a level of the walk.
TElement *Prvek(const TKontext &k, U uroven)
{
    switch (uroven) {
    case U::Porost:
        return k.Porost;
    case U::Kategorie:
        return k.Kategorie;
    case U::Skupina:
        return k.Skupina;
    case U::Etaz:
        return k.Etaz;
    case U::Drevina:
        return k.Drevina;
    case U::Poskozeni:
        return k.Poskozeni;
    case U::Zalesneni:
        return k.Zalesneni;
    default:
        throw std::logic_error("no code-list check at that level");
    }
}

/// The detail level of a finding at a level: the stand, the stand group or the storey.
int Radek(U uroven)
{
    return uroven == U::Porost || uroven == U::Kategorie ? 2 : uroven == U::Skupina ? 3 : 4;
}

/// The species of the current row, for the messages of its rows.
QString Drevina(const TKontext &k)
{
    return k.Drevina ? k.Text(*k.Drevina, "DR_ZKR") : QString();
}

/// A plain look-up: the property of the level's element sought in a code
/// list; the finding names the value as stored.
struct THledani
{
    int Cislo;
    U Uroven;
    const char *Vlastnost;
    Tab Ciselnik;
    const char *Klic;
    /// An empty value passes instead of being a finding.
    bool PrazdnaProjde = false;
    /// The text sought when it differs from the value.
    QString (*Hledana)(const QString &hodnota) = nullptr;
};

QString Imise(const QString &hodnota)
{
    return BezMezer(hodnota) == u"0/1" ? QStringLiteral("01") : hodnota;
}

/// An office code is sought among the ORP codes, which are 200000 higher.
QString KodORP(const QString &hodnota)
{
    return QString::number(hodnota.toInt() + 200000);
}

const std::vector<THledani> &Hledani()
{
    static const std::vector<THledani> hledani{
        {7, U::Kategorie, "KATEGORIE", Tab::Tb_Ktg, "Kod"},
        {9, U::Etaz, "HS", Tab::Tb_HS, "CISLO_HS"},
        {11, U::Porost, "PAS_OHR", Tab::Tb_PaOh, "Kod", true},
        {12, U::Etaz, "PRO_NAL", Tab::tb_nal, "Kod", true},
        {13, U::Etaz, "TV_NAL", Tab::tb_nal, "Kod", true},
        {14, U::Etaz, "TO_NAL", Tab::tb_nal, "Kod", true},
        {15, U::Etaz, "HOSP_TV", Tab::tb_tvar, "Kod", true},
        {16, U::Skupina, "HOSP_ZP", Tab::tb_HZ, "Kod"},
        {17, U::Etaz, "M_Z_ZASOBY", Tab::tb_ZJZ, "Kod"},
        {18, U::Porost, "MAJ_DRUH", Tab::tb_Druh_vla, "Kod"},
        {19, U::Porost, "ZVL_STATUT", Tab::tb_ZVL_Stat, "Kod", true},
        {20, U::Porost, "LES_OBL", Tab::tb_LeOb98, "Kod"},
        {21, U::Porost, "SDR_POR", Tab::tb_sdr_por, "Kod"},
        {22, U::Porost, "DRUH_POZ", Tab::tb_Druh_poz, "Kod", true},
        {23, U::Skupina, "POT_VLAST", Tab::tb_Pot_vla, "Kod"},
        {24, U::Skupina, "TER_TYP", Tab::tb_TeTy1, "Kod", true},
        {26, U::Skupina, "KVAL_P", Tab::tb_Kval_P, "Kod"},
        {27, U::Etaz, "TO_DUVOD", Tab::tb_Duv_tezb, "Kod", true},
        {28, U::Zalesneni, "ZAL_DRUH", Tab::tb_Druh_Zal, "Kod", true},
        {29, U::Skupina, "DAN", Tab::tb_Dan, "Kod"},
        {30, U::Porost, "MAJ_KOD", Tab::tb_Majetky, "MAJ_KOD"},
        {31, U::Skupina, "KU_KOD", Tab::tb_Katastry, "Kod"},
        {32, U::Porost, "OLH_98", Tab::tb_OLH, "Kod"},
        {33, U::Drevina, "GEN_KLAS", Tab::tb_genKl, "Kod", true},
        {34, U::Drevina, "IMISE", Tab::tb_imise98, "Kod", true, &Imise},
        {35, U::Drevina, "DR_PUVOD", Tab::Tb_puvod, "Kod", true},
        {36, U::Drevina, "DR_ZKR", Tab::tb_DrevCis, "CKOD"},
        {37, U::Poskozeni, "POSKOZ_D", Tab::tb_posk, "KOD"},
        {38, U::Zalesneni, "ZAL_DR", Tab::tb_DrevCis, "CKOD"},
        {105, U::Skupina, "LES_URAD", Tab::tb_ORP, "Kod", false, &KodORP},
        {106, U::Skupina, "KU_KOD", Tab::tb_KU6a, "Kod"},
    };
    return hledani;
}

void Hledej(const THledani &h, TKontext &k)
{
    TElement &prvek = *Prvek(k, h.Uroven);
    // An integer property is sought as its number: its text is never empty.
    if (!h.Hledana)
        if (const std::optional<qint32> cislo = CeleHodnota(k, prvek, h.Vlastnost)) {
            if (NeniVCiselniku(k, h.Cislo, h.Ciselnik, h.Klic, *cislo))
                k.ZapisZpravu(h.Cislo, Radek(h.Uroven), h.Cislo, ' ', {*cislo, Drevina(k)});
            return;
        }
    const QString hodnota = k.Text(prvek, h.Vlastnost);
    if (hodnota.isEmpty() && h.PrazdnaProjde)
        return;
    const QString hledana = h.Hledana ? h.Hledana(hodnota) : hodnota;
    if (hledana.isEmpty() || NeniVCiselniku(k, h.Cislo, h.Ciselnik, h.Klic, hledana))
        k.ZapisZpravu(h.Cislo, Radek(h.Uroven), h.Cislo, ' ', {hodnota, Drevina(k)});
}

// ---- rules of their own ----------------------------------------------------

void BezKategorie(TKontext &k)
{
    if (k.Porost->Kategorie1MN()->PocetPrvku() == 0)
        k.ZapisZpravu(7, 2, 7, 'p');
}

void OkresniUrad(TKontext &k)
{
    if (k.Text(*k.Skupina, "LES_URAD_Nazev").startsWith(u'*'))
        k.ZapisZpravu(25, 3, 25, ' ', {k.Text(*k.Skupina, "LES_URAD")});
}

void Poskozeni26(TKontext &k)
{
    if (k.Poskozeni->POSKOZ_D() != 26)
        k.ZapisZpravu(88, 4, 88, ' ', {k.Poskozeni->POSKOZ_D(), Drevina(k)});
}

/// Numbers 39 and 40: the organisation level `poradi` (from 1) of the stand.
template <int Cislo, int Poradi, Tab Ciselnik> void OrganizacniUroven(TKontext &k)
{
    if (k.Porost->Org_UrovenMN()->PocetPrvku() < Poradi) {
        k.ZapisZpravu(Cislo, 2, Cislo, 'a');
        return;
    }
    static constexpr const char *Vlastnosti[] = {"ORG_UROVEN1", "ORG_UROVEN2"};
    static_assert(Poradi >= 1 && Poradi <= std::size(Vlastnosti));
    const QString kod = k.Text(*k.Porost, Vlastnosti[Poradi - 1]);
    if (kod.isEmpty() || NeniVCiselniku(k, Cislo, Ciselnik, "KOD", kod))
        k.ZapisZpravu(Cislo, 2, Cislo, 'b', {kod});
}

void SltDleLt(TKontext &k)
{
    const QString slt = k.Text(*k.Skupina, "SLT");
    const QString lt = k.Text(*k.Skupina, "LT");
    if (slt.toUpper() != lt.left(2).toUpper())
        k.ZapisZpravu(107, 3, 107, ' ', {slt, lt});
}

/// The fields of the management set list number 41 compares, with the variant of their messages.
constexpr std::array<std::pair<const char *, char>, 3> PoleObmyti{{{"OBMYTI", 'o'}, {"OBN_DOBA", 'd'}, {"POC_OBNOVY", 'p'}}};

/// The figures of the management set list's row of `kod` in the order of
/// PoleObmyti, none for a column the list lacks.
std::array<std::optional<int>, 3> ObmytiVDez(tciselnik &ciselnik, platform::data::Table &hs, const QString &kod)
{
    std::array<std::optional<int>, 3> dez;
    for (size_t i = 0; i < PoleObmyti.size(); ++i) {
        const QString jmeno = QString::fromLatin1(PoleObmyti[i].first);
        if (hs.hasField(jmeno))
            dez[i] = qRound(ciselnik.HodnotaZTabulky(&hs, QStringLiteral("CISLO_HS"), kod, jmeno, true).toDouble());
    }
    return dez;
}

/// The rotation figures of the management set's row against the storey's.
void ObmytiDleHS(TKontext &k)
{
    tciselnik *ciselnik = k.Ciselnik();
    platform::data::Table *hs = ciselnik ? ciselnik->Tabulka(Tab::Tb_HS) : nullptr;
    const QString kod = k.Text(*k.Etaz, "HS");
    if (!hs || NeniVCiselniku(k, 41, Tab::Tb_HS, "CISLO_HS", kod))
        return;
    // A list without its key column fails (and tells so) at every look-up;
    // a code of the list reads the same row all the run.
    std::array<std::optional<int>, 3> dez;
    if (hs->hasField(QStringLiteral("CISLO_HS"))) {
        auto ulozene = k.Beh.ObmytiHS.constFind(kod);
        if (ulozene == k.Beh.ObmytiHS.cend())
            ulozene = k.Beh.ObmytiHS.insert(kod, ObmytiVDez(*ciselnik, *hs, kod));
        dez = *ulozene;
    } else {
        dez = ObmytiVDez(*ciselnik, *hs, kod);
    }
    for (size_t i = 0; i < PoleObmyti.size(); ++i) {
        if (!dez[i])
            continue;
        const auto [pole, varianta] = PoleObmyti[i];
        const int vZapisniku = Cele(k, *k.Etaz, pole);
        if (*dez[i] != vZapisniku)
            k.ZapisZpravu(41, 4, 41, varianta, {kod, *dez[i], vZapisniku});
    }
}

void OlhDleMajitele(TKontext &k)
{
    const QString olh = k.Text(*k.Porost, "OLH_98").trimmed();
    const QString dleMajitele = k.Text(*k.Porost, "OlH_DleTb_Majetky").trimmed();
    if (olh != dleMajitele)
        k.ZapisZpravu(97, 2, 97, ' ', {olh, dleMajitele});
}

/// Numbers 101, 102 and 123: every land of a kind of the stand whose kind
/// name marks a code missing from its list.
template <int Cislo, class E> void DruhPozemku(TKontext &k, TLesniMnozina *pozemky, const char *nazev, const char *cislo)
{
    for (E *pozemek : PrvkyMnoziny<E>(pozemky))
        if (k.Text(*pozemek, nazev).startsWith(u'*'))
            k.ZapisZpravu(Cislo, 2, Cislo, ' ', {k.Text(*pozemek, cislo)});
}

void DruhBezlesi(TKontext &k)
{
    DruhPozemku<101, TBezlesi>(k, k.Porost->BezlesiMN(), "BZL_DRUH_nazev", "BZL");
}

void DruhJinehoPozemku(TKontext &k)
{
    DruhPozemku<102, TJinyPozemek>(k, k.Porost->JinyPozemekMN(), "JP_DRUH_nazev", "JP");
}

void DruhOstatnihoPozemku(TKontext &k)
{
    DruhPozemku<123, TOstatni>(k, k.Porost->OstatniMN(), "OP_DRUH_nazev", "OP");
}

/// The texts of the key field in every row of the code list, as a look-up
/// reads them, and those that are an integer's text as integers; none
/// without the field.
std::optional<std::pair<QSet<QString>, QSet<qint32>>> KodyTabulky(platform::data::Table &tabulka, const QString &klic)
{
    if (!tabulka.isOpen())
        tabulka.open();
    const int pole = tabulka.fieldIndex(klic);
    if (pole < 0)
        return std::nullopt;
    const platform::data::TableBackend &radky = tabulka.data().backend();
    QSet<QString> kody;
    QSet<qint32> cisla;
    for (int radek = 0; radek < radky.slotCount(); ++radek) {
        if (radky.isDeleted(radek))
            continue;
        const QString kod = platform::data::textOf(radky.row(radek).value(pole));
        bool cele = false;
        const qint32 cislo = kod.toInt(&cele);
        if (cele && QString::number(cislo) == kod)
            cisla.insert(cislo);
        kody.insert(kod);
    }
    return std::pair{std::move(kody), std::move(cisla)};
}

/// The codes of the key field of a code list, read at its first look-up of
/// the run; nil for a list the unit cannot open, told once a run.
const TStavBehu::TKodyCiselniku *KodyCiselniku(TKontext &k, int cislo, TCiselnikTab tab, const char *klic)
{
    auto &nactene = k.Beh.KodyCiselniku;
    auto kody = std::find_if(nactene.begin(), nactene.end(),
                             [&](const TStavBehu::TKodyCiselniku &c) { return c.Tabulka == int(tab) && std::strcmp(c.Klic, klic) == 0; });
    if (kody != nactene.end())
        return &*kody;
    tciselnik *ciselnik = k.Ciselnik();
    platform::data::Table *tabulka = ciselnik ? ciselnik->Tabulka(tab) : nullptr;
    auto ctene = tabulka ? KodyTabulky(*tabulka, QString::fromLatin1(klic)) : std::nullopt;
    if (!ctene) {
        if (!k.Beh.ChybejiciCiselniky.contains(int(tab))) {
            k.Beh.ChybejiciCiselniky.insert(int(tab));
            platform::ui::interaction().message(Zprava(0, 'c', {QString::number(cislo)}));
        }
        return nullptr;
    }
    return &*nactene.insert(nactene.end(), {int(tab), klic, std::move(ctene->first), std::move(ctene->second)});
}

const std::vector<TKontrola> &Kontroly()
{
    static const std::vector<TKontrola> kontroly = [] {
        std::vector<TKontrola> k{
            {7, U::Porost, &BezKategorie},
            {25, U::Skupina, &OkresniUrad},
            {39, U::Porost, &OrganizacniUroven<39, 1, Tab::Tb_OrgUr1>},
            {40, U::Porost, &OrganizacniUroven<40, 2, Tab::Tb_OrgUr2>},
            {41, U::Etaz, &ObmytiDleHS},
            {88, U::Poskozeni, &Poskozeni26},
            {97, U::Porost, &OlhDleMajitele},
            {101, U::Porost, &DruhBezlesi},
            {102, U::Porost, &DruhJinehoPozemku},
            {107, U::Skupina, &SltDleLt},
            {123, U::Porost, &DruhOstatnihoPozemku},
        };
        for (const THledani &h : Hledani())
            k.push_back({h.Cislo, h.Uroven, [&h](TKontext &kontext) { Hledej(h, kontext); }});
        return k;
    }();
    return kontroly;
}

} // namespace

std::span<const TKontrola> KontrolyCiselniku()
{
    return Kontroly();
}

bool NeniVCiselniku(TKontext &k, int cislo, TCiselnikTab tab, const char *klic, const QString &hodnota)
{
    const TStavBehu::TKodyCiselniku *kody = KodyCiselniku(k, cislo, tab, klic);
    return kody && !kody->Kody.contains(hodnota);
}

bool NeniVCiselniku(TKontext &k, int cislo, TCiselnikTab tab, const char *klic, qint32 hodnota)
{
    const TStavBehu::TKodyCiselniku *kody = KodyCiselniku(k, cislo, tab, klic);
    return kody && !kody->Cisla.contains(hodnota);
}

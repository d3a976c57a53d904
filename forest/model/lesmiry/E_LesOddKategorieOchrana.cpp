#include "forest/model/lesmiry/E_LesOddKategorie.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesmiry/E_LesOddKategorieRozsah.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/tools/SmallDialogs.h"
#include "platform/ui/Interaction.h"

#include <optional>

// Nature protection and notes of an area element from the per-stand tables
// (Tb_PorPO ... Tb_PorNPR), or, while those are switched off, from the
// category table Tb_PorKtg1.

namespace {

using TDruhKodu = TLesniPlosnyPrvek::TDruhKodu;

// Indexes of TLesniPlosnyPrvek::JednoduchyKod.
constexpr int PO = 0, CHKO = 1, CHKO_Z = 2, NP = 3, NP_Z = 4, PP = 5, PR = 6, SCHU = 7, Zadny = -1;

const QString Lomitko = QStringLiteral("/");

// ---- the per-stand protection tables ----

/// One protection table: a single code (with its zone where `zona` is set)
/// or, with `vice`, a multiple code gathered over every row.
struct TTabulkaOchrany
{
    TCiselnikTab tab;
    // Texts made once: every area element of a unit searches every table.
    QString jmeno;
    QString sloupec;
    QString sloupecZony;
    int kod;
    int zona;
    std::optional<TDruhKodu> vice;
};

/// In the order the codes are filled.
const TTabulkaOchrany TabulkyOchrany[] = {
    {TCiselnikTab::Tb_PorPO, QStringLiteral("Tb_PorPO"), QStringLiteral("PO_KOD"), {}, PO, Zadny, {}},
    {TCiselnikTab::Tb_PorPP, QStringLiteral("Tb_PorPP"), QStringLiteral("PP_KOD"), {}, PP, Zadny, {}},
    {TCiselnikTab::Tb_PorPR, QStringLiteral("Tb_PorPR"), QStringLiteral("PR_KOD"), {}, PR, Zadny, {}},
    {TCiselnikTab::Tb_PorSCHU, QStringLiteral("Tb_PorSCHU"), QStringLiteral("SCHU_KOD"), {}, SCHU, Zadny, {}},
    {TCiselnikTab::Tb_PorNPP, QStringLiteral("Tb_PorNPP"), QStringLiteral("NPP_KOD"), {}, Zadny, Zadny,
     TDruhKodu::NPP},
    {TCiselnikTab::Tb_PorNPR, QStringLiteral("Tb_PorNPR"), QStringLiteral("NPR_KOD"), {}, Zadny, Zadny,
     TDruhKodu::NPR},
    {TCiselnikTab::Tb_PorEVL, QStringLiteral("Tb_PorEVL"), QStringLiteral("EVL_KOD"), {}, Zadny, Zadny,
     TDruhKodu::EVL},
    {TCiselnikTab::Tb_PorNP, QStringLiteral("Tb_PorNP"), QStringLiteral("NP_KOD"), QStringLiteral("NP_Z_KOD"), NP,
     NP_Z, {}},
    {TCiselnikTab::Tb_PorCHKO, QStringLiteral("Tb_PorCHKO"), QStringLiteral("CHKO_KOD"), QStringLiteral("CHKO_Z_KOD"),
     CHKO, CHKO_Z, {}},
};

/// The multiple-code tables in the order their notes are taken.
const TTabulkaOchrany *const TabulkyPoznamekVice[] = {&TabulkyOchrany[6], &TabulkyOchrany[4], &TabulkyOchrany[5]};

/// An element with its code lists and key, found once for all its tables.
struct TPrvekOchrany
{
    explicit TPrvekOchrany(TLesniPlosnyPrvek &p) : prvek(p), ciselnik(CiselnikPrvku(p)), klic(KlicPorostu(p)) {}

    [[nodiscard]] TTabulkaPorostu Tabulka(const TTabulkaOchrany &t) const
    {
        return TabulkaPorostu(ciselnik, t.tab, t.jmeno);
    }
    [[nodiscard]] TRadkyRozsahu Radky(const TTabulkaOchrany &t) const { return RadkyPorostu(Tabulka(t), klic, true); }

    TLesniPlosnyPrvek &prvek;
    tciselnik *ciselnik;
    TKlicPorostu klic;
};

/// Fills the code of one table. A table that is not there (no code lists, or
/// not in the data) leaves the code: only its rows, or the lack of them, say
/// what the code is.
void DoplnKod(const TPrvekOchrany &e, const TTabulkaOchrany &t)
{
    const TTabulkaPorostu tabulka = e.Tabulka(t);
    if (!tabulka.tabulka)
        return;
    TLesniPlosnyPrvek &prvek = e.prvek;
    const TRadkyRozsahu radky = RadkyPorostu(tabulka, e.klic, true);
    const auto prvni = [&](const QString &sloupec) {
        return radky.isEmpty() ? 0 : TextNaCislo(radky.Text(0, sloupec));
    };
    if (t.vice) {
        // Each value stands for one code: joined with "/" (a value may
        // already end with one), never run together into another number.
        QStringList kody;
        for (int i = 0; i < radky.size(); ++i) {
            const QString kod = UberKoncoveZnaky(BezMezer(radky.Text(i, t.sloupec)), u'/');
            if (!kod.isEmpty())
                kody.append(kod);
        }
        const QString predtim = prvek.SpojeneKody(*t.vice, Lomitko);
        prvek.NastavKody(*t.vice, kody.join(Lomitko), Lomitko);
        if (prvek.SpojeneKody(*t.vice, Lomitko) != predtim)
            prvek.SetBylEditovan(true);
        return;
    }
    const qint32 predtim = prvek.JednoduchyKod(t.kod) * 100 + (t.zona == Zadny ? 0 : prvek.JednoduchyKod(t.zona));
    prvek.JednoduchyKod(t.kod) = prvni(t.sloupec);
    if (t.zona != Zadny)
        prvek.JednoduchyKod(t.zona) = prvni(t.sloupecZony);
    if (prvek.JednoduchyKod(t.kod) * 100 + (t.zona == Zadny ? 0 : prvek.JednoduchyKod(t.zona)) != predtim)
        prvek.SetBylEditovan(true);
}

QString TextPorostu(TPorost *porost)
{
    return porost ? TNazvyLesOdd::POR_TEXT_Vse(*porost) : QString();
}

void ZapisTextPorostu(TPorost *porost, const QString &text)
{
    TKategorieLesOdd::ZapisPOR_TEXT_Vse(*porost, text);
    porost->SetBylEditovan(true);
}

void DoplnPoznamkyZTabulekOchrany(const TPrvekOchrany &e)
{
    TLesniPlosnyPrvek &prvek = e.prvek;
    TPorost *porost = prvek.OwnerPorost();
    auto *skupina = dynamic_cast<TPorostniSkupina *>(&prvek);
    const QString Text = QStringLiteral("TEXT");
    const QString Psk = QStringLiteral("PSKBzlJp");
    const QString PskText = QStringLiteral("PSK_TEXT");
    // Row i's note: to the stand text, or to the note of the stand group
    // that the row names. True when the group note changed.
    const auto pridej = [&](const TRadkyRozsahu &radky, int i, QString &textPorostu) {
        const QString poznamka = radky.Text(i, Text);
        if (poznamka.isEmpty())
            return false;
        if (BezMezer(radky.Text(i, Psk)).isEmpty()) {
            if (porost)
                PridejPoznamkuPorostu(textPorostu, poznamka);
            return false;
        }
        if (!skupina)
            return false;
        QString pozn = skupina->GetPropertyAsString(PskText);
        if (!PridejPoznamkuPorostu(pozn, poznamka))
            return false;
        skupina->SetPropertyAsString(PskText, pozn);
        return true;
    };
    for (const TTabulkaOchrany &t : TabulkyOchrany) {
        if (t.vice)
            continue;
        const TRadkyRozsahu radky = e.Radky(t);
        if (radky.isEmpty())
            continue;
        // A row's note changes the stand text only through `text`.
        const QString predtim = TextPorostu(porost);
        QString text = predtim;
        pridej(radky, 0, text);
        if (porost && text != predtim)
            ZapisTextPorostu(porost, text);
    }
    for (const TTabulkaOchrany *t : TabulkyPoznamekVice) {
        const TRadkyRozsahu radky = e.Radky(*t);
        if (radky.isEmpty())
            continue;
        const QString predtim = TextPorostu(porost);
        QString text = predtim;
        bool skupinaZmenena = false;
        for (int i = 0; i < radky.size(); ++i)
            skupinaZmenena = pridej(radky, i, text) || skupinaZmenena;
        // Every gathered stand note is kept, whichever row came last.
        if (porost && text != predtim)
            ZapisTextPorostu(porost, text);
        if (skupinaZmenena)
            skupina->SetBylEditovan(true);
    }
}

// ---- the older filling from Tb_PorKtg1 ----

/// A row of Tb_PorKtg1 that applies to the element, by the element rule
/// (its PskBzlJp names the element) or the general rule (it names none).
struct TPouzityRadek
{
    int index;
    bool dlePrvku;
};

struct TVyberKtg1
{
    TRadkyRozsahu radky;
    std::vector<TPouzityRadek> pouzite;
};

TVyberKtg1 VyberKtg1(TLesniPlosnyPrvek &prvek)
{
    TVyberKtg1 vyber;
    const TTabulkaPorostu tabulka = TabulkaPorostu(prvek, TCiselnikTab::Tb_PorKtg1, QStringLiteral("Tb_PorKtg1"));
    if (!tabulka.tabulka)
        return vyber;
    TKurzorRozsahu kurzor(tabulka, {QStringLiteral("ODD"), QStringLiteral("DIL"), QStringLiteral("POR")});
    const TKlicPorostu klic = KlicPorostu(prvek);
    const QString Psk = QStringLiteral("PskBzlJp");
    const auto obecne = [&](TRadkyRozsahu radky) {
        vyber.radky = std::move(radky);
        for (int i = 0; i < vyber.radky.size(); ++i) {
            if (BezMezer(vyber.radky.Text(i, Psk)).isEmpty())
                vyber.pouzite.push_back({i, false});
        }
    };
    const QStringList nula{QStringLiteral("0"), {}, {}};
    if (kurzor.Rozsah({klic.odd, {}, {}}, {klic.odd, QStringLiteral("Z"), QStringLiteral("z")}).isEmpty()) {
        obecne(kurzor.Rozsah(nula, nula));
        return vyber;
    }
    TRadkyRozsahu porost = kurzor.Rozsah({klic.odd, klic.dil, klic.por}, {klic.odd, klic.dil, klic.por});
    if (!porost.isEmpty()) {
        for (int i = 0; i < porost.size(); ++i) {
            if (BezMezer(porost.Text(i, Psk)) == klic.prvek)
                vyber.pouzite.push_back({i, true});
        }
        if (vyber.pouzite.empty())
            obecne(std::move(porost));
        else
            vyber.radky = std::move(porost);
        return vyber;
    }
    for (const QStringList &k : {QStringList{klic.odd, klic.dil, {}}, QStringList{klic.odd, {}, {}}, nula}) {
        TRadkyRozsahu radky = kurzor.Rozsah(k, k);
        if (!radky.isEmpty()) {
            obecne(std::move(radky));
            break;
        }
    }
    return vyber;
}

/// A kind of protection as Tb_PorKtg1 names it.
struct TDruhOchrany
{
    const char *nazev;
    int kod;
    int zona;
    std::optional<TDruhKodu> vice;
};

const TDruhOchrany DruhyOchrany[] = {
    {"CHKO", CHKO, CHKO_Z, {}},
    {"NP", NP, NP_Z, {}},
    {"NPR", Zadny, Zadny, TDruhKodu::NPR},
    {"NPP", Zadny, Zadny, TDruhKodu::NPP},
    {"EVL", Zadny, Zadny, TDruhKodu::EVL},
    {"PR", PR, Zadny, {}},
    {"PP", PP, Zadny, {}},
    {"PO", PO, Zadny, {}},
    {"SCHU", SCHU, Zadny, {}},
};

/// The kinds that the "Org_Uroven2" numbers from `od` to `po` stand for.
struct TOrgUrovenOchrany
{
    int od;
    int po;
    const char *druh;
};

const TOrgUrovenOchrany OrgUrovneOchrany[] = {
    {1, 4, "NP"},   {5, 8, "CHKO"}, {10, 10, "NPR"}, {11, 11, "PR"},   {12, 12, "NPP"},
    {13, 13, "PP"}, {55, 55, "EVL"}, {56, 56, "PO"}, {57, 57, "SCHU"},
};

/// The kind an "Org_Uroven2" number stands for; empty for none.
QString DruhDleOrgUrovne(int cislo)
{
    for (const TOrgUrovenOchrany &u : OrgUrovneOchrany) {
        if (cislo >= u.od && cislo <= u.po)
            return QString::fromLatin1(u.druh);
    }
    return {};
}

void NastavKodDruhu(TLesniPlosnyPrvek &prvek, const QString &druh, const QString &specOchr, const QString &zona)
{
    for (const TDruhOchrany &d : DruhyOchrany) {
        if (druh != QLatin1String(d.nazev))
            continue;
        if (d.vice) {
            prvek.Kody(*d.vice)->NoveCislo(BezMezer(specOchr));
            return;
        }
        if (d.zona != Zadny)
            prvek.JednoduchyKod(d.zona) = TextNaCislo(zona);
        prvek.JednoduchyKod(d.kod) = TextNaCislo(specOchr);
        return;
    }
}

void DoplnOchranuZKtg1(TLesniPlosnyPrvek &prvek, bool ask)
{
    const QString puvodni = prvek.OCHR_PRIR();
    prvek.VymazOchranu();
    const TVyberKtg1 vyber = VyberKtg1(prvek);
    for (const TPouzityRadek &r : vyber.pouzite) {
        const QString specOchr = vyber.radky.Text(r.index, QStringLiteral("SpecOchr"));
        if (BezMezer(specOchr).isEmpty())
            continue;
        QString druh = BezMezer(vyber.radky.Text(r.index, QStringLiteral("ochrPrir"))).toUpper();
        if (druh.isEmpty())
            druh = DruhDleOrgUrovne(TextNaCislo(vyber.radky.Text(r.index, QStringLiteral("Org_Uroven2"))));
        NastavKodDruhu(prvek, druh, specOchr, vyber.radky.Text(r.index, QStringLiteral("ZONA")));
    }
    const QString nova = prvek.OCHR_PRIR();
    if (nova != puvodni)
        prvek.SetBylEditovan(true);
    bool &anoVsem = PrepinaceModelu().ZapamatovanaOdpovedKategorii;
    if (anoVsem)
        return;
    bool vratit = puvodni == nova;
    if (!puvodni.isEmpty() && puvodni != nova && ask) {
        const platform::ui::Answer odpoved = TdotazF1(
            QStringLiteral("Dotaz na změnu ."),
            {QStringLiteral("Vypočtená hodnota ochrany přírody je jiná než hodnota na obrazovce. Má se změnit?"),
             QStringLiteral("Původní hodnota  :") + puvodni, QStringLiteral("Vypočtená hodnota:") + nova},
            true);
        anoVsem = odpoved == platform::ui::Answer::YesToAll;
        vratit = !platform::ui::isYes(odpoved);
    }
    if (vratit)
        prvek.SetOCHR_PRIR(puvodni);
}

/// Appends "  " and the note unless the text holds it as it stands.
void PridejPoznamkuKtg1(QString &text, const QString &poznamka)
{
    if (!text.contains(poznamka))
        text += QStringLiteral("  ") + poznamka;
}

void DoplnPoznamkyZKtg1(TLesniPlosnyPrvek &prvek)
{
    TPorost *porost = prvek.OwnerPorost();
    const QString puvodni = TextPorostu(porost);
    QString textPorostu = puvodni;
    // The element's own note: a stand group's PSK_TEXT, the use of the others.
    QString vlastni;
    if (prvek.InheritsFrom(TPorostniSkupina::StaticClass()))
        vlastni = QStringLiteral("PSK_TEXT");
    else if (prvek.InheritsFrom(TLesniPlosnyNeporostniPrvek::StaticClass()))
        vlastni = QStringLiteral("VYUZITI");
    const TVyberKtg1 vyber = VyberKtg1(prvek);
    for (const TPouzityRadek &r : vyber.pouzite) {
        const QString poznamka = vyber.radky.Text(r.index, QStringLiteral("Poznamka"));
        if (poznamka.isEmpty())
            continue;
        if (!r.dlePrvku) {
            PridejPoznamkuKtg1(textPorostu, poznamka);
        } else if (vlastni.isEmpty()) {
            platform::ui::interaction().message(QStringLiteral("Chyba u plošného prvku"));
        } else {
            QString text = prvek.GetPropertyAsString(vlastni);
            PridejPoznamkuKtg1(text, poznamka);
            prvek.SetPropertyAsString(vlastni, text);
        }
    }
    if (porost && textPorostu != puvodni) {
        TKategorieLesOdd::ZapisPOR_TEXT_Vse(*porost, textPorostu);
        prvek.SetBylEditovan(true);
    }
}

} // namespace

void TKategorieLesOdd::DoplnOchrPrirDleKategPor(TLesniPlosnyPrvek &prvek, bool ask)
{
    const TPrepinaceModelu &prepinace = PrepinaceModelu();
    if (!prepinace.DoplnovatKtgZvlOchrZeSamostTabulek) {
        DoplnOchranuZKtg1(prvek, ask);
        return;
    }
    const TPrvekOchrany e(prvek);
    for (const TTabulkaOchrany &t : TabulkyOchrany)
        DoplnKod(e, t);
    if (prepinace.DoplnujTextyZKategPor)
        DoplnPoznamkyZTabulekOchrany(e);
}

void TKategorieLesOdd::DoplnPoznamkyDleKategPor(TLesniPlosnyPrvek &prvek)
{
    if (PrepinaceModelu().DoplnovatKtgZvlOchrZeSamostTabulek)
        DoplnPoznamkyZTabulekOchrany(TPrvekOchrany(prvek));
    else
        DoplnPoznamkyZKtg1(prvek);
}

void TKategorieLesOdd::DoplnOchrPrirDleKategPor(TPorost &p)
{
    for (TLesniMnozina *mn : std::initializer_list<TLesniMnozina *>{p.PorostniSkupinaMN(), p.BezlesiMN(),
                                                                    p.JinyPozemekMN(), p.OstatniMN()}) {
        for (int i = 0; i < mn->GetCount(); ++i) {
            if (auto *prvek = dynamic_cast<TLesniPlosnyPrvek *>(mn->GetElement(i)))
                DoplnOchrPrirDleKategPor(*prvek, true);
        }
    }
}

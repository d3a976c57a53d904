#include "forest/model/prezcele/LHCPrezCeleAkce.h"

#include "forest/model/tests/CiselnikTestTabulky.h"

#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/prezcele/LHCPrezCele.h"
#include "platform/ui/ScopedInteraction.h"
#include "platform/ui/SessionState.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QSet>

#include <cmath>
#include <vector>

// Every command of the flat row on its main path through the row, one case
// each: the values written before, the command, the values expected after.
// A command that touches stock runs with the bark switch off and on, and
// must store the same (over-bark) values either way.

namespace {

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

/// Where a value of a case lives.
enum class K { Porost, Skupina, Etaz, Smrk, Buk, ZalSM, ZalBK, Bezlesi, JinyPozemek, Ostatni, Radek,
               Kategorie, ZvlSt, Zalesneni, Dreviny };

/// A value of an element by property name, read or written as text. Three
/// pseudo-properties: "barva:X" the colour of the cell X ("aqua", "yellow",
/// "white", "infobk"), "oznacen" the change flag ("1" or "0"), "aktualni" (in
/// the values before) makes the element current in its set.
struct THodnota
{
    K Kde;
    const char *Vlastnost;
    const char *Hodnota;
};

using platform::ui::Answer;

struct TPripad
{
    const char *Akce;
    std::vector<THodnota> Pred;
    std::vector<THodnota> Po;
    /// Touches stock: runs with the bark switch off and on.
    bool Kura = false;
    /// The messages shown, in order.
    std::vector<const char *> Zpravy = {};
    /// Answers to the questions asked.
    std::vector<Answer> Odpovedi = {};
};

const std::pair<const char *, TBarva> Barvy[] = {
    {"aqua", clAqua}, {"yellow", clYellow}, {"white", clWhite}, {"infobk", clInfoBk}};

/// Compartment 12, sub-compartment A, stand 1 with stand group 1a (4 ha,
/// forest type 5S1) and its storey 1 (2.5 ha, age 60, stocking 8) with
/// spruce (share 60, 1100 m³, 440 m³/ha) and beech (40, 660, 264), two
/// afforestation lines without area (SM 30 %, BK 70 %), one non-forest,
/// one other-land and one other-area element; the code lists hold the
/// per-stand category, status and bird-area tables, the forest types by
/// region, management set 25 and a thinning table (SM 10 %, BK 20 %).
class TStav
{
public:
    TStav()
    {
        platform::ui::SessionState::instance().reset();
        RegisterLHCPrezCeleClasses();
        RegisterCiselnikClasses();
        TOddeleni *odd = mLhc.AktualniOddeleniVzdy();
        odd->SetODD(12);
        TDilec *dil = mLhc.AktualniDilecVzdy();
        dil->SetDIL(S("A"));
        mPorost = mLhc.AktualniPorostVzdy();
        mPorost->SetPOR(S("1"));
        mPorost->SetPropertyAsString(S("LES_OBL"), S("40"));
        mSkupina = Pridej<TPorostniSkupina>(mPorost->PorostniSkupinaMN());
        mSkupina->SetPSK(S("1a"));
        mSkupina->SetPlocha(4.0);
        mSkupina->SetPropertyAsString(S("LT"), S("5S1"));
        mEtaz = Pridej<TEtaz>(mSkupina->EtazMN());
        mEtaz->SetETAZ(S("1"));
        Zapis(mEtaz, {{"ETAZ_PS", "2.5"}, {"VEK", "60"}, {"ZAKM", "8"}});
        mSmrk = Drevina("SM", "60", "1100", "440");
        mBuk = Drevina("BK", "40", "660", "264");
        mZalSM = Zalesneni("SM", "30");
        mZalBK = Zalesneni("BK", "70");
        mBezlesi = Pridej<TBezlesi>(mPorost->BezlesiMN());
        mJiny = Pridej<TJinyPozemek>(mPorost->JinyPozemekMN());
        mOstatni = Pridej<TOstatni>(mPorost->OstatniMN());
        mBezlesi->SetPropertyAsString(S("LT"), S("5S1"));
        for (TObecnyLesniPrvek *p : std::initializer_list<TObecnyLesniPrvek *>{mSkupina, mEtaz, mSmrk, mBuk, mZalSM, mZalBK})
            ZajistiVlastnosti(p);
        mPorost->PorostniSkupinaMN()->SetAktualniPrvek(mSkupina);
        mSkupina->EtazMN()->SetAktualniPrvek(mEtaz);
        mEtaz->DrevinaMN()->SetAktualniPrvek(mSmrk);
        mEtaz->ZalesneniMN()->SetAktualniPrvek(mZalSM);
        mPorost->BezlesiMN()->SetAktualniPrvek(mBezlesi);
        mPorost->JinyPozemekMN()->SetAktualniPrvek(mJiny);
        mPorost->OstatniMN()->SetAktualniPrvek(mOstatni);
        Ciselniky();
        mRadek.SetLHC(&mLhc);
    }
    ~TStav() { platform::ui::SessionState::instance().reset(); }
    TStav(const TStav &) = delete;
    TStav &operator=(const TStav &) = delete;

    TObecnyLesniPrvek &Prvek(K kde)
    {
        switch (kde) {
        case K::Porost: return *mPorost;
        case K::Skupina: return *mSkupina;
        case K::Etaz: return *mEtaz;
        case K::Smrk: return *mSmrk;
        case K::Buk: return *mBuk;
        case K::ZalSM: return *mZalSM;
        case K::ZalBK: return *mZalBK;
        case K::Bezlesi: return *mBezlesi;
        case K::JinyPozemek: return *mJiny;
        case K::Ostatni: return *mOstatni;
        case K::Radek: return mRadek;
        case K::Kategorie: return *mPorost->Kategorie1MN();
        case K::ZvlSt: return *mPorost->ZvlStMN();
        case K::Zalesneni: return *mEtaz->ZalesneniMN();
        case K::Dreviny: return *mEtaz->DrevinaMN();
        }
        throw std::logic_error("neznámé místo");
    }

    void Nastav(const THodnota &h)
    {
        TObecnyLesniPrvek &prvek = Prvek(h.Kde);
        const QString vlastnost = S(h.Vlastnost);
        if (vlastnost == u"aktualni")
            static_cast<TLesniMnozina *>(prvek.GetOwner(0))->SetAktualniPrvek(&prvek);
        else if (vlastnost.startsWith(u"barva:"))
            NastavBarvuProperty(&prvek, vlastnost.mid(6), Barva(h.Hodnota));
        else
            prvek.SetPropertyAsString(vlastnost, S(h.Hodnota));
    }

    [[nodiscard]] QString Cti(const THodnota &h)
    {
        TObecnyLesniPrvek &prvek = Prvek(h.Kde);
        const QString vlastnost = S(h.Vlastnost);
        if (vlastnost == u"oznacen")
            return prvek.BylEditovan() ? S("1") : S("0");
        if (vlastnost.startsWith(u"barva:")) {
            const TBarva barva = BarvaProperty(&prvek, vlastnost.mid(6));
            for (const auto &[jmeno, b] : Barvy)
                if (b == barva)
                    return S(jmeno);
            return QString::number(barva);
        }
        return prvek.GetPropertyAsString(vlastnost);
    }

    [[nodiscard]] QStringList Zpravy() const
    {
        using Kind = platform::ui::ScriptedInteraction::Kind;
        return mInteraction->texts({Kind::Message, Kind::Warning});
    }

    platform::ui::ScopedInteraction mInteraction;
    TLHC mLhc;
    TTestovaciCiselnik mCiselniky{mLhc};
    TLHCPrezCele mRadek;

private:
    static TBarva Barva(const char *jmeno)
    {
        for (const auto &[j, b] : Barvy)
            if (qstrcmp(j, jmeno) == 0)
                return b;
        throw std::logic_error("neznámá barva");
    }
    template <class E> static E *Pridej(TLesniMnozina *set)
    {
        auto *e = new E;
        set->SetNextElement(e);
        return e;
    }
    static void Zapis(TObecnyLesniPrvek *prvek, std::initializer_list<std::pair<const char *, const char *>> hodnoty)
    {
        for (const auto &[vlastnost, hodnota] : hodnoty)
            prvek->SetPropertyAsString(S(vlastnost), S(hodnota));
    }
    TDrevina *Drevina(const char *kod, const char *zast, const char *cel, const char *ha)
    {
        auto *d = Pridej<TDrevina>(mEtaz->DrevinaMN());
        d->SetDR_ZKR(S(kod));
        Zapis(d, {{"ZAST", zast}, {"DR_ZAS_CEL", cel}, {"DR_ZAS_HA", ha}});
        return d;
    }
    TZalesneni *Zalesneni(const char *kod, const char *podil)
    {
        auto *z = Pridej<TZalesneni>(mEtaz->ZalesneniMN());
        z->SetZAL_DR(S(kod));
        Zapis(z, {{"ZAL_DR_P", podil}});
        return z;
    }
    void Ciselniky()
    {
        const auto porostu = [](const char *sloupec, const QList<QVariantList> &radky) {
            return PametovaTabulka(
                Pole({"I:ODDELENI", "S:DILEC", "S:POROST", "S:PSKBzlJp", "I:ID", S("S:") + S(sloupec), "S:TEXT"}),
                radky, 5);
        };
        mCiselniky.Ciselnik();
        mCiselniky.Tabulka(TCiselnikTab::Tb_PorKtg,
                           PametovaTabulka(Pole({"I:ODDELENI", "S:DILEC", "S:POROST", "I:ID", "S:KTG"}),
                                           {{12, "A", "1", 1, "21a"}}, 4));
        mCiselniky.Tabulka(TCiselnikTab::Tb_PorZvl,
                           PametovaTabulka(Pole({"I:ODDELENI", "S:DILEC", "S:POROST", "I:ID", "S:ZVL_KOD"}),
                                           {{12, "A", "1", 1, "31"}}, 4));
        mCiselniky.Tabulka(TCiselnikTab::Tb_PorPO, porostu("PO_KOD", {{12, "A", "1", "", 1, "7", "ptačí"}}));
        mCiselniky.Tabulka(TCiselnikTab::tb_PLT_LT, PametovaTabulka(Pole({"S:LT", "S:PLO", "S:PLT", "S:CIHO"}),
                                                                    {{"5S1", "40", "P5S", "1"}}, 2));
        TCiselNexor &nexor = PridejCiselNexor(mLhc);
        PridejHS(nexor, 25, 110, 30, 3);
        for (const auto &[dreviny, procento] : {std::pair{"SM", 10}, std::pair{"BK", 20}}) {
            auto *r = new TProbirkaDez;
            r->mDrevina = S(dreviny);
            r->mProcTV.fill(procento);
            nexor.ProbirkaDezMN()->SetNextElement(r);
        }
    }

    TPorost *mPorost = nullptr;
    TPorostniSkupina *mSkupina = nullptr;
    TEtaz *mEtaz = nullptr;
    TDrevina *mSmrk = nullptr, *mBuk = nullptr;
    TZalesneni *mZalSM = nullptr, *mZalBK = nullptr;
    TBezlesi *mBezlesi = nullptr;
    TJinyPozemek *mJiny = nullptr;
    TOstatni *mOstatni = nullptr;
};

/// Equal as texts, or as numbers when both are numbers without blanks around.
bool Shoda(const QString &skutecna, const char *ocekavana)
{
    if (skutecna == S(ocekavana))
        return true;
    if (skutecna != skutecna.trimmed() || S(ocekavana) != S(ocekavana).trimmed())
        return false;
    bool a = false, b = false;
    const double x = QString(skutecna).replace(u',', u'.').toDouble(&a);
    const double y = S(ocekavana).replace(u',', u'.').toDouble(&b);
    return a && b && std::fabs(x - y) < 1e-9;
}

const char *Jmeno(K kde)
{
    static const char *const jmena[] = {"Porost", "Skupina", "Etaz", "Smrk", "Buk", "ZalSM", "ZalBK", "Bezlesi",
                                        "JinyPozemek", "Ostatni", "Radek", "Kategorie", "ZvlSt", "Zalesneni",
                                        "Dreviny"};
    return jmena[int(kde)];
}

void Proved(const TPripad &c, bool bezKury)
{
    TStav stav;
    for (const THodnota &h : c.Pred)
        stav.Nastav(h);
    for (const Answer a : c.Odpovedi)
        stav.mInteraction->pushAnswer(a);
    for (K kde : {K::Porost, K::Skupina, K::Etaz, K::Smrk, K::Buk, K::ZalSM, K::ZalBK})
        stav.Prvek(kde).SetBylEditovan(false);
    PrepinaceModelu().ZasobyBezKury = bezKury;
    stav.mRadek.SetPropertyAsBoolean(S(c.Akce), true);
    PrepinaceModelu().ZasobyBezKury = false; // the stored values are read
    for (const THodnota &h : c.Po) {
        const QString skutecna = stav.Cti(h);
        EXPECT_TRUE(Shoda(skutecna, h.Hodnota))
            << c.Akce << (bezKury ? " (under bark)" : "") << ": " << Jmeno(h.Kde) << "." << h.Vlastnost << " is \""
            << skutecna.toStdString() << "\", expected \"" << h.Hodnota << "\"";
    }
    QStringList zpravy;
    for (const char *z : c.Zpravy)
        zpravy << S(z);
    EXPECT_EQ(stav.Zpravy().join(u'|').toStdString(), zpravy.join(u'|').toStdString()) << c.Akce;
}

const TPripad Pripady[] = {
    // ---- designations ----
    // The designation setters normalise already: a designation written
    // through them stays, unmarked.
    {"UpravPSK", {{K::Skupina, "PSK", "1A"}}, {{K::Skupina, "PSK", " 1a"}, {K::Skupina, "oznacen", "0"}}},
    {"UpravETAZ", {{K::Etaz, "ETAZ", "1"}}, {{K::Etaz, "ETAZ", " 1 "}, {K::Etaz, "oznacen", "0"}}},
    // DAN stores upper case: the first character is kept, upper-cased.
    {"UpravDAN", {{K::Skupina, "DAN", " Xy"}}, {{K::Skupina, "DAN", "X"}, {K::Skupina, "oznacen", "1"}}},
    {"UpravDR_ZKR", {{K::Smrk, "DR_ZKR", "s m"}}, {{K::Smrk, "DR_ZKR", "SM"}, {K::Smrk, "oznacen", "1"}}},
    {"UpravZAL_DR",
     {{K::ZalBK, "ZAL_DR", "b k"}, {K::ZalBK, "aktualni", ""}},
     {{K::ZalBK, "ZAL_DR", "BK"}, {K::ZalBK, "oznacen", "1"}}},
    {"DoplnOznPSKdleEtazi", {{K::Skupina, "PSK", "9"}}, {{K::Skupina, "PSK", " 1 "}, {K::Skupina, "oznacen", "1"}}},
    {"DoplnEtazZPSK", {{K::Skupina, "PSK", "12a"}}, {{K::Etaz, "ETAZ", "12a"}, {K::Etaz, "oznacen", "1"}}},
    {"DoplnEtazZPSK", {{K::Skupina, "PSK", "1a/2"}}, {{K::Etaz, "ETAZ", " 1 "}, {K::Etaz, "oznacen", "0"}}},
    {"DoplnSLT", {{K::Skupina, "SLT", "9X"}}, {{K::Skupina, "SLT", "5S"}, {K::Skupina, "oznacen", "1"}}},
    {"SpoctiPLT_PSK", {}, {{K::Skupina, "PLT", "P5S"}, {K::Skupina, "oznacen", "1"}}},
    {"SpoctiPLT_BZL", {}, {{K::Bezlesi, "PLT", "P5S"}}},
    {"DoplnEtaz_PS", {}, {{K::Etaz, "ETAZ_PS", "4"}, {K::Etaz, "oznacen", "1"}}},
    {"VypoctiParcialniPlochy", {}, {{K::Etaz, "ETAZ_PP", "4"}, {K::Etaz, "oznacen", "1"}}},
    // ---- afforestation areas and shares ----
    {"SpoctiZAL_P",
     {{K::Etaz, "ZAL_P_ZORVAN", "2"}, {K::ZalSM, "ZAL_P", "0.5"}},
     {{K::ZalSM, "ZAL_P", "0.6"}, {K::ZalSM, "oznacen", "1"}}},
    {"DopoctiZAL_DR_P",
     {{K::Etaz, "ZAL_P_ZORVAN", "2"}, {K::ZalSM, "ZAL_P", "0.5"}},
     {{K::ZalSM, "ZAL_DR_P", "25"}, {K::ZalSM, "oznacen", "1"}}},
    {"UpravPlochyZalesneni",
     {{K::Etaz, "ZAL_P_ZORVAN", "1.2"}, {K::ZalSM, "ZAL_P", "0.3"}, {K::ZalBK, "ZAL_P", "0.7"}},
     {{K::ZalBK, "ZAL_P", "0.9"}, {K::ZalBK, "oznacen", "1"}, {K::ZalSM, "ZAL_P", "0.3"}}},
    // Without a stored area the lines' sum stands for it: nothing to close.
    {"UpravPlochyZalesneni",
     {{K::ZalSM, "ZAL_P", "0.3"}, {K::ZalBK, "ZAL_P", "0.7"}},
     {{K::ZalBK, "ZAL_P", "0.7"}, {K::ZalBK, "oznacen", "0"}, {K::Etaz, "ZAL_P_ZORVAN", "1"}}},
    {"UpravProcentaZalesneni",
     {{K::Etaz, "ZAL_P_ZORVAN", "1"}, {K::ZalSM, "ZAL_DR_P", "20"}},
     {{K::ZalBK, "ZAL_DR_P", "80"}, {K::ZalBK, "oznacen", "1"}}},
    {"PridejZalesneniPL",
     {{K::Etaz, "ZAL_P_ZORVAN", "2"}, {K::ZalSM, "ZAL_DR_P", "20"}, {K::ZalBK, "ZAL_DR_P", "50"},
      {K::ZalBK, "ZAL_P", "1"}},
     {{K::Zalesneni, "PocetPrvku", "3"}, {K::Radek, "ZAL_DR", ""}, {K::Radek, "ZAL_DR_P", "30"},
      {K::Radek, "ZAL_P_st", "  0,40"}}},
    {"ZrusZalesneni", {}, {{K::Zalesneni, "PocetPrvku", "0"}, {K::Etaz, "ZAL_DRUH", "-"}, {K::Etaz, "oznacen", "1"}}},
    {"NavrhniZalesneni",
     {{K::Etaz, "TO_P", "1.2"}},
     {{K::Zalesneni, "PocetPrvku", "3"}, {K::Etaz, "ZAL_DRUH", "3"}, {K::Etaz, "ZAL_P_ZORVAN", "1.2"}}},
    // ---- lines ----
    {"NastavNaPrvniDrevinu", {{K::Buk, "aktualni", ""}}, {{K::Radek, "DR_ZKR", "SM"}}},
    {"NastavNaDalsiDrevinu", {}, {{K::Radek, "DR_ZKR", "BK"}}},
    {"NastavNaDalsiDrevinu", {{K::Buk, "aktualni", ""}}, {{K::Radek, "DR_ZKR", "BK"}}}, // the last stays
    // ---- stocks, shares and site index ----
    {"VypoctiZasoby",
     {{K::Smrk, "barva:DR_ZAS_CEL", "aqua"}, {K::Smrk, "DR_ZAS_HA", "0"}},
     {{K::Smrk, "DR_ZAS_HA", "440"}, {K::Smrk, "oznacen", "1"}},
     true},
    {"Zasoba_z_TL_ST",
     {{K::Smrk, "barva:DR_ZAS_CEL", "aqua"}, {K::Smrk, "TL8_16", "100"}, {K::Smrk, "TL16_24", "200"},
      {K::Smrk, "TL24_36", "300"}},
     {{K::Smrk, "DR_ZAS_CEL", "600"}, {K::Smrk, "DR_ZAS_HA", "240"}},
     true},
    {"VypoctiVsechnyZasobyvEtazi",
     {{K::Smrk, "barva:DR_ZAS_CEL", "aqua"}, {K::Smrk, "DR_ZAS_HA", "0"}, {K::Buk, "barva:DR_ZAS_HA", "aqua"},
      {K::Buk, "DR_ZAS_CEL", "0"}},
     {{K::Smrk, "DR_ZAS_HA", "440"}, {K::Buk, "DR_ZAS_CEL", "660"}},
     true},
    {"VypoctiZastoupeni",
     {{K::Smrk, "ZAS_TAB_HA", "500"}, {K::Buk, "ZAS_TAB_HA", "300"}},
     {{K::Smrk, "ZAST", "50"}, {K::Buk, "ZAST", "50"}, {K::Smrk, "oznacen", "1"}},
     true},
    {"DopoctiPoDR_ZAS_CEL",
     {{K::Smrk, "ZAS_TAB_HA", "1000"}, {K::Smrk, "barva:DR_ZAS_CEL", "aqua"}, {K::Smrk, "barva:ZAST", "aqua"}},
     {{K::Smrk, "ZAST", "55"}, {K::Smrk, "barva:ZAST", "infobk"}, {K::Smrk, "barva:DR_ZAS_CEL", "aqua"},
      {K::Buk, "ZAST", "40"}},
     true},
    {"DopoctiPoDR_ZAS_HA",
     {{K::Smrk, "ZAS_TAB_HA", "1000"}, {K::Smrk, "barva:DR_ZAS_HA", "aqua"}, {K::Smrk, "barva:DR_ZAS_CEL", "aqua"}},
     {{K::Smrk, "ZAST", "55"}, {K::Smrk, "barva:DR_ZAS_CEL", "infobk"}, {K::Smrk, "barva:DR_ZAS_HA", "aqua"}},
     true},
    {"DopoctiPoPOCET_KMENU",
     {{K::Smrk, "ZAS_TAB_HA", "1000"}, {K::Smrk, "barva:POCET_KMENU", "aqua"}},
     {{K::Smrk, "ZAST", "55"}, {K::Smrk, "barva:VYCETNI_ZAKLADNA", "infobk"}, {K::Smrk, "barva:POCET_KMENU", "aqua"}},
     true},
    {"DopoctiPoVYCETNI_ZAKLADNA",
     {{K::Smrk, "ZAS_TAB_HA", "1000"}, {K::Smrk, "barva:VYCETNI_ZAKLADNA", "aqua"}},
     {{K::Smrk, "ZAST", "55"}, {K::Smrk, "barva:VYCETNI_ZAKLADNA", "aqua"}},
     true},
    // A storey area from its share follows with the stock of the lines.
    {"DoplnEtaz_PSDlePODIL_ET",
     {{K::Etaz, "PODIL_ET", "60"}, {K::Etaz, "barva:PODIL_ET", "aqua"}, {K::Smrk, "barva:DR_ZAS_HA", "aqua"}},
     {{K::Etaz, "ETAZ_PS", "2.4"}, {K::Smrk, "DR_ZAS_CEL", "1056"}, {K::Buk, "DR_ZAS_CEL", "634"},
      {K::Etaz, "ETAZ_PP", "4"}},
     true},
    {"DoplnPODIL_ETdleETAZ_PS",
     {{K::Etaz, "barva:ETAZ_PS", "aqua"}, {K::Etaz, "barva:PODIL_ET", "aqua"}, {K::Smrk, "barva:DR_ZAS_HA", "aqua"},
      {K::Smrk, "DR_ZAS_CEL", "0"}},
     {{K::Etaz, "PODIL_ET", "62"}, {K::Etaz, "barva:PODIL_ET", "yellow"}, {K::Smrk, "DR_ZAS_CEL", "1100"}},
     true},
    {"M_Z_ZASOBYVypln4", {}, {{K::Etaz, "M_Z_ZASOBY", "4"}}},
    {"M_Z_ZASOBYVypln4", {{K::Etaz, "barva:M_Z_ZASOBY", "aqua"}}, {{K::Etaz, "M_Z_ZASOBY", "0"}}},
    {"VypoctiZakmeneni",
     {{K::Smrk, "ZAS_TAB_HA", "1000"}, {K::Buk, "ZAS_TAB_HA", "600"}, {K::Etaz, "barva:ZAKM", "aqua"}},
     {{K::Etaz, "ZAKM", "9"}, {K::Etaz, "oznacen", "1"}, {K::Etaz, "barva:ZAKM", "yellow"}},
     true,
     {"Zakmenění bylo zadáno ručně, ale neodpovídá vypočítanému, bude změněno."}},
    {"VypoctiBonA", {{K::Smrk, "VYSKA", "24"}}, {{K::Smrk, "BON_A", "30"}, {K::Smrk, "oznacen", "1"}}},
    {"ZeptejSeAVypoctiBonA",
     {{K::Smrk, "VYSKA", "24"}},
     {{K::Smrk, "BON_A", "30"}, {K::Smrk, "barva:BON_A", "white"}},
     false,
     {},
     {Answer::Yes}},
    {"ZeptejSeAVypoctiVsechnyBonAvEtazi",
     {{K::Smrk, "VYSKA", "24"}, {K::Smrk, "barva:BON_A", "aqua"}, {K::Buk, "VYSKA", "24"}},
     {{K::Smrk, "BON_A", "0"}, {K::Smrk, "barva:BON_A", "aqua"}, {K::Buk, "BON_A", "30"}},
     false,
     {},
     {Answer::No}},
    // ---- interventions ----
    {"NavrhniTVJenPlochu",
     {{K::Etaz, "barva:TV_NAL", "aqua"}},
     {{K::Etaz, "TV_P", "2.5"}, {K::Etaz, "TV_NAL", "0"}, {K::Etaz, "TV_POC", "1"}, {K::Etaz, "barva:TV_NAL", "infobk"},
      {K::Etaz, "oznacen", "1"}}},
    {"NavrhniTO",
     {},
     {{K::Etaz, "TO_P", "2.5"}, {K::Etaz, "TO_NAL", "0"}, {K::Etaz, "TO_ZPUSOB", "2"}, {K::Smrk, "DR_TO", "688"},
      {K::Buk, "DR_TO", "412"}, {K::Buk, "oznacen", "1"}},
     true},
    // Over the whole area: the felling is the stock.
    {"NavrhniTO",
     {{K::Skupina, "Plocha", "2.5"}},
     {{K::Smrk, "DR_TO", "1100"}, {K::Buk, "DR_TO", "660"}},
     true},
    {"NavrhniTVDleVyhlPuv",
     {{K::Buk, "barva:DR_TV", "yellow"}},
     {{K::Etaz, "TV_P", "2.5"}, {K::Smrk, "N_ProcentoTV", "4"}, {K::Smrk, "DR_TV", "44"},
      {K::Smrk, "N_ObjemHaTV", "18"}, {K::Buk, "N_ProcentoTV", "2"}, {K::Buk, "DR_TV", "13"},
      {K::Buk, "N_ObjemHaTV", "5"}, {K::Buk, "barva:DR_TV", "infobk"}},
     true},
    {"NavrhniTVDleVyhl", {}, {{K::Etaz, "TV_P", "2.5"}, {K::Smrk, "DR_TV", "44"}, {K::Buk, "DR_TV", "13"}}, true},
    {"NavrhniTVPuv",
     {},
     {{K::Etaz, "TV_P", "2.5"}, {K::Smrk, "N_ProcentoTV", "10"}, {K::Smrk, "DR_TV", "110"},
      {K::Smrk, "N_ObjemHaTV", "44"}, {K::Buk, "N_ProcentoTV", "20"}, {K::Buk, "DR_TV", "132"},
      {K::Buk, "N_ObjemHaTV", "53"}, {K::Radek, "DR_ZKR", "SM"}},
     true},
    {"NavrhniJenKubikyTVTabul",
     {{K::Buk, "barva:DR_TV", "yellow"}},
     {{K::Etaz, "TV_P", "0"}, {K::Smrk, "DR_TV", "110"}, {K::Buk, "DR_TV", "132"}, {K::Buk, "barva:DR_TV", "infobk"}},
     true},
    {"NavrhniKubikyTVTabulVynechModre",
     {{K::Smrk, "N_ProcentoTV", "30"}, {K::Smrk, "barva:N_ProcentoTV", "aqua"}, {K::Buk, "barva:DR_TV", "yellow"}},
     {{K::Smrk, "N_ProcentoTV", "30"}, {K::Smrk, "DR_TV", "330"}, {K::Smrk, "N_ObjemHaTV", "132"},
      {K::Buk, "N_ProcentoTV", "20"}, {K::Buk, "DR_TV", "132"}, {K::Buk, "barva:DR_TV", "yellow"}},
     true},
    {"DopoctiTV",
     {{K::Etaz, "TV_P", "2.5"}, {K::Smrk, "N_ProcentoTV", "10"}, {K::Smrk, "barva:N_ProcentoTV", "aqua"}},
     {{K::Smrk, "N_ObjemHaTV", "44"}, {K::Smrk, "DR_TV", "110"}},
     true},
    {"DopoctiDRTV_Proc",
     {{K::Etaz, "TV_P", "2.5"}, {K::Smrk, "N_ObjemHaTV", "44"}, {K::Smrk, "barva:N_ObjemHaTV", "aqua"},
      {K::Smrk, "barva:DR_TV", "yellow"}, {K::Buk, "DR_TV", "7"}},
     {{K::Smrk, "DR_TV", "110"}, {K::Smrk, "N_ProcentoTV", "10"}, {K::Smrk, "barva:DR_TV", "infobk"},
      {K::Buk, "DR_TV", "7"}},
     true},
    {"DopoctiTVHa_Proc",
     {{K::Etaz, "TV_P", "2.5"}, {K::Smrk, "DR_TV", "110"}, {K::Smrk, "barva:DR_TV", "aqua"},
      {K::Smrk, "barva:N_ObjemHaTV", "yellow"}},
     {{K::Smrk, "N_ObjemHaTV", "44"}, {K::Smrk, "N_ProcentoTV", "10"}, {K::Smrk, "barva:N_ObjemHaTV", "infobk"}},
     true},
    {"vypoctiDR_TOPoTBH",
     {{K::Etaz, "TO_P", "0.5"}, {K::Etaz, "TBH_P", "1"}, {K::Etaz, "ProcentoTBH", "10"},
      {K::Buk, "barva:DR_TO", "aqua"}, {K::Buk, "DR_TO", "7"}},
     {{K::Smrk, "DR_TO", "264"}, {K::Buk, "DR_TO", "7"}, {K::Buk, "oznacen", "1"}},
     true},
    {"HOSP_TVnaV", {}, {{K::Etaz, "HOSP_TV", "V"}}},
    {"HOSP_TVnaV", {{K::Etaz, "HOSP_TV", "x"}}, {{K::Etaz, "HOSP_TV", "x"}}},
    {"NastavVedleDoEtaze", {}, {{K::Etaz, "EtVedle", "A"}}},
    {"NavrhniZasahDleDEZ",
     {{K::Etaz, "HS", "25"}, {K::Etaz, "OBMYTI", "110"}, {K::Etaz, "OBN_DOBA", "30"}, {K::Etaz, "VEK", "120"}},
     {{K::Etaz, "TO_ZPUSOB", "2"}},
     true},
    // ---- management set ----
    {"DoplnMZD",
     {{K::Skupina, "LT", "3K1"}, {K::Etaz, "VEK", "90"}},
     {{K::Etaz, "MZDi", "25"}, {K::Etaz, "oznacen", "1"}}},
    {"DoplnMZD",
     {{K::Skupina, "LT", "3K1"}, {K::Etaz, "VEK", "90"}, {K::Etaz, "barva:MZDs", "aqua"}, {K::Etaz, "MZDi", "10"}},
     {{K::Etaz, "MZDi", "10"}, {K::Etaz, "barva:MZDs", "aqua"}},
     false,
     {},
     {Answer::No}},
    // ---- categories, statuses, protection and notes ----
    {"DoplnKategorii", {}, {{K::Kategorie, "KategorieVcetnePrekryvu", "21a"}, {K::Porost, "oznacen", "1"}}},
    {"DoplnZvlSt", {}, {{K::ZvlSt, "ZvlStVcetnePrekryvu", "31"}, {K::Porost, "oznacen", "1"}}},
    {"DoplnOchrPrirDleKategPor_PSK", {}, {{K::Skupina, "OCHR_PRIR", "PO:7; "}, {K::Bezlesi, "OCHR_PRIR", ""}}},
    {"DoplnOchrPrirDleKategPor_BZL", {}, {{K::Bezlesi, "OCHR_PRIR", "PO:7; "}, {K::Skupina, "OCHR_PRIR", ""}}},
    {"DoplnOchrPrirDleKategPor_JP", {}, {{K::JinyPozemek, "OCHR_PRIR", "PO:7; "}}},
    {"DoplnOchrPrirDleKategPor_OST", {}, {{K::Ostatni, "OCHR_PRIR", "PO:7; "}}},
    {"DoplnOchrPrirDleKategPor_DoPorostu",
     {},
     {{K::Skupina, "OCHR_PRIR", "PO:7; "}, {K::Bezlesi, "OCHR_PRIR", "PO:7; "},
      {K::JinyPozemek, "OCHR_PRIR", "PO:7; "}, {K::Ostatni, "OCHR_PRIR", "PO:7; "}}},
    {"DoplnPoznamkuDleKategPor_PSK", {}, {{K::Porost, "POR_TEXT_Vse", "ptačí"}}},
    {"DoplnPoznamkuDleKategPor_BZL", {}, {{K::Porost, "POR_TEXT_Vse", "ptačí"}}},
    {"DoplnPoznamkuDleKategPor_JP", {}, {{K::Porost, "POR_TEXT_Vse", "ptačí"}}},
    {"DoplnPoznamkuDleKategPor_OST", {}, {{K::Porost, "POR_TEXT_Vse", "ptačí"}}},
    {"PrvniMistoPSKDleHovalDoPozn",
     {{K::Skupina, "TxtNepis", "pozn."}},
     {{K::Skupina, "TxtNepis", "ZnakPSKDleHoval=0;pozn."}},
     false,
     {"nenasel Radek RSH"}},
    // ---- warnings about the current line ----
    {"OzviSeNaBON_AvPoradku", {{K::Smrk, "BON_A", "27"}}, {}, false, {"Absolutni bonita je chybně."}},
    {"OzviSeNaBON_AvPoradku", {{K::Smrk, "BON_A", "28"}}, {}},
    {"OzviSeNaKonfliktBarev",
     {},
     {},
     false,
     {"Zásoba u dřeviny SM je zadána dvěma konfliktními způsoby. Změn tlačítkem $ modrou barvu jednoho z políček."}},
};

TEST(LHCPrezCeleAkcePripady, EveryCommandDoesItsWorkThroughTheRow)
{
    for (const TPripad &c : Pripady) {
        Proved(c, false);
        if (c.Kura)
            Proved(c, true);
    }
}

TEST(LHCPrezCeleAkcePripady, WarningsOfTheCursorRulesShowOneTextEach)
{
    const char *const ozvani[] = {"OzviSeNaCiselnik",   "OzviSeNaOznSkupiny",  "OzviSeNaOznEtaze",
                                  "OzviSeNaLT",         "OzviSeHolinaAVek0",   "OzviSeZakmAVek0",
                                  "OzviSeZakmVetsi",    "OzviSeNaDR_ZKR",      "OzviSeNaZnovuDR_ZKR",
                                  "OzviSeNaProcentaZalesneni", "OzviSeNaStihlKoef", "OzviSeNaVyskaAVek",
                                  "OzviSeEtazVyplnena", "OzviSeMZDNesmiByt",   "OzviSeNaMZDzeZales"};
    QSet<QString> texty;
    for (const char *akce : ozvani) {
        TStav stav;
        stav.mRadek.SetPropertyAsBoolean(S(akce), false);
        const QStringList zpravy = stav.Zpravy();
        ASSERT_EQ(zpravy.size(), 1) << akce;
        texty.insert(zpravy.first());
    }
    EXPECT_EQ(texty.size(), qsizetype(std::size(ozvani)));
    for (const char *text : {"Pokud je věk je roven 0 a musí být zakmenění rovno 0, a naopak.",
                             "Navržené dřeviny k zalesnění nedosahují procenta MZD."})
        EXPECT_TRUE(texty.contains(S(text))) << text;
}

TEST(LHCPrezCeleAkcePripady, SwitchesOfTheRowAndTheYearOfTheStock)
{
    TStav stav;
    const auto proved = [&](const char *akce) { stav.mRadek.SetPropertyAsBoolean(S(akce), true); };
    TPrepinaceRadku &p = PrepinaceRadku();
    proved("NastavZobrazovatPoskozeni");
    EXPECT_TRUE(p.ZobrazovatPoskozeniSwitch);
    proved("NastavNeZobrazovatPoskozeni");
    EXPECT_FALSE(p.ZobrazovatPoskozeniSwitch);
    proved("NastavNabizetZast100");
    EXPECT_TRUE(p.NabizetZast100Switch);
    p.NezobrazovatNMD_DTOSwitch = false;
    proved("NastavNezobrazovatNMD_DTO");
    EXPECT_TRUE(p.NezobrazovatNMD_DTOSwitch);
    proved("ObnovObrazovku");

    proved("DoplnRok_zjisteni_zasoby");
    EXPECT_EQ(stav.Prvek(K::Etaz).GetPropertyAsInteger(S("Rok_zjisteni_zasoby")), QDate::currentDate().year());
    EXPECT_TRUE(stav.Zpravy().isEmpty());
}

} // namespace

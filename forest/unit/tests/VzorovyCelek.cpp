#include "forest/unit/tests/VzorovyCelek.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"

#include <stdexcept>

void Nastav(TElement &prvek, const char *jmeno, const QString &hodnota)
{
    const QString nazev = QString::fromLatin1(jmeno);
    if (!prvek.HasProperty(nazev))
        throw std::logic_error(prvek.ClassName().toStdString() + " nemá vlastnost " + jmeno);
    prvek.SetPropertyAsString(nazev, hodnota);
}

void Nastav(TElement &prvek, const char *jmeno, double hodnota)
{
    Nastav(prvek, jmeno, QString::number(hodnota));
}

TDilec &PridejDilec(TOddeleni &oddeleni, const QString &dil)
{
    oddeleni.DilecMN()->SetNovyPrvek(dil);
    TDilec &dilec = *oddeleni.Dilec();
    dilec.SetDIL(dil);
    return dilec;
}

TPorost &PridejPorost(TDilec &dilec, const QString &por, const QString &lesObl, const QString &kategorie)
{
    dilec.PorostMN()->SetNovyPrvek(por);
    TPorost &porost = *dilec.AktualniPorost();
    porost.SetPOR(por);
    porost.SetLES_OBL(lesObl);
    PridejKategorii(porost, kategorie);
    return porost;
}

void PridejKategorii(TPorost &porost, const QString &kategorie)
{
    porost.Kategorie1MN()->SetNovyPrvekVzdy(kategorie);
    Nastav(*porost.Kategorie1MN()->AktualniPrvek(), "KATEGORIE", kategorie);
}

TPorostniSkupina &PridejSkupinu(TPorost &porost, const TSkupinaVzoru &s)
{
    const QString psk = QString::fromLatin1(s.PSK);
    porost.PorostniSkupinaMN()->SetNovyPrvek(psk);
    TPorostniSkupina &skupina = *porost.AktualniPorostniSkupina();
    skupina.SetPSK(psk);
    skupina.SetPlocha(s.Plocha);
    Nastav(skupina, "LT", QString::fromLatin1(s.LT));
    Nastav(skupina, "LVS", s.LVS);
    Nastav(skupina, "CIL_HS", s.CIL_HS);
    return skupina;
}

TEtaz &PridejEtaz(TPorostniSkupina &skupina, const TEtazVzoru &e)
{
    const QString oznaceni = QString::fromLatin1(e.Etaz);
    skupina.EtazMN()->SetNovyPrvek(oznaceni);
    TEtaz &etaz = *skupina.AktualniEtaz();
    etaz.SetETAZ(oznaceni);
    Nastav(etaz, "VEK", e.Vek);
    Nastav(etaz, "ETAZ_PS", e.Plocha);
    Nastav(etaz, "ETAZ_PP", e.Plocha);
    Nastav(etaz, "HS", e.HS);
    Nastav(etaz, "OBMYTI", e.Obmyti);
    Nastav(etaz, "OBN_DOBA", e.ObnDoba);
    return etaz;
}

TDrevina &PridejDrevinu(TEtaz &etaz, const char *kod, int zastoupeni)
{
    const QString zkratka = QString::fromLatin1(kod);
    etaz.DrevinaMN()->SetNovyPrvek(zkratka);
    TDrevina &drevina = *etaz.AktualniDrevina();
    drevina.SetDR_ZKR(zkratka);
    Nastav(drevina, "ZAST", zastoupeni);
    return drevina;
}

void PridejZalesneni(TEtaz &etaz, const char *drevina, const char *plocha, const QString &druh)
{
    auto *radek = new TZalesneni;
    etaz.ZalesneniMN()->SetNextElement(radek);
    Nastav(*radek, "ZAL_DR", QString::fromLatin1(drevina));
    Nastav(*radek, "ZAL_DR_P", 100);
    Nastav(*radek, "ZAL_P_st", QString::fromLatin1(plocha));
    Nastav(etaz, "ZAL_DRUH", druh);
}

namespace {

void Oddeleni1(TOddeleni &odd)
{
    TDilec &dilec = PridejDilec(odd, QStringLiteral("a"));

    TPorost &p1 = PridejPorost(dilec, QStringLiteral("1"), QStringLiteral("16"), QStringLiteral("10a"));
    Nastav(p1, "ZVL_ST_Pridej", QStringLiteral("12"));
    p1.BezlesiMN()->SetNovyPrvek(QStringLiteral("1"));
    p1.AktualniBezlesi()->SetBZL(1);
    Nastav(*p1.AktualniBezlesi(), "Plocha", 0.30);
    p1.JinyPozemekMN()->SetNovyPrvek(QStringLiteral("1"));
    p1.AktualniJinyPozemek()->SetJP(1);
    Nastav(*p1.AktualniJinyPozemek(), "Plocha", 0.10);
    p1.OstatniMN()->SetNovyPrvek(QStringLiteral("1"));
    p1.AktualniOstatni()->SetOP(1);
    Nastav(*p1.AktualniOstatni(), "Plocha", 0.05);

    TPorostniSkupina &s1a = PridejSkupinu(p1, {"1a", 2.50, "4K9", 4, 43});
    Nastav(s1a, "PO_KOD", 1);
    Nastav(s1a, "EVL_KOD", QStringLiteral("4711"));
    TEtaz &e1 = PridejEtaz(s1a, {"1", 85, 2.00, 245, 100, 20});
    TDrevina &sm = PridejDrevinu(e1, "SM", 70);
    sm.PoskozeniMN()->SetNovyPrvek(QStringLiteral("1"));
    Nastav(*sm.Poskozeni(), "POSKOZ_D", 1);
    PridejDrevinu(e1, "BK", 30);
    TEtaz &e2 = PridejEtaz(s1a, {"2", 15, 0.50, 245, 100, 20});
    PridejDrevinu(e2, "BK", 100);

    TPorostniSkupina &s2a = PridejSkupinu(p1, {"2a", 1.20, "4K1", 4, 1});
    TEtaz &e3 = PridejEtaz(s2a, {"1", 5, 1.20, 431, 0, 0});
    PridejDrevinu(e3, "SM", 100);
    PridejZalesneni(e3, "SM", "0.40", QStringLiteral("1"));

    TPorost &p2 = PridejPorost(dilec, QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("32a"));
    PridejSkupinu(p2, {"1", 0.80, "9Q", 0, 0});
    TPorostniSkupina &s2 = PridejSkupinu(p2, {"2", 3.00, "5S", 5, 55});
    TEtaz &e4 = PridejEtaz(s2, {"1", 200, 3.00, 255, 0, 0});
    PridejDrevinu(e4, "BK", 100);
    PridejZalesneni(e4, "BK", "0.001", QStringLiteral("2"));
}

void Oddeleni2(TOddeleni &odd)
{
    TDilec &dilec = PridejDilec(odd, QStringLiteral("b"));
    TPorost &p1 = PridejPorost(dilec, QStringLiteral("1"), QStringLiteral("16"), QStringLiteral("10a"));
    TPorostniSkupina &s1a = PridejSkupinu(p1, {"1a", 1.70, "0R", 7, 79});
    TEtaz &e1 = PridejEtaz(s1a, {"1", 291, 1.50, 1305, 100, 20});
    PridejDrevinu(e1, "BO", 100);
    PridejZalesneni(e1, "BO", "0.25", QStringLiteral("7"));
    TEtaz &e2 = PridejEtaz(s1a, {"2", 0, 0.20, 1003, 100, 20});
    PridejDrevinu(e2, "BR", 100);
}

} // namespace

TVzorovyCelek::TVzorovyCelek() : mLhc((RegisterLesOddClasses(), std::make_unique<TLHC>())), mCiselnik(*mLhc)
{
    mCiselnik.Tabulka(TCiselnikTab::tb_LeOb98,
                      PametovaTabulka({{QStringLiteral("KOD"), platform::data::FieldType::String, 3},
                                       {QStringLiteral("POPIS"), platform::data::FieldType::String, 40}},
                                      {{QStringLiteral("10"), QStringLiteral("Středočeská pahorkatina")},
                                       {QStringLiteral("16"), QStringLiteral("Českomoravská vrchovina")}},
                                      1));
}

TVzorovyCelek::~TVzorovyCelek() = default;

TOddeleni &TVzorovyCelek::NoveOddeleni(int odd)
{
    auto *oddeleni = new TOddeleni;
    mLhc->OddeleniMN()->SetNextElement(oddeleni); // frees the compartment held before
    oddeleni->SetODD(odd);
    return *oddeleni;
}

TPorost &TVzorovyCelek::NovyPorost(int odd)
{
    return PridejPorost(PridejDilec(NoveOddeleni(odd), QStringLiteral("a")), QStringLiteral("1"), QStringLiteral("16"),
                        QStringLiteral("10a"));
}

TOddeleni &TVzorovyCelek::NactiOddeleni(int index)
{
    if (index < 0 || index >= PocetOddeleni)
        throw std::out_of_range("the sample unit has two compartments");
    TOddeleni &odd = NoveOddeleni(index + 1);
    (index == 0 ? Oddeleni1 : Oddeleni2)(odd);
    return odd;
}

void TVzorovyCelek::Projdi(const std::function<void(TOddeleni &)> &zpracuj)
{
    for (int i = 0; i < PocetOddeleni; ++i)
        zpracuj(NactiOddeleni(i));
    mLhc->OddeleniMN()->Vyprazdni();
}

#include "TestovyCelek.h"

#include "forest/model/lesodd/E_LesOddPrepinace.h"

namespace {

template <class E, class S> E &Pridej(S *mnozina)
{
    auto *prvek = new E;
    mnozina->SetNextElement(prvek);
    return *prvek;
}

void Nastav(TElement &prvek, THodnoty hodnoty)
{
    for (const auto &[jmeno, hodnota] : hodnoty)
        prvek.SetPropertyAsString(QString::fromLatin1(jmeno), hodnota);
}

} // namespace

TTestovyCelek::TTestovyCelek()
{
    RegisterLesOddClasses();
    mCiselnik.Tabulka(TCiselnikTab::tb_DrevCis,
                      PametovaTabulka(Pole({"S:CKOD", "S:POPIS_CS", "S:NKOD", "S:Cislo_SLHP"}),
                                      {{"SM ", "smrk", "1", "1"},
                                       {"BO ", "borovice", "3", "3"},
                                       {"DB ", "dub", "41", "10"},
                                       {"BK ", "buk", "51", "12"}},
                                      1));
}

TOddeleni &TTestovyCelek::Oddeleni(int odd)
{
    TOddeleni &oddeleni = Pridej<TOddeleni>(mLhc.OddeleniMN());
    oddeleni.SetODD(odd);
    return oddeleni;
}

TPorost &TTestovyCelek::Porost(TOddeleni &oddeleni, const QString &dil, const QString &kategorie, THodnoty hodnoty)
{
    TDilec &dilec = Pridej<TDilec>(oddeleni.DilecMN());
    dilec.SetDIL(dil);
    TPorost &porost = Pridej<TPorost>(dilec.PorostMN());
    porost.SetPOR(QStringLiteral("1"));
    Pridej<TKategorie1>(porost.Kategorie1MN()).SetPropertyAsString(QStringLiteral("KATEGORIE"), kategorie);
    Nastav(porost, hodnoty);
    return porost;
}

TPorostniSkupina &TTestovyCelek::Skupina(TPorost &porost, const QString &psk, double plocha, THodnoty hodnoty)
{
    TPorostniSkupina &skupina = Pridej<TPorostniSkupina>(porost.PorostniSkupinaMN());
    skupina.SetPSK(psk);
    skupina.SetPlocha(plocha);
    Nastav(skupina, hodnoty);
    return skupina;
}

TEtaz &TTestovyCelek::Etaz(TPorostniSkupina &skupina, const QString &oznaceni, double pp, double ps,
                           THodnoty hodnoty)
{
    TEtaz &etaz = Pridej<TEtaz>(skupina.EtazMN());
    etaz.SetETAZ(oznaceni);
    Nastav(etaz, {{"OBMYTI", "100"}, {"OBN_DOBA", "20"}, {"ETAZ_PP", QString::number(pp)},
                  {"ETAZ_PS", QString::number(ps)}});
    Nastav(etaz, hodnoty);
    return etaz;
}

TDrevina &TTestovyCelek::Drevina(TEtaz &etaz, const QString &zkratka, int zast, int zasoba, THodnoty hodnoty)
{
    TDrevina &drevina = Pridej<TDrevina>(etaz.DrevinaMN());
    drevina.SetDR_ZKR(zkratka);
    Nastav(drevina, {{"ZAST", QString::number(zast)}, {"DR_ZAS_CEL", QString::number(zasoba)}});
    Nastav(drevina, hodnoty);
    return drevina;
}

#include "programs/Sardek15/checks/TabulkaChyb.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/dbase/Table.h"

#include <QDir>

#include <algorithm>
#include <array>

namespace {

struct TPoleChyby
{
    const char *Jmeno;
    int Delka;
    QString TRadekChyby::*Hodnota;
};

constexpr std::array<TPoleChyby, 7> PoleChyb{{
    {"Odd", 4, &TRadekChyby::Odd},
    {"Dil", 1, &TRadekChyby::Dil},
    {"Por", 1, &TRadekChyby::Por},
    {"Skup", 12, &TRadekChyby::Skup},
    {"Etaz", 3, &TRadekChyby::Etaz},
    {"CisKont", 4, &TRadekChyby::CisKont},
    {"Poznamka", 250, &TRadekChyby::Poznamka},
}};

/// The text of a check number: every row has one, and the numbers are few.
QString TextCisla(int cislo)
{
    static const std::array<QString, 1000> texty = [] {
        std::array<QString, 1000> t;
        for (size_t i = 0; i < t.size(); ++i)
            t[i] = QString::number(i);
        return t;
    }();
    return cislo >= 0 && size_t(cislo) < texty.size() ? texty[size_t(cislo)] : QString::number(cislo);
}

} // namespace

QString CestaTabulkyChyb(const QString &slozka)
{
    const QDir dir(slozka);
    const QStringList nalezene = dir.entryList({JmenoTabulkyChyb}, QDir::Files);
    return dir.filePath(nalezene.isEmpty() ? JmenoTabulkyChyb : nalezene.first());
}

TObsahTabulkyChyb NactiTabulkuChyb(const QString &slozka)
{
    const platform::dbase::Table tabulka = platform::dbase::Table::open(CestaTabulkyChyb(slozka));
    TObsahTabulkyChyb obsah;
    for (const platform::dbase::Field &pole : tabulka.fields())
        obsah.Pole.append(pole.name);
    for (int radek = 0; radek < tabulka.recordCount(); ++radek) {
        if (tabulka.isDeleted(radek))
            continue;
        QVariantList hodnoty;
        for (qsizetype pole = 0; pole < obsah.Pole.size(); ++pole)
            hodnoty.append(tabulka.value(radek, int(pole)));
        obsah.Radky.append(hodnoty);
    }
    return obsah;
}

TTabulkaChyb::TTabulkaChyb(const QString &slozka)
{
    QList<platform::dbase::Field> pole;
    for (const TPoleChyby &p : PoleChyb)
        pole.append({QString::fromLatin1(p.Jmeno), 'C', p.Delka, 0});
    mTabulka = std::make_unique<platform::dbase::Table>(
        platform::dbase::Table::create(CestaTabulkyChyb(slozka), pole));
}

TTabulkaChyb::~TTabulkaChyb() = default;

QString TTabulkaChyb::Cesta() const
{
    return mTabulka->path();
}

void TTabulkaChyb::Zapis(const TRadekChyby &radek)
{
    Prevezmi(TRadekChyby(radek));
}

void TTabulkaChyb::Prevezmi(TRadekChyby &&radek)
{
    const size_t od = mRadku * PoleChyb.size();
    if (mCekajici.size() < od + PoleChyb.size())
        mCekajici.resize(od + PoleChyb.size());
    for (size_t i = 0; i < PoleChyb.size(); ++i) {
        QString &text = radek.*PoleChyb[i].Hodnota;
        text.truncate(PoleChyb[i].Delka);
        mCekajici[od + i] = std::move(text);
    }
    ++mRadku;
}

void TTabulkaChyb::Uloz()
{
    if (mRadku == 0)
        return;
    const std::span<QString> cekajici = std::span(mCekajici).first(mRadku * PoleChyb.size());
    mTabulka->appendTextRows(cekajici);
    // Let go while the write has the texts at hand, not when the next rows
    // take their slots.
    std::fill(cekajici.begin(), cekajici.end(), QString());
    mRadku = 0;
}

namespace {

void Zapis(TOddeleni *oddeleni, const QString *cisloOddeleni, TZapisovacChyb &zapisovac, int cislo, int uroven,
           const QString &text)
{
    TRadekChyby radek;
    radek.CisKont = TextCisla(cislo);
    // The first level without a current element ends the row with its text.
    const auto konec = [&](const char *nil) {
        radek.Poznamka = QString::fromLatin1(nil);
        zapisovac.Prevezmi(std::move(radek));
    };
    if (!oddeleni)
        return konec("Oddeleni=NIL");
    radek.Odd = cisloOddeleni ? *cisloOddeleni : QString::number(oddeleni->ODD());
    TDilec *dilec = nullptr;
    TPorost *porost = nullptr;
    TPorostniSkupina *skupina = nullptr;
    if (uroven >= 1) {
        if (!(dilec = oddeleni->Dilec()))
            return konec("Dilec=NIL");
        radek.Dil = dilec->DIL();
    }
    if (uroven >= 2) {
        if (!(porost = dilec->AktualniPorost()))
            return konec("Porost=NIL");
        radek.Por = porost->POR();
    }
    if (uroven >= 3) {
        if (!(skupina = porost->AktualniPorostniSkupina()))
            return konec("porostniSkupina=NIL");
        radek.Skup = skupina->PSK();
    }
    if (uroven >= 4) {
        TEtaz *etaz = skupina->AktualniEtaz();
        if (!etaz)
            return konec("Etaz =NIL");
        radek.Etaz = etaz->ETAZ();
    }
    radek.Poznamka = text;
    zapisovac.Prevezmi(std::move(radek));
}

} // namespace

void ZapisChybu(TOddeleni *oddeleni, TZapisovacChyb &zapisovac, int cislo, int uroven, const QString &text)
{
    Zapis(oddeleni, nullptr, zapisovac, cislo, uroven, text);
}

void ZapisChybu(TOddeleni &oddeleni, const QString &cisloOddeleni, TZapisovacChyb &zapisovac, int cislo, int uroven,
                const QString &text)
{
    Zapis(&oddeleni, &cisloOddeleni, zapisovac, cislo, uroven, text);
}

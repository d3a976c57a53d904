#include "programs/Sardek15/checks/TabulkaChyb.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/dbase/DbaseError.h"
#include "platform/dbase/Table.h"

#include <QDir>

#include <array>
#include <utility>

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
/// Another number is written to `jine`.
const QString &TextCisla(int cislo, QString &jine)
{
    static const std::array<QString, 1000> texty = [] {
        std::array<QString, 1000> t;
        for (size_t i = 0; i < t.size(); ++i)
            t[i] = QString::number(i);
        return t;
    }();
    if (cislo >= 0 && size_t(cislo) < texty.size())
        return texty[size_t(cislo)];
    return jine = QString::number(cislo);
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
    // The last run's table is written over in its file: a run writes hundreds of megabytes.
    mTabulka = std::make_unique<platform::dbase::Table>(
        platform::dbase::Table::recreateInPlace(CestaTabulkyChyb(slozka), pole));
}

TTabulkaChyb::~TTabulkaChyb() = default;

QString TTabulkaChyb::Cesta() const
{
    return mTabulka->path();
}

void TTabulkaChyb::Zapis(const TRadekChyby &radek)
{
    TPoleRadku pole;
    for (size_t i = 0; i < PoleChyb.size(); ++i)
        pole[i] = radek.*PoleChyb[i].Hodnota;
    ZapisPole(pole);
}

void TTabulkaChyb::ZapisPole(const TPoleRadku &pole)
{
    // Each text cut to its field, the widths known here: a million rows.
    const TPoleRadku oriznute = [&]<size_t... I>(std::index_sequence<I...>) {
        return TPoleRadku{pole[I].left(PoleChyb[I].Delka)...};
    }(std::make_index_sequence<PoleChyb.size()>());
    const qsizetype delka = mTabulka->recordLength();
    if (mZaznamy.size() < (mRadku + 1) * delka + 1)
        mZaznamy.resize((mRadku + 1) * delka + 1);
    try {
        mTabulka->encodeTextRecord(oriznute, mTabulka->recordCount() + mRadku, mZaznamy.data() + mRadku * delka);
    } catch (const platform::dbase::DbaseError &) {
        // Told when the rows are written, as a failed write: none of them is.
        if (!mChyba)
            mChyba = std::current_exception();
        return;
    }
    ++mRadku;
}

void TTabulkaChyb::Uloz()
{
    if (mChyba) {
        mRadku = 0;
        std::rethrow_exception(std::exchange(mChyba, nullptr));
    }
    if (mRadku == 0)
        return;
    mZaznamy.resize(mRadku * mTabulka->recordLength() + 1);
    mTabulka->appendRecords(mZaznamy);
    mRadku = 0;
}

void TZapisovacChyb::ZapisPole(const TPoleRadku &pole)
{
    TRadekChyby radek;
    for (size_t i = 0; i < PoleChyb.size(); ++i)
        radek.*PoleChyb[i].Hodnota = pole[i].toString();
    Zapis(radek);
}

namespace {

void Zapis(TOddeleni *oddeleni, const QString *cisloOddeleni, TZapisovacChyb &zapisovac, int cislo, int uroven,
           const QString &text)
{
    // The fields straight from their parts: a run writes a million rows.
    QString jineCislo, odd;
    TPoleRadku pole{};
    QStringView &poznamka = pole[6];
    pole[5] = TextCisla(cislo, jineCislo);
    // The first level without a current element ends the row with its text.
    const auto konec = [&](QStringView nil) {
        poznamka = nil;
        zapisovac.ZapisPole(pole);
    };
    if (!oddeleni)
        return konec(u"Oddeleni=NIL");
    pole[0] = cisloOddeleni ? *cisloOddeleni : (odd = QString::number(oddeleni->ODD()));
    TDilec *dilec = nullptr;
    TPorost *porost = nullptr;
    TPorostniSkupina *skupina = nullptr;
    if (uroven >= 1) {
        if (!(dilec = oddeleni->Dilec()))
            return konec(u"Dilec=NIL");
        pole[1] = dilec->DIL();
    }
    if (uroven >= 2) {
        if (!(porost = dilec->AktualniPorost()))
            return konec(u"Porost=NIL");
        pole[2] = porost->POR();
    }
    if (uroven >= 3) {
        if (!(skupina = porost->AktualniPorostniSkupina()))
            return konec(u"porostniSkupina=NIL");
        pole[3] = skupina->PSK();
    }
    if (uroven >= 4) {
        TEtaz *etaz = skupina->AktualniEtaz();
        if (!etaz)
            return konec(u"Etaz =NIL");
        pole[4] = etaz->ETAZ();
    }
    poznamka = text;
    zapisovac.ZapisPole(pole);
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

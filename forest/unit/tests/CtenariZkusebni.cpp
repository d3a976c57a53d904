#include "forest/unit/tests/CtenariZkusebni.h"

#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/tests/VzorovyCelek.h"
#include "forest/model/rutiny/LesRutiny.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

constexpr qint64 ZacatekDat = 40;
constexpr qint64 DelkaRadku = 100;

TRadekStandardu Radek(int Odd, const QString &Dil, const QString &Por, int Sloupec, const QString &Oznaceni)
{
    using namespace SloupecStandardu;
    return {{ODD, QString::number(Odd)}, {DIL, Dil}, {POR, Por}, {Sloupec, Oznaceni}};
}

} // namespace

TRadekStandardu RadekPP(int Odd, const QString &Dil, const QString &Por, const QString &Psk)
{
    return Radek(Odd, Dil, Por, SloupecStandardu::PSK, Psk);
}

TRadekStandardu RadekBZL(int Odd, const QString &Dil, const QString &Por, const QString &Bzl)
{
    return Radek(Odd, Dil, Por, SloupecStandardu::BZL, Bzl);
}

TRadekStandardu RadekJP(int Odd, const QString &Dil, const QString &Por, const QString &Jp)
{
    return Radek(Odd, Dil, Por, SloupecStandardu::JP, Jp);
}

QList<qint32> Projdi(TLesniCelek &Celek)
{
    QList<qint32> cisla;
    Celek.ObnovSeznamANactiPrvniOddeleni();
    for (int krok = 0; krok < 100; ++krok) {
        if (TOddeleni *oddeleni = Celek.LHC().AktualniOddeleni())
            cisla.append(oddeleni->ODD());
        if (Celek.JeKonecOddeleni())
            return cisla;
        Celek.NactiDalsiOddeleni(false);
    }
    ADD_FAILURE() << "the walk does not end";
    return cisla;
}

void PridejMajitele22(TLesniCelek &Celek, const QString &OLH)
{
    auto *majitel = new Tmajetky;
    majitel->mMAJ_DRUH_C = QStringLiteral("1");
    majitel->mMAJ_KOD_C = QStringLiteral("22");
    majitel->mOLH_C = OLH;
    Celek.CiselNexor().MajetkyMN()->PridejMajitele(majitel);
}

// ---- Data-standard reader -----------------------------------------------------

TPrenasecDataZkusebni::TPrenasecDataZkusebni(QList<TRadekStandardu> Radky)
    : mRadky(std::move(Radky))
    , mNosic(std::make_unique<TStringListElement>())
{
}

TPrenasecDataZkusebni::~TPrenasecDataZkusebni() = default;

void TPrenasecDataZkusebni::NactiRadek()
{
    const bool pres = mKonecJenDleRadku ? mCislo >= PocetDatovychRadku() || mDalsi >= mRadky.size()
                                        : mDalsi >= mRadky.size();
    if (pres) {
        mKonec = true;
        return;
    }
    mAktualni = mDalsi++;
    ++mCislo;
    if (mCistJenPoODD)
        ++mRadkuJenPoODD;
}

qint64 TPrenasecDataZkusebni::SeekRadku() const
{
    return ZacatekDat + DelkaRadku * mAktualni;
}

qint32 TPrenasecDataZkusebni::CisloOddeleni() const
{
    return TextNaCislo(HodnotaSloupce(SloupecStandardu::ODD));
}

void TPrenasecDataZkusebni::Seek(qint64 Pozice)
{
    mDalsi = int((Pozice - ZacatekDat) / DelkaRadku);
    mKonec = false;
}

void TPrenasecDataZkusebni::SeekNaKonec()
{
    mDalsi = int(mRadky.size());
    mKonec = false;
}

QString TPrenasecDataZkusebni::HodnotaSloupce(int Sloupec) const
{
    return mAktualni >= 0 && mAktualni < mRadky.size() ? mRadky[mAktualni].value(Sloupec) : QString();
}

// ---- Importer -------------------------------------------------------------------

void TImportZkusebni::Execute()
{
    const TPrenasecZeStandarduData &radek = *mInput;
    using namespace SloupecStandardu;
    if (JmenoTextFile() == u"LHC.FST") {
        if (Nastavuj()) {
            mLHC->SetPropertyAsInteger(QStringLiteral("LHC_KOD"), radek.HodnotaSloupce(1).toInt());
            mLHC->SetPropertyAsString(QStringLiteral("PUVOD_DAT"), PUVOD_DAT_PP());
        }
        return;
    }
    TOddeleni *oddeleni = mLHC->AktualniOddeleni();
    if (!Nastavuj()) {
        const int sloupec = JmenoTextFile() == u"PP.FST" ? PSK : JmenoTextFile() == u"BZL.FST" ? BZL : JP;
        mZaznam.append(QStringLiteral("%1 %2 %3,%4,%5,%6")
                           .arg(oddeleni ? oddeleni->ODD() : -1)
                           .arg(JmenoTextFile().chopped(4), radek.HodnotaSloupce(ODD), radek.HodnotaSloupce(DIL),
                                radek.HodnotaSloupce(POR), radek.HodnotaSloupce(sloupec)));
        return;
    }
    // As a line with the unit code would.
    mLHC->SetPropertyAsString(QStringLiteral("PUVOD_DAT"), PUVOD_DAT_PP());
    if (!oddeleni || !NevytvaretNoveOddeleni())
        return;
    oddeleni->SetODD(radek.CisloOddeleni());
    oddeleni->DilecMN()->SetNovyNeboAktualniPrvek(radek.HodnotaSloupce(DIL));
}

// ---- Old record files ---------------------------------------------------------------

void TUnivStareLHPZkusebni::Open()
{
    QFile soubor(mSoubor);
    if (!soubor.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open " + mSoubor.toStdString());
    mZaznamy = QString::fromLatin1(soubor.readAll()).split(u'\n', Qt::SkipEmptyParts);
    mOtevrene.append(QFileInfo(mSoubor).fileName());
    mPozice = 0;
}

void TUnivStareLHPZkusebni::NactiLHC_LHP(TLHC &LHC)
{
    LHC.SetPropertyAsString(QStringLiteral("LHC_NAZ"), QFileInfo(mSoubor).fileName());
}

std::unique_ptr<TOddeleni> TUnivStareLHPZkusebni::NactiOddeleni_LHP(platform::ui::Progress *)
{
    if (Eof())
        return {};
    const QString cislo = D7();
    auto oddeleni = std::make_unique<TOddeleni>();
    oddeleni->SetODD(TextNaCislo(cislo));
    while (!Eof() && D7() == cislo)
        Next();
    return oddeleni;
}

// ---- Creators ----------------------------------------------------------------------

std::unique_ptr<TUnivStareLHP> TCtenariZkusebni::VytvorUnivStareLHP()
{
    return std::make_unique<TUnivStareLHPZkusebni>();
}

std::unique_ptr<TPrenasecZeStandarduData> TCtenariZkusebni::VytvorPrenasecData(const QString &Soubor)
{
    const QString jmeno = QFileInfo(Soubor).fileName().toUpper();
    auto ctenar = std::make_unique<TPrenasecDataZkusebni>(mSoubory.value(jmeno));
    mCtenari.insert(jmeno, ctenar.get());
    return ctenar;
}

std::unique_ptr<TPrenasecZeStandardu> TCtenariZkusebni::VytvorPrenasecCiselnik(const QString &Soubor)
{
    mCiselniky.append(QFileInfo(Soubor).fileName());
    return std::make_unique<TPrenasecDataZkusebni>(QList<TRadekStandardu>{});
}

std::unique_ptr<TImportStandardPP_FST> TCtenariZkusebni::VytvorImport()
{
    return std::make_unique<TImportZkusebni>(mZaznam);
}

// ---- Older stand database ----------------------------------------------------------

void TOvrZkusebni::NactiLHC_db(TLHC &LHC)
{
    LHC.SetPropertyAsInteger(QStringLiteral("LHC_KOD"), 97);
}

std::unique_ptr<TOddeleni> TOvrZkusebni::NactiOddeleni_db(platform::ui::Progress *)
{
    auto oddeleni = std::make_unique<TOddeleni>();
    oddeleni->SetODD(ODDAktualnihoOddeleni());
    TPorost &porost = PridejPorost(PridejDilec(*oddeleni, QStringLiteral("A")), QStringLiteral("1"),
                                   QStringLiteral("31"), QStringLiteral("10"));
    porost.SetPropertyAsInteger(QStringLiteral("MAJ_DRUH"), 1);
    porost.SetPropertyAsString(QStringLiteral("MAJ_KOD"), QStringLiteral("22"));
    porost.SetBylEditovan(false);
    return oddeleni;
}

std::unique_ptr<TOddeleni> TOvrZkusebni::NajdiANactiOddeleni_db(qint32 Cislo)
{
    const qsizetype radek = mOddeleni.indexOf(Cislo);
    if (radek < 0)
        return {};
    mRadek = int(radek);
    return NactiOddeleni_db(nullptr);
}

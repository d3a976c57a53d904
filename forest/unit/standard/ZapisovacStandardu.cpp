// The data-file writers: the walk over a compartment by file kind, the
// line joined from its parts in the header's order, the header.

#include "forest/unit/standard/ZapisovacStandardu.h"

#include "forest/unit/standard/SouborStandardu.h"

#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddParcely.h"

#include <QDir>
#include <QTemporaryFile>

namespace {

constexpr const char *JmenaSouboru[] = {"LHC.FST", "BZL.FST", "JP.FST", "OST.FST",
                                        "PP.FST",  "CPB.FST", "CPJ.FST", "CPP.FST"};

bool JeParcelni(TDruhSouboru Druh)
{
    return Druh == TDruhSouboru::CPB || Druh == TDruhSouboru::CPJ || Druh == TDruhSouboru::CPP;
}

} // namespace

QString JmenoSouboru(TDruhSouboru Druh)
{
    return QString::fromLatin1(JmenaSouboru[size_t(Druh)]);
}

QStringList SloupceSouboru(const QStringList &SeznamDruhu, const QStringList &SeznamExportu)
{
    QStringList sloupce;
    for (const QString &polozka : SeznamDruhu) {
        if (SeznamExportu.contains(polozka, Qt::CaseInsensitive))
            sloupce.append(polozka);
    }
    return sloupce;
}

TZapisovacStandardu::TZapisovacStandardu(TDruhSouboru Druh, QStringList Sloupce, TLHC &Lhc, const QString &Slozka)
    : mDruh(Druh)
    , mSloupce(std::move(Sloupce))
    , mLhc(Lhc)
    , mCesta(QDir(Slozka).filePath(JmenoSouboru(Druh)))
    , mTelo(std::make_unique<QTemporaryFile>(mCesta + QStringLiteral(".XXXXXX")))
{
    for (const QString &sloupec : std::as_const(mSloupce))
        mKlice.append(sloupec.toUpper());
    mVybrane = QSet<QString>(mKlice.cbegin(), mKlice.cend());
    if (!mTelo->open())
        throw EZapisStandardu(JmenoSouboru(Druh), mTelo->errorString());
    // The unit's columns lead every line of every kind.
    CastRadku(TCastRadku::LHC, mLhc, mVybrane, mHodnoty);
}

TZapisovacStandardu::~TZapisovacStandardu() = default;

void TZapisovacStandardu::Zapis(const QByteArray &Text)
{
    if (mTelo->write(Text) != Text.size())
        throw EZapisStandardu(JmenoSouboru(mDruh), mTelo->errorString());
}

void TZapisovacStandardu::Radek()
{
    mRadek.clear();
    for (const QString &sloupec : std::as_const(mKlice)) {
        mRadek += mHodnoty.value(sloupec);
        mRadek += '@';
    }
    mRadek.chop(1);
    mRadek += "\r\n";
    Zapis(mRadek);
    ++mPocetRadku;
}

void TZapisovacStandardu::Zapis(TOddeleni &Oddeleni)
{
    if (mDruh == TDruhSouboru::LHC)
        return;
    if (JeParcelni(mDruh))
        ZajistiCastiParcel(Oddeleni);
    CastRadku(TCastRadku::ODD, Oddeleni, mVybrane, mHodnoty);
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(Oddeleni.DilecMN())) {
        CastRadku(TCastRadku::DIL, *dilec, mVybrane, mHodnoty);
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN()))
            Porost(*porost);
    }
}

void TZapisovacStandardu::Porost(TPorost &Porost)
{
    CastRadku(TCastRadku::POR, Porost, mVybrane, mHodnoty);
    switch (mDruh) {
    case TDruhSouboru::PP:
    case TDruhSouboru::CPP:
        for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(Porost.PorostniSkupinaMN()))
            Skupina(*skupina);
        break;
    case TDruhSouboru::BZL:
        for (TBezlesi *bezlesi : PrvkyMnoziny<TBezlesi>(Porost.BezlesiMN())) {
            CastRadku(TCastRadku::BZL, *bezlesi, mVybrane, mHodnoty);
            Radek();
        }
        break;
    case TDruhSouboru::JP:
        for (TJinyPozemek *jiny : PrvkyMnoziny<TJinyPozemek>(Porost.JinyPozemekMN())) {
            CastRadku(TCastRadku::JPCela, *jiny, mVybrane, mHodnoty);
            Radek();
        }
        break;
    case TDruhSouboru::OST:
        for (TOstatni *ostatni : PrvkyMnoziny<TOstatni>(Porost.OstatniMN())) {
            CastRadku(TCastRadku::OST, *ostatni, mVybrane, mHodnoty);
            Radek();
        }
        break;
    case TDruhSouboru::CPB:
        for (TBezlesi *bezlesi : PrvkyMnoziny<TBezlesi>(Porost.BezlesiMN())) {
            CastRadku(TCastRadku::BZL, *bezlesi, mVybrane, mHodnoty);
            Parcely(*bezlesi);
        }
        break;
    case TDruhSouboru::CPJ:
        for (TJinyPozemek *jiny : PrvkyMnoziny<TJinyPozemek>(Porost.JinyPozemekMN())) {
            CastRadku(TCastRadku::JP, *jiny, mVybrane, mHodnoty);
            Parcely(*jiny);
        }
        break;
    case TDruhSouboru::LHC:
        break;
    }
}

template <class E> void TZapisovacStandardu::Parcely(E &Prvek)
{
    for (TCastParcely *cast : PrvkyMnoziny<TCastParcely>(Prvek.CastParcelyMN())) {
        CastRadku(TCastRadku::CP, *cast, mVybrane, mHodnoty);
        Radek();
    }
}

void TZapisovacStandardu::Skupina(TPorostniSkupina &Skupina)
{
    CastRadku(TCastRadku::PSK, Skupina, mVybrane, mHodnoty);
    if (mDruh == TDruhSouboru::CPP) {
        Parcely(Skupina);
        return;
    }
    for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(Skupina.EtazMN())) {
        // The shares are made whole before anything of the storey is written.
        DoplnNuloveZastoupeni(*etaz->DrevinaMN());
        DoplnNuloveProcento(*etaz->ZalesneniMN());
        CastRadku(TCastRadku::ETAZ, *etaz, mVybrane, mHodnoty);
        const QList<TDrevina *> dreviny = PrvkyMnoziny<TDrevina>(etaz->DrevinaMN());
        if (dreviny.isEmpty()) {
            // A storey without species lines still gives its line.
            PrazdnaCastRadku(TCastRadku::DREV, mVybrane, mHodnoty);
            Radek();
        }
        for (TDrevina *drevina : dreviny) {
            CastRadku(TCastRadku::DREV, *drevina, mVybrane, mHodnoty);
            Radek();
        }
    }
}

void TZapisovacStandardu::Dokonci()
{
    QByteArray hlavicka = "@\r\n&\r\n" + QByteArray::number(mSloupce.size()) + "\r\n";
    for (const QString &sloupec : std::as_const(mSloupce))
        hlavicka += sloupec.toLatin1() + "\r\n";
    if (mDruh == TDruhSouboru::LHC) {
        hlavicka += "1\r\n";
        mTelo->resize(0);
        Radek();
    } else {
        hlavicka += QByteArray::number(mPocetRadku) + "\r\n";
    }
    if (!mTelo->flush())
        throw EZapisStandardu(JmenoSouboru(mDruh), mTelo->errorString());
    ZapisSouborStandardu(mCesta, hlavicka, mTelo.get());
}

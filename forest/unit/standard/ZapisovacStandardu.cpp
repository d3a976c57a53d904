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

// Indexed by the value of TDruhSouboru, so the names must keep the order of its enumerators.
constexpr const char *JmenaSouboru[] = {"LHC.FST", "BZL.FST", "JP.FST", "OST.FST",
                                        "PP.FST",  "CPB.FST", "CPJ.FST", "CPP.FST"};

// The kinds whose lines are parcel parts; Zapis prepares those parts before it walks the
// compartment.
bool JeParcelni(TDruhSouboru Druh)
{
    return Druh == TDruhSouboru::CPB || Druh == TDruhSouboru::CPJ || Druh == TDruhSouboru::CPP;
}

} // namespace

QString JmenoSouboru(TDruhSouboru Druh)
{
    return QString::fromLatin1(JmenaSouboru[size_t(Druh)]);
}

// The spelling of SeznamDruhu survives: "dr_zkr" matched by "DR_ZKR" stays "dr_zkr" in the header.
QStringList SloupceSouboru(const QStringList &SeznamDruhu, const QStringList &SeznamExportu)
{
    QStringList sloupce;
    for (const QString &polozka : SeznamDruhu) {
        if (SeznamExportu.contains(polozka, Qt::CaseInsensitive))
            sloupce.append(polozka);
    }
    return sloupce;
}

// Members are initialised in the order the class declares them, and two depend on it: mCasti reads
// mSloupce after the move has filled it, and mTelo builds its name from mCesta. Reordering the
// declarations would hand them unfinished values. The temporary body is removed with the writer,
// also when Dokonci is not reached.
TZapisovacStandardu::TZapisovacStandardu(TDruhSouboru Druh, QStringList Sloupce, TLHC &Lhc, const QString &Slozka)
    : mDruh(Druh)
    , mSloupce(std::move(Sloupce))
    , mCasti(mSloupce)
    , mLhc(Lhc)
    , mCesta(QDir(Slozka).filePath(JmenoSouboru(Druh)))
    , mTelo(std::make_unique<QTemporaryFile>(mCesta + QStringLiteral(".XXXXXX")))
{
    if (!mTelo->open())
        throw EZapisStandardu(JmenoSouboru(Druh), mTelo->errorString());
    // The unit's columns lead every line of every kind.
    mCasti.Nastav(TCastRadku::LHC, mLhc);
}

// Defined here, where QTemporaryFile is a complete type; unique_ptr needs that to delete it.
TZapisovacStandardu::~TZapisovacStandardu() = default;

void TZapisovacStandardu::Zapis(const QByteArray &Text)
{
    if (mTelo->write(Text) != Text.size())
        throw EZapisStandardu(JmenoSouboru(mDruh), mTelo->errorString());
}

// Reuses one buffer for the lines. The count rises after the write, so a line whose write threw is
// not counted.
void TZapisovacStandardu::Radek()
{
    mRadek.clear();
    mCasti.Radek(mRadek);
    Zapis(mRadek);
    ++mPocetRadku;
}

// Sets the line parts from the outside in: the compartment and section values stay set while the
// inner loops change the rest. The unit file takes nothing from compartments; its line is made in
// Dokonci.
void TZapisovacStandardu::Zapis(TOddeleni &Oddeleni)
{
    if (mDruh == TDruhSouboru::LHC)
        return;
    // Has to come before the walk, because Parcely writes nothing for an element without parcel
    // parts.
    if (JeParcelni(mDruh))
        ZajistiCastiParcel(Oddeleni);
    mCasti.Nastav(TCastRadku::ODD, Oddeleni);
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(Oddeleni.DilecMN())) {
        mCasti.Nastav(TCastRadku::DIL, *dilec);
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN()))
            Porost(*porost);
    }
}

// The element's own part is set before Parcely runs, so its values repeat on the line of each of
// its parcel parts.
template <class E> void TZapisovacStandardu::Prvky(TEntity *Mnozina, TCastRadku Cast, bool SParcelami)
{
    for (E *prvek : PrvkyMnoziny<E>(Mnozina)) {
        mCasti.Nastav(Cast, *prvek);
        if (SParcelami)
            Parcely(*prvek);
        else
            Radek();
    }
}

template <class E> void TZapisovacStandardu::Parcely(E &Prvek)
{
    for (TCastParcely *cast : PrvkyMnoziny<TCastParcely>(Prvek.CastParcelyMN())) {
        mCasti.Nastav(TCastRadku::CP, *cast);
        Radek();
    }
}

void TZapisovacStandardu::Porost(TPorost &Porost)
{
    mCasti.Nastav(TCastRadku::POR, Porost);
    switch (mDruh) {
    case TDruhSouboru::PP:
    case TDruhSouboru::CPP:
        for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(Porost.PorostniSkupinaMN()))
            Skupina(*skupina);
        break;
    case TDruhSouboru::BZL:
        Prvky<TBezlesi>(Porost.BezlesiMN(), TCastRadku::BZL, false);
        break;
    // Passes JPCela as the line part, while CPJ below passes JP for the same elements.
    case TDruhSouboru::JP:
        Prvky<TJinyPozemek>(Porost.JinyPozemekMN(), TCastRadku::JPCela, false);
        break;
    case TDruhSouboru::OST:
        Prvky<TOstatni>(Porost.OstatniMN(), TCastRadku::OST, false);
        break;
    case TDruhSouboru::CPB:
        Prvky<TBezlesi>(Porost.BezlesiMN(), TCastRadku::BZL, true);
        break;
    case TDruhSouboru::CPJ:
        Prvky<TJinyPozemek>(Porost.JinyPozemekMN(), TCastRadku::JP, true);
        break;
    case TDruhSouboru::LHC:
        break;
    }
}

void TZapisovacStandardu::Skupina(TPorostniSkupina &Skupina)
{
    mCasti.Nastav(TCastRadku::PSK, Skupina);
    // Parcel lines hang on the group itself, so CPP stops before the storeys and leaves their
    // shares unchanged.
    if (mDruh == TDruhSouboru::CPP) {
        Parcely(Skupina);
        return;
    }
    for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(Skupina.EtazMN())) {
        // The shares are made whole before anything of the storey is written.
        DoplnNuloveZastoupeni(*etaz->DrevinaMN());
        DoplnNuloveProcento(*etaz->ZalesneniMN());
        mCasti.Nastav(TCastRadku::ETAZ, *etaz);
        const QList<TDrevina *> dreviny = PrvkyMnoziny<TDrevina>(etaz->DrevinaMN());
        // Without clearing DREV, the line could repeat the species of the storey written before.
        if (dreviny.isEmpty()) {
            // A storey without species lines still gives its line.
            mCasti.Vyprazdni(TCastRadku::DREV);
            Radek();
        }
        for (TDrevina *drevina : dreviny) {
            mCasti.Nastav(TCastRadku::DREV, *drevina);
            Radek();
        }
    }
}

// To be called once, after the last compartment, since the count is final just then. A PP file
// with two columns and five lines starts with "@", "&", "2", the two names and "5".
void TZapisovacStandardu::Dokonci()
{
    QByteArray hlavicka = "@\r\n&\r\n" + QByteArray::number(mSloupce.size()) + "\r\n";
    for (const QString &sloupec : std::as_const(mSloupce))
        hlavicka += sloupec.toLatin1() + "\r\n";
    // The count is fixed at 1 and the body is emptied before its single line is written, so the
    // two agree.
    if (mDruh == TDruhSouboru::LHC) {
        hlavicka += "1\r\n";
        mTelo->resize(0);
        Radek();
    } else {
        hlavicka += QByteArray::number(mPocetRadku) + "\r\n";
    }
    // Brings out write errors still held in the buffer before the body is copied into the target.
    if (!mTelo->flush())
        throw EZapisStandardu(JmenoSouboru(mDruh), mTelo->errorString());
    ZapisSouborStandardu(mCesta, hlavicka, mTelo.get());
}

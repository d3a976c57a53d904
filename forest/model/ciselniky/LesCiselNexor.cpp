#include "forest/model/ciselniky/LesCiselNexor.h"

#include "forest/model/obec/ELesObecSoubory.h"
#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "framework/elements/E_ClassBuilder.h"

#include <QDir>

NEXOR_IMPLEMENT_CLASS(TCiselNexor, TObecnyLesniPrvek, "LesCisOr")

void TCiselNexor::DeclareProperties(TPropertyBuilder<TCiselNexor> &) {}

template <class S> S *TCiselNexor::Vytvor(const char *name)
{
    auto *set = new S;
    if (name)
        set->SetName(QString::fromLatin1(name));
    SetNextElement(set);
    return set;
}

TCiselNexor::TCiselNexor()
    : mHospSoubDezMN(Vytvor<THospSoubDezMN>()), mLesTypDezMN(Vytvor<TLesTypDezMN>()),
      mDrKtgDezMN(Vytvor<TDrKtgDezMN>()), mSpecPodHSDezMN(Vytvor<TSpecPodHSDezMN>()),
      mProbirkaDezMN(Vytvor<TProbirkaDezMN>()), mHovalRSHMN(Vytvor<THovalRSHMN>()), mCisHsMN(Vytvor<TCisHsMN>()),
      mMZDHospSoubMN(Vytvor<TMZDHospSoubMN>()), mOrgUr1MN(Vytvor<TOrgUrMN>("OrgUr1MN")),
      mOrgUr2MN(Vytvor<TOrgUrMN>("OrgUr2MN")), mOrgUr3MN(Vytvor<TOrgUrMN>("OrgUr3MN")),
      mCisSCHUMN(Vytvor<TCisSCHUMN>("CisSCHUMN")), mOLHMN(Vytvor<TOLHMN>()),
      mKatastryMN(Vytvor<TKodPopisMN>("katastryMN")), mMajetkyMN(Vytvor<TmajetkyMN>()),
      mTypRozhodnutiMN(Vytvor<TTypRozhodnutiMN>())
{
}

template <class S> void TCiselNexor::Nacti(S *&field, const QString &file, bool warn)
{
    FreeElement(field);
    std::unique_ptr<TElement> loaded = NactiPrvekZeSouboru(file, warn);
    // A missing or foreign file leaves an empty set, so readers never meet a missing one.
    field = loaded && loaded->InheritsFrom(S::StaticClass()) ? static_cast<S *>(loaded.release()) : new S;
    SetNextElement(field);
}

void TCiselNexor::NactiDezCiselniky(const QString &Folder, bool Warn)
{
    RegisterLesCisOrClasses(); // the stored sets name their classes
    const QDir dir(Folder);
    Nacti(mHospSoubDezMN, dir.filePath(QStringLiteral("HsDez.NEX")), Warn);
    Nacti(mLesTypDezMN, dir.filePath(QStringLiteral("LTDez.NEX")), Warn);
    Nacti(mDrKtgDezMN, dir.filePath(QStringLiteral("DrKtgDez.NEX")), Warn);
    Nacti(mSpecPodHSDezMN, dir.filePath(QStringLiteral("SpecPDez.NEX")), Warn);
    Nacti(mCisHsMN, dir.filePath(QStringLiteral("CisHsDez.NEX")), Warn);
}

void TCiselNexor::UlozDezCiselniky(const QString &Folder)
{
    const QDir dir(Folder);
    UlozMnozinuDoSouboru(*mHospSoubDezMN, dir.filePath(QStringLiteral("HsDez.NEX")), 2);
    UlozMnozinuDoSouboru(*mLesTypDezMN, dir.filePath(QStringLiteral("LTDez.NEX")), 2);
    UlozMnozinuDoSouboru(*mDrKtgDezMN, dir.filePath(QStringLiteral("DrKtgDez.NEX")), 2);
    UlozMnozinuDoSouboru(*mSpecPodHSDezMN, dir.filePath(QStringLiteral("SpecPDez.NEX")), 2);
    UlozMnozinuDoSouboru(*mCisHsMN, dir.filePath(QStringLiteral("CisHsDez.NEX")), 2);
}

QString TCiselNexor::DruhZasahuHS(qint32 HS, int Age)
{
    auto *hs = dynamic_cast<TCisHs *>(
        mCisHsMN->PrvekPodleHodnotyProperty(QStringLiteral("CISLO_HS"), QString::number(HS)));
    return hs ? hs->DruhZasahuDleVeku(Age) : QStringLiteral("neni soubor");
}

void TCiselNexor::NastavMajetkyMN(TmajetkyMN *Set)
{
    if (!Set || Set == mMajetkyMN)
        return;
    mMajetkyMN = Set;
    SetNextElement(Set);
}

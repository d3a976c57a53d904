/*
 * Computes felling and thinning percentages by age, and finds columns, rows and guidelines in
 * forest tables held as sets of elements. The sets cast what GetElement returns back to their row
 * class and search it linearly. SloupecLesnihoTypu yields a column index that fits
 * THospSoubDez::SloupecVlevoNeprazdny, because header and cell rows share PocetSloupcuDez;
 * IndexRadku yields the row. Guideline flags live in the THovalRSH row itself, so a check runs as
 * VynulujPriznaky, then ZapocitejHlavniDrevinu per species, then SplnenoNa75 or SplnenoNa50.
 * RegisterLesCisOrDezClasses hands every class implemented here to the element framework.
 */
#include "forest/model/ciselniky/LesCisOrDez.h"

#include "forest/model/rutiny/LesRutiny.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

#include <algorithm>
#include <mutex>

namespace {
// Passed to each NEXOR_IMPLEMENT_CLASS below, so all classes here carry the same unit name.
const char *const Jednotka = "LesCisOr";

// Regeneration-felling percentages by age row (0..7) and period column (1..6).
constexpr int ObnovniTezba[8][6] = {
    {0, 0, 0, 0, 0, 0},         {0, 0, 0, 0, 2, 8},         {0, 0, 4, 12, 18, 18},
    {12, 25, 30, 29, 25, 22},   {86, 67, 50, 40, 33, 29},   {100, 100, 88, 67, 50, 40},
    {100, 100, 100, 100, 88, 67}, {100, 100, 100, 100, 100, 100},
};

/// Declares one text property per column of an array of 36 texts.
template <class T>
void SloupcoveVlastnosti(TPropertyBuilder<T> &p, const char *prefix,
                         std::array<QString, PocetSloupcuDez> T::*member)
{
    // Property names count from 0 (SlLesTyp0 to SlLesTyp35) and equal the array index, unlike
    // ProcTV, whose names count from 1. The accessors capture member and i by value, as both are
    // gone once this function returns.
    for (int i = 0; i < PocetSloupcuDez; ++i) {
        const QByteArray name = QByteArray(prefix) + QByteArray::number(i);
        p.String(name.constData(), [member, i](T &e) { return (e.*member)[i]; },
                 [member, i](T &e, const QString &v) { (e.*member)[i] = v; });
    }
}
} // namespace

// The comparison is case-sensitive and covers whole entries: "SM" is found in "BO, SM" but not in
// "SMP". Blanks are skipped only in List, so an Item containing a blank can never match. An empty
// Item matches an empty entry, which includes an empty List and the end of a list with a trailing
// comma.
bool JeVSeznamuCarkou(const QString &List, const QString &Item)
{
    // Each entry is compared as it stands in the list, its blanks skipped,
    // without copying the list or splitting it.
    const QChar *znak = List.constBegin();
    const QChar *const konec = List.constEnd();
    while (true) {
        qsizetype shodnych = 0;
        bool shoda = true;
        for (; znak != konec && *znak != u','; ++znak) {
            if (*znak == u' ' || !shoda)
                continue;
            // The size test comes first, so an entry longer than Item fails here instead of
            // reading past its end. After a mismatch the loop only runs on to the next comma.
            shoda = shodnych < Item.size() && Item[shodnych] == *znak;
            ++shodnych;
        }
        // The count catches an entry that is merely the beginning of Item: "S" against "SM" still
        // has shoda set, but only one character matched.
        if (shoda && shodnych == Item.size())
            return true;
        // The end is tested after the comparison so that the last entry, which has no comma behind
        // it, is still checked.
        if (znak == konec)
            return false;
        ++znak;
    }
}

int ProcentoObnovniTezby(int Age, int Rotation, int Period)
{
    // Each row spans ten years of the distance from Rotation. At Age 100 and Rotation 100, 49 / 10
    // gives row 4; at Age 81, 30 / 10 gives row 3. Ages far below or above the rotation are held
    // at the first and last row.
    const int r = std::clamp((Age - Rotation + 49) / 10, 0, 7);
    // Ties go to the even column: Period 25 gives 2 and Period 35 gives 4. A period outside the
    // table is not moved to its edge but yields 0 per cent, so Period 5, which rounds to 0, means
    // no felling.
    const auto c = platform::text::roundHalfEvenToInt(Period / 10.0);
    return c < 1 || c > 6 ? 0 : ObnovniTezba[r][c - 1];
}

// Each felling takes its percentage from what the earlier ones left, so the remainders are
// multiplied, not subtracted. For Rotation 100 and Period 20, the decades at 81 and 91 fell 25 and
// 67 per cent, so at Age 101 the result is 0.75 * 0.33 * 100 = 24.75. Below Age 11 the loop does
// not run and 100 is returned.
double ZbyvajiciZasobaProcent(int Age, int Rotation, int Period)
{
    double x = 1;
    // Stepping stops ten years before Age, which leaves out the felling of the current decade.
    for (int age = 1; age <= Age - 10; age += 10)
        x *= 1 - ProcentoObnovniTezby(age, Rotation, Period) / 100.0;
    return x * 100;
}

NEXOR_IMPLEMENT_CLASS(TCisHs, TObecnyLesniPrvek, Jednotka)

void TCisHs::DeclareProperties(TPropertyBuilder<TCisHs> &p)
{
    using T = TCisHs;
    p.Integer("LHC_KOD", &T::LHC_KODOwnEnt).NotStored();
    p.Integer("CISLO_HS", FieldOf(&T::mCISLO_HS));
    p.String("NAZEV_HS", FieldOf(&T::mNAZEV_HS));
    p.Integer("HOSP_ZP", FieldOf(&T::mHOSP_ZP));
    p.Integer("OBMYTI", FieldOf(&T::mOBMYTI));
    p.Integer("OBN_DOBA", FieldOf(&T::mOBN_DOBA));
    p.Integer("POC_OBNOVY", &T::POC_OBNOVY).NotStored();
    p.String("PovolenaTezbaPod80DleObmyti", FieldOf(&T::mPovolenaTezbaPod80DleObmyti));
    // Written through the setter, so the private field only ever holds "A" or "N".
    p.String("JdeDoSestavDTO", &T::JdeDoSestavDTO, &T::SetJdeDoSestavDTO);
    p.Integer("MZD", FieldOf(&T::mMZD));
    p.Integer("POC_PROR", FieldOf(&T::mPOC_PROR));
    p.Integer("POC_PROB", FieldOf(&T::mPOC_PROB));
    p.Integer("POC_MYTKLID", FieldOf(&T::mPOC_MYTKLID));
    p.String("ODVOZ_TEZ", FieldOf(&T::mODVOZ_TEZ));
}

qint32 TCisHs::POC_OBNOVY() const
{
    // Half the regeneration period is taken off the rotation, and the integer division drops to
    // the start of the decade: 110 and 30 give 95, then 90, then 91.
    return (mOBMYTI - mOBN_DOBA / 2) / 10 * 10 + 1;
}

void TCisHs::SetJdeDoSestavDTO(const QString &value)
{
    // Anything that does not begin with N or n, an empty text included, becomes "A".
    mJdeDoSestavDTO = BezMezer(value).toUpper().startsWith(QLatin1Char('N')) ? QStringLiteral("N")
                                                                            : QStringLiteral("A");
}

// The order of the tests sets the priority: regeneration felling overrides the age limits, which
// are tried from POC_MYTKLID down to POC_PROR. A limit of 0 or less is switched off. At Age 95
// with rotation 110 and period 30 the table gives 30, so the result is "t30".
QString TCisHs::DruhZasahuDleVeku(int Age) const
{
    const int p = ProcentoObnovniTezby(Age, mOBMYTI, mOBN_DOBA);
    if (p > 0)
        return QStringLiteral("t") + QString::number(p);
    if (mPOC_MYTKLID > 0 && Age >= mPOC_MYTKLID)
        return QStringLiteral("o");
    if (mPOC_PROB > 0 && Age >= mPOC_PROB)
        return QStringLiteral("v10");
    if (mPOC_PROR > 0 && Age >= mPOC_PROR)
        return QStringLiteral("p1");
    return QStringLiteral("o");
}

NEXOR_IMPLEMENT_CLASS(TCisHsMN, TLesniMnozina, Jednotka)

void TCisHsMN::DeclareProperties(TPropertyBuilder<TCisHsMN> &p)
{
    p.String("HScoNejdouDoSestavDTO", &TCisHsMN::HScoNejdouDoSestavDTO).NotStored();
}

TCisHsMN::TCisHsMN() : TLesniMnozina(TCisHs::StaticClass(), QStringLiteral("CiHS")) {}

QString TCisHsMN::HScoNejdouDoSestavDTO()
{
    QStringList numbers;
    for (int i = 0; i < GetCount(); ++i) {
        auto *hs = dynamic_cast<TCisHs *>(GetElement(i));
        // An exact comparison is enough because SetJdeDoSestavDTO reduces every input to "N" or
        // "A".
        if (hs && hs->JdeDoSestavDTO() == QLatin1String("N"))
            numbers.append(QString::number(hs->mCISLO_HS));
    }
    return numbers.join(QLatin1Char(','));
}

NEXOR_IMPLEMENT_CLASS(TProbirkaDez, TObecnyLesniPrvek, Jednotka)

void TProbirkaDez::DeclareProperties(TPropertyBuilder<TProbirkaDez> &p)
{
    using T = TProbirkaDez;
    p.String("Drevina", FieldOf(&T::mDrevina));
    p.String("Podminka", FieldOf(&T::mPodminka));
    for (int k = 1; k <= 19; ++k) {
        // Names run from ProcTV1 to ProcTV19, while the array index is one lower.
        const QByteArray name = "ProcTV" + QByteArray::number(k);
        p.Integer(name.constData(), [k](T &e) { return e.mProcTV[k - 1]; },
                  [k](T &e, qint32 v) { e.mProcTV[k - 1] = v; });
    }
}

qint32 TProbirkaDez::ProcTV(int k) const
{
    // Limiting k lets ProcentoProbirkyVeVeku ask for a column beyond either end and get the
    // nearest one.
    return mProcTV[std::clamp(k, 1, 19) - 1];
}

qint32 TProbirkaDez::ProcentoProbirkyVeVeku(int Age) const
{
    // Column 1 stands for age 10, hence the 5 subtracted. Age 12 gives k = 1 and m = 2, so columns
    // of 10 and 20 yield (3 * 10 + 2 * 20) / 5 = 14. Below age 10 and from age 100 on, both
    // columns clamp to the same one, so the first or last percentage holds unchanged.
    const int a = Age - 5;
    const int k = a / 5;
    const int m = a % 5;
    return static_cast<qint32>(
        platform::text::roundHalfEvenToInt(((5 - m) * ProcTV(k) + m * ProcTV(k + 1)) / 5.0));
}

NEXOR_IMPLEMENT_CLASS(TProbirkaDezMN, TLesniMnozina, Jednotka)

void TProbirkaDezMN::DeclareProperties(TPropertyBuilder<TProbirkaDezMN> &) {}

TProbirkaDezMN::TProbirkaDezMN() : TLesniMnozina(TProbirkaDez::StaticClass(), QStringLiteral("ProbirkaDez")) {}

NEXOR_IMPLEMENT_CLASS(TLesTypDez, TObecnyLesniPrvek, Jednotka)

void TLesTypDez::DeclareProperties(TPropertyBuilder<TLesTypDez> &p)
{
    SloupcoveVlastnosti(p, "SlLesTyp", &TLesTypDez::mSlLesTyp);
}

NEXOR_IMPLEMENT_CLASS(TLesTypDezMN, TLesniMnozina, Jednotka)

void TLesTypDezMN::DeclareProperties(TPropertyBuilder<TLesTypDezMN> &) {}

TLesTypDezMN::TLesTypDezMN() : TLesniMnozina(TLesTypDez::StaticClass(), QStringLiteral("LesTypDez")) {}

// Runs through all rows without stopping at a hit, so a later row or column replaces an earlier
// one. Cells are compared exactly as stored; only the sought code has been stripped and uppercased
// by the caller.
std::pair<int, int> TLesTypDezMN::NajdiSloupec(const QString &code, QStringView zkraceny)
{
    std::pair<int, int> found{-1, -1};
    for (int i = 0; i < GetCount(); ++i) {
        auto *row = dynamic_cast<TLesTypDez *>(GetElement(i));
        if (!row)
            continue;
        for (int c = 0; c < PocetSloupcuDez; ++c) {
            const QString &typ = row->mSlLesTyp[c];
            if (typ == code)
                found.first = c;
            if (typ == zkraceny)
                found.second = c;
        }
    }
    return found;
}

int TLesTypDezMN::SloupecLesnihoTypu(const QString &Code)
{
    // The type and its first two characters are looked for in one pass over
    // the rows: every storey of a unit asks.
    const QString code = BezMezer(Code).toUpper();
    // The shortened code is a view into the local text, which must outlive the call. If "3K1"
    // stands in column 5 and "3K" in column 4, the result is 5; without "3K1" it is 4.
    const auto [found, zkraceny] = NajdiSloupec(code, QStringView(code).left(2));
    return found >= 0 ? found : zkraceny;
}

NEXOR_IMPLEMENT_CLASS(THospSoubDez, TObecnyLesniPrvek, Jednotka)

void THospSoubDez::DeclareProperties(TPropertyBuilder<THospSoubDez> &p)
{
    p.Integer("CisRad1", FieldOf(&THospSoubDez::mCisRad1));
    SloupcoveVlastnosti(p, "SlHospSoub", &THospSoubDez::mSlHospSoub);
}

QString THospSoubDez::SloupecVlevoNeprazdny(int Column) const
{
    // A column past the end starts at the last one. A negative column skips the loop and gets the
    // text of column 0, as does a row with no filled cell.
    for (int c = std::min(Column, PocetSloupcuDez - 1); c >= 0; --c) {
        if (!mSlHospSoub[c].isEmpty())
            return mSlHospSoub[c];
    }
    return mSlHospSoub[0];
}

NEXOR_IMPLEMENT_CLASS(THospSoubDezMN, TLesniMnozina, Jednotka)

void THospSoubDezMN::DeclareProperties(TPropertyBuilder<THospSoubDezMN> &) {}

THospSoubDezMN::THospSoubDezMN() : TLesniMnozina(THospSoubDez::StaticClass(), QStringLiteral("HospSoubDez")) {}

int THospSoubDezMN::IndexRadku(qint32 Number)
{
    // Searching from the end makes the first hit the last row with that number.
    for (int i = GetCount() - 1; i >= 0; --i) {
        auto *row = dynamic_cast<THospSoubDez *>(GetElement(i));
        if (row && row->mCisRad1 == Number)
            return i;
    }
    return -1;
}

namespace {
/// A nature-protection code of a matrix row: the member, its name in the
/// message, and whether numbers separated by "/" are allowed.
struct TKodOchrany
{
    // Name the property is declared under, such as "EVLphs"; the refusal message shows the shorter
    // name, "EVL".
    const char *property;
    QString TDrKtgDez::*member;
    const char *name;
    bool slashes;
};

// DeclareProperties walks this table, so one more entry here both declares a code's property and
// gives it the check.
const TKodOchrany KodyOchrany[] = {
    {"EVLphs", &TDrKtgDez::mEVLphs, "EVL", true},      {"POphs", &TDrKtgDez::mPOphs, "PO", false},
    {"CHKOphs", &TDrKtgDez::mCHKOphs, "CHKO", false},  {"CHKO_Zphs", &TDrKtgDez::mCHKO_Zphs, "CHKO_Z", false},
    {"NPphs", &TDrKtgDez::mNPphs, "NP", false},        {"NP_Zphs", &TDrKtgDez::mNP_Zphs, "NP_Z", false},
    {"NPPphs", &TDrKtgDez::mNPPphs, "NPP", true},      {"NPRphs", &TDrKtgDez::mNPRphs, "NPR", true},
    {"PPphs", &TDrKtgDez::mPPphs, "PP", false},        {"PRphs", &TDrKtgDez::mPRphs, "PR", false},
    {"SCHUphs", &TDrKtgDez::mSCHUphs, "SCHU", false},
};

// Normalises the text first and stores it only if it passes; a refused value leaves the old code
// in place and shows a message. Blanks and letter case do not matter, so " v" is stored as "V". An
// empty text is accepted and clears the code.
void NastavKodOchrany(TDrKtgDez &row, const TKodOchrany &kod, const QString &value)
{
    QString text = BezMezer(value).toUpper();
    bool ok = text.isEmpty() || text == QLatin1String("V");
    if (kod.slashes) {
        // Backslashes are unified first so that the trimming sees them too. At most one slash is
        // dropped from each end: "\12/3/" becomes "12/3".
        text.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (text.startsWith(QLatin1Char('/')))
            text.remove(0, 1);
        if (text.endsWith(QLatin1Char('/')))
            text.chop(1);
        // A code of slashes alone is refused unless nothing is left of it.
        const bool hasDigit = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
        // Decided afresh, because trimming may have changed the text since the first test: "//"
        // shrinks to nothing and is accepted, while "///" leaves "/" and is refused.
        ok = text.isEmpty() || text == QLatin1String("V") || (hasDigit && JenCisliceALomitka(text));
    } else if (!ok) {
        ok = JenCislice(text);
    }
    if (ok) {
        row.*kod.member = text;
        return;
    }
    platform::ui::interaction().message(
        QString::fromLatin1(kod.name) +
        (kod.slashes ? QStringLiteral(" může být jen číslo, čísla oddělená lomítkem nebo písmeno \"V\".")
                     : QStringLiteral(" může být jen číslo nebo písmeno \"V\".")));
}
} // namespace

NEXOR_IMPLEMENT_CLASS(TDrKtgDez, TObecnyLesniPrvek, Jednotka)

void TDrKtgDez::DeclareProperties(TPropertyBuilder<TDrKtgDez> &p)
{
    using T = TDrKtgDez;
    p.Integer("CisRadku", FieldOf(&T::mCisRadku));
    p.String("Ktg_ZvlSt", FieldOf(&T::mKtg_ZvlSt));
    p.String("KtgDez", FieldOf(&T::mKtgDez));
    p.String("ZvlStDEZ", FieldOf(&T::mZvlStDEZ));
    // Capturing kod by reference is sound because KodyOchrany has static storage and outlives the
    // accessors.
    for (const TKodOchrany &kod : KodyOchrany)
        p.String(kod.property, [&kod](T &e) { return e.*kod.member; },
                 [&kod](T &e, const QString &v) { NastavKodOchrany(e, kod, v); });
    p.String("ZkrDrev", FieldOf(&T::mZkrDrev));
    p.String("DrevPodpur", FieldOf(&T::mDrevPodpur));
    p.String("SpecPodminka", FieldOf(&T::mSpecPodminka));
}

NEXOR_IMPLEMENT_CLASS(TDrKtgDezMN, TLesniMnozina, Jednotka)

void TDrKtgDezMN::DeclareProperties(TPropertyBuilder<TDrKtgDezMN> &p)
{
    using T = TDrKtgDezMN;
    // Both properties work on one field. The integer exposes the raw value; the boolean reads
    // anything but 2 as true and writes 3 or 2.
    p.Integer("iKTGaZvlStDohromady", FieldOf(&T::mKTGaZvlStDohromady));
    p.Boolean("KTGaZvlStDohromady", &T::KTGaZvlStDohromady, &T::SetKTGaZvlStDohromady).NotStored();
}

TDrKtgDezMN::TDrKtgDezMN() : TLesniMnozina(TDrKtgDez::StaticClass(), QStringLiteral("DrKtgDez")) {}

NEXOR_IMPLEMENT_CLASS(TSpecPodHSDez, TObecnyLesniPrvek, Jednotka)

void TSpecPodHSDez::DeclareProperties(TPropertyBuilder<TSpecPodHSDez> &p)
{
    using T = TSpecPodHSDez;
    p.String("UrciHS", FieldOf(&T::mUrciHS));
    p.String("PodminHS", FieldOf(&T::mPodminHS));
    p.Integer("ZastoupHS", FieldOf(&T::mZastoupHS)).NotStored();
    p.String("MinZastoupHS", FieldOf(&T::mMinZastoupHS));
}

NEXOR_IMPLEMENT_CLASS(TSpecPodHSDezMN, TLesniMnozina, Jednotka)

void TSpecPodHSDezMN::DeclareProperties(TPropertyBuilder<TSpecPodHSDezMN> &) {}

TSpecPodHSDezMN::TSpecPodHSDezMN() : TLesniMnozina(TSpecPodHSDez::StaticClass(), QStringLiteral("SpecPodHSDez"))
{
}

NEXOR_IMPLEMENT_CLASS(TMZDHospSoub, TObecnyLesniPrvek, Jednotka)

void TMZDHospSoub::DeclareProperties(TPropertyBuilder<TMZDHospSoub> &p)
{
    using T = TMZDHospSoub;
    p.Integer("LHC_KOD", &T::LHC_KODOwnEnt).NotStored();
    p.Integer("CISLO_HS", FieldOf(&T::mCISLO_HS));
    p.Integer("MZD", FieldOf(&T::mMZD));
    p.String("DR_ZKR", FieldOf(&T::mDR_ZKR));
    p.String("LT_SLT", FieldOf(&T::mLT_SLT));
    // Derived: stored files written by other programs may hold it, reading it back changes nothing.
    p.String("CISLOHS_LTSLT", &T::CISLOHS_LTSLT).NotStored();
}

QString TMZDHospSoub::CISLOHS_LTSLT() const
{
    // The padding makes text order follow numeric order for numbers of up to five digits: 451 with
    // "3K" gives "004513K" and a trailing blank. Longer values are not cut, so they lengthen the
    // key.
    return QString::number(mCISLO_HS).rightJustified(5, QLatin1Char('0')) + mLT_SLT.leftJustified(3, QLatin1Char(' '));
}

NEXOR_IMPLEMENT_CLASS(TMZDHospSoubMN, TLesniMnozina, Jednotka)

void TMZDHospSoubMN::DeclareProperties(TPropertyBuilder<TMZDHospSoubMN> &) {}

TMZDHospSoubMN::TMZDHospSoubMN() : TLesniMnozina(TMZDHospSoub::StaticClass(), QStringLiteral("MzdHS")) {}

void TMZDHospSoubMN::RozvinRadky()
{
    auto &ui = platform::ui::interaction();
    // The start index is taken once and only falls, so rows added on the way do not extend the
    // loop.
    for (int i = GetCount() - 1; i >= 0; --i) {
        auto *row = dynamic_cast<TMZDHospSoub *>(GetElement(i));
        if (!row)
            continue;
        // Every species is paired with every type, so "SM$BO" with "3K$4K$5S" gives six rows, each
        // with the full MZD. Splitting an empty text yields one empty part, so a row lacking
        // either list is still carried over.
        for (const QString &species : row->mDR_ZKR.split(QLatin1Char('$'))) {
            for (const QString &type : row->mLT_SLT.split(QLatin1Char('$'))) {
                auto *expanded = new TMZDHospSoub;
                expanded->mCISLO_HS = row->mCISLO_HS;
                expanded->mMZD = row->mMZD;
                expanded->mDR_ZKR = BezMezer(species);
                expanded->mLT_SLT = BezMezer(type);
                expanded->SetName(row->GetName() + QLatin1Char('_') + expanded->mDR_ZKR + QLatin1Char('_') +
                                  expanded->mLT_SLT);
                SetNextElement(expanded);
            }
        }
        // Freed only after the last pair, because the inner loops read the row's lists, numbers
        // and name.
        FreeElement(row);
        // Pending interface events are handled between rows, when the set may hold expanded and
        // compact rows side by side.
        ui.processEvents();
    }
}

NEXOR_IMPLEMENT_CLASS(THovalRSH, TObecnyLesniPrvek, Jednotka)

void THovalRSH::DeclareProperties(TPropertyBuilder<THovalRSH> &) {}

// Each call weighs its own Share; shares from separate calls are not added up. Flags are only
// raised here, never lowered, so they last until VynulujPriznaky.
void THovalRSH::ZapocitejHlavniDrevinu(const QString &Species, double Share)
{
    const QString species = BezMezer(Species);
    for (int i = 0; i < 4; ++i) {
        // Skipping a required share of 0 also keeps the division below defined.
        if (BezMezer(mHL_DR[i]) != species || mZAST_DR[i] == 0)
            continue;
        const double ratio = Share / mZAST_DR[i];
        // The limits sit just under 0.75 and 0.5, so a ratio slightly short through rounding still
        // counts. With 60 required, a share of 45 gives 0.75 and raises both flags, while 30 gives
        // 0.5 and raises only mNa50.
        if (ratio > 0.749)
            mNa75[i] = true;
        if (ratio > 0.499)
            mNa50[i] = true;
    }
}

bool THovalRSH::JeVDrevinach(const QString &Species) const
{
    const QString species = BezMezer(Species);
    return std::any_of(mV_DR.begin(), mV_DR.end(), [&](const QString &d) { return BezMezer(d) == species; });
}

// Empty slots are ignored, so a guideline naming no main species is fulfilled. Every named one
// needs its own flag; a single miss decides the result.
bool THovalRSH::Splneno(const std::array<bool, 4> &flags) const
{
    for (int i = 0; i < 4; ++i) {
        if (!BezMezer(mHL_DR[i]).isEmpty() && !flags[i])
            return false;
    }
    return true;
}

// Needed before the row is used for another evaluation, or flags from the previous one would still
// count.
void THovalRSH::VynulujPriznaky()
{
    mNa50.fill(false);
    mNa75.fill(false);
}

NEXOR_IMPLEMENT_CLASS(THovalRSHMN, TLesniMnozina, Jednotka)

void THovalRSHMN::DeclareProperties(TPropertyBuilder<THovalRSHMN> &) {}

THovalRSHMN::THovalRSHMN() : TLesniMnozina(THovalRSH::StaticClass(), QStringLiteral("HovalRSH")) {}

THovalRSH *THovalRSHMN::NajdiRadek(qint32 TVL, const QString &Code, qint32 Goal)
{
    // Only the first two characters decide, on both sides: "3K1" finds a row listing "3K5".
    const QString code = Code.size() < 3 ? Code : Code.left(2);
    THovalRSH *found = nullptr;
    for (int i = 0; i < GetCount(); ++i) {
        auto *row = dynamic_cast<THovalRSH *>(GetElement(i));
        if (!row || row->mTVL != TVL)
            continue;
        // A row whose goals are all 0 accepts any Goal. As the last match wins, such a row
        // displaces an earlier one that names the goal, so row order matters.
        const bool noGoal = std::all_of(row->mMNG.begin(), row->mMNG.end(), [](qint32 g) { return g == 0; });
        const bool goal = noGoal || std::find(row->mMNG.begin(), row->mMNG.end(), Goal) != row->mMNG.end();
        const bool type = std::any_of(row->mSLT_LT.begin(), row->mSLT_LT.end(),
                                      [&](const QString &t) { return t.left(2) == code; });
        if (goal && type)
            found = row;
    }
    return found;
}

void RegisterLesCisOrDezClasses()
{
    // Concurrent first calls wait until one has finished registering. If that one throws, the flag
    // stays unset and the next call tries again.
    static std::once_flag once;
    std::call_once(once, [] {
        // A new class implemented above must be added to this list to be registered here.
        for (const TElementClass *cls :
             {&TCisHs::StaticClass(), &TCisHsMN::StaticClass(), &TProbirkaDez::StaticClass(),
              &TProbirkaDezMN::StaticClass(), &TLesTypDez::StaticClass(), &TLesTypDezMN::StaticClass(),
              &THospSoubDez::StaticClass(), &THospSoubDezMN::StaticClass(), &TDrKtgDez::StaticClass(),
              &TDrKtgDezMN::StaticClass(), &TSpecPodHSDez::StaticClass(), &TSpecPodHSDezMN::StaticClass(),
              &TMZDHospSoub::StaticClass(), &TMZDHospSoubMN::StaticClass(), &THovalRSH::StaticClass(),
              &THovalRSHMN::StaticClass()})
            RegisterElementClass(*cls);
    });
}

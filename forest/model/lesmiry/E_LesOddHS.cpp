// The management set of a storey from the management-set tables.
#include "forest/model/lesmiry/E_LesOddHS.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesodd/E_LesOddOperacePole.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/prezcele/LHCPrezCele.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/model/tabulky/SkupinyDrevin.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/expressions/E_ConditionCache.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/SessionState.h"

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

const QString ZapisChybu = QStringLiteral("ZAPIS CHYBU");
const QString ChybiLesTyp = QStringLiteral("Chybí údaje v LUMBRA(LesTypDezMN).");
const QString ChybiDrKtg = QStringLiteral("Chybí údaje v LUMBRA(DrKtgDezMN).");
const QString ChybiHospSoub = QStringLiteral("Chybí údaje v LUMBRA(HospSoubDezMN).");
const QString JmenoLT = QStringLiteral("LT");

QString S(const char *text)
{
    return QString::fromLatin1(text);
}

struct TPodminkyHS
{
    TConditionCache Cache{1024};
};

TCiselNexor *Nexor(TEtaz &e)
{
    return dynamic_cast<TCiselNexor *>(e.GetciselNexorOwnEnt());
}

/// What the rules of one storey read, with the flat row bound to its unit
/// made once on first need.
class TKontextHS
{
public:
    TKontextHS(TEtaz &e, TCiselNexor &nexor)
        : mEtaz(e), mNexor(nexor), mSkupina(e.OwnerPorostniSkupina()), mPorost(e.OwnerPorost())
    {
    }

    [[nodiscard]] TCiselNexor &Nexor() const { return mNexor; }
    [[nodiscard]] TPorostniSkupina *Skupina() const { return mSkupina; }
    [[nodiscard]] TPorost *Porost() const { return mPorost; }
    /// The stand group's forest type, read once: every species line of every
    /// category key asks for it.
    [[nodiscard]] const QString &LT()
    {
        if (!mLT)
            mLT = mSkupina ? mSkupina->GetPropertyAsString(JmenoLT) : QString();
        return *mLT;
    }
    /// That the forest type is not in the code lists: every species line of
    /// every category key says so.
    [[nodiscard]] const QString &LTNeniVLumbra()
    {
        if (!mLTNeniVLumbra)
            mLTNeniVLumbra = QStringLiteral("Lesni typ \"") + LT() + QStringLiteral("\" neni v Lumbra.");
        return *mLTNeniVLumbra;
    }
    /// The column of the forest type in the forest types of the code lists.
    [[nodiscard]] int SloupecLT(TLesTypDezMN &typy)
    {
        if (!mSloupecLT)
            mSloupecLT = typy.SloupecLesnihoTypu(LT());
        return *mSloupecLT;
    }
    /// The rows of the matrix, listed once.
    [[nodiscard]] const QList<TDrKtgDez *> &RadkyMatice(TDrKtgDezMN *matice)
    {
        if (!mRadkyMatice)
            mRadkyMatice = PrvkyMnoziny<TDrKtgDez>(matice);
        return *mRadkyMatice;
    }
    /// The rows of the matrix that list the category key, in their order:
    /// found once per key, not again for every species of every vote.
    [[nodiscard]] const std::vector<const TDrKtgDez *> &RadkyKlice(TDrKtgDezMN *matice, const QString &klic)
    {
        if (mKlic != &klic) {
            mKlic = &klic;
            mRadkyKlice.clear();
            for (const TDrKtgDez *r : RadkyMatice(matice))
                if (r->KtgVSeznamu(klic))
                    mRadkyKlice.push_back(r);
        }
        return mRadkyKlice;
    }

    /// Whether the row's special condition holds; a blank one always does.
    [[nodiscard]] bool PodminkaPlati(const QString &podminka)
    {
        if (podminka.trimmed().isEmpty())
            return true;
        if (!mRadek) {
            mRadek = std::make_unique<TLHCPrezCele>();
            mRadek->SetLHC(mEtaz.OwnerLHC());
        }
        return PodminkyHS().Holds(podminka, mRadek.get());
    }

    [[nodiscard]] bool MaKategorii(const QString &kod) const
    {
        return mPorost && mPorost->Kategorie1MN()->ExistujePrvekSHodnotou(S("KATEGORIE"), kod);
    }
    [[nodiscard]] bool MaZvlSt(const QString &kod) const { return mPorost && mPorost->ZvlStMN()->ObsahujeZvlSt(kod); }

private:
    TEtaz &mEtaz;
    TCiselNexor &mNexor;
    TPorostniSkupina *mSkupina;
    TPorost *mPorost;
    std::unique_ptr<TLHCPrezCele> mRadek;
    std::optional<QString> mLT;
    std::optional<QString> mLTNeniVLumbra;
    std::optional<int> mSloupecLT;
    std::optional<QList<TDrKtgDez *>> mRadkyMatice;
    const QString *mKlic = nullptr;
    std::vector<const TDrKtgDez *> mRadkyKlice;
};

QStringList Polozky(const QString &pole)
{
    return pole.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

/// Ktg_ZvlSt as "categories:statuses" items separated by commas: some category
/// of any item is the stand's, and every status of every item is.
bool SediKtgZvlSt(TKontextHS &k, const QString &pole)
{
    bool kategorie = false;
    for (const QString &polozka : pole.split(QLatin1Char(','))) {
        const int dvojtecka = polozka.indexOf(QLatin1Char(':'));
        for (const QString &ktg : Polozky(dvojtecka < 0 ? polozka : polozka.left(dvojtecka)))
            kategorie = kategorie || k.MaKategorii(ktg);
        if (dvojtecka >= 0)
            for (const QString &st : Polozky(polozka.mid(dvojtecka + 1)))
                if (!k.MaZvlSt(st))
                    return false;
    }
    return kategorie;
}

/// One single nature-protection code asked by a column: "V" any code, else that number.
bool SediKod(TPorostniSkupina *s, const QString &pole, const char *kod)
{
    const QString p = pole.trimmed();
    if (p.isEmpty())
        return true;
    const qint32 hodnota = s ? s->GetPropertyAsInteger(S(kod)) : 0;
    return p == QLatin1String("V") ? hodnota != 0 : p == QString::number(hodnota);
}

/// One multiple code set asked by a column: "V" a non-empty set, else each number in it.
bool SediKody(TNasobny_LongIntMN *mn, const QString &pole)
{
    for (const QString &polozka : Polozky(pole)) {
        const QString p = polozka.trimmed();
        if (p == QLatin1String("V") ? !mn || mn->Cisla().isEmpty() : !mn || !mn->ObsahujeCislo(p))
            return false;
    }
    return true;
}

bool SediSloupce(TKontextHS &k, const TDrKtgDez &r)
{
    // An empty KtgDez stands for one empty category, which no stand has.
    const QStringList ktg = r.mKtgDez.split(QLatin1Char('/'));
    for (const QString &polozka : ktg)
        if (polozka.trimmed().isEmpty() || !k.MaKategorii(polozka))
            return false;
    for (const QString &st : Polozky(r.mZvlStDEZ))
        if (!k.MaZvlSt(st))
            return false;
    TPorostniSkupina *s = k.Skupina();
    if (!SediKody(s ? s->EVL_KODmn() : nullptr, r.mEVLphs) || !SediKody(s ? s->NPP_KODmn() : nullptr, r.mNPPphs) ||
        !SediKody(s ? s->NPR_KODmn() : nullptr, r.mNPRphs))
        return false;
    return SediKod(s, r.mPOphs, "PO_KOD") && SediKod(s, r.mCHKOphs, "CHKO_KOD") && SediKod(s, r.mNPphs, "NP_KOD") &&
           SediKod(s, r.mPPphs, "PP_KOD") && SediKod(s, r.mPRphs, "PR_KOD") && SediKod(s, r.mSCHUphs, "SCHU_KOD");
}

/// The management set of matrix row `cislo` in the column of the forest type
/// (steps shared by both rules once the row is known).
THSDreviny HSZRadku(TKontextHS &k, int sloupec, qint32 cislo)
{
    THospSoubDezMN *hs = k.Nexor().HospSoubDezMN();
    if (!hs)
        return {0, ChybiHospSoub};
    const int index = hs->IndexRadku(cislo);
    if (index < 0)
        return {0, QStringLiteral("V Lumbra neexistuje řádek číslo ") + QString::number(cislo)};
    const auto *radek = static_cast<THospSoubDez *>(hs->GetElement(index));
    const int cislo_hs = TextNaCislo(radek->SloupecVlevoNeprazdny(sloupec));
    if (cislo_hs < 0 || cislo_hs > 9999)
        return {9999, QStringLiteral("  Hosp.soub=") + QString::number(cislo_hs) + QStringLiteral(". Příliš vysoké číslo.")};
    return {cislo_hs, {}};
}


/// The current rule: the last fitting matrix row, then its set for the forest type.
THSDreviny HSDreviny(TKontextHS &k, const QString &kod, bool podpurna)
{
    TDrKtgDezMN *matice = k.Nexor().DrKtgDezMN();
    if (!matice)
        return {0, ChybiDrKtg};
    const bool dohromady = matice->KTGaZvlStDohromady();
    const QString drevina = BezMezer(kod);
    const QList<TDrKtgDez *> &radky = k.RadkyMatice(matice);
    const TDrKtgDez *nalezeny = nullptr;
    for (auto it = radky.crbegin(); it != radky.crend() && !nalezeny; ++it) {
        const TDrKtgDez &r = **it;
        const bool sedi = (dohromady ? SediKtgZvlSt(k, r.mKtg_ZvlSt) : SediSloupce(k, r)) &&
                          r.DrevinaVSeznamu(drevina, podpurna) && k.PodminkaPlati(r.mSpecPodminka);
        if (sedi)
            nalezeny = &r;
    }
    if (!nalezeny)
        return {0, QStringLiteral("V LUMBRA jsem nenašel odpovídající řádek pro kategorii, zvl.st. a ochranu přírody.")};
    TLesTypDezMN *typy = k.Nexor().LesTypDezMN();
    if (!typy)
        return {0, ChybiLesTyp};
    const int sloupec = k.SloupecLT(*typy);
    if (sloupec < 0)
        return {0, k.LTNeniVLumbra()};
    return HSZRadku(k, sloupec, nalezeny->mCisRadku);
}

/// The failure of a vote whose reason nobody reads: only the first key's is shown.
const QString NenalezenBezDuvodu = QStringLiteral("-");

/// The older rule for one category key: the last row listing the key. A
/// failure says why only `sDuvodem`.
THSDreviny HSDrevinyProKlic(TKontextHS &k, const QString &kod, bool podpurna, const QString &klic, bool sDuvodem)
{
    TLesTypDezMN *typy = k.Nexor().LesTypDezMN();
    if (!typy) {
        platform::ui::interaction().message(ChybiLesTyp);
        return {};
    }
    const int sloupec = k.SloupecLT(*typy);
    if (sloupec < 0)
        return {0, k.LTNeniVLumbra()};
    TDrKtgDezMN *matice = k.Nexor().DrKtgDezMN();
    if (!matice) {
        platform::ui::interaction().message(ChybiDrKtg);
        return {};
    }
    // The species' text is made only for a search of the rows: a forest
    // type the code lists lack fails every vote of every key before.
    const QString drevina = BezMezer(kod);
    const TDrKtgDez *nalezeny = nullptr;
    for (const TDrKtgDez *r : k.RadkyKlice(matice, klic))
        if (r->DrevinaVSeznamu(drevina, podpurna) && k.PodminkaPlati(r->mSpecPodminka))
            nalezeny = r;
    if (!nalezeny && !sDuvodem)
        return {0, NenalezenBezDuvodu};
    if (!nalezeny)
        return {0, QStringLiteral("Pro drevinu \"") + drevina + QStringLiteral("\" a kategorii \"") + klic +
                       QStringLiteral("\" jsem v Lumbra nenašel odpovídající řádek.")};
    if (!k.Nexor().HospSoubDezMN()) {
        platform::ui::interaction().message(ChybiHospSoub);
        return {};
    }
    return HSZRadku(k, sloupec, nalezeny->mCisRadku);
}

/// The items of `hodnoty` that are not blank joined with `oddelovac`, as a
/// set joins the values of its members' property.
QString SpojNeprazdne(const QStringList &hodnoty, QChar oddelovac)
{
    QString spojene;
    bool prvni = true;
    for (const QString &h : hodnoty) {
        if (BezMezer(h).isEmpty())
            continue;
        if (!prvni)
            spojene += oddelovac;
        spojene += h;
        prvni = false;
    }
    return spojene;
}

/// The category keys of the older rule, in the order they are tried. The
/// categories and statuses are read once, through their fields, for the
/// joined texts and the keys alike.
QStringList KliceStarehoZpusobu(TPorost *porost)
{
    if (!porost)
        return {QString()};
    QStringList statuty;
    for (TZvlSt *st : porost->ZvlStMN()->Statuty())
        statuty.append(st->ZVL_STATUT());
    QStringList kategorie;
    for (TKategorie1 *kt : PrvkyMnoziny<TKategorie1>(porost->Kategorie1MN()))
        kategorie.append(kt->KATEGORIE());
    const QString k = SpojNeprazdne(kategorie, u'/');
    const QString vsechnyZvl = BezMezer(SpojNeprazdne(statuty, u'/'));
    const QString dvojtecka = QStringLiteral(":");
    QStringList klice;
    klice.reserve(3 + statuty.size() * (2 + kategorie.size()) + kategorie.size());
    klice.append(vsechnyZvl.isEmpty() ? k : k + dvojtecka + vsechnyZvl);
    for (const QString &st : statuty)
        klice.append(k + dvojtecka + st);
    klice.append(k);
    const QString prvni = kategorie.value(0);
    for (const QString &st : statuty)
        klice.append(prvni + dvojtecka + st);
    klice.append(prvni);
    for (const QString &kt : kategorie)
        for (const QString &st : statuty)
            klice.append(kt + dvojtecka + st);
    klice.append(kategorie);
    return klice;
}

qint32 HledejHSStarymZpusobem(TEtaz &e, TCiselNexor *nexor, QString &text)
{
    if (!nexor)
        return 0;
    TKontextHS k(e, *nexor);
    const QList<THlasHS> hlasy = HlasyEtaze(e);
    // A forest type without a column in the code lists fails every vote of
    // every key alike, and silently: the first key tells it all.
    TLesTypDezMN *typy = nexor->LesTypDezMN();
    const QStringList klice =
        typy && k.SloupecLT(*typy) < 0 ? QStringList{QString()} : KliceStarehoZpusobu(k.Porost());
    TDrKtgDezMN *matice = nexor->DrKtgDezMN();
    const bool prohledava = typy && k.SloupecLT(*typy) >= 0 && matice;
    qint32 hs = 0;
    bool prvni = true;
    for (const QString &klic : klice) {
        // Only the first attempt says why the set was not found. A later key
        // no matrix row lists fails every line, silently, and so gives 0.
        const bool sDuvodem = prvni;
        prvni = false;
        if (!sDuvodem && prohledava && k.RadkyKlice(matice, klic).empty()) {
            hs = 0;
            continue;
        }
        // The vote drops a failure of a supporting species without its reason.
        QString t;
        hs = HSHlasovanim(
            hlasy,
            [&k, &klic, sDuvodem](const QString &kod, bool podpurna) {
                return HSDrevinyProKlic(k, kod, podpurna, klic, sDuvodem && !podpurna);
            },
            t);
        if (sDuvodem)
            text = t;
        if (hs > 0)
            return hs;
    }
    return hs;
}

qint32 HSNovymZpusobem(TEtaz &e, TCiselNexor *nexor, QString &text)
{
    if (!nexor)
        return 0;
    TKontextHS k(e, *nexor);
    return HSHlasovanim(
        HlasyEtaze(e), [&k](const QString &kod, bool podpurna) { return HSDreviny(k, kod, podpurna); }, text);
}

const QString ChybaHSDleDez = QStringLiteral("ChybaHSDleDez");

/// Shows the failure, or keeps it in ChybaHSDleDez when asked to by "ZAPIS CHYBU".
void OznamChybu(TEtaz &e, TOznaceniEtaze &oznaceni, const QString &text)
{
    // Found by its name once for the read and the write: a check run fails most storeys.
    const int index = IndexOfPropName(&e, ChybaHSDleDez);
    const TPropInfo *chyba = index < 0 ? nullptr : &e.ClassType().Property(index);
    if (chyba && PropValueToString(&e, *chyba) == ZapisChybu)
        SetPropFromString(&e, chyba, text);
    else
        platform::ui::interaction().message(oznaceni.Text() + QStringLiteral(" : ") + text);
}

} // namespace

qint32 HSHlasovanim(const QList<THlasHS> &radky, const TPravidloHS &pravidlo, QString &text)
{
    constexpr int PocetPozic = 21;
    struct TPozice
    {
        qint32 HS = 0;
        double Hlavni = 0, Podpurna = 0;
    };
    std::array<TPozice, PocetPozic> pozice{};
    // The first slot free or holding the set; nil when all 21 hold others.
    auto najdi = [&pozice](qint32 hs) -> TPozice * {
        for (TPozice &p : pozice)
            if (p.HS == hs || p.HS == 0)
                return &p;
        return nullptr;
    };
    // The failures are joined only when they win: a storey's votes are
    // many, its lost ones most of them.
    QStringList chyby;
    for (const THlasHS &r : radky) {
        THSDreviny hlavni = pravidlo(r.Kod, false);
        if (!hlavni.Text.isEmpty()) {
            chyby.append(hlavni.Text);
            hlavni.HS = -1;
        }
        if (TPozice *p = najdi(hlavni.HS)) {
            p->HS = hlavni.HS;
            p->Hlavni += r.Podil;
        }
        const THSDreviny podpurna = pravidlo(r.Kod, true);
        if (podpurna.Text.isEmpty())
            if (TPozice *p = najdi(podpurna.HS)) {
                p->HS = podpurna.HS;
                p->Podpurna += r.Podil;
            }
    }
    int vybrana = 0;
    for (int i = 1; i < PocetPozic; ++i)
        if (pozice[i].Hlavni > pozice[vybrana].Hlavni)
            vybrana = i;
    if (pozice[vybrana].Hlavni < 50) {
        for (int i = 0; i < PocetPozic; ++i) {
            const TPozice &p = pozice[i], &v = pozice[vybrana];
            const double celkem = p.Hlavni + p.Podpurna, celkemV = v.Hlavni + v.Podpurna;
            if (celkem > celkemV || (celkem == celkemV && p.Hlavni > v.Hlavni))
                vybrana = i;
        }
    }
    text.clear();
    if (pozice[vybrana].HS != -1)
        return pozice[vybrana].HS;
    qsizetype delka = 0;
    for (const QString &chyba : std::as_const(chyby))
        delka += chyba.size() + 1;
    text.reserve(delka);
    for (const QString &chyba : std::as_const(chyby))
        text.append(chyba).append(QLatin1Char(' '));
    return 0;
}

QList<THlasHS> HlasyEtaze(TEtaz &e)
{
    QList<THlasHS> hlasy;
    const QList<TDrevina *> dreviny = PrvkyMnoziny<TDrevina>(e.DrevinaMN());
    hlasy.reserve(dreviny.size());
    for (TDrevina *d : dreviny)
        hlasy.append({d->DR_ZKR(), double(operace::O::ZAST(*d))});
    if (hlasy.isEmpty())
        for (TZalesneni *z : PrvkyMnoziny<TZalesneni>(e.ZalesneniMN()))
            hlasy.append({z->GetPropertyAsString(S("ZAL_DR")), double(operace::O::ZAL_DR_P(*z))});
    return hlasy;
}

namespace {

/// Runs one way of finding the management set; a failure, also a faulty row
/// condition, is reported as a failure of this storey, not of the caller.
qint32 HSZpusobem(TEtaz &e, TCiselNexor *nexor, TOznaceniEtaze &oznaceni,
                  qint32 (*zpusob)(TEtaz &, TCiselNexor *, QString &))
{
    QString text;
    qint32 hs = 0;
    try {
        hs = zpusob(e, nexor, text);
    } catch (const std::exception &chyba) {
        hs = 0;
        text = QString::fromUtf8(chyba.what());
    }
    if (hs <= 0)
        OznamChybu(e, oznaceni, text);
    return hs;
}

/// The set by the rule the model switches choose.
qint32 HSDlePrepinacu(TEtaz &e, TCiselNexor *nexor, TOznaceniEtaze &oznaceni)
{
    if (PrepinaceModelu().TriditKategoriePredHS)
        if (TPorost *porost = e.OwnerPorost())
            porost->Kategorie1MN()->SeradPodleRetezce(S("KATEGORIE"), true);
    return HSZpusobem(e, nexor, oznaceni, PrepinaceModelu().HSPostaru ? &HledejHSStarymZpusobem : &HSNovymZpusobem);
}

} // namespace

const QString &TOznaceniEtaze::Text()
{
    if (!mText)
        mText = TNazvyLesOdd::CeleOznaceni(mEtaz);
    return *mText;
}

qint32 HSdleLumbraNasStary(TEtaz &e)
{
    TOznaceniEtaze oznaceni(e);
    return HSZpusobem(e, Nexor(e), oznaceni, &HledejHSStarymZpusobem);
}

qint32 HSdleLumbraNas(TEtaz &e)
{
    return HSdleLumbraNas(e, Nexor(e));
}

qint32 HSdleLumbraNas(TEtaz &e, TCiselNexor *nexor)
{
    TOznaceniEtaze oznaceni(e);
    return HSDlePrepinacu(e, nexor, oznaceni);
}

qint32 HSdleLumbraNas(TEtaz &e, TOznaceniEtaze &oznaceni)
{
    return HSDlePrepinacu(e, Nexor(e), oznaceni);
}

QString zasahDleDEZ(TEtaz &e)
{
    TCiselNexor *nexor = Nexor(e);
    if (!nexor)
        return QStringLiteral("neni CiselNexor");
    return nexor->DruhZasahuHS(e.GetPropertyAsInteger(S("HS")), e.GetPropertyAsInteger(S("VEK")));
}

void HSVlastnosti(TPropertyBuilder<TEtaz> &p)
{
    p.Integer("HSdleLumbraNas", [](TEtaz &e) { return HSdleLumbraNas(e); }).NotStored();
    p.Integer("HSdleLumbraNasStary", &HSdleLumbraNasStary).NotStored();
    p.String("zasahDleDEZ", &zasahDleDEZ).NotStored();
    p.Integer("CIL_HSzHS", [](TEtaz &e) { return qint32(CilovyHSzHS(e.GetPropertyAsInteger(S("HS")))); }).NotStored();
    p.Integer("CIL_HSzHS_TVL", [](TEtaz &e) { return e.GetPropertyAsInteger(S("HS")) / 10; }).NotStored();
}

TConditionCache &PodminkyHS()
{
    return platform::ui::SessionState::instance().slot<TPodminkyHS>().Cache;
}

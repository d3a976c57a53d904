#include "programs/Sardek15/checks/Kontroly.h"

#include "programs/Sardek15/checks/KontrolyCiselniku.h"
#include "programs/Sardek15/checks/KontrolyDelekTextu.h"
#include "programs/Sardek15/checks/KontrolyKategorii.h"
#include "programs/Sardek15/checks/KontrolyOdvozenych.h"
#include "programs/Sardek15/checks/KontrolyOznaceni.h"
#include "programs/Sardek15/checks/ZpravyKontrol.h"
#include "programs/Sardek15/checks/kontroly2/KontrolyEtazi.h"
#include "programs/Sardek15/checks/kontroly2/KontrolyGIS.h"
#include "programs/Sardek15/checks/kontroly2/KontrolyTezeb.h"
#include "programs/Sardek15/checks/kontroly2/KontrolyZalesneni.h"

#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "framework/elements/E_Class.h"
#include "platform/ui/Interaction.h"

#include <algorithm>
#include <stdexcept>

namespace {

using U = TUrovenKontroly;

/// The order of the check steps at each level. A step of several checks
/// (68+69+98) is its numbers one after another, each tested on its own.
const std::array<std::vector<int>, size_t(U::Pocet)> &PoradiKroku()
{
    static const std::vector<int> pozemek{72, 70, 71, 68, 69, 98, 117};
    static const std::array<std::vector<int>, size_t(U::Pocet)> poradi{{
        {72, 103},
        {1, 2, 5, 84},
        {3, 4, 6, 84, 8, 120, 7, 18, 19, 11, 20, 21, 22, 30, 32, 39, 40, 97, 101, 102, 123, 117, 124, 126, 127, 128,
         125, 130, 131},
        pozemek,
        pozemek,
        pozemek,
        {7},
        {83, 111, 135, 114, 23, 24, 25, 105, 106, 107, 108, 26, 29, 31, 16, 72, 70, 71, 68, 69, 98, 117, 96},
        {10, 9, 27, 12, 13, 62, 63, 64, 14, 15, 17, 41, 42, 43, 44, 45, 46, 100, 133, 47, 49, 136, 138, 50, 51, 52,
         53, 54, 56, 57, 59, 60, 58, 55, 129, 67, 82, 104, 140, 85, 122, 137, 86, 87, 89, 91, 90, 93, 92, 112, 118,
         139},
        {33, 34, 35, 36, 110, 109, 113, 121, ChranenyBlokDreviny[0], ChranenyBlokDreviny[1], ChranenyBlokDreviny[2],
         ChranenyBlokDreviny[3]},
        {37, 88},
        {28, 38, 48},
    }};
    return poradi;
}

class TPruchod
{
public:
    TPruchod(TOddeleni &oddeleni, TZapisovacChyb &zapisovac, TStavBehu &stav, const TMnozinaKontrol &mnozina,
             const TKatalogKontrol &katalog)
        : mK{oddeleni, zapisovac, stav}, mMnozina(mnozina)
    {
        mK.Mnozina = &mMnozina;
        // The steps of the set, found once for the walk: each runs at every element of its level.
        for (size_t uroven = 0; uroven < mKroky.size(); ++uroven)
            for (const auto &krok : katalog.Kroky(U(uroven)))
                if (mMnozina.Obsahuje(krok.first))
                    mKroky[uroven].push_back(&krok);
    }

    void Oddeleni()
    {
        Kroky(U::Oddeleni);
        TDilecMN *dilce = mK.Oddeleni.DilecMN();
        if (!dilce)
            return;
        for (TDilec *dilec : PrvkyMnoziny<TDilec>(dilce)) {
            Vyber(*dilce, dilec, dilec->DIL(), " Dilec=nil.", 0);
            mK.Dilec = dilec;
            Kroky(U::Dilec);
            TPorostMN *porosty = dilec->PorostMN();
            for (TPorost *porost : PrvkyMnoziny<TPorost>(porosty)) {
                Vyber(*porosty, porost, porost->POR(), " Porost=nil.", 1);
                mK.Porost = porost;
                Porost(*porost);
            }
        }
    }

private:
    using TKroky = std::vector<const std::pair<int, TKrokKontroly> *>;

    void Kroky(U uroven)
    {
        for (const auto *krok : mKroky[size_t(uroven)])
            krok->second(mK);
    }

    /// Makes `prvek` the current element of its set. Whether selecting by its
    /// designation would have found it (nothing to test without one); the
    /// full name is made in a buffer the walk keeps, as every element is tested.
    bool UcinAktualnim(TLesniMnozina &mnozina, TElement *prvek, const QString *oznaceni)
    {
        mnozina.SetAktualniPrvek(prvek);
        if (!oznaceni)
            return true;
        mJmeno.resize(0);
        mJmeno.append(mnozina.PredponaName()).append(u' ').append(*oznaceni);
        return mnozina.FindElementByName(mJmeno) == prvek;
    }

    template <class E>
    void Vyber(TLesniMnozina &mnozina, E *prvek, const QString &oznaceni, const char *nil, int uroven)
    {
        if (!UcinAktualnim(mnozina, prvek, &oznaceni))
            mK.Zapis(CisloRadkuPruchodu, uroven, QString::fromUtf8(nil));
    }

    template <class E> void Pozemky(TLesniMnozina *mnozina, U uroven, const char *nil, bool podleCisla)
    {
        for (E *pozemek : PrvkyMnoziny<E>(mnozina)) {
            const QString cislo = podleCisla ? mK.Text(*pozemek, "OST") : QString();
            if (!UcinAktualnim(*mnozina, pozemek, podleCisla ? &cislo : nullptr))
                mK.Zapis(CisloRadkuPruchodu, 2, QString::fromUtf8(nil));
            mK.Pozemek = pozemek;
            Kroky(uroven);
        }
        mK.Pozemek = nullptr;
    }

    void Porost(TPorost &porost)
    {
        Kroky(U::Porost);
        Pozemky<TOstatni>(porost.OstatniMN(), U::Ostatni, " Ostatni pozemek=nil.", true);
        Pozemky<TJinyPozemek>(porost.JinyPozemekMN(), U::JinyPozemek, "Jiný pozemek=nil.", false);
        Pozemky<TBezlesi>(porost.BezlesiMN(), U::Bezlesi, " Bezlesi=nil.", false);
        TKategorie1MN *kategorie = porost.Kategorie1MN();
        for (TKategorie1 *radek : PrvkyMnoziny<TKategorie1>(kategorie)) {
            Vyber(*kategorie, radek, mK.Text(*radek, "KATEGORIE"), " Kategorie=nil.", 2);
            mK.Kategorie = radek;
            Kroky(U::Kategorie);
        }
        mK.Kategorie = nullptr;
        TPorostniSkupinaMN *skupiny = porost.PorostniSkupinaMN();
        for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(skupiny)) {
            platform::ui::interaction().processEvents();
            Vyber(*skupiny, skupina, skupina->PSK(), " PorostniSkupina=nil.", 2);
            mK.Skupina = skupina;
            Kroky(U::Skupina);
            TEtazMN *etaze = skupina->EtazMN();
            for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(etaze)) {
                Vyber(*etaze, etaz, etaz->ETAZ(), " Etáž=nil.", 3);
                mK.Etaz = etaz;
                Etaz(*etaz);
            }
        }
        mK.Skupina = nullptr;
        mK.Etaz = nullptr;
    }

    void Etaz(TEtaz &etaz)
    {
        Kroky(U::Etaz);
        TDrevinaMN *dreviny = etaz.DrevinaMN();
        for (TDrevina *drevina : PrvkyMnoziny<TDrevina>(dreviny)) {
            if (!UcinAktualnim(*dreviny, drevina, &drevina->DR_ZKR()))
                mK.Zapis(CisloRadkuPruchodu, 4,
                         QStringLiteral(" Dřevina=nil.\"") + drevina->DR_ZKR() + u'"' + drevina->GetName() + u'"');
            mK.Drevina = drevina;
            Drevina(*drevina);
        }
        mK.Drevina = nullptr;
        TZalesneniMN *zalesneni = etaz.ZalesneniMN();
        for (TZalesneni *radek : PrvkyMnoziny<TZalesneni>(zalesneni)) {
            Vyber(*zalesneni, radek, radek->ZAL_DR(), " Zalesneni=nil.", 4);
            mK.Zalesneni = radek;
            Kroky(U::Zalesneni);
        }
        mK.Zalesneni = nullptr;
    }

    void Drevina(TDrevina &drevina)
    {
        const TKroky &kroky = mKroky[size_t(U::Drevina)];
        auto krok = kroky.begin();
        for (; krok != kroky.end() && !JeVChranenemBloku((*krok)->first); ++krok)
            (*krok)->second(mK);
        ChranenyBlok(krok, kroky.end());
        // Most species have no damage lines: no empty set is made to list none.
        if (TPoskozeniMN *poskozeni = drevina.ExistujiciPoskozeniMN()) {
            for (TPoskozeni *radek : PrvkyMnoziny<TPoskozeni>(poskozeni)) {
                Vyber(*poskozeni, radek, QString::number(radek->POSKOZ_D()), " Poskozeni=nil.", 4);
                mK.Poskozeni = radek;
                Kroky(U::Poskozeni);
            }
        }
        mK.Poskozeni = nullptr;
    }

    [[nodiscard]] static bool JeVChranenemBloku(int cislo)
    {
        return std::find(ChranenyBlokDreviny.begin(), ChranenyBlokDreviny.end(), cislo) != ChranenyBlokDreviny.end();
    }

    /// The guarded steps: an error is told with the marker of the step it
    /// came from (its place in the block, from 1) and ends the block only.
    template <class I> void ChranenyBlok(I krok, I konec)
    {
        for (; krok != konec; ++krok) {
            try {
                (*krok)->second(mK);
            } catch (const std::exception &) {
                const auto poradi = std::find(ChranenyBlokDreviny.begin(), ChranenyBlokDreviny.end(), (*krok)->first)
                                    - ChranenyBlokDreviny.begin();
                platform::ui::interaction().message(QStringLiteral("Chyba %1 ve skupině ").arg(poradi + 1)
                                                    + TNazvyLesOdd::CeleOznaceni(*mK.Etaz));
                return;
            }
        }
    }

    TKontext mK;
    const TMnozinaKontrol &mMnozina;
    std::array<TKroky, size_t(U::Pocet)> mKroky;
    QString mJmeno;
};

} // namespace

TKontext::TKontext(TOddeleni &oddeleni, TZapisovacChyb &zapisovac, TStavBehu &beh)
    : Oddeleni(oddeleni), Zapisovac(zapisovac), Beh(beh), mCisloOddeleni(QString::number(oddeleni.ODD()))
{
}

void TKontext::Zapis(int cislo, int uroven, const QString &text) const
{
    ZapisChybu(Oddeleni, mCisloOddeleni, Zapisovac, cislo, uroven, text);
}

void TKontext::ZapisZpravu(int cislo, int uroven, int zprava, char varianta,
                           std::initializer_list<THodnotaZpravy> hodnoty) const
{
    ZpravaDo(mZprava, zprava, varianta, hodnoty);
    Zapis(cislo, uroven, mZprava);
}

tciselnik *TKontext::Ciselnik()
{
    if (!mCiselnikHledan) {
        mCiselnik = dynamic_cast<tciselnik *>(Oddeleni.GetCiselnik());
        mCiselnikHledan = true;
    }
    return mCiselnik;
}

void TKontext::Nastav(TElement &prvek, const char *vlastnost, const QString &text) const
{
    if (const TPropInfo *info = Vlastnost(prvek, vlastnost))
        SetPropFromString(&prvek, info, text);
}

TKontext::TOdvozeneEtaze &TKontext::OdvozeneEtaze()
{
    if (mOdvozeneEtaze.Etaz != Etaz) {
        mOdvozeneEtaze = TOdvozeneEtaze();
        mOdvozeneEtaze.Etaz = Etaz;
    }
    return mOdvozeneEtaze;
}

QString TKontext::Text(TElement &prvek, const char *vlastnost) const
{
    const TPropInfo *info = Vlastnost(prvek, vlastnost);
    if (!info)
        return {};
    // A text property's text is what its getter gives: read straight, and
    // through the general reading, which tells a failure, when it fails.
    if ((info->Kind == TTypeKind::tkString || info->Kind == TTypeKind::tkLString) && info->ReadText && !info->TrustedOnly) {
        try {
            return info->ReadText(prvek);
        } catch (const std::exception &) {
            // Read again below.
        }
    }
    return PropValueToString(&prvek, *info);
}

namespace {

/// Where the pair's search starts in a table of `velikost` (a power of two) slots.
size_t PoziceVlastnosti(const TElementClass *trida, const char *jmeno, size_t velikost)
{
    constexpr quint64 Mix = 0x9E3779B97F4A7C15ULL;
    const quint64 smes = (quint64(quintptr(jmeno)) * Mix + quint64(quintptr(trida))) * Mix;
    return size_t(smes >> 32) & (velikost - 1);
}

/// The slot of the pair, or the free one where it belongs.
TStavBehu::TIndexVlastnosti &SlotVlastnosti(std::vector<TStavBehu::TIndexVlastnosti> &tabulka,
                                              const TElementClass *trida, const char *jmeno)
{
    const size_t maska = tabulka.size() - 1;
    for (size_t i = PoziceVlastnosti(trida, jmeno, tabulka.size());; i = (i + 1) & maska) {
        TStavBehu::TIndexVlastnosti &slot = tabulka[i];
        if (!slot.Trida || (slot.Trida == trida && slot.Jmeno == jmeno))
            return slot;
    }
}

/// Finds the pair's descriptor by name and keeps it, the table grown first
/// when it would be more than half full. Kept apart from the look-up, which
/// nearly always finds the pair kept.
[[gnu::noinline]] const TPropInfo *NovaVlastnost(TStavBehu &beh, TElement &prvek, const TElementClass &trida,
                                                 const char *vlastnost)
{
    if (2 * (beh.PocetIndexuVlastnosti + 1) > beh.IndexyVlastnosti.size()) {
        std::vector<TStavBehu::TIndexVlastnosti> vetsi(2 * beh.IndexyVlastnosti.size());
        for (const TStavBehu::TIndexVlastnosti &v : beh.IndexyVlastnosti)
            if (v.Trida)
                SlotVlastnosti(vetsi, v.Trida, v.Jmeno) = v;
        beh.IndexyVlastnosti = std::move(vetsi);
    }
    const int index = IndexOfPropName(&prvek, QString::fromLatin1(vlastnost));
    TStavBehu::TIndexVlastnosti &slot = SlotVlastnosti(beh.IndexyVlastnosti, &trida, vlastnost);
    slot = {&trida, vlastnost, index < 0 ? nullptr : &trida.Property(index)};
    ++beh.PocetIndexuVlastnosti;
    return slot.Vlastnost;
}

} // namespace

const TPropInfo *TKontext::Vlastnost(TElement &prvek, const char *vlastnost) const
{
    const TElementClass &trida = prvek.ClassType();
    const std::vector<TStavBehu::TIndexVlastnosti> &tabulka = Beh.IndexyVlastnosti;
    const size_t maska = tabulka.size() - 1;
    for (size_t i = PoziceVlastnosti(&trida, vlastnost, tabulka.size());; i = (i + 1) & maska) {
        const TStavBehu::TIndexVlastnosti &slot = tabulka[i];
        if (slot.Trida == &trida && slot.Jmeno == vlastnost)
            return slot.Vlastnost;
        if (!slot.Trida)
            return NovaVlastnost(Beh, prvek, trida, vlastnost);
    }
}

QString TextVlastnosti(TElement &prvek, const char *vlastnost)
{
    return prvek.GetPropertyAsString(QString::fromLatin1(vlastnost));
}

namespace {

/// Appends the stand's stand groups and non-stocked lands to `plochy`.
template <class F> void PridejPorostni(QList<TPlochaPorostu> &plochy, TPorost &porost, F text)
{
    for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost.PorostniSkupinaMN()))
        plochy.append({skupina, 's', skupina->PSK()});
    for (TBezlesi *bezlesi : PrvkyMnoziny<TBezlesi>(porost.BezlesiMN()))
        plochy.append({bezlesi, 'b', text(*bezlesi, "BZL")});
}

/// Appends the stand's other lands and other areas to `plochy`.
template <class F> void PridejOstatni(QList<TPlochaPorostu> &plochy, TPorost &porost, F text)
{
    for (TJinyPozemek *jiny : PrvkyMnoziny<TJinyPozemek>(porost.JinyPozemekMN()))
        plochy.append({jiny, 'j', text(*jiny, "JP")});
    for (TOstatni *ostatni : PrvkyMnoziny<TOstatni>(porost.OstatniMN()))
        plochy.append({ostatni, 'o', text(*ostatni, "OST")});
}

} // namespace

QList<TPlochaPorostu> PlochyPorostu(const TKontext &k, TPorost &porost, bool vsechny)
{
    // Each part is listed at its first need for the stand, as it was asked
    // for before: listing a kind makes its set when the stand has none.
    const auto text = [&k](TElement &prvek, const char *vlastnost) { return k.Text(prvek, vlastnost); };
    if (k.PorostPloch != &porost) {
        k.PlochyPorostni.clear();
        PridejPorostni(k.PlochyPorostni, porost, text);
        k.PlochyVsechny.clear();
        k.PorostPloch = &porost;
    }
    if (!vsechny)
        return k.PlochyPorostni;
    if (k.PlochyVsechny.isEmpty()) {
        k.PlochyVsechny = k.PlochyPorostni;
        PridejOstatni(k.PlochyVsechny, porost, text);
    }
    return k.PlochyVsechny;
}

QList<TPlochaPorostu> PlochyPorostu(TPorost &porost, bool vsechny)
{
    QList<TPlochaPorostu> plochy;
    PridejPorostni(plochy, porost, &TextVlastnosti);
    if (vsechny)
        PridejOstatni(plochy, porost, &TextVlastnosti);
    return plochy;
}

const TKatalogKontrol &TKatalogKontrol::Vestaveny()
{
    static const TKatalogKontrol katalog = [] {
        TKatalogKontrol k;
        for (const std::span<const TKontrola> soubor :
             {KontrolyOznaceni(), KontrolyCiselniku(), KontrolyKategorii(), KontrolyDelekTextu(),
              KontrolyOdvozenych(), KontrolyTezeb(), KontrolyEtazi(), KontrolyZalesneni(),
              KontrolyGIS()})
            for (const TKontrola &kontrola : soubor)
                k.Nastav(kontrola.Cislo, kontrola.Uroven, kontrola.Krok);
        return k;
    }();
    return katalog;
}

void TKatalogKontrol::Nastav(int cislo, TUrovenKontroly uroven, TKrokKontroly krok)
{
    const std::vector<int> &poradi = PoradiKroku()[size_t(uroven)];
    const auto misto = [&](int n) { return std::find(poradi.begin(), poradi.end(), n) - poradi.begin(); };
    if (misto(cislo) == std::ssize(poradi))
        throw std::logic_error("the walk runs no step of that number at that level");
    auto &kroky = mKroky[size_t(uroven)];
    const auto it = std::find_if(kroky.begin(), kroky.end(), [&](const auto &k) { return misto(k.first) >= misto(cislo); });
    if (it != kroky.end() && it->first == cislo)
        it->second = std::move(krok);
    else
        kroky.emplace(it, cislo, std::move(krok));
}

bool TKatalogKontrol::MaKontrolu(int cislo) const
{
    for (const auto &kroky : mKroky)
        for (const auto &krok : kroky)
            if (krok.first == cislo)
                return true;
    return false;
}

const std::vector<std::pair<int, TKrokKontroly>> &TKatalogKontrol::Kroky(TUrovenKontroly uroven) const
{
    return mKroky[size_t(uroven)];
}

void KontrolujOddeleni(TOddeleni &oddeleni, TZapisovacChyb &zapisovac, TMnozinaKontrol mnozina, TStavBehu &stav,
                       const TKatalogKontrol &katalog)
{
    TPruchod(oddeleni, zapisovac, stav, mnozina, katalog).Oddeleni();
}

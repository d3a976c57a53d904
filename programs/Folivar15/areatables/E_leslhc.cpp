#include "programs/Folivar15/areatables/E_leslhc.h"

#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/lesmiry/E_LesOddTabulkyPloch.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "forest/unit/celek/E_lesCel.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

#include <mutex>

namespace {

constexpr const char *Jednotka = "E_leslhc";

/// Cadastral-area numbers from 10000001 on are of the newer numbering, whose
/// names stand in the code lists' table of cadastral areas and whose
/// districts are forest offices.
constexpr qint64 PrvniNovyKatastr = 10000001;
/// A municipality with extended powers is keyed under its number + 200000.
constexpr qint64 PosunORP = 200000;

QString JmenoKatastru(qint64 cislo)
{
    return QStringLiteral("KATA ") + QString::number(cislo);
}

QString ZCiselniku(TElement *holder, TCiselnikTab tabulka, qint64 klic)
{
    const QString kod = QString::number(klic);
    auto *ciselnik = dynamic_cast<tciselnik *>(holder ? holder : VychoziCiselnik());
    if (!ciselnik)
        return QStringLiteral("*zz1*") + kod;
    return ciselnik->HodnotaZTabulky(ciselnik->Tabulka(tabulka), QStringLiteral("Kod"), kod, QStringLiteral("POPIS"),
                                     false);
}

} // namespace

// ---- TKatastr ----

NEXOR_IMPLEMENT_CLASS(TKatastr, TOwnerEntity, Jednotka)

void TKatastr::DeclareProperties(TPropertyBuilder<TKatastr> &p)
{
    using T = TKatastr;
    p.Integer("AktualniPot_Vlast", &T::AktualniPot_Vlast, &T::SetAktualniPot_Vlast);
    p.Float("PlochaPot_Vlast", &T::PlochaPot_Vlast, &T::SetPlochaPot_Vlast);
    // District and cadastral numbers fit 32 bits; the sort key that joins
    // them is computed in 64.
    p.Integer("Okres", [](T &x) { return qint32(x.mOkres); }, [](T &x, qint32 v) { x.mOkres = v; });
    p.Integer("OznKatastr", [](T &x) { return qint32(x.mOznKatastr); }, [](T &x, qint32 v) { x.mOznKatastr = v; });
    p.String("NazevKatastru", &T::NazevKatastru).NotStored();
    p.String("NazevOkresu", &T::NazevOkresu).NotStored();
    p.Float("porostniPuda", FieldOf(&T::porostniPuda));
    p.Float("Bezlesi", FieldOf(&T::Bezlesi));
    p.Float("jinePozemky", FieldOf(&T::jinePozemky));
    p.Float("OstatniPozemky", FieldOf(&T::OstatniPozemky));
}

void TKatastr::SetAktualniPot_Vlast(qint32 value)
{
    mAktualniPot_Vlast = value >= PrvniPot_Vlast && value < PrvniPot_Vlast + PocetPot_Vlast ? value : PrvniPot_Vlast;
}

double TKatastr::PlochaPot_Vlast() const
{
    return mPot_Vlast[size_t(mAktualniPot_Vlast - PrvniPot_Vlast)];
}

void TKatastr::SetPlochaPot_Vlast(double value)
{
    mPot_Vlast[size_t(mAktualniPot_Vlast - PrvniPot_Vlast)] = value;
}

double TKatastr::PlochaKategorie(qint32 kategorie) const
{
    const qint32 i = kategorie - PrvniPot_Vlast;
    return i >= 0 && i < PocetPot_Vlast ? mPot_Vlast[size_t(i)] : 0.0;
}

QString TKatastr::NazevKatastru() const
{
    return ZCiselniku(mCiselnik.Get(),
                      mOznKatastr < PrvniNovyKatastr ? TCiselnikTab::tb_KU6a : TCiselnikTab::tb_Katastry, mOznKatastr);
}

QString TKatastr::NazevOkresu() const
{
    if (mOznKatastr < PrvniNovyKatastr)
        return ZCiselniku(mCiselnik.Get(), TCiselnikTab::tb_ORP, mOkres + PosunORP);
    return ZCiselniku(mCiselnik.Get(), TCiselnikTab::tb_LDU, mOkres);
}

void TKatastr::Pripocti(const TKatastr &jiny)
{
    porostniPuda += jiny.porostniPuda;
    Bezlesi += jiny.Bezlesi;
    jinePozemky += jiny.jinePozemky;
    OstatniPozemky += jiny.OstatniPozemky;
    // Category by category through the indexed property, as the sums of a
    // district are made: the index ends at the last category.
    for (qint32 kategorie = PrvniPot_Vlast; kategorie < PrvniPot_Vlast + PocetPot_Vlast; ++kategorie) {
        SetAktualniPot_Vlast(kategorie);
        SetPlochaPot_Vlast(PlochaPot_Vlast() + jiny.PlochaKategorie(kategorie));
    }
}

// ---- the part of one compartment ----

/// What one compartment adds, summed apart so that a failing compartment
/// adds nothing.
struct TSumarLHC::TCast
{
    QList<TKatastr *> katastry;
    std::vector<std::unique_ptr<TKatastr>> drzene;
    double porostni = 0, pupfl = 0, ostatni = 0;
    std::array<double, PocetDruhuVyuziti> vyuziti{};
    std::optional<QString> majitel;
    QStringList zpravy;

    TKatastr &Katastr(qint64 cislo, qint64 okres)
    {
        for (TKatastr *katastr : katastry) {
            if (katastr->OznKatastr() == cislo)
                return *katastr;
        }
        auto katastr = std::make_unique<TKatastr>();
        katastr->SetOznKatastr(cislo);
        katastr->SetOkres(okres);
        katastry.append(katastr.get());
        drzene.push_back(std::move(katastr));
        return *katastry.last();
    }

    void Pozemky(TLesniSlozenyPrvek &prvek)
    {
        ProDetiASady(prvek, [this](TElement &dite) {
            if (dite.InheritsFrom(TPorost::StaticClass())) {
                majitel = TextVlastnosti(dite, QStringLiteral("MAJ_KOD")) + u'-' +
                          TextVlastnosti(dite, QStringLiteral("MAJ_NAZ"));
            }
            if (dite.InheritsFrom(TLesniSlozenyPrvek::StaticClass())) {
                Pozemky(static_cast<TLesniSlozenyPrvek &>(dite));
                return;
            }
            double TKatastr::*pole = nullptr;
            if (dite.InheritsFrom(TPorostniSkupina::StaticClass()))
                pole = &TKatastr::porostniPuda;
            else if (dite.InheritsFrom(TBezlesi::StaticClass()))
                pole = &TKatastr::Bezlesi;
            else if (dite.InheritsFrom(TJinyPozemek::StaticClass()))
                pole = &TKatastr::jinePozemky;
            else if (dite.InheritsFrom(TOstatni::StaticClass()))
                pole = &TKatastr::OstatniPozemky;
            if (pole)
                Pozemek(static_cast<TLesniPlosnyPrvek &>(dite), pole);
        });
    }

    void Pozemek(TLesniPlosnyPrvek &pozemek, double TKatastr::*pole)
    {
        const bool ostatni = pole == &TKatastr::OstatniPozemky;
        const double a = pozemek.Plocha();
        const double naSetiny = platform::text::roundHalfEven(100 * a) / 100;
        if (std::abs(a - naSetiny) > 0.0001) {
            QString zprava = TextVlastnosti(pozemek, QStringLiteral("CeleOznaceni"));
            if (ostatni)
                zprava += QStringLiteral(" plocha=") + FloatToText(a) + QStringLiteral("==") + FloatToText(naSetiny);
            zpravy.append(zprava);
        }
        TKatastr &katastr = Katastr(pozemek.KU_KOD(), pozemek.LES_URAD());
        katastr.*pole += a;
        katastr.SetAktualniPot_Vlast(CelaVlastnost(pozemek, QStringLiteral("POT_VLAST")));
        if (!ostatni)
            katastr.SetPlochaPot_Vlast(katastr.PlochaPot_Vlast() + a);
    }
};

// ---- TSumarLHC ----

NEXOR_IMPLEMENT_CLASS(TSumarLHC, TOwnerEntity, Jednotka)

void TSumarLHC::DeclareProperties(TPropertyBuilder<TSumarLHC> &p)
{
    using T = TSumarLHC;
    p.Integer("PocetKatastru", &T::PocetKatastru).NotStored();
    p.Integer("AktualniPoradiKatastru", &T::AktualniPoradiKatastru, &T::SetAktualniPoradiKatastru);
    p.Integer("AktualniKatastr", nullptr, [](T &x, qint32 v) { x.SetAktualniKatastr(v); });
    p.Element<TKatastr>("Katastr", &T::Katastr).NotStored();
    p.Integer("AktualniOkres", nullptr, [](T &x, qint32 v) { x.SetAktualniOkres(v); });
    p.Element<TKatastr>("KatastrZaOkres", &T::KatastrZaOkres).NotStored();
    p.Integer("PoradiAktualnihoVyuziti", &T::PoradiAktualnihoVyuziti, &T::SetPoradiAktualnihoVyuziti);
    p.Float("PlochaVyuziti", &T::PlochaVyuziti, &T::SetPlochaVyuziti);
    p.Float("PorostniPuda", FieldOf(&T::PorostniPuda));
    p.Float("PlochaPUPFL", FieldOf(&T::PlochaPUPFL));
    p.Float("Plochaostatni", FieldOf(&T::Plochaostatni));
    p.String("MajitelLHC", FieldOf(&T::MajitelLHC));
    p.Opaque("PripoctiOddeleni", TTypeKind::tkMethod);
    p.Opaque("PripoctiDoKatastru", TTypeKind::tkMethod);
}

TSumarLHC::TSumarLHC() = default;
TSumarLHC::~TSumarLHC() = default;

QList<TKatastr *> TSumarLHC::Katastry()
{
    QList<TKatastr *> katastry;
    for (int i = 0; i < GetCount(); ++i) {
        if (auto *katastr = dynamic_cast<TKatastr *>(GetElement(i)))
            katastry.append(katastr);
    }
    return katastry;
}

qint32 TSumarLHC::PocetKatastru()
{
    return qint32(Katastry().size());
}

void TSumarLHC::SetAktualniPoradiKatastru(qint32 value)
{
    const QList<TKatastr *> katastry = Katastry();
    mAktualniPoradiKatastru = value;
    mKatastr = value >= 1 && value <= katastry.size() ? katastry.at(value - 1) : nullptr;
}

void TSumarLHC::SetAktualniKatastr(qint64 cislo)
{
    TElement *nalezeny = FindElementByName(JmenoKatastru(cislo));
    mKatastr = dynamic_cast<TKatastr *>(nalezeny);
    mAktualniPoradiKatastru = mKatastr.Get() ? qint32(Katastry().indexOf(static_cast<TKatastr *>(nalezeny))) + 1 : 0;
}

void TSumarLHC::SetAktualniOkres(qint64 okres)
{
    mKatastrZaOkres = std::make_unique<TKatastr>();
    mKatastrZaOkres->SetOkres(okres);
    mKatastrZaOkres->SetCiselnik(mCiselnik.Get());
    for (TKatastr *katastr : Katastry()) {
        if (okres == -1 || katastr->Okres() == okres)
            mKatastrZaOkres->Pripocti(*katastr);
    }
}

void TSumarLHC::SetPlochaVyuziti(double value)
{
    if (mPoradiAktualnihoVyuziti >= 1 && mPoradiAktualnihoVyuziti <= PocetDruhuVyuziti)
        mVyuziti[size_t(mPoradiAktualnihoVyuziti - 1)] = value;
}

double TSumarLHC::Vyuziti(int radek) const
{
    return radek >= 1 && radek <= PocetDruhuVyuziti ? mVyuziti[size_t(radek - 1)] : 0.0;
}

TKatastr &TSumarLHC::NajdiNeboZalozKatastr(qint64 cislo, qint64 okres)
{
    auto *katastr = dynamic_cast<TKatastr *>(FindElementByName(JmenoKatastru(cislo)));
    if (!katastr) {
        katastr = new TKatastr;
        katastr->SetName(JmenoKatastru(cislo));
        katastr->SetOznKatastr(cislo);
        katastr->SetOkres(okres);
        katastr->SetCiselnik(mCiselnik.Get());
        SetNextElement(katastr);
    }
    mKatastr = katastr;
    mAktualniPoradiKatastru = qint32(Katastry().indexOf(katastr)) + 1;
    return *katastr;
}

void TSumarLHC::PrevezmiCiselnik(TLesniSlozenyPrvek &prvek)
{
    if (!mCiselnik.Get())
        mCiselnik = prvek.GetCiselnik();
}

void TSumarLHC::Zapocti(const TCast &cast)
{
    for (const TKatastr *cizi : cast.katastry)
        NajdiNeboZalozKatastr(cizi->OznKatastr(), cizi->Okres()).Pripocti(*cizi);
    PorostniPuda += cast.porostni;
    PlochaPUPFL += cast.pupfl;
    Plochaostatni += cast.ostatni;
    for (size_t i = 0; i < mVyuziti.size(); ++i)
        mVyuziti[i] += cast.vyuziti[i];
    if (cast.majitel)
        MajitelLHC = *cast.majitel;
    for (const QString &zprava : cast.zpravy)
        platform::ui::interaction().message(zprava);
}

void TSumarLHC::PripoctiDoKatastru(TLesniSlozenyPrvek &prvek)
{
    PrevezmiCiselnik(prvek);
    TCast cast;
    cast.Pozemky(prvek);
    Zapocti(cast);
}

void TSumarLHC::PripoctiOddeleni(TLesniSlozenyPrvek &oddeleni, TPametPloch *pamet)
{
    PrevezmiCiselnik(oddeleni);
    TPametPloch vlastni;
    TPametPloch &tabulky = pamet ? *pamet : vlastni;
    TCast cast;
    try {
        cast.Pozemky(oddeleni);
        cast.porostni = POR_P(oddeleni);
        cast.pupfl = ::PlochaPUPFL(oddeleni);
        cast.ostatni = PlochaOstatnich(oddeleni);
        for (int radek = 1; radek <= PocetDruhuVyuziti; ++radek) {
            oddeleni.SetPoradiAktualnihoKatastruZeSkupin(radek);
            cast.vyuziti[size_t(radek - 1)] = PlochaVyuzitiRadku(oddeleni, &tabulky);
        }
    } catch (const std::exception &) {
        platform::ui::interaction().message(QStringLiteral("Chyba v oddělění ") +
                                            TextVlastnosti(oddeleni, QStringLiteral("ODD")));
        return;
    }
    Zapocti(cast);
}

// ---- building the sums ----

void RegisterLesLhcClasses()
{
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterLesOddClasses();
        RegisterElementClass(TKatastr::StaticClass());
        RegisterElementClass(TSumarLHC::StaticClass());
    });
}

TZdrojOddeleni OddeleniMnoziny(TLesniMnozina &mnozina)
{
    return [&mnozina](const std::function<void(TLesniSlozenyPrvek &)> &pridej) {
        for (TLesniSlozenyPrvek *oddeleni : PrvkyMnoziny<TLesniSlozenyPrvek>(mnozina))
            pridej(*oddeleni);
    };
}

std::unique_ptr<TSumarLHC> Sumar(const TZdrojOddeleni &zdroj)
{
    auto sumar = std::make_unique<TSumarLHC>();
    if (zdroj)
        zdroj([&](TLesniSlozenyPrvek &oddeleni) { sumar->PripoctiOddeleni(oddeleni); });
    return sumar;
}

std::unique_ptr<TSumarLHC> SumarZMnoziny(TLesniCelek &celek, TLesniMnozina &mnozina)
{
    celek.ObnovCiselniky();
    return Sumar(OddeleniMnoziny(mnozina));
}

std::unique_ptr<TSumarLHC> SumarZDotazu(TLesniCelek &celek, platform::data::Table &dotaz)
{
    return Sumar(celek.OddeleniDotazu(dotaz));
}

std::unique_ptr<TSumarLHC> SumarCelku(TLesniCelek &celek)
{
    return Sumar(celek.OddeleniZdroje());
}

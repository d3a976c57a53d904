#include "forest/unit/vypocty/LesVypoc.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/vypocty/LesVypocKategorie.h"
#include "forest/unit/vypocty/LesVypocKubiky.h"
#include "forest/unit/vypocty/LesVypocLesniTypy.h"
#include "forest/unit/vypocty/LesVypocORP.h"
#include "forest/unit/vypocty/LesVypocOchrana.h"
#include "forest/unit/vypocty/LesVypocPlochy.h"
#include "forest/unit/vypocty/LesVypocPocty.h"
#include "forest/unit/vypocty/LesVypocPodklady.h"
#include "forest/unit/vypocty/LesVypocPoskozeni.h"
#include "forest/unit/vypocty/LesVypocProbirky.h"
#include "forest/unit/vypocty/LesVypocTezby.h"
#include "forest/unit/vypocty/LesVypocUkoly.h"
#include "forest/unit/vypocty/LesVypocVek.h"
#include "forest/unit/vypocty/LesVypocVosmar.h"
#include "forest/unit/vypocty/LesVypocVlastnosti.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/elements/ElementsMessages.h"
#include "platform/data/Database.h"
#include "platform/data/NewRows.h"
#include "platform/text/Rounding.h"

#include <QStringBuilder>
#include <QVariantList>

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace lesvypoc {

const TPropInfo &Vlastnost(const TElementClass &trida, const char *jmeno)
{
    const int index = trida.IndexOfProperty(QString::fromLatin1(jmeno));
    if (index < 0)
        throw std::logic_error(trida.ClassName().toStdString() + " nemá vlastnost " + jmeno);
    return trida.Property(index);
}

} // namespace lesvypoc

namespace {

using platform::data::FieldDef;
using platform::data::FieldType;

/// One field of the table as the rows fill it: how its value is read and
/// set is chosen once per table, so that a row's fields go without a switch
/// on their kinds.
struct TSloupec
{
    using TZapis = void (*)(const TSloupec &, platform::data::NewRows &, TElement &, qint64 poradi);

    TZapis Zapis;
    /// The row property; nil for the row's position.
    const TPropInfo *Vlastnost;
    bool (*Vyplnit)(TElement &radek);
    int Cislo;
    qsizetype Delka;
};

void ZapisText(const TSloupec &s, platform::data::NewRows &radky, TElement &radek, qint64)
{
    const QString text = s.Vlastnost->ReadText(radek);
    radky.setText(s.Cislo, QStringView(text).first(std::min(text.size(), s.Delka)));
}

void ZapisCisloJakoText(const TSloupec &s, platform::data::NewRows &radky, TElement &radek, qint64)
{
    const QString text = QString::number(s.Vlastnost->ReadOrd(radek));
    radky.setText(s.Cislo, QStringView(text).first(std::min(text.size(), s.Delka)));
}

void ZapisCele(const TSloupec &s, platform::data::NewRows &radky, TElement &radek, qint64)
{
    radky.setInteger(s.Cislo, s.Vlastnost->ReadOrd(radek));
}

void ZapisCeleJakoRealne(const TSloupec &s, platform::data::NewRows &radky, TElement &radek, qint64)
{
    radky.setFloat(s.Cislo, double(s.Vlastnost->ReadOrd(radek)));
}

void ZapisRealne(const TSloupec &s, platform::data::NewRows &radky, TElement &radek, qint64)
{
    radky.setFloat(s.Cislo, s.Vlastnost->ReadFloat(radek));
}

void ZapisZaokrouhlene(const TSloupec &s, platform::data::NewRows &radky, TElement &radek, qint64)
{
    radky.setFloat(s.Cislo, platform::text::roundHalfEven(s.Vlastnost->ReadFloat(radek)));
}

void ZapisPoradi(const TSloupec &s, platform::data::NewRows &radky, TElement &, qint64 poradi)
{
    radky.setInteger(s.Cislo, poradi);
}

void ZapisPoradiJakoRealne(const TSloupec &s, platform::data::NewRows &radky, TElement &, qint64 poradi)
{
    radky.setFloat(s.Cislo, double(poradi));
}

/// A text cut to its field's length; other values as they are.
QVariant Oriznuta(const TPoleVysledku &pole, const QVariant &hodnota)
{
    return pole.Druh == TDruhPole::A && !hodnota.isNull() ? QVariant(hodnota.toString().left(pole.Delka)) : hodnota;
}

TSloupec Sloupec(const TElementClass &trida, const TPoleVysledku &pole, int cislo)
{
    TSloupec sloupec{nullptr, nullptr, pole.Vyplnit, cislo, qsizetype(pole.Delka)};
    if (pole.Vlastnost == PoradiRadku) {
        if (pole.Druh == TDruhPole::A)
            throw std::logic_error(std::string("pole ") + pole.Jmeno + " nelze plnit pořadím řádku");
        sloupec.Zapis = pole.Druh == TDruhPole::I ? ZapisPoradi : ZapisPoradiJakoRealne;
        return sloupec;
    }
    sloupec.Vlastnost = &lesvypoc::Vlastnost(trida, pole.Vlastnost);
    const TValueFamily rodina = ValueFamilyOfKind(sloupec.Vlastnost->Kind);
    const bool cele = rodina == TValueFamily::Ordinal;
    switch (pole.Druh) {
    case TDruhPole::A:
        sloupec.Zapis = rodina == TValueFamily::Text ? ZapisText : cele ? ZapisCisloJakoText : nullptr;
        break;
    case TDruhPole::I:
        sloupec.Zapis = cele ? ZapisCele : nullptr;
        break;
    case TDruhPole::F:
        sloupec.Zapis = rodina == TValueFamily::Float ? ZapisRealne : cele ? ZapisCeleJakoRealne : nullptr;
        break;
    case TDruhPole::FCele:
        sloupec.Zapis = rodina == TValueFamily::Float ? ZapisZaokrouhlene : cele ? ZapisCeleJakoRealne : nullptr;
        break;
    }
    if (!sloupec.Zapis)
        throw std::logic_error(std::string("pole ") + pole.Jmeno + " nelze plnit z vlastnosti " + pole.Vlastnost);
    return sloupec;
}

FieldDef Definice(const TPoleVysledku &pole)
{
    switch (pole.Druh) {
    case TDruhPole::A:
        return {QString::fromLatin1(pole.Jmeno), FieldType::String, pole.Delka, 0};
    case TDruhPole::I:
        return {QString::fromLatin1(pole.Jmeno), FieldType::Integer, 0, 0};
    case TDruhPole::F:
    case TDruhPole::FCele:
        break;
    }
    return {QString::fromLatin1(pole.Jmeno), FieldType::Float, 0, 0};
}

} // namespace

NEXOR_IMPLEMENT_CLASS(TVysledkovaMnozina, TLesniMnozina, lesvypoc::Jednotka)

void TVysledkovaMnozina::DeclareProperties(TPropertyBuilder<TVysledkovaMnozina> &p)
{
    using T = TVysledkovaMnozina;
    p.Boolean("ProvadetVypocet", &T::ProvadetVypocet, &T::SetProvadetVypocet).NotStored();
    p.Element<TOddeleni>("AktualniOddeleni", &T::AktualniOddeleni, &T::SetAktualniOddeleni).NotStored();
}

TVysledkovaMnozina::TVysledkovaMnozina() = default;

TVysledkovaMnozina::TVysledkovaMnozina(const TElementClass &tridaRadku, const QString &predpona)
    : TLesniMnozina(tridaRadku, predpona)
{
}

TVysledkovaMnozina::~TVysledkovaMnozina() = default;

TOddeleni *TVysledkovaMnozina::AktualniOddeleni() const
{
    return static_cast<TOddeleni *>(mAktualniOddeleni.Get());
}

void TVysledkovaMnozina::SetAktualniOddeleni(TOddeleni *oddeleni)
{
    mAktualniOddeleni = oddeleni;
}

void TVysledkovaMnozina::SdilejPodklady(std::shared_ptr<TPodkladyOddeleni> podklady)
{
    mPodklady = std::move(podklady);
}

void TVysledkovaMnozina::ZpracujOddeleni(platform::ui::Progress *prubeh)
{
    TOddeleni *oddeleni = AktualniOddeleni();
    if (!mProvadetVypocet || !oddeleni)
        return;
    mHledano = false;
    if (mPodklady) {
        mPodklady->Nacti(*oddeleni);
        Zpracuj(*mPodklady, prubeh);
    } else {
        TPodkladyOddeleni vlastni;
        vlastni.Nacti(*oddeleni);
        Zpracuj(vlastni, prubeh);
    }
    if (mHledano && AktualniPrvek() != mPosledniRadek)
        SetAktualniPrvek(mPosledniRadek);
}

TElement *TVysledkovaMnozina::NajdiRadek(QStringView klic)
{
    if (!mRadkyPodleKlice.Plati(PredponaName()))
        mRadkyPodleKlice.Postav(*this, PredponaName());
    TElement *radek = mRadkyPodleKlice.Najdi(klic);
    mPosledniRadek = radek;
    mHledano = true;
    return radek;
}

TElement &TVysledkovaMnozina::NovyRadek(QStringView klic)
{
    SetNovyPrvekVzdy(PredponaName() % u' ' % klic);
    TElement *radek = AktualniPrvek();
    if (!radek)
        throw std::logic_error("výsledková množina " + GetName().toStdString() + " nevytvořila řádek");
    return *radek;
}

TElement &TVysledkovaMnozina::Radek(QStringView klic)
{
    TElement *radek = NajdiRadek(klic);
    if (!radek) {
        // No row of that name, as the search just found: added without
        // searching again.
        SetNovyPrvekVzdy(PredponaName() % u' ' % klic);
        radek = AktualniPrvek();
        if (!radek)
            throw std::logic_error("výsledková množina " + GetName().toStdString() + " nevytvořila řádek");
        mPosledniRadek = radek;
    }
    return *radek;
}

void TVysledkovaMnozina::SetNextElement(TElement *element)
{
    const int pred = GetCount();
    TLesniMnozina::SetNextElement(element);
    if (GetCount() == pred + 1 && GetElement(pred) == element)
        mRadkyPodleKlice.Pridej(element);
    else
        mRadkyPodleKlice.Zahod();
}

void TVysledkovaMnozina::InsertElement(int index, TElement *element)
{
    mRadkyPodleKlice.Zahod();
    TLesniMnozina::InsertElement(index, element);
}

void TVysledkovaMnozina::PutElement(int index, TElement *element)
{
    mRadkyPodleKlice.Zahod();
    TLesniMnozina::PutElement(index, element);
}

void TVysledkovaMnozina::SetElementToRemove(TElement *element)
{
    mRadkyPodleKlice.Zahod();
    TLesniMnozina::SetElementToRemove(element);
}

void TVysledkovaMnozina::RemoveElementAt(int index)
{
    mRadkyPodleKlice.Zahod();
    TLesniMnozina::RemoveElementAt(index);
}

void TVysledkovaMnozina::FreeElement(TElement *element)
{
    mRadkyPodleKlice.Zahod();
    TLesniMnozina::FreeElement(element);
}

void TVysledkovaMnozina::FreeElementAt(int index)
{
    mRadkyPodleKlice.Zahod();
    TLesniMnozina::FreeElementAt(index);
}

void TVysledkovaMnozina::FreeAll()
{
    mRadkyPodleKlice.Zahod();
    TLesniMnozina::FreeAll();
}

void TVysledkovaMnozina::ChildRenamed(TElement &child, const QString &oldName)
{
    mRadkyPodleKlice.Zahod();
    TLesniMnozina::ChildRenamed(child, oldName);
}

void TVysledkovaMnozina::PridejPomocneDite(TElement *child)
{
    mRadkyPodleKlice.Zahod();
    TLesniMnozina::PridejPomocneDite(child);
}

void TVysledkovaMnozina::UlozDoTabulky(platform::data::Database &vypocty, const QString &soubor,
                                       platform::ui::Progress *prubeh)
{
    if (!mProvadetVypocet)
        return;
    PripravKZapisu();
    const TTabulkaVysledku &popis = Tabulka();
    ZobrazPrubeh(QStringLiteral("Tvořím ") + soubor + u' ', prubeh);
    platform::data::FieldDefs definice;
    std::vector<TSloupec> sloupce;
    for (const TPoleVysledku &p : popis.Pole) {
        if (!popis.Zaznamy)
            sloupce.push_back(Sloupec(*TridaPrvku(), p, int(definice.size())));
        definice.append(Definice(p));
    }
    if (popis.KlicovaPole > 0 && popis.HlasitIndexovani)
        ZobrazPrubeh(QStringLiteral("Indexuju ") + soubor + u' ', prubeh);
    ZobrazPrubeh(QStringLiteral("Otvírám ") + soubor + u' ', prubeh);

    // The rows are encoded into the table as they are read: no row is held
    // as values first.
    std::vector<TElement *> zapsane;
    zapsane.reserve(size_t(GetCount()));
    const auto vypln = [&](platform::data::NewRows &radky) {
        // Most sets write a record per row: room for that many spares the
        // batch its copies as it grows.
        radky.reserve(GetCount());
        qint64 poradi = -1;
        for (int i = 0; i < GetCount(); ++i) {
            TElement *radek = GetElement(i);
            if (!radek || !radek->InheritsFrom(*TridaPrvku()))
                continue;
            ++poradi;
            if (popis.Zapsat && !popis.Zapsat(*radek))
                continue;
            UkazPrubeh(prubeh, [&] {
                return QStringLiteral("Vkládám ") + (popis.Popisek ? popis.Popisek(*radek) : radek->GetName());
            });
            if (popis.Zaznamy) {
                for (const QVariantList &zaznam : popis.Zaznamy(*radek)) {
                    radky.add();
                    for (qsizetype p = 0; p < zaznam.size() && p < qsizetype(popis.Pole.size()); ++p)
                        radky.setValue(int(p), Oriznuta(popis.Pole[size_t(p)], zaznam[p]));
                    zapsane.push_back(radek);
                }
                continue;
            }
            radky.add();
            for (const TSloupec &s : sloupce)
                if (!s.Vyplnit || s.Vyplnit(*radek))
                    s.Zapis(s, radky, *radek, poradi);
            zapsane.push_back(radek);
        }
        ZobrazPrubeh(QStringLiteral("Pred close ") + soubor + u' ', prubeh);
    };
    // Two rows whose keys meet once cut to their fields would stop the whole
    // table: the later one is left out and reported.
    const auto vynechany = [&](qsizetype radek) {
        ReportFailure(soubor,
                      std::runtime_error(QStringLiteral("řádek \"%1\" nezapsán, jeho klíč už v tabulce je")
                                             .arg(zapsane[size_t(radek)]->GetName())
                                             .toStdString()),
                      this);
    };
    if (vypocty.tableExists(soubor))
        vypocty.replaceTableFrom(soubor, definice, popis.KlicovaPole, vypln, vynechany);
    else
        vypocty.createTableFrom(soubor, definice, popis.KlicovaPole, vypln, vynechany);
    ZobrazPrubeh(QStringLiteral("Za close ") + soubor + u' ', prubeh);
}

void RegisterLesVypocClasses()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (const TElementClass *cls :
             {&TPlochyVEK_ST::StaticClass(), &TPlochyVEK_STMN::StaticClass(), &TPlochyObmytObnDoba::StaticClass(),
              &TPlochyObmytObnDobaMN::StaticClass(), &TPlochyLesnichTypu::StaticClass(),
              &TPlochyLesnichTypuMN::StaticClass(), &TPlochyLesnichTypuKorbel::StaticClass(),
              &TPlochyLesnichTypuKorbelMN::StaticClass(), &TPlochyTrofickychRad::StaticClass(),
              &TPlochyTrofickychRadMN::StaticClass(), &TPlochyLvs::StaticClass(), &TPlochyLvsMN::StaticClass(),
              &TPlochyPLO::StaticClass(), &TPlochyPLOMN::StaticClass(), &TPlochyCilHS::StaticClass(),
              &TPlochyCilHSzLTMN::StaticClass(), &TPlochyCilHSzHSMN::StaticClass(),
              &TPlochyZAl_DRUH::StaticClass(), &TPlochyZAl_DRUHMN::StaticClass(),
              &TPlochyDR_Loupani::StaticClass(), &TPlochyDR_LoupaniMN::StaticClass(),
              &TPlochyDR_IMISE::StaticClass(), &TPlochyDR_ImiseMN::StaticClass(),
              &TPlochyORP_FenKlas::StaticClass(), &TPlochyORP_FenKlasMN::StaticClass(),
              &TPlochyORP_KatParKod::StaticClass(), &TPlochyORP_KatParKodMN::StaticClass(),
              &TPlochyORP_SK_BzlJpOst::StaticClass(), &TPlochyORP_SK_BzlJpOstMN::StaticClass(),
              &TPlochyAPocetJPRL::StaticClass(), &TPlochyAPocetJPRLMN::StaticClass(),
              &TPlochyVychZasah::StaticClass(), &TPlochyVychZasahMN::StaticClass(),
              &TVybLHPVosmar::StaticClass(), &TVybLHPVosmarMN::StaticClass(),
              &TOddeleniPoOrgUrovnich::StaticClass(), &TOddeleniPoOrgUrovnichMN::StaticClass(),
              &TRadekKategoriePorostu::StaticClass(), &TPorostyPoKategoriich::StaticClass(),
              &TPorostyPoKategoriichBzlJP::StaticClass(), &TPorostyPoKategoriichMN::StaticClass(),
              &TPorostyPoKategoriichBzlJpMN::StaticClass(), &TPrirustyPoHS_ZvlSt_Ktg::StaticClass(),
              &TPrirustyPoHS_ZvlSt_KtgMN::StaticClass(), &TPlochyOchrPrir::StaticClass(),
              &TPlochyOchrPrirMN::StaticClass(), &TDilPorPSK::StaticClass(), &TDilPorPskMN::StaticClass(),
              &TSkupinyOchrPrir::StaticClass(), &TSkupinyOchrPrirMN::StaticClass()})
            RegisterElementClass(*cls);
        // the lists
        for (const TElementClass *cls :
             {&TSeznEtazi::StaticClass(), &TViceEtazStup1::StaticClass(), &TViceEtazStupMN::StaticClass(),
              &TEtazStup1MN::StaticClass(), &TViceEtazStup1aMN::StaticClass(), &TViceEtazStup2aMN::StaticClass(),
              &TViceEtazStup3aMN::StaticClass(), &TViceEtazStup4aMN::StaticClass(), &TZpusobZjZasob::StaticClass(),
              &TZpusobZjZasobMN::StaticClass(), &THoliny_vxyz::StaticClass(), &THoliny_vxyzMN::StaticClass(),
              &TEtazeDleKtgHS::StaticClass(), &TEtazeDleKtgHSMN::StaticClass(), &TSeznDrevinHmotn::StaticClass(),
              &TSeznDrevinHmotnMN::StaticClass(), &TProbirkyVEtazich::StaticClass(),
              &TProbirkyVEtazichMN::StaticClass(), &TMytEtZakm6::StaticClass(), &TMytEtZakm6MN::StaticClass(),
              &TVelkeTezby::StaticClass(), &TVelkeTezbyMN::StaticClass(), &TDuvodyTezbyVsechny::StaticClass(),
              &TDuvodyTezbyVsechnyMN::StaticClass(), &TDuvodyTezbyPod80let::StaticClass(),
              &TDuvodyTezbyPod80letMN::StaticClass(), &TDuvodyTezbyVetsi1Ha::StaticClass(),
              &TDuvodyTezbyVetsi1HaMN::StaticClass(), &TUkoly::StaticClass(), &TUkolyTezbyMN::StaticClass(),
              &TUkolyTVDo40MN::StaticClass(), &TUkolyTVNad40MN::StaticClass(), &TUkolyProrezMN::StaticClass(),
              &TUkolyTVMN::StaticClass(), &TKubikyTezbyDleDrevin::StaticClass(),
              &TKubikyTezbyDleDrevinMN::StaticClass()})
            RegisterElementClass(*cls);
    });
}

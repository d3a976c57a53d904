#include "forest/unit/vypocty/LesVypocKategorie.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/lesmiry/E_LesOddZasoby.h"
#include "forest/unit/vypocty/LesVypocPodklady.h"
#include "forest/unit/vypocty/LesVypocVlastnosti.h"
#include "framework/elements/E_ClassBuilder.h"

namespace {

using lesvypoc::Jednotka;

/// Below this overlap a row's category is the stand's first one.
constexpr double NejmensiPrekryv = 0.005;
/// Below this reduced area a row has no average age.
constexpr double NejmensiPlochaProVek = 0.002;

/// Whole numbers separated by blanks, as the writers show their keys.
QString Cisla(std::initializer_list<qint32> cisla)
{
    QStringList texty;
    for (const qint32 c : cisla)
        texty.append(QString::number(c));
    return texty.join(u' ');
}

/// The number of an organisational level; a blank level is 0. The model
/// holds the levels as numbers, so their texts always read as one.
qint32 CisloUrovne(const QString &text)
{
    return BezMezerNeboNula(text).toInt();
}

/// The areas of a stand split by kinds of land, in the order of mPlocha.
struct TPlochaKategorie
{
    const char *Plocha;
    const char *Prekryv;
    const char *PolePlochy;
    const char *PolePrekryvu;
};

constexpr TPlochaKategorie PlochyKategorie[TPorostyPoKategoriichBzlJP::PocetPloch] = {
    {"NPlochaPUPFL", "NPrekryvPUPFL", "PLOCHPUPFL", "PREKRPUPFL"},
    {"NPlochaPorostni", "NPrekryvPorostni", "PLOCHPor", "PREKRPor"},
    {"NPlochaBZL", "NPrekryvBZL", "PLOCHBzl", "PREKRBzl"},
    {"NPlochaJP", "NPrekryvJP", "PLOCHJp", "PREKRJp"},
};

} // namespace

// ---- organisational levels ----

NEXOR_IMPLEMENT_CLASS(TOddeleniPoOrgUrovnich, TOwnerEntity, Jednotka)

void TOddeleniPoOrgUrovnich::DeclareProperties(TPropertyBuilder<TOddeleniPoOrgUrovnich> &p)
{
    using T = TOddeleniPoOrgUrovnich;
    p.Integer("NOdd", FieldOf(&T::mOdd));
    p.Integer("NORG_UROVEN1", FieldOf(&T::mORG_UROVEN1));
    p.Integer("NORG_UROVEN2", FieldOf(&T::mORG_UROVEN2));
    p.Float("NPlocha", FieldOf(&T::mPlocha));
    p.String("ORG1ORG2ODD", &T::ORG1ORG2ODD).NotStored();
}

QString TOddeleniPoOrgUrovnich::ORG1ORG2ODD() const
{
    return DoplnZleva(QString::number(mORG_UROVEN1), 4, u'0') + DoplnZleva(QString::number(mORG_UROVEN2), 4, u'0')
           + DoplnZleva(QString::number(mOdd), 4, u'0');
}

NEXOR_IMPLEMENT_CLASS(TOddeleniPoOrgUrovnichMN, TVysledkovaMnozina, Jednotka)

void TOddeleniPoOrgUrovnichMN::DeclareProperties(TPropertyBuilder<TOddeleniPoOrgUrovnichMN> &) {}

TOddeleniPoOrgUrovnichMN::TOddeleniPoOrgUrovnichMN()
    : TVysledkovaMnozina(TOddeleniPoOrgUrovnich::StaticClass(), QStringLiteral("OddOrgUr"))
{
}

void TOddeleniPoOrgUrovnichMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *)
{
    static const TPropInfo &ORG_UROVEN1 = lesvypoc::Vlastnost(TPorost::StaticClass(), "ORG_UROVEN1");
    static const TPropInfo &ORG_UROVEN2 = lesvypoc::Vlastnost(TPorost::StaticClass(), "ORG_UROVEN2");
    const qint32 odd = podklady.Oddeleni()->ODD();
    for (TPodkladyPorostu &porost : podklady.Porosty()) {
        const qint32 uroven1 = CisloUrovne(ORG_UROVEN1.ReadText(*porost.Porost));
        const qint32 uroven2 = CisloUrovne(ORG_UROVEN2.ReadText(*porost.Porost));
        auto &radek = Radek<TOddeleniPoOrgUrovnich>(
            Klic().Cislo(uroven1, 3, u'-').Cislo(uroven2, 2, u'-').Cislo(odd, 4, u'-'));
        radek.mOdd = odd;
        radek.mORG_UROVEN1 = uroven1;
        radek.mORG_UROVEN2 = uroven2;
        radek.mPlocha += podklady.PlochaPUPFL(porost);
    }
}

const TTabulkaVysledku &TOddeleniPoOrgUrovnichMN::Tabulka() const
{
    static const TTabulkaVysledku tabulka{{{"ORG_UR1", TDruhPole::I, 0, "NORG_UROVEN1"},
                                           {"ORG_UR2", TDruhPole::I, 0, "NORG_UROVEN2"},
                                           {"ODD", TDruhPole::I, 0, "NOdd"},
                                           {"PLOCHA", TDruhPole::F, 0, "NPlocha"}},
                                          3,
                                          {},
                                          [](TElement &prvek) {
                                              auto &radek = static_cast<TOddeleniPoOrgUrovnich &>(prvek);
                                              return Cisla({radek.mORG_UROVEN1, radek.mORG_UROVEN2, radek.mOdd});
                                          }};
    return tabulka;
}

// ---- stands by category ----

NEXOR_IMPLEMENT_CLASS(TRadekKategoriePorostu, TOwnerEntity, Jednotka)

void TRadekKategoriePorostu::DeclareProperties(TPropertyBuilder<TRadekKategoriePorostu> &p)
{
    using T = TRadekKategoriePorostu;
    p.String("NKategorie", FieldOf(&T::mKategorie));
    p.Integer("NOdd", FieldOf(&T::mOdd));
    p.String("NDil", FieldOf(&T::mDil));
    p.String("NPor", FieldOf(&T::mPor));
}

NEXOR_IMPLEMENT_CLASS(TPorostyPoKategoriich, TRadekKategoriePorostu, Jednotka)

void TPorostyPoKategoriich::DeclareProperties(TPropertyBuilder<TPorostyPoKategoriich> &p)
{
    p.Float("NPlocha", FieldOf(&TPorostyPoKategoriich::mPlocha));
    p.Float("NPrekryv", FieldOf(&TPorostyPoKategoriich::mPrekryv));
}

NEXOR_IMPLEMENT_CLASS(TPorostyPoKategoriichBzlJP, TRadekKategoriePorostu, Jednotka)

void TPorostyPoKategoriichBzlJP::DeclareProperties(TPropertyBuilder<TPorostyPoKategoriichBzlJP> &p)
{
    using T = TPorostyPoKategoriichBzlJP;
    for (size_t i = 0; i < PocetPloch; ++i) {
        p.Float(PlochyKategorie[i].Plocha, [i](T &x) { return x.mPlocha[i]; },
                [i](T &x, double v) { x.mPlocha[i] = v; });
        p.Float(PlochyKategorie[i].Prekryv, [i](T &x) { return x.mPrekryv[i]; },
                [i](T &x, double v) { x.mPrekryv[i] = v; });
    }
}

NEXOR_IMPLEMENT_CLASS(TKategoriePorostuMN, TVysledkovaMnozina, Jednotka)

void TKategoriePorostuMN::DeclareProperties(TPropertyBuilder<TKategoriePorostuMN> &) {}

TKategoriePorostuMN::TKategoriePorostuMN(const TElementClass &tridaRadku, const QString &predpona)
    : TVysledkovaMnozina(tridaRadku, predpona)
{
}

void TKategoriePorostuMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *)
{
    const qint32 odd = podklady.Oddeleni()->ODD();
    for (TPodkladyPorostu &porost : podklady.Porosty()) {
        const QString &dil = porost.DIL;
        const QString &por = porost.POR;
        const auto oznac = [&](TRadekKategoriePorostu &radek, const QString &kategorie) {
            radek.mKategorie = kategorie;
            radek.mOdd = odd;
            radek.mDil = dil;
            radek.mPor = por;
        };
        const QStringList &kategorie = podklady.Kategorie(porost);
        if (kategorie.isEmpty()) {
            oznac(NovyRadek<TRadekKategoriePorostu>(QStringLiteral("BezKateg")), QStringLiteral("0"));
            continue;
        }
        for (qsizetype i = 0; i < kategorie.size(); ++i) {
            auto &radek = NovyRadek<TRadekKategoriePorostu>(
                Klic().Zprava(kategorie[i], 3, u'-').Cislo(odd, 4, u'-').Zprava(dil, 2, u'-').Zprava(por, 2, u'-'));
            oznac(radek, kategorie[i]);
            NastavPlochy(radek, podklady, porost, i == 0);
        }
    }
}

TTabulkaVysledku TKategoriePorostuMN::TabulkaKategorii(std::vector<TPoleVysledku> plochy)
{
    std::vector<TPoleVysledku> pole{{"KATEG", TDruhPole::A, 4, "NKategorie"},
                                    {"ODD", TDruhPole::I, 0, "NOdd"},
                                    {"DIL", TDruhPole::A, 1, "NDil"},
                                    {"POR", TDruhPole::A, 1, "NPor"}};
    pole.insert(pole.end(), plochy.begin(), plochy.end());
    return TTabulkaVysledku(std::move(pole), 4, {}, [](TElement &prvek) {
        auto &radek = static_cast<TRadekKategoriePorostu &>(prvek);
        return radek.mKategorie + u' ' + QString::number(radek.mOdd) + u' ' + radek.mDil + u' ' + radek.mPor;
    });
}

NEXOR_IMPLEMENT_CLASS(TPorostyPoKategoriichMN, TKategoriePorostuMN, Jednotka)

void TPorostyPoKategoriichMN::DeclareProperties(TPropertyBuilder<TPorostyPoKategoriichMN> &) {}

TPorostyPoKategoriichMN::TPorostyPoKategoriichMN()
    : TKategoriePorostuMN(TPorostyPoKategoriich::StaticClass(), QStringLiteral("PorPoKtg"))
{
}

void TPorostyPoKategoriichMN::NastavPlochy(TRadekKategoriePorostu &radek, TPodkladyOddeleni &podklady,
                                           TPodkladyPorostu &porost, bool prvni)
{
    auto &r = static_cast<TPorostyPoKategoriich &>(radek);
    (prvni ? r.mPlocha : r.mPrekryv) = podklady.PlochaPUPFL(porost);
}

const TTabulkaVysledku &TPorostyPoKategoriichMN::Tabulka() const
{
    // The area is written for the first category only.
    static const TTabulkaVysledku tabulka = TabulkaKategorii(
        {{"PLOCHA", TDruhPole::F, 0, "NPlocha",
          [](TElement &radek) { return static_cast<TPorostyPoKategoriich &>(radek).mPrekryv < NejmensiPrekryv; }},
         {"PREKRYV", TDruhPole::F, 0, "NPrekryv"}});
    return tabulka;
}

NEXOR_IMPLEMENT_CLASS(TPorostyPoKategoriichBzlJpMN, TKategoriePorostuMN, Jednotka)

void TPorostyPoKategoriichBzlJpMN::DeclareProperties(TPropertyBuilder<TPorostyPoKategoriichBzlJpMN> &) {}

TPorostyPoKategoriichBzlJpMN::TPorostyPoKategoriichBzlJpMN()
    : TKategoriePorostuMN(TPorostyPoKategoriichBzlJP::StaticClass(), QStringLiteral("PorPoKtgBzlJp"))
{
}

void TPorostyPoKategoriichBzlJpMN::NastavPlochy(TRadekKategoriePorostu &radek, TPodkladyOddeleni &podklady,
                                                TPodkladyPorostu &porost, bool prvni)
{
    auto &r = static_cast<TPorostyPoKategoriichBzlJP &>(radek);
    const double bezlesi = podklady.PlochaBezlesi(porost);
    const double porostni = podklady.POR_P(porost);
    const double pupfl = podklady.PlochaPUPFL(porost);
    // Other land (PlochaJinychPozemku) is the forest land that is neither
    // stand groups nor non-forest land.
    (prvni ? r.mPlocha : r.mPrekryv) = {pupfl, porostni, bezlesi, pupfl - (porostni + bezlesi)};
}

const TTabulkaVysledku &TPorostyPoKategoriichBzlJpMN::Tabulka() const
{
    static const TTabulkaVysledku tabulka = [] {
        // The areas are written for the first category only.
        const auto prvni = [](TElement &radek) {
            return static_cast<TPorostyPoKategoriichBzlJP &>(radek).mPrekryv[0] < NejmensiPrekryv;
        };
        std::vector<TPoleVysledku> pole;
        for (const TPlochaKategorie &p : PlochyKategorie)
            pole.push_back({p.PolePlochy, TDruhPole::F, 0, p.Plocha, prvni});
        for (const TPlochaKategorie &p : PlochyKategorie)
            pole.push_back({p.PolePrekryvu, TDruhPole::F, 0, p.Prekryv});
        return TabulkaKategorii(std::move(pole));
    }();
    return tabulka;
}

// ---- increments ----

NEXOR_IMPLEMENT_CLASS(TPrirustyPoHS_ZvlSt_Ktg, TOwnerEntity, Jednotka)

void TPrirustyPoHS_ZvlSt_Ktg::DeclareProperties(TPropertyBuilder<TPrirustyPoHS_ZvlSt_Ktg> &p)
{
    using T = TPrirustyPoHS_ZvlSt_Ktg;
    p.Integer("NHS", FieldOf(&T::mHS));
    p.String("NZvlSt", FieldOf(&T::mZvlSt));
    p.String("NKtg", FieldOf(&T::mKtg));
    p.Float("NCPP", FieldOf(&T::mCPP));
    p.Float("NPMP", FieldOf(&T::mPMP));
    p.Float("NCBP", FieldOf(&T::mCBP));
    p.Float("NPrPlo", FieldOf(&T::mPrPlo));
    p.Float("NSumVek", FieldOf(&T::mSumVek));
    p.Float("NPrumVek", &T::PrumVek).NotStored();
    p.String("KtgZvlStHs", &T::KtgZvlStHs).NotStored();
    // The model's under-bark switch as the table writes it.
    p.String("Bez_Kury", [](T &) {
         return PrepinaceModelu().ZasobyBezKury ? QStringLiteral("ANO") : QStringLiteral("NE");
     }).NotStored();
}

double TPrirustyPoHS_ZvlSt_Ktg::PrumVek() const
{
    return mPrPlo < NejmensiPlochaProVek ? 0.0 : mSumVek / mPrPlo;
}

QString TPrirustyPoHS_ZvlSt_Ktg::KtgZvlStHs() const
{
    return DoplnZleva(mKtg, 15, u'0') + DoplnZleva(mZvlSt, 15, u'0') + DoplnZleva(QString::number(mHS), 4, u'0');
}

NEXOR_IMPLEMENT_CLASS(TPrirustyPoHS_ZvlSt_KtgMN, TVysledkovaMnozina, Jednotka)

void TPrirustyPoHS_ZvlSt_KtgMN::DeclareProperties(TPropertyBuilder<TPrirustyPoHS_ZvlSt_KtgMN> &) {}

TPrirustyPoHS_ZvlSt_KtgMN::TPrirustyPoHS_ZvlSt_KtgMN()
    : TVysledkovaMnozina(TPrirustyPoHS_ZvlSt_Ktg::StaticClass(), QStringLiteral("Prirusty"))
{
}

void TPrirustyPoHS_ZvlSt_KtgMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *)
{
    static const TPropInfo &HlavniKATEGORIE = lesvypoc::Vlastnost(TPorost::StaticClass(), "HlavniKATEGORIE");
    for (TPodkladyPorostu &porost : podklady.Porosty()) {
        const QString kategorie = HlavniKATEGORIE.ReadText(*porost.Porost);
        const QString predpona = DoplnZprava(kategorie, 3, u'-');
        for (int s = porost.PrvniSkupina; s < porost.PrvniSkupina + porost.PocetSkupin; ++s) {
            const TPodkladySkupiny &skupina = podklady.Skupiny()[size_t(s)];
            for (int e = skupina.PrvniEtaz; e < skupina.PrvniEtaz + skupina.PocetEtazi; ++e) {
                const TPodkladyEtaze &etaz = podklady.Etaze()[size_t(e)];
                const std::span<TPodkladyDreviny> dreviny = podklady.Dreviny(etaz);
                if (dreviny.empty())
                    continue;
                // The row follows from the storey: found once for all its lines.
                auto &radek = Radek<TPrirustyPoHS_ZvlSt_Ktg>(Klic().Text(predpona).Cislo(etaz.HS, 4, u'-'));
                radek.mHS = etaz.HS;
                radek.mZvlSt.clear();
                radek.mKtg = kategorie;
                for (TPodkladyDreviny &drevina : dreviny) {
                    TDrevina &d = *drevina.Drevina;
                    // The line's storey as the inputs know it, not climbed to again.
                    const TPrirustySkut prirusty = PrirustySkut(d, etaz.Etaz, podklady.Ciselnik());
                    radek.mCBP += prirusty.BeznyPrir;
                    radek.mPMP += prirusty.PMP;
                    radek.mCPP += prirusty.CPP;
                    const double redukovana = RedukovanaPlocha(d, etaz.Etaz);
                    radek.mPrPlo += redukovana;
                    radek.mSumVek += redukovana * etaz.VEK;
                }
            }
        }
    }
}

const TTabulkaVysledku &TPrirustyPoHS_ZvlSt_KtgMN::Tabulka() const
{
    // A Paradox primary index carries no name: the index "Rulo" is this primary key.
    static const TTabulkaVysledku tabulka{{{"KATEGORIE", TDruhPole::A, 4, "NKtg"},
                                           {"ZVL_STAT", TDruhPole::A, 3, "NZvlSt"},
                                           {"HS", TDruhPole::I, 0, "NHS"},
                                           {"CPP", TDruhPole::F, 0, "NCPP"},
                                           {"PMP", TDruhPole::F, 0, "NPMP"},
                                           {"CBP", TDruhPole::F, 0, "NCBP"},
                                           {"PrPlo", TDruhPole::F, 0, "NPrPlo"},
                                           {"SumVek", TDruhPole::F, 0, "NSumVek"},
                                           {"PrumVek", TDruhPole::F, 0, "NPrumVek"},
                                           {"Bez_Kury", TDruhPole::A, 3, "Bez_Kury"}},
                                          3,
                                          {},
                                          [](TElement &prvek) {
                                              auto &radek = static_cast<TPrirustyPoHS_ZvlSt_Ktg &>(prvek);
                                              return QString::number(radek.mHS) + u' ' + radek.mZvlSt + u' '
                                                     + radek.mKtg;
                                          }};
    return tabulka;
}

#include "forest/ui/nastroje/SpCoProvedVypocet.h"

#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/vypocty/LesVypoc.h"
#include "forest/unit/vypocty/LesVypocLesniTypy.h"
#include "platform/ui/qt/WindowFont.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

using V = TVysledek;

/// A box: its name, caption and the sets it switches (V::Pocet: none).
struct TBoxVypoctu
{
    const char *Jmeno;
    const char *Popis;
    std::array<V, 2> Vysledky;
};

constexpr V Zadny = V::Pocet;

constexpr TBoxVypoctu Boxy[] = {
    {"ChTiSkupinyOchrPrir", "Výpis lokalit ochrany přírody dle JPRL (SkOchrPrir.xls)", {V::SkupinyOchrPrir, Zadny}},
    {"ChTiPorostyPoKategoriich", "Porosty po kategoriích (porPoKtg.xls)", {V::PorostyPoKategoriich, Zadny}},
    {"ChTiPorostyPoKategoriichBzlJp", "Porosty po kategoriích s bezlesím a JP (porPoKtg.xls)-xls není",
     {V::PorostyPoKategoriichBzlJp, Zadny}},
    {"ChTiPlochyDR_Loupani",
     "Poškození dřevin ohryzem a loupáním dle věkových stupňů a dřevin (Loupani.xls)", {V::PlochyDR_Loupani, Zadny}},
    {"ChTiPlochyDR_Imise",
     "Sumář ploch dle pásem ohrožení imisemi a stupnů poškození imisemi (PlDrImise.xls)", {V::PlochyDR_Imise, Zadny}},
    {"ChTiPlochyORP_FenKlas", "Sumář dřevin podle fenotypové klasifikace (OrpFenKl.xls)",
     {V::PlochyORP_FenKlas, Zadny}},
    {"ChTiPlochyORP_KatParKod",
     "Sum.ploch dle jednotlivých kategorií zařizovaných parcel, dle ORP (KatParKod.xls)",
     {V::PlochyORP_KatParKod, Zadny}},
    {"ChTiPlochyORP_SK_BzlJpOst",
     "Sumář ploch LHP dle jednotlivých obcí s rozšířenou pravomocí (SkBzlJpOst.xls)",
     {V::PlochyORP_SK_BzlJpOst, Zadny}},
    {"ChTiPlochyVychZasah", "Přehledná tabulka ploch výchovných zásahů v ha (PlVychZAs.xls)",
     {V::PlochyVychZasah, Zadny}},
    {"ChTiPlochyAPocetJPRL", "Tabulka statistických údajů o JPRL (PocJPRL.xls)", {V::PlochyAPocetJPRL, Zadny}},
    {"ChTiPlochyVEK_ST", "Věková struktura (plVek.xls)", {V::PlochyVEK_ST, V::PlochyObmytObnDoba}},
    {"ChTiPlochyZAl_DRUH",
     "Zalesňovací úkol stanovený LHP dle jednotlivých druhů zalesnění (plZAL_DR.xls)", {V::PlochyZAl_DRUH, Zadny}},
    {"ChTiPlochyTrofickychRad", "Zastoupení trofických řad - plocha porostní půdy dle LHP (Trof.xls)",
     {V::PlochyTrofickychRad, Zadny}},
    {"ChTiOddeleniPoOrgUrovnich", "Oddělění po revírech (OddOrgUr.xls)", {V::OddeleniPoOrgUrovnich, Zadny}},
    {"ChTiPlochyLesnichTypu", "Přehled LT a SHS v porostech uvedených jako převládající  (HS_LT.xls)",
     {V::PlochyLesnichTypu, Zadny}},
    {"ChTiPlochyLesnichTypuKorbel", "SLT(LT) a charakteristiky lesních typů - po ekologických řadách (LT_LT.xls)",
     {V::PlochyLesnichTypuKorbel, Zadny}},
    {"ChTiPlochyCilHSzLT", "Zastoupení cílových hospodářských souborů určených z LT (CilHSzLT.xls)",
     {V::PlochyCilHSzLT, Zadny}},
    {"ChTiPlochyCilHSzHS", "Zastoupení cílových hospodářských souborů odvozených z HS (CilHSzHS.xls)",
     {V::PlochyCilHSzHS, Zadny}},
    {"ChTiPlochyLvs", "Lesní vegetační stupně (LVS.xls)", {V::PlochyLvs, Zadny}},
    {"ChTiPlochyPLO", "Přírodní lesní oblasti (PLO.xls)", {V::PlochyPLO, Zadny}},
    {"ChTiPrirustyPoHS_ZvlSt_Ktg", "Přírůsty (Prirusty.xls)", {V::PrirustyPoHS_ZvlSt_Ktg, Zadny}},
    {"ChTiPlochyOchrPrir", "Sumář lokalit ochrany přírody (OchrPrSum.xls)", {V::PlochyOchrPrir, Zadny}},
    {"ChTiLEtazStup1", "První věkový stupeň (EtSt1.xls)", {V::EtazStup1, Zadny}},
    {"ChTiLViceEtazStup1a", "První věkový stupeň v etáži (VicEtSt1.xls)", {V::ViceEtazStup1a, Zadny}},
    {"ChTiLViceEtazStup2a", "Druhý věkový stupeň v etáži (VicEtSt2.xls)", {V::ViceEtazStup2a, Zadny}},
    {"ChTiLViceEtazStup3a", "Třetí věkový stupeň v etáži (VicEtSt3.xls)", {V::ViceEtazStup3a, Zadny}},
    {"ChTiLViceEtazStup4a", "Čtvrtý věkový stupeň v etáži (VicEtSt4.xls)", {V::ViceEtazStup4a, Zadny}},
    {"ChTILSeznDrevinHmotn", "Hmotnatosti středních kmenů (DrevHmot.xls)", {V::SeznDrevinHmotn, Zadny}},
    {"ChTiLZpusobZjZasob", "Průměrkované a sorbelované por.skupiny (ZpZZasob.xls)", {V::ZpusobZjZasob, Zadny}},
    {"ChTiLHoliny_vxyz", "Holiny s indexem v,x,y,z (Hol_vxyz.xls)", {V::Holiny_vxyz, Zadny}},
    {"ChTiLMytEtZakm6",
     "Por.skupiny a etáže mýtního věku se zakmeněním menším než 6 včetně(MytZakm6.xls)", {V::MytEtZakm6, Zadny}},
    {"ChTiLVelkeTezby",
     "Por.skup. a et. nad 4 ha s těž.proc. nad 50% nebo mýt.těžbou nad 2 ha(VEL_TEZB.xls)", {V::VelkeTezby, Zadny}},
    {"ChTiLDuvodyTezbyVsechny",
     "Mýtní těžby vyžadující povolení org.st.spr. lesů podle les.zákona (DUV_TEZBVse.xls)",
     {V::DuvodyTezbyVsechny, Zadny}},
    {"ChTiLDuvodyTezbyPod80let",
     "Mýt.těž. mladší 80 let vyžadující povolení podle lesního zákona(DUV_TEZBPod80.xls)",
     {V::DuvodyTezbyPod80let, Zadny}},
    {"ChTiLDuvodyTezbyVetsi1Ha",
     "Mýt.těž. větší než 1 ha vyžadující povolení podle lesního zákona(DUV_TEZB1ha.xls)",
     {V::DuvodyTezbyVetsi1Ha, Zadny}},
    {"ChTiLEtazeDleKtgHS",
     "Porostní skupiny a etáže po hospodářských souborech a kategoriích (EtKtgHS.xls)", {V::EtazeDleKtgHS, Zadny}},
    {"ChTiLPlanovaneProrezavky", "Prořezávky celkem (Pror.xls)", {V::PlanovaneProrezavky, Zadny}},
    {"ChTiLPlanovaneProrezavkyNal1", "Naléhavé prořezávky (ProrNal.xls)", {V::PlanovaneProrezavkyNal1, Zadny}},
    {"ChTiLProbirkaDo40", "Probírky do 40-ti let celkem (Do40.xls)", {V::ProbirkaDo40, Zadny}},
    {"ChTILProbirkaDo40Nal1", "Naléhavé probírky do 40-ti let (Do40Nal.xls)", {V::ProbirkaDo40Nal1, Zadny}},
    {"ChTiLProbirkaNad40", "Probírky nad 40 let celkem (Nad40.xls)", {V::ProbirkaNad40, Zadny}},
    {"ChTiLProbirkaNad40Nal1", "Naléhavé probírky nad 40 let(Nad40Nal.xls)", {V::ProbirkaNad40Nal1, Zadny}},
    {"ChTiLUkolyTezby", "Výpis úkolů LHP - obnovní těžba (ukolyTez.xls)", {V::UkolyTezby, Zadny}},
    {"ChTiLUkolyTV", "Výpis úkolů LHP - výchova (ukTV.xls)", {V::UkolyTV, Zadny}},
    {"ChTiLUkolyTVDo40", "Výpis úkolů LHP - probírky do 40 let (ukTVdo40.xls)", {V::UkolyTVDo40, Zadny}},
    {"ChTiLUkolyTVNad40", "Výpis úkolů LHP - probírky nad 40 let (ukTVnad40.xls)", {V::UkolyTVNad40, Zadny}},
    {"ChTiLUkolyProrez", "Výpis úkolů LHP - prořezávky (ukPror.xls)", {V::UkolyProrez, Zadny}},
    {"ChTiLKubikyTezbyDleDrevin", "Navžená těžba - tloušťka a kubíky (SKubTezDr.xls)",
     {V::KubikyTezbyDleDrevin, Zadny}},
    {"ChTiVybLHPVosmar", "Vypis dat LHP (VybLHPVos.xls)", {V::VybLHPVosmar, Zadny}},
};

constexpr int PocetSloupcu = 3;

} // namespace

TFSpCoProvedVypocet::TFSpCoProvedVypocet(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FSpCoProvedVypocet"));
    setWindowTitle(QStringLiteral("FSpCoProvedVypocet"));
    // The form's font, narrow enough for three columns of long captions.
    setFont(platform::ui::windowFont(QStringLiteral("MS Sans Serif"), 8));
    resize(1280, 542);
    auto *mrizka = new QGridLayout;
    constexpr int naSloupec = (int(std::size(Boxy)) + PocetSloupcu - 1) / PocetSloupcu;
    for (const TBoxVypoctu &popis : Boxy) {
        auto *box = new QCheckBox(QString::fromUtf8(popis.Popis), this);
        box->setObjectName(QString::fromLatin1(popis.Jmeno));
        box->setChecked(true);
        const int i = int(mBoxy.size());
        mrizka->addWidget(box, i % naSloupec, i / naSloupec);
        mBoxy.push_back(box);
    }
    const auto tlacitko = [this](const char *jmeno, const char *popis) {
        auto *t = new QPushButton(QString::fromUtf8(popis), this);
        t->setObjectName(QString::fromLatin1(jmeno));
        return t;
    };
    QPushButton *ok = tlacitko("OKBtn", "Provést výpočet");
    ok->setDefault(true);
    QPushButton *storno = tlacitko("CancelBtn", "Storno");
    QPushButton *odpoj = tlacitko("ButOdpojVse", "Odpoj vše");
    QPushButton *pripoj = tlacitko("ButPripojVse", "Připoj vše");
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(odpoj);
    tlacitka->addWidget(pripoj);
    tlacitka->addStretch();
    tlacitka->addWidget(ok);
    tlacitka->addWidget(storno);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(mrizka);
    layout->addLayout(tlacitka);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    const auto zaskrtni = [this](bool ano) {
        for (QCheckBox *box : mBoxy)
            box->setChecked(ano);
    };
    connect(odpoj, &QPushButton::clicked, this, [zaskrtni] { zaskrtni(false); });
    connect(pripoj, &QPushButton::clicked, this, [zaskrtni] { zaskrtni(true); });
}

void TFSpCoProvedVypocet::NastavVypocty(TVysledkyCelku &vysledky) const
{
    for (size_t i = 0; i < mBoxy.size(); ++i) {
        for (const V vysledek : Boxy[i].Vysledky) {
            if (vysledek == Zadny)
                continue;
            vysledky.Vysledek(vysledek).SetProvadetVypocet(mBoxy[i]->isChecked());
            if (vysledek == V::PlochyTrofickychRad)
                vysledky.PlochyTrofickychRadMN()->PripravRadky();
        }
    }
}

bool ProvedVypoctySeSeznamem(TLesniCelek &celek, const TZdrojOddeleni &zdroj, QWidget *parent,
                             const QString &sablony)
{
    celek.UvolniVysledky();
    {
        TFSpCoProvedVypocet seznam(parent);
        if (seznam.exec() != QDialog::Accepted)
            return false;
        seznam.NastavVypocty(celek);
    }
    celek.ZpracujVsechnaOddeleni(zdroj);
    celek.UlozVysledkyDoTabulek();
    if (!sablony.isEmpty())
        celek.ZapisSestavyDoXLS(sablony);
    return true;
}

bool ProvedVypoctySeSeznamem(TLesniCelek &celek, QWidget *parent, const QString &sablony)
{
    return ProvedVypoctySeSeznamem(celek, celek.LzeProjitOddeleni(false) ? celek.OddeleniZdroje() : nullptr, parent,
                                   sablony);
}

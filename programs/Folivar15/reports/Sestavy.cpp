#include "programs/Folivar15/reports/Sestavy.h"

#include "programs/Folivar15/reports/QRFormulare.h"

#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/canvas/BandReport.h"
#include "platform/canvas/PrintDialogs.h"
#include "platform/canvas/PrintJob.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/ReportRows.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/data/Table.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"


using platform::canvas::BandReport;
using platform::canvas::ReportRows;
using namespace qrformulare;

namespace {

using U = TUlozeniTabulky;
using N = TNastaveniSestavy;

const QString NadpisVychovy = QStringLiteral("Výpis úkolů LHP - výchova ");

/// Reads the whole table once: every field, in table order.
ReportRows Radky(platform::data::Table &tabulka)
{
    QStringList pole;
    for (const platform::data::FieldDef &f : tabulka.fields())
        pole.append(f.name);
    return ReportRows(pole, platform::data::select(tabulka, pole));
}

} // namespace

const QList<TPrikazSestavy> &PrikazySestav()
{
    static const QList<TPrikazSestavy> prikazy{
        // "Sestavy dle DAZ"
        {"Průměrné % MZD Sestava", "TQRF_MZD", "MZD_Proc.db"},
        {"Nastaveni MZD dle HS", "TQRF_MZDHS", "MEL_DREV.DB", U::DEZ98},
        {"Nastavení HS", "TQRF_HS", "TAB_HS.DB", U::DEZ98},
        {"Kategorie porostů", "TQRFKtgPor", "KATEGPOR.DB", U::DEZ98},
        {"Oddělení po revírech", "TQRFOddOrU", "OddOrgUr.db"},
        {"Porosty po kategoriích", "TQRFPorKtg", "PorPoKtg.db"},
        {"Prořezávky celkem", "TQRFProbEt", "Pror.db", U::Vypocty, N::ProbirkyVEtazich, "Prořezávky celkem :",
         "Pl.prořezávky"},
        {"Naléhavé prořezávky", "TQRFProbEt", "ProrNal.db", U::Vypocty, N::ProbirkyVEtazich,
         "Naléhavé prořezávky :", "Pl.prořezávky"},
        {"Probírky do 40 let celkem", "TQRFProbEt", "Do40.db", U::Vypocty, N::ProbirkyVEtazich,
         "Probírky do 40 let celkem :", "Pl.probírky"},
        {"Naléhavé probírky do 40 let ", "TQRFProbEt", "Do40Nal.db", U::Vypocty, N::ProbirkyVEtazich,
         "Naléhavé probírky do 40 let :", "Pl.probírky"},
        {"Probírky nad 40 let celkem", "TQRFProbEt", "Nad40.db", U::Vypocty, N::ProbirkyVEtazich,
         "Probírky nad 40 let celkem :", "Pl.probírky"},
        {"Naléhavé probírky nad 40 let ", "TQRFProbEt", "Nad40Nal.db", U::Vypocty, N::ProbirkyVEtazich,
         "Nalehavé probírky nad 40 let :", "Pl.probírky"},
        {"Hosp.soub. podle kategorií", "TQRF_ktgHS", "EtKtgHS.db", U::Vypocty, N::JenSouctyHS,
         "Hospodářské soubory po kategoriích"},
        {"Porosty dle HS a kateg.", "TQRF_ktgHS", "EtKtgHS.db", U::Vypocty, N::RadkyHS,
         "Por.skupiny a etáže po hospodářských souborech a kategoriích"},
        {"Těžba nad 2ha", "TQRFVelTez", "VEL_TEZB.db"},
        {"Zakmenění 6 a menší", "TQRF_Zakm6", "MytZakm6.db"},
        {"Holiny s indexem v,x,y,z", "TQRFHol_xy", "Hol_vxyz.db"},
        {"Sorbel a průměrkování", "TQRFZpZZas", "ZpZZasob.db"},
        {"1. věk.stupeň v etáži", "TQRF_EtSt1", "VicEtSt1a.db"},
        {"Přírůsty - BP,CPP,PMP", "TQRF_Prirust", "Prirusty.db", U::Vypocty, N::Prirusty},
        {"Odchylky těžby obnovní (bez ozn. HS)", "TQRFDuvTez", "DUV_TEZBVse.db", U::Vypocty, N::NeuvedeneHS},
        {"Těžby obnovní pod 80 let (bez ozn. HS)", "TQRFDuvTezPod80", "DUV_TEZBPod80.db", U::Vypocty,
         N::NeuvedeneHS},
        {"Těžby obnovní nad 1ha (bez ozn. HS)", "TQRFDuvTez1Ha", "DUV_TEZB1ha.db", U::Vypocty, N::NeuvedeneHS},
        {"Porosty po ktg. s bzl. a  jp", "TQRFPorKtgBzlJp", "PorKtgBzJ.db"},
        // "Úkoly LHP"
        {"Výpis úkolú LHP - mýtní těžba", "TQRFUkoTez", "ukolyTez.db", U::Vypocty, N::Ukoly},
        {"Ukoly probírek do 40 let", "TQRFUkoVych", "ukDo40.db", U::Vypocty, N::Ukoly,
         "Výpis úkolů LHP - probírky do 40 let"},
        {"Probírky nad 40 let", "TQRFUkoVych", "ukNad40.db", U::Vypocty, N::Ukoly,
         "Výpis úkolů LHP - probírky nad 40 let"},
        {"Prořezávky", "TQRFUkoVych", "UkPror.db", U::Vypocty, N::Ukoly, "Výpis úkolů LHP - prořezávky"},
        {"Výchova dohromady", "TQRFUkoVych", "ukTV.db", U::Vypocty, N::Ukoly, "Výpis úkolů LHP - výchova "},
        {"Vychova Nebrik", "TQRFUkVyNec", "ukTV.db", U::Vypocty, N::UkolyNebrik, "Výpis úkolů LHP - výchova "},
        {"Těžby dle drevin a věkových stupňů", "TQRFZasDrVek", "KubTezDr.db"},
    };
    return prikazy;
}

const TPrikazSestavy *PrikazSestavy(QStringView popisek)
{
    for (const TPrikazSestavy &prikaz : PrikazySestav())
        if (popisek == QString::fromUtf8(prikaz.Popisek))
            return &prikaz;
    return nullptr;
}

TSestavy::TSestavy(TZdrojSestav zdroj) : mZdroj(std::move(zdroj)) {}

TSestavy::~TSestavy() = default;

BandReport *TSestavy::Formular(const QString &jmeno)
{
    const auto found = mFormulare.find(jmeno);
    return found == mFormulare.end() ? nullptr : found->second.get();
}

BandReport &TSestavy::FormularPrikazu(const TPrikazSestavy &prikaz, std::unique_ptr<BandReport> &docasny)
{
    const QString jmeno = QString::fromLatin1(prikaz.Formular);
    auto vytvor = [&] {
        auto formular = VytvorFormular(jmeno);
        if (!formular)
            throw std::logic_error("no report form " + jmeno.toStdString());
        return formular;
    };
    // The settings of management sets live only while their report is shown.
    if (jmeno == u"TQRF_HS") {
        docasny = vytvor();
        return *docasny;
    }
    std::unique_ptr<BandReport> &formular = mFormulare[jmeno];
    if (!formular)
        formular = vytvor();
    return *formular;
}

TStrankySestavy::TStrankySestavy() = default;
TStrankySestavy::TStrankySestavy(TStrankySestavy &&) noexcept = default;
TStrankySestavy::~TStrankySestavy() = default;

bool TSestavy::Spust(const TPrikazSestavy &prikaz)
{
    const std::optional<TStrankySestavy> vystup = Stranky(prikaz);
    if (!vystup)
        return false;
    platform::canvas::showPrintPreview(QString::fromUtf8(prikaz.Popisek), vystup->Stranky->recording(),
                                       vystup->Duplex);
    return true;
}

std::optional<TStrankySestavy> TSestavy::Stranky(const TPrikazSestavy &prikaz)
{
    std::unique_ptr<BandReport> docasny;
    BandReport &f = FormularPrikazu(prikaz, docasny);
    const QString tabulka = QString::fromUtf8(prikaz.Tabulka);
    const QString nadpis = QString::fromUtf8(prikaz.Nadpis);

    const auto hlavicka = [this](const char *vlastnost) {
        return mZdroj.LHC ? mZdroj.LHC->GetPropertyAsString(QString::fromLatin1(vlastnost)) : QString();
    };
    f.setText(LabelLHC, QStringLiteral("LHC ") + QString::number(hlavicka("LHC_KOD").toLongLong()) + u' ' +
                            hlavicka("LHC_NAZ"));
    f.setText(LabelPlatnost,
              QStringLiteral("Platnost: ") + hlavicka("LHP_OD") + QStringLiteral(" - ") + hlavicka("LHP_DO"));
    switch (prikaz.Nastaveni) {
    case N::ProbirkyVEtazich:
        f.setText(LabelNadpis, nadpis);
        f.setText(LabelPlochy, QString::fromUtf8(prikaz.NadpisPlochy));
        break;
    case N::JenSouctyHS:
    case N::RadkyHS: {
        // Every switch is set, so that the other command's settings never show through.
        const bool radky = prikaz.Nastaveni == N::RadkyHS;
        f.setText(LabelNadpis, nadpis);
        f.detail.enabled = radky;
        f.columnHeader.enabled = radky;
        f.groups[0].header.height = radky ? 20 * 25.4 / 96 : 0;
        break;
    }
    case N::NeuvedeneHS: {
        TCisHsMN *sady = mZdroj.Ciselniky ? mZdroj.Ciselniky->CisHsMN() : nullptr;
        f.setText(
            LabelNeuvedeneHS, QStringLiteral("Neuvedené HS: ") + (sady ? sady->HScoNejdouDoSestavDTO() : QString()));
        break;
    }
    case N::Ukoly:
    case N::UkolyNebrik: {
        const int prvni = TextNaCislo(TextZaPoslednimZnakem(hlavicka("LHP_OD"), u'.'));
        for (int i = 1; i <= 10; ++i)
            f.setText(LabelRoku(i), QString::number(prvni + i - 1));
        if (!nadpis.isEmpty())
            f.setText(LabelNazev, nadpis);
        break;
    }
    case N::Prirusty:
    case N::Zadne:
        break;
    }

    std::optional<ReportRows> radky;
    try {
        std::unique_ptr<platform::data::Table> t;
        if (prikaz.Ulozeni == U::DEZ98) {
            if (!mZdroj.DEZ98)
                throw std::runtime_error("databáze DB_DEZ98 není otevřena");
            t = mZdroj.DEZ98->openTable(tabulka);
        } else {
            platform::data::Database databaze(QStringLiteral("vypocty"),
                                              platform::text::PathResolver::entryPath(mZdroj.Data, QStringLiteral("vypocty")),
                                              nullptr, platform::data::Database::Access::ReadOnly);
            t = databaze.openTable(tabulka);
        }
        radky = Radky(*t);
    } catch (const std::exception &e) {
        QString zprava = (prikaz.Ulozeni == U::Vypocty ? QStringLiteral("Nebyl proveden výpočet nebo nemohu otevřít "
                                                                        "tabulku ")
                                                       : QStringLiteral("Nemohu otevřít tabulku ")) +
            tabulka;
        // The felling-permission reports say no more; the others add the engine's reason.
        if (prikaz.Nastaveni != N::NeuvedeneHS)
            zprava += u'\n' + QString::fromUtf8(e.what());
        platform::ui::interaction().error(zprava);
        return std::nullopt;
    }

    if (prikaz.Nastaveni == N::Prirusty) {
        QString pripona;
        if (radky->hasField(u"Bez_Kury"))
            pripona = radky->value(0, u"Bez_Kury").toString() == u"ANO" ? QStringLiteral(" b.k.")
                                                                        : QStringLiteral(" s k.");
        f.setText(LabelBeznyPrirust, QStringLiteral("Běžný přírůst") + pripona);
        f.setText(LabelPMP, QStringLiteral("PMP") + pripona);
        f.setText(LabelCPP, QStringLiteral("CPP") + pripona);
    }
    // The first run of this list in a run moves its layout right, once.
    if (prikaz.Nastaveni == N::UkolyNebrik && !mNebrikPosunut) {
        f.moveRight(PosunNebrik);
        mNebrikPosunut = true;
    }

    TStrankySestavy vystup;
    vystup.Stranky = f.record(*radky, platform::canvas::kPrinterDotsPerInch);
    vystup.Duplex = f.page.duplex;
    return vystup;
}

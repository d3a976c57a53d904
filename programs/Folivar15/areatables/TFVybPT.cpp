#include "programs/Folivar15/areatables/TFVybPT.h"

#include "programs/Folivar15/areatables/PlochovaTabulka.h"
#include "programs/Folivar15/areatables/PlochovaTabulkaXls.h"
#include "programs/Folivar15/areatables/PoKatastrech.h"
#include "programs/Folivar15/areatables/RichEd.h"

#include "forest/database/ciselniky/CiselnikyDB98.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/unit/celek/E_lesCel.h"
#include "framework/utils/Conversions.h"
#include "platform/canvas/PrintDialogs.h"
#include "platform/canvas/Printers_Interface.h"
#include "platform/canvas/Printers_f.h"
#include "platform/data/CommitGroup.h"
#include "platform/data/Database.h"
#include "platform/data/ErrorText.h"
#include "platform/data/Table.h"
#include "platform/office/OfficeError.h"
#include "platform/office/Rtf.h"
#include "platform/office/TF1Book.h"
#include "platform/office/TabulkaDoSesitu.h"
#include "platform/text/IniFile.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/MessageList.h"
#include "platform/ui/SessionState.h"
#include "platform/ui/qt/TformDoXLS.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

using platform::canvas::PrinterF;
using platform::ui::interaction;

namespace {

struct TRezimStran
{
    int rezim = 4;
};

/// The preview picture of the screen's size, drawn without being shown
/// unless asked.
std::unique_ptr<TFPTCanvas> Nahled()
{
    const QScreen *obrazovka = QGuiApplication::primaryScreen();
    const QSize velikost = obrazovka ? obrazovka->size() : QSize(1024, 768);
    const int dpi = obrazovka ? int(obrazovka->logicalDotsPerInch()) : 96;
    return std::make_unique<TFPTCanvas>(velikost.width(), velikost.height(), dpi);
}

/// The printer's canvas and page (the document must be begun).
void NaTiskarnu(TCilTisku &cil)
{
    cil.platno = &PrinterF().GetCanvas();
    cil.sirkaStranky = PrinterF().GetPageWidth();
    cil.vyskaStranky = PrinterF().GetPageHeight();
}

/// The compartment currently loaded into the unit's TLHC.
TZdrojOddeleni JedenPrvek(TLesniSlozenyPrvek &prvek)
{
    return [&prvek](const std::function<void(TLesniSlozenyPrvek &)> &zpracuj) {
        const platform::ui::MessageList zpravy;
        zpracuj(prvek);
    };
}

/// Whether a chosen file is a plain table file: an existing .db or .dbf
/// whose name has no further dot and no quote, so that it names one table.
bool JeTabulka(const QFileInfo &soubor)
{
    const QString pripona = soubor.suffix().toLower();
    const QString jmeno = soubor.completeBaseName();
    return soubor.isFile() && (pripona == u"db" || pripona == u"dbf") && !jmeno.isEmpty() &&
           !jmeno.contains(u'.') && !jmeno.contains(u'"') && !jmeno.contains(u'\'');
}

} // namespace

int &RezimStranPlochoveTabulky()
{
    return platform::ui::SessionState::instance().slot<TRezimStran>().rezim;
}

const QList<TFVybPT::TTlacitko> &TFVybPT::Tlacitka()
{
    static const QList<TTlacitko> tlacitka = {
        {1, "Zobraz oddělení dle řádku", &TFVybPT::ZobrazOddeleniDleRadku},
        {1, "Tiskni oddělení dle řádku", &TFVybPT::TiskniOddeleniDleRadku},
        {1, "RTF", &TFVybPT::RtfOddeleni},
        {2, "Tiskni vše", &TFVybPT::TiskniVse},
        {2, "XLS", &TFVybPT::XlsOddeleni},
        {2, "XLS-sestava", &TFVybPT::XlsSestavaOddeleni},
        {3, "Tiskni od řádku", &TFVybPT::TiskniOdRadku},
        {4, "Zobraz součet za celek", &TFVybPT::ZobrazSoucet},
        {4, "Tiskni součet za celek", &TFVybPT::TiskniSoucet},
        {4, "RTF", &TFVybPT::RtfSoucet},
        {4, "XLS", &TFVybPT::XlsSoucet},
        {4, "XLS-sestava", &TFVybPT::XlsSestavaSoucet},
        {5, "Zobraz po katastrech", &TFVybPT::ZobrazPoKatastrech},
        {5, "Tiskni po katastrech", &TFVybPT::TiskniPoKatastrechNaTiskarnu},
        {5, "RTF", &TFVybPT::RtfPoKatastrech},
        {5, "XLS", &TFVybPT::XlsPoKatastrech},
        {5, "XLS-sestava", &TFVybPT::XlsSestavaPoKatastrech},
        {6, "Zobraz podle kategorií parcel", &TFVybPT::ZobrazPodleKategorii},
        {6, "Tiskni podle kategorií parcel", &TFVybPT::TiskniPodleKategorii},
        {9, "Výběr tabulky", &TFVybPT::VyberTabulky},
    };
    return tlacitka;
}

TFVybPT::TFVybPT(TLesniCelek &celek, QWidget *parent)
    : QDialog(parent), mCelek(celek), mSlozkaProgramu(QCoreApplication::applicationDirPath())
{
    setWindowTitle(QStringLiteral("Výběr tisku plochové tabulky"));
    auto *hlavni = new QHBoxLayout(this);
    auto *levy = new QVBoxLayout;
    mSeznam = new QTableWidget(0, 1, this);
    mSeznam->setHorizontalHeaderLabels({QStringLiteral("ODD")});
    mSeznam->setSelectionBehavior(QAbstractItemView::SelectRows);
    mSeznam->setSelectionMode(QAbstractItemView::SingleSelection);
    mSeznam->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mSeznam->verticalHeader()->hide();
    levy->addWidget(mSeznam);
    hlavni->addLayout(levy);
    auto *mrizka = new QGridLayout;
    hlavni->addLayout(mrizka, 1);

    QList<int> sloupce(10, 0);
    for (const TTlacitko &t : Tlacitka()) {
        auto *tlacitko = new QPushButton(QString::fromUtf8(t.popis), this);
        const auto akce = t.akce;
        connect(tlacitko, &QPushButton::clicked, this, [this, akce] { (this->*akce)(); });
        if (t.radek == 9)
            levy->addWidget(tlacitko);
        else
            mrizka->addWidget(tlacitko, t.radek - 1, sloupce[t.radek]++);
        mTlacitka.append({t.radek, tlacitko});
    }
    mrizka->addWidget(new QLabel(QStringLiteral("Počet řádků :"), this), 2, 1);
    mPocetRadku = new QLineEdit(QStringLiteral("1"), this);
    mrizka->addWidget(mPocetRadku, 2, 2);
    mPrubeh = new QLineEdit(this);
    mPrubeh->setReadOnly(true);
    mrizka->addWidget(mPrubeh, 5, 2);

    mTisknoutMajitele = new QCheckBox(QStringLiteral("Tisknout majitele"), this);
    mTisknoutPorost = new QCheckBox(QStringLiteral("Tisknout porost"), this);
    mZpusobTisku = new QComboBox(this);
    mZpusobTisku->addItems({QStringLiteral("Jednostr-jako leve"), QStringLiteral("Jen levé stránky"),
                            QStringLiteral("Jen pravé stránky"), QStringLiteral("Oboustranně"),
                            QStringLiteral("Jednostr-jako prave")});
    mZpusobTisku->setCurrentIndex(4);
    connect(mZpusobTisku, &QComboBox::activated, this, [](int index) { RezimStranPlochoveTabulky() = index; });
    mrizka->addWidget(mTisknoutMajitele, 6, 0);
    mrizka->addWidget(mTisknoutPorost, 6, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Způsob tisku  :"), this), 6, 2);
    mrizka->addWidget(mZpusobTisku, 6, 3);

    mMajitelVKazdemRadku = new QCheckBox(QStringLiteral("Tisknout majitele v každém řádku"), this);
    mMajiteleJenCislem = new QCheckBox(QStringLiteral("Majitele jen číslem"), this);
    connect(mMajiteleJenCislem, &QCheckBox::toggled, this, [this](bool zapnuto) {
        if (zapnuto)
            mMajitelVKazdemRadku->setChecked(true);
    });
    mrizka->addWidget(mMajitelVKazdemRadku, 7, 0, 1, 2);
    mrizka->addWidget(mMajiteleJenCislem, 7, 2);

    mrizka->addWidget(new QLabel(QStringLiteral("Koeficient na tiskárnu"), this), 8, 0);
    mrizka->addWidget(new QLabel(QStringLiteral("Šířka"), this), 8, 1);
    mSirka = new QLineEdit(QStringLiteral("1"), this);
    mrizka->addWidget(mSirka, 8, 2);
    mrizka->addWidget(new QLabel(QStringLiteral("Výška"), this), 8, 3);
    mVyska = new QLineEdit(QStringLiteral("1"), this);
    mrizka->addWidget(mVyska, 8, 4);
}

TFVybPT::~TFVybPT() = default;

QPushButton *TFVybPT::Tlacitko(int radek, const QString &popis) const
{
    for (const auto &[r, tlacitko] : mTlacitka)
        if (r == radek && tlacitko->text() == popis)
            return tlacitko;
    return nullptr;
}

void TFVybPT::Priprav()
{
    const QString dez = mCelek.DEZNazev();
    const platform::text::IniFile ini(
        platform::text::PathResolver::entryPath(dez, QStringLiteral("DEZ.ini")));
    mJazyk = JazykZTextu(ini.readString(QStringLiteral("Hosp_Kniha"), QStringLiteral("Jazyk"), QStringLiteral("CESKY")));
    // The box shows the mode the outputs use.
    RezimStranPlochoveTabulky() = 4;
    mZpusobTisku->setCurrentIndex(4);
    auto oddeleni = mCelek.DejOvr98().DB_zr98().openTable(QStringLiteral("ODDELENI"));
    NactiSeznam(*oddeleni);
}

int TFVybPT::ZobrazModalne()
{
    Priprav();
    return exec();
}

void TFVybPT::NactiSeznam(platform::data::Table &tabulka)
{
    const int pole = tabulka.field(QStringLiteral("ODD"));
    mOddeleni.clear();
    for (tabulka.first(); !tabulka.eof(); tabulka.next())
        mOddeleni.append(qint32(tabulka.value(pole).toLongLong()));
    mSeznam->setRowCount(int(mOddeleni.size()));
    for (int i = 0; i < mOddeleni.size(); ++i)
        mSeznam->setItem(i, 0, new QTableWidgetItem(QString::number(mOddeleni[i])));
    if (!mOddeleni.isEmpty())
        mSeznam->setCurrentCell(0, 0);
}

QString TFVybPT::SlozkaDat() const
{
    return mCelek.DejOvr98().AdresarDat();
}

QString TFVybPT::SlozkaXls() const
{
    const QString slozka = platform::text::PathResolver::entryPath(SlozkaDat(), QStringLiteral("XLS"));
    QDir().mkpath(slozka);
    return slozka;
}

QString TFVybPT::Sablona(const QString &jmeno) const
{
    return QDir(mSlozkaProgramu).filePath(QStringLiteral("sablony/") + jmeno);
}

qint32 TFVybPT::CisloRadku() const
{
    const int radek = mSeznam->currentRow();
    return radek >= 0 && radek < mOddeleni.size() ? mOddeleni[radek] : 0;
}

TZdrojOddeleni TFVybPT::OddeleniSeznamu(int od, int pocet)
{
    const QList<qint32> cisla = mOddeleni.mid(od, pocet > 0 ? pocet : -1);
    return [this, cisla](const std::function<void(TLesniSlozenyPrvek &)> &zpracuj) {
        const platform::ui::MessageList zpravy;
        for (const qint32 cislo : cisla) {
            if (TOddeleni *oddeleni = mCelek.NactiAPridejOddeleni(cislo)) {
                Prubeh(QString::number(cislo));
                zpracuj(*oddeleni);
            }
        }
    };
}

TOddeleni *TFVybPT::OddeleniRadku(const QString &slovo)
{
    const qint32 cislo = CisloRadku();
    TOddeleni *oddeleni = mCelek.NactiAPridejOddeleni(cislo);
    if (!oddeleni)
        interaction().message(slovo + QString::number(cislo) + QStringLiteral(" není v databázi."));
    return oddeleni;
}

void TFVybPT::Ciselniky()
{
    PrevezmiTabulky(mCelek.Ciselnik(), mCelek.DejOvr98());
}

TVolbyPlochoveTabulky TFVybPT::VolbyTabulky() const
{
    TVolbyPlochoveTabulky volby;
    volby.tisknoutPorost = mTisknoutPorost->isChecked();
    volby.tisknoutMajitele = mTisknoutMajitele->isChecked();
    volby.majitelVKazdemRadku = mMajitelVKazdemRadku->isChecked();
    volby.majiteleJenCislem = mMajiteleJenCislem->isChecked();
    volby.rezimStran = RezimStranPlochoveTabulky();
    volby.jazyk = mJazyk;
    volby.pismo = mPismo;
    return volby;
}

void TFVybPT::NaObrazek(TVolbyPlochoveTabulky &volby, bool zobrazit) const
{
    auto nahled = Nahled();
    nahled->Nastav(volby);
    {
        const platform::ui::MessageList zpravy;
        qint32 strana = 0;
        TiskniPlochovouTabulku(volby, strana);
    }
    if (zobrazit)
        nahled->ZobrazModalne();
}

void TFVybPT::NaObrazek(TVolbyPoKatastrech &volby, void (*souhrn)(const TVolbyPoKatastrech &), bool zobrazit) const
{
    auto nahled = Nahled();
    nahled->Nastav(volby);
    {
        const platform::ui::MessageList zpravy;
        souhrn(volby);
    }
    if (zobrazit)
        nahled->ZobrazModalne();
}

bool TFVybPT::Meritka(double &x, double &y) const
{
    // A scale that is no number would shrink the page to nothing.
    const QString sirka = mSirka->text().trimmed();
    const QString vyska = mVyska->text().trimmed();
    x = IsFloatStr(sirka) ? StrToFloatOrZero(sirka) : 0;
    y = IsFloatStr(vyska) ? StrToFloatOrZero(vyska) : 0;
    if (x > 0 && y > 0)
        return true;
    interaction().message(QStringLiteral("Koeficient na tiskárnu (Šířka, Výška) musí být kladné číslo."));
    return false;
}

bool TFVybPT::ZacniTisk()
{
    platform::canvas::TPrinter &tiskarna = PrinterF();
    if (tiskarna.Printing())
        return true;
    if (!platform::canvas::ExecutePrinterSetup())
        return false;
    platform::canvas::CopyPrinterSelection();
    tiskarna.SetOrientation(platform::canvas::TPrinterOrientation::poLandscape);
    tiskarna.BeginDoc();
    return true;
}

void TFVybPT::KonciTisk()
{
    if (PrinterF().Printing() && mUkoncovatTisk)
        PrinterF().EndDoc();
}

void TFVybPT::Prubeh(const QString &text)
{
    mPrubeh->setText(text);
    mPrubeh->repaint();
    interaction().processEvents();
}

// ---- compartments ----

void TFVybPT::ZobrazOddeleniDleRadku()
{
    TOddeleni *oddeleni = OddeleniRadku(QStringLiteral("Oddělní "));
    if (!oddeleni)
        return;
    TVolbyPlochoveTabulky volby = VolbyTabulky();
    volby.oddeleni = oddeleni;
    NaObrazek(volby, true);
}

void TFVybPT::TiskniOddeleni(const TZdrojOddeleni &zdroj, double x, double y)
{
    const TVolbyPlochoveTabulky v = VolbyTabulky();
    qint32 strana = 0;
    bool dalsi = false;
    zdroj([&](TLesniSlozenyPrvek &prvek) {
        // Every compartment begins a sheet of its own; a last page that was
        // not output left the sheet empty.
        if (dalsi)
            PrinterF().NewPage();
        dalsi = TiskniOddeleniNaTiskarnu(static_cast<TOddeleni &>(prvek), strana, v.tisknoutPorost,
                                         v.tisknoutMajitele, v.pismo, v.majitelVKazdemRadku, v.majiteleJenCislem,
                                         v.rezimStran, x, y, v.jazyk);
    });
}

void TFVybPT::TiskniOddeleniDleRadku()
{
    double x = 0, y = 0;
    if (!Meritka(x, y) || !ZacniTisk())
        return;
    Ciselniky();
    if (TOddeleni *oddeleni = OddeleniRadku(QStringLiteral("Oddělení ")))
        TiskniOddeleni(JedenPrvek(*oddeleni), x, y);
    KonciTisk();
}

void TFVybPT::RtfOddeleni()
{
    TOddeleni *oddeleni = OddeleniRadku(QStringLiteral("Oddělní "));
    if (!oddeleni)
        return;
    platform::office::RtfLines rtf;
    TVolbyPlochoveTabulky volby = VolbyTabulky();
    volby.oddeleni = oddeleni;
    volby.richEdit = &rtf;
    NaObrazek(volby, false);
    UlozRichEditDoSouboru(rtf, QDir(SlozkaDat()).filePath(QStringLiteral("RTF/Odd%1.rtf").arg(oddeleni->ODD())));
}

void TFVybPT::TiskniVse()
{
    double x = 0, y = 0;
    if (!Meritka(x, y) || !ZacniTisk())
        return;
    Ciselniky();
    TiskniOddeleni(
        [this](const std::function<void(TLesniSlozenyPrvek &)> &zpracuj) {
            // Every row of the unit's compartment table, in table order.
            const platform::ui::MessageList zpravy;
            mCelek.ObnovSeznamANactiPrvniOddeleni();
            for (;;) {
                if (TOddeleni *oddeleni = mCelek.LHC().AktualniOddeleni(); oddeleni && oddeleni->ODD() != 0)
                    zpracuj(*oddeleni);
                if (mCelek.JeKonecOddeleni())
                    break;
                mCelek.NactiDalsiOddeleni(false);
            }
        },
        x, y);
    KonciTisk();
    interaction().message(QStringLiteral("Vytištěno"));
}

void TFVybPT::TiskniOdRadku()
{
    double x = 0, y = 0;
    if (!Meritka(x, y) || !ZacniTisk())
        return;
    Ciselniky();
    TiskniOddeleni(OddeleniSeznamu(std::max(0, mSeznam->currentRow()), TextNaCislo(mPocetRadku->text())), x, y);
    KonciTisk();
    interaction().message(QStringLiteral("Vytištěno"));
}

void TFVybPT::ExportOddeleni(platform::data::Table &ploTab)
{
    Ciselniky();
    platform::data::CommitGroup zapis({&ploTab});
    TVolbyPlochoveTabulky volby = VolbyTabulky();
    volby.vystup = &ploTab;
    OddeleniSeznamu()([&](TLesniSlozenyPrvek &prvek) {
        // A picture per compartment: the pages drawn are not kept.
        volby.oddeleni = static_cast<TOddeleni *>(&prvek);
        NaObrazek(volby, false);
    });
    zapis.commit();
}

void TFVybPT::ZobrazVSesitu(platform::data::Table &tabulka, const QString &jmeno)
{
    platform::ui::TformDoXLS okno(this);
    if (!platform::office::NactiTabulkuDoSesitu(tabulka, okno.F1Book1()))
        return;
    const QString cesta = QDir(SlozkaXls()).filePath(jmeno);
    okno.setColumnCaptions(PopiskyPoli(tabulka));
    okno.setSuggestedFile(cesta);
    okno.exec();
    try {
        okno.F1Book1().WriteFile(cesta);
    } catch (const platform::office::OfficeError &) {
        interaction().error(QStringLiteral("Nepodařilo se uložení do souboru ") + cesta);
    }
}

void TFVybPT::XlsOddeleni()
{
    platform::data::Database xls(QStringLiteral("XLS"), SlozkaXls());
    auto ploTab = VytvorPloTab(xls, mMajitelVKazdemRadku->isChecked() ? TDruhPloTab::OddeleniSMajitelem
                                                                       : TDruhPloTab::Oddeleni);
    ExportOddeleni(*ploTab);
    ZobrazVSesitu(*ploTab, QStringLiteral("plotab.xlsx"));
}

void TFVybPT::XlsSestavaOddeleni()
{
    platform::data::Database xls(QStringLiteral("XLS"), SlozkaXls());
    auto ploTab = VytvorPloTab(xls, TDruhPloTab::Sestava);
    ExportOddeleni(*ploTab);
    SestavaXls(Sablona(QStringLiteral("PlotabS.xltx")), SlozkaXls(), QStringLiteral("plotabS.xlsx"), false,
               [&] { ZapisPlotabS(*ploTab); });
}

// ---- the unit sum ----

namespace {

} // namespace

TVolbyPlochoveTabulky TFVybPT::VolbySouctu()
{
    // No stand column, no owner column; the owner line as chosen.
    TVolbyPlochoveTabulky volby = VolbyTabulky();
    volby.souhrnZaCelek = true;
    volby.oddeleniCelku = OddeleniSeznamu();
    volby.tisknoutPorost = false;
    volby.majitelVKazdemRadku = false;
    volby.majiteleJenCislem = false;
    return volby;
}

void TFVybPT::ZobrazSoucet()
{
    Ciselniky();
    TVolbyPlochoveTabulky volby = VolbySouctu();
    NaObrazek(volby, true);
}

void TFVybPT::TiskniSoucet()
{
    if (!ZacniTisk())
        return;
    Ciselniky();
    TVolbyPlochoveTabulky volby = VolbySouctu();
    NaTiskarnu(volby);
    qint32 strana = 0;
    TiskniPlochovouTabulku(volby, strana);
    KonciTisk();
}

void TFVybPT::RtfSoucet()
{
    Ciselniky();
    platform::office::RtfLines rtf;
    TVolbyPlochoveTabulky volby = VolbySouctu();
    volby.richEdit = &rtf;
    NaObrazek(volby, false);
    UlozRichEditDoSouboru(rtf, QDir(SlozkaDat()).filePath(QStringLiteral("RTF/Soucet.rtf")));
}

void TFVybPT::ExportSoucet(platform::data::Table &ploTab)
{
    Ciselniky();
    TVolbyPlochoveTabulky volby = VolbySouctu();
    volby.vystup = &ploTab;
    platform::data::CommitGroup zapis({&ploTab});
    NaObrazek(volby, false);
    zapis.commit();
}

void TFVybPT::XlsSoucet()
{
    platform::data::Database xls(QStringLiteral("XLS"), SlozkaXls());
    auto ploTab = VytvorPloTab(xls, TDruhPloTab::Soucet);
    ExportSoucet(*ploTab);
    ZobrazVSesitu(*ploTab, QStringLiteral("sumpltab.xlsx"));
}

void TFVybPT::XlsSestavaSoucet()
{
    platform::data::Database xls(QStringLiteral("XLS"), SlozkaXls());
    auto ploTab = VytvorPloTab(xls, TDruhPloTab::Soucet);
    ExportSoucet(*ploTab);
    SestavaXls(Sablona(QStringLiteral("Plochovka.xltx")), SlozkaXls(), QStringLiteral("sumpltabS.xlsx"), true,
               [&] { ZapisSumPlTabS(*ploTab); });
}

// ---- the summaries by cadastral area ----

TVolbyPoKatastrech TFVybPT::VolbySouhrnu()
{
    TVolbyPoKatastrech volby;
    volby.pismo = mPismo;
    volby.jazyk = mJazyk;
    volby.oddeleni = OddeleniSeznamu();
    return volby;
}

void TFVybPT::ZobrazSouhrn(void (*souhrn)(const TVolbyPoKatastrech &))
{
    TVolbyPoKatastrech volby = VolbySouhrnu();
    NaObrazek(volby, souhrn, true);
}

void TFVybPT::TiskniSouhrn(void (*souhrn)(const TVolbyPoKatastrech &))
{
    if (!ZacniTisk())
        return;
    TVolbyPoKatastrech volby = VolbySouhrnu();
    NaTiskarnu(volby);
    souhrn(volby);
    KonciTisk();
}

void TFVybPT::ZobrazPoKatastrech()
{
    ZobrazSouhrn(&TiskniPoKatastrech);
}

void TFVybPT::TiskniPoKatastrechNaTiskarnu()
{
    TiskniSouhrn(&TiskniPoKatastrech);
}

void TFVybPT::RtfPoKatastrech()
{
    platform::office::RtfLines rtf;
    TVolbyPoKatastrech volby = VolbySouhrnu();
    volby.richEdit = &rtf;
    NaObrazek(volby, &TiskniPoKatastrech, false);
    UlozRichEditDoSouboru(rtf, QDir(SlozkaDat()).filePath(QStringLiteral("RTF/PoKatastrech.rtf")));
}

void TFVybPT::ExportPoKatastrech(platform::data::Table &poKatast)
{
    TVolbyPoKatastrech volby = VolbySouhrnu();
    volby.vystup = &poKatast;
    platform::data::CommitGroup zapis({&poKatast});
    NaObrazek(volby, &TiskniPoKatastrech, false);
    zapis.commit();
}

void TFVybPT::XlsPoKatastrech()
{
    platform::data::Database xls(QStringLiteral("XLS"), SlozkaXls());
    auto poKatast = VytvorPoKatast(xls);
    ExportPoKatastrech(*poKatast);
    ZobrazVSesitu(*poKatast, QStringLiteral("PoKatast.xlsx"));
}

void TFVybPT::XlsSestavaPoKatastrech()
{
    platform::data::Database xls(QStringLiteral("XLS"), SlozkaXls());
    auto poKatast = VytvorPoKatast(xls);
    ExportPoKatastrech(*poKatast);
    SestavaXls(Sablona(QStringLiteral("PoKatastS.xltx")), SlozkaXls(), QStringLiteral("PoKatastS.xlsx"), true,
               [&] { ZapisPoKatastS(*poKatast); });
}

void TFVybPT::ZobrazPodleKategorii()
{
    ZobrazSouhrn(&TiskniPodleKategoriiParcel);
}

void TFVybPT::TiskniPodleKategorii()
{
    TiskniSouhrn(&TiskniPodleKategoriiParcel);
}

// ---- another table as the list ----

void TFVybPT::VyberTabulky()
{
    const QString vybrany =
        VyhledejSoubor(SlozkaDat(), QStringLiteral("Vyhledávání souboru"), QStringLiteral("*.db"), 0);
    if (vybrany.isEmpty() || vybrany == NicSeNevybralo)
        return;
    // The file is opened by its path as one table; nothing of its name goes into a statement.
    const QFileInfo soubor(vybrany);
    if (!JeTabulka(soubor)) {
        interaction().message(QStringLiteral("Soubor ") + soubor.fileName() + QStringLiteral(" není tabulka."));
        return;
    }
    try {
        platform::data::Database slozka(QStringLiteral("VyberTabulky"), soubor.absolutePath(), &RelaceOvr98(),
                                        platform::data::Database::Access::ReadOnly);
        auto tabulka = slozka.openTable(soubor.fileName());
        if (!tabulka->hasField(QStringLiteral("ODD"))) {
            interaction().message(QStringLiteral("Tabulka ") + soubor.fileName() + QStringLiteral(" nemá pole ODD."));
            return;
        }
        NactiSeznam(*tabulka);
    } catch (const std::exception &chyba) {
        interaction().message(platform::data::errorText(chyba));
    }
}

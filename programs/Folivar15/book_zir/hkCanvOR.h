#pragma once

#include "programs/Folivar15/book/FCanvOR.h"

#include "platform/canvas/CanvasTypes.h"

#include <QString>

#include <memory>

// The forest management book in the state-enterprise (DAZ) layout, laid out
// stand by stand on the printer's canvas or on a preview picture: the stand
// header, the stand groups, the closing line, and the records pages after
// each book page, with page sides, page numbers and the pages to output.

namespace platform::canvas {
class Canvas;
class MeasuringCanvas;
} // namespace platform::canvas

class TPorost;
class TSeznamStranek;

/// What the selection form hands the page engine for every stand. The
/// Boolean options carry the names of their keys in section "Hosp_Kniha" of
/// DEZ.INI.
struct TVolbyTiskuZIR
{
    // Pages to lay out and to output.
    /// Only this page is output; 0: every page.
    qint32 Tisknout_jen_stranu = 0;
    /// First and last page output; 0: none (the last then is 32000).
    qint32 odStrany = 0;
    qint32 doStrany = 0;
    /// The pages to output, or none; not owned.
    TSeznamStranek *seznamStranek = nullptr;
    /// 0 "Jednostr-jako leve", 1 "Jen levé stránky", 2 "Jen pravé stránky",
    /// 3 "Oboustranně", 4 "Jednostr-jako prave"; other values keep the page
    /// side and output as they are.
    quint8 rezimStran = 0;

    // Where the pages go.
    /// The printer (PrinterF()); false: the preview picture.
    bool naTiskarnu = true;
    /// In the preview no printer page is ever ended.
    bool nahled = false;
    /// The printer's canvas or the picture's; not owned.
    platform::canvas::Canvas *platno = nullptr;
    /// Device units: printer round(1.15 × page width) and its page height;
    /// preview 1.5 × the screen's width and height.
    int sirkaStranky = 0;
    int vyskaStranky = 0;
    /// The preview's lowest usable y: the screen height.
    int vyskaObrazovky = 0;

    // Look of the pages.
    QString pismo = QStringLiteral("Arial CE");
    platform::canvas::Color barvaZahlavi = 0x0000FFFF;
    /// Top offset of a page and gap between stands, in line heights.
    double odsazeniRadkuOdHornihoOkraje = 2.0833;
    /// Width of the thick lines in device units; 0: 3, in condensed print 2.
    int TloustkaSilneCary = 0;
    /// Headings: 0 Czech, 1 German, 2 English.
    quint8 Jazyk = 0;
    bool Zhusteny_Tisk = false;

    // Records pages after each book page.
    bool Evidence_ZIR = false;
    bool Evidence_Obce = false;
    bool Tisk_VEvidenciZIR_DilecPorost = false;
    bool DveMezery = false;
    bool ridceAleEvidenciZhustene = false;
    bool EvidOploc = false;

    // Stand header.
    bool Tisk_Majitele = false;
    bool Tisk_Druh_maj = false;
    bool I_Dilec_I_Porost = false;
    bool Misto_Dilce_Porost = false;
    bool Tisk_Vymera = false;
    bool netiskODDPl = false;
    bool Tisk_OLH = false;
    bool Organizacni_ur_Dle_VLS = false;
    bool Tisk_Useku = false;
    bool mistoUsekuRevir = false;
    bool misto_Rev_polesi = false;
    bool barvaPozDleKategorie = false;
    bool BilePodFontem = false;
    bool textMajitele = false;

    // Stand group.
    bool tiskPribVzd = false;
    bool CilovyHospSoub = false;
    bool InterniPoznamka = false;
    bool StareOznDoPozn = false;
    bool tiskPocetCasti = false;
    bool tisknoutLV = false;
    bool Tisk_Ter_Typu = false;

    // Storey row and species table.
    bool tisknoutPOT_VLAST = false;
    bool Tisk_Obmyti_Obnovni_Dobu = false;
    bool GenPuvod = false;
    bool probirkuPoHA = false;
    bool Tisk_Kvality_Dreviny_Misto_Sousi = false;
    bool Tisk_0_v_Imisich = false;
    bool mistoSousiRedPlDreviny = false;
    bool mistoZalesneniObnovaLesa = false;
    bool Tisk_Nasobnost = false;
    bool Tisk_Nasobnost_Zasahu = false;
    bool Tisk_Plocha_dreviny_k_zalesneni = false;
};

/// What one printing run carries from stand to stand.
class TBehTiskuZIR
{
public:
    TBehTiskuZIR();
    ~TBehTiskuZIR();
    TBehTiskuZIR(const TBehTiskuZIR &) = delete;
    TBehTiskuZIR &operator=(const TBehTiskuZIR &) = delete;

    /// The number the next page begun will carry.
    qint32 P = 1;
    /// The vertical position below the last stand on the current page; 0 at
    /// the top of a new page.
    int y = 0;
    /// The current page is laid out but not output.
    bool preskocit = false;

    /// Where skipped pages are laid out: no drawing, the metrics of `platno`.
    [[nodiscard]] platform::canvas::Canvas &MericiPlatno(const platform::canvas::Canvas &platno);

private:
    std::unique_ptr<platform::canvas::MeasuringCanvas> mMerici;
};

/// Lays out all pages of one stand and the records pages after them; P and
/// y of the run follow. Several stands share a page when the caller keeps y.
void TiskPorostu(TPorost &porost, TBehTiskuZIR &beh, const TVolbyTiskuZIR &volby);

/// TiskPorostu for a stand that begins a page (the caller sets y to 0), then
/// ends the printer page when it is output.
void TiskPorostuVyberStran(TPorost &porost, TBehTiskuZIR &beh, const TVolbyTiskuZIR &volby);

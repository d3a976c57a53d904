#include "programs/Folivar15/book_svol/Uvybsvol.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObec.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Printers_f.h"
#include "platform/data/ErrorText.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"


using namespace platform::canvas;
using platform::ui::interaction;

namespace {

const QString SekceSVOL = QStringLiteral("Hosp_Kniha_SVOL");
constexpr std::array<const char *, 4> VychoziDreviny{"SM", "BO", "BK", "DB"};

/// A number edit: the value of an empty text, and the text and message
/// after one that is no integer.
struct TCiselnePole
{
    TPoleSVOL pole;
    qint32 prazdne;
    const char *nahradni;
    const char *zprava;
};

constexpr TCiselnePole CiselnaPole[] = {
    {TPoleSVOL::Edit1, 1, "1", "Stranu lze zadavat pouze arabskými číslicemi."},
    {TPoleSVOL::Edit2, 0, "0", "Stranu lze zadavat pouze arabskými číslicemi."},
    {TPoleSVOL::Edit4, 6, "6", "Stranu lze zadávat pouze arabskými číslicemi."},
};

int Zaokrouhli(double x)
{
    return int(platform::text::roundHalfEven(x));
}

} // namespace

TVybSVOL::TVybSVOL()
{
    for (TPoleSVOL pole : {TPoleSVOL::Edit1, TPoleSVOL::Edit2, TPoleSVOL::Edit3})
        mTexty[size_t(pole)] = QStringLiteral("0");
    mTexty[size_t(TPoleSVOL::Edit4)] = QStringLiteral("6");
    for (size_t i = 0; i < mDreviny.size(); ++i)
        mDreviny[i] = QLatin1String(VychoziDreviny[i]);
    mSeznamKnihy.PredZmenou = [this] {
        if (PredZmenouSeznamu)
            PredZmenouSeznamu();
    };
    mSeznamKnihy.PoZmene = [this] { Zmeneno(); };
}

TVybSVOL::~TVybSVOL() = default;

void TVybSVOL::Zmeneno()
{
    if (Zmena)
        Zmena();
}

// ---- showing and closing ----

void TVybSVOL::FormShow()
{
    const platform::text::IniFile ini(SouborDezIni(*Celek));
    for (size_t i = 0; i < mDreviny.size(); ++i)
        mDreviny[i] = ini.readString(SekceSVOL, QStringLiteral("DrevEvid%1").arg(i + 1), QLatin1String(VychoziDreviny[i]));
    Zmeneno();
    ButPorClick();
}

void TVybSVOL::FormClose()
{
    try {
        platform::text::IniFile ini(SouborDezIni(*Celek));
        for (size_t i = 0; i < mDreviny.size(); ++i)
            ini.writeString(SekceSVOL, QStringLiteral("DrevEvid%1").arg(i + 1), mDreviny[i]);
    } catch (const std::exception &chyba) {
        interaction().error(platform::data::errorText(chyba));
    }
}

// ---- controls ----

void TVybSVOL::SetText(TPoleSVOL pole, const QString &text)
{
    mTexty[size_t(pole)] = text;
    PrectiCislo(pole);
    Zmeneno();
}

void TVybSVOL::PrectiCislo(TPoleSVOL pole)
{
    for (const TCiselnePole &cislo : CiselnaPole) {
        if (cislo.pole != pole)
            continue;
        const std::optional<qint32> hodnota = CisloPole(Text(pole), cislo.prazdne);
        if (!hodnota) {
            interaction().message(QString::fromUtf8(cislo.zprava));
            SetText(pole, QLatin1String(cislo.nahradni));
            return;
        }
        qint32 &cil = pole == TPoleSVOL::Edit1 ? mCislovatOdStranky
                      : pole == TPoleSVOL::Edit2 ? mTisknoutJenStranku
                                                 : mMinPocetRadku;
        cil = *hodnota;
    }
}

void TVybSVOL::SetVolba(TVolbaSVOL volba, bool hodnota)
{
    mVolby[size_t(volba)] = hodnota;
    Zmeneno();
}

void TVybSVOL::SetZpusobTisku(int zpusob)
{
    mZpusobTisku = zpusob;
    Zmeneno();
}

void TVybSVOL::SetDrevina(size_t radek, const QString &text)
{
    mDreviny.at(radek) = text;
    Zmeneno();
}

TVolbyTiskuSVOL TVybSVOL::VolbyTisku() const
{
    TVolbyTiskuSVOL volby;
    volby.jenStrana = mTisknoutJenStranku;
    volby.platno = &PrinterF().GetCanvas();
    // The page height stands for the grid's width and 1.15 × the page width
    // for its height: the calibration of the layout to real centimetres.
    volby.sirka = PrinterF().GetPageHeight();
    volby.vyska = Zaokrouhli(1.15 * PrinterF().GetPageWidth());
    volby.zpusobTisku = quint8(mZpusobTisku);
    volby.dorvak = Volba(TVolbaSVOL::CHDorvak);
    volby.mistoDilcePorost = Volba(TVolbaSVOL::ChPorost);
    volby.iDilecIPorost = Volba(TVolbaSVOL::ChiDiliPor);
    volby.planHospodareni = Volba(TVolbaSVOL::Ch_Plan);
    volby.minPocetRadku = mMinPocetRadku;
    for (size_t i = 0; i < mDreviny.size(); ++i)
        volby.dreviny[i] = QString(mDreviny[i]).remove(u' ');
    return volby;
}

// ---- the list ----

void TVybSVOL::ButOddClick()
{
    mSeznamKnihy.ZobrazUroven(Celek->DejOvr98().DB_zr98(), TUrovenSeznamu::Oddeleni);
}

void TVybSVOL::ButDlClick()
{
    mSeznamKnihy.ZobrazUroven(Celek->DejOvr98().DB_zr98(), TUrovenSeznamu::Dilce);
}

void TVybSVOL::ButPorClick()
{
    mSeznamKnihy.ZobrazUroven(Celek->DejOvr98().DB_zr98(), TUrovenSeznamu::Porosty);
}

void TVybSVOL::Button1Click()
{
    mSeznamKnihy.VyberTabulku(Celek->DejOvr98().AdresarDat());
}

bool TVybSVOL::OtevriTabulku(const QString &cesta)
{
    return mSeznamKnihy.OtevriTabulku(cesta);
}

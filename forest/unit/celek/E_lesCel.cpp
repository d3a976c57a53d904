#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/celek/E_lesCelCteni.h"

#include "forest/database/ciselniky/CiselnikyDB98.h"
#include "forest/database/prvky/EOddBlok.h"
#include "forest/database/radky98/Oddeleni98.h"
#include "forest/database/radky98/RadekLHC98.h"
#include "forest/database/ovr97/Sp_ovr97.h"
#include "forest/database/stare/Sp_ovr.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/ciselniky/LesObsahDezIni.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddMZD.h"
#include "forest/model/obec/LesniStringList.h"
#include "forest/unit/formulare/UznanePorosty.h"
#include "framework/elements/E_ClassBuilder.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QFileInfo>

using platform::text::PathResolver;

namespace {

/// What the unit calls a source it cannot read yet.
QString NazevDruhu(quint8 Druh)
{
    switch (Druh) {
    case DruhZdrojeLHP160:
        return QStringLiteral("soubory LHP");
    case DruhZdrojeZorvan97:
        return QStringLiteral("databáze Zorvan97");
    case DruhZdrojeZorvan98:
        return QStringLiteral("databáze Zorvan98");
    case DruhZdrojeStandard97:
        return QStringLiteral("soubory IS HÚL 1997");
    case DruhZdrojeStandard98:
        return QStringLiteral("soubory IS HÚL 1998");
    case DruhZdrojeStandard2000:
        return QStringLiteral("soubory IS HÚL 2000");
    case DruhZdrojeIDC:
        return QStringLiteral("databáze IDC");
    case DruhZdrojeZIR:
        return QStringLiteral("databáze ZIR");
    default:
        return QStringLiteral("neznámý zdroj");
    }
}

/// One export item list: its section, the child's name, and whether asking
/// for it before a database is connected is reported.
struct TPopisSeznamu
{
    const char *Sekce;
    const char *Jmeno;
    bool Hlasit;
};

constexpr std::array<TPopisSeznamu, size_t(TSeznamStandardu::Pocet)> PopisySeznamu{{
    {"PolozkyStandardu_ExportDoStandardu", "SeznamExportStandard", true},
    {"PolozkyStandarduPP_FST", "SeznamStandardPP_FST", true},
    {"PolozkyStandarduBZL_FST", "SeznamStandardBZL_FST", false},
    {"PolozkyStandarduCPP_FST", "SeznamStandardCPP_FST", false},
    {"PolozkyStandarduCPB_FST", "SeznamStandardCPB_FST", false},
    {"PolozkyStandarduCPJ_FST", "SeznamStandardCPJ_FST", false},
    {"PolozkyStandarduJP_FST", "SeznamStandardJP_FST", true},
    {"PolozkyStandarduOST_FST", "SeznamStandardOST_FST", true},
    {"PolozkyStandarduLHC_FST", "SeznamStandardLHC_FST", true},
}};

/// The four customer editions of the unit header, in the order of the
/// stand database module's edition switches.
void NastavVydani(TLHC &LHC, const std::array<bool, 4> &Vydani)
{
    constexpr std::array<const char *, 4> Vlastnosti{"VerzeProZeru1", "VerzeProSLPZelvory", "VerzeProHoval",
                                                     "VerzeProJelmensko"};
    for (size_t i = 0; i < Vlastnosti.size(); ++i)
        LHC.SetPropertyAsBoolean(QString::fromLatin1(Vlastnosti[i]), Vydani[i]);
}

/// Whether the settings file is the state-forest edition's ZIR.INI, the
/// name in capitals as the original compared it.
bool JeZirIni(const QString &Soubor)
{
    return Soubor.contains(QLatin1String("\\ZIR.INI")) || Soubor.contains(QLatin1String("/ZIR.INI"));
}

} // namespace

EZdrojNelzeNacist::EZdrojNelzeNacist(quint8 Druh)
    : std::runtime_error(QStringLiteral("Data zdroje druhu %1 (%2) tato verze zatím neumí načíst.")
                             .arg(Druh)
                             .arg(NazevDruhu(Druh))
                             .toStdString())
    , mDruh(Druh)
{
}

EZdrojNelzeNacist::EZdrojNelzeNacist(quint8 Druh, const QString &Zprava)
    : std::runtime_error(Zprava.toStdString())
    , mDruh(Druh)
{
}

NEXOR_IMPLEMENT_CLASS(TLesniCelek, TObecnyLesniPrvek, "E_lesCel")

void TLesniCelek::DeclareProperties(TPropertyBuilder<TLesniCelek> &p)
{
    using T = TLesniCelek;
    const auto seznam = [&p](const char *jmeno, TSeznamStandardu s) {
        p.Element<TLesniStringListElement>(jmeno, [s](T &c) { return c.SeznamStandardu(s); }).NotStored();
    };
    p.Element<TLHC>("LHC", [](T &c) { return &c.LHC(); }).NotStored();
    p.Element<TEntity>("Ciselnik", &T::GetCiselnik).NotStored();
    p.String("JakBylNacten", &T::JakBylNacten, &T::SetJakBylNacten).NotStored();
    p.String("adresarObecnychDatLHP", &T::adresarObecnychDatLHP, &T::SetadresarObecnychDatLHP).NotStored();
    p.String("AdresarStandardu", &T::AdresarStandardu, &T::SetAdresarStandardu).NotStored();
    p.String("AdresarIshulu", &T::AdresarIshulu).NotStored();
    p.String("AdrStandardIniFile", &T::AdrStandardIniFile, &T::SetAdrStandardIniFile).NotStored();
    p.String("AdresarTabulky_TBSepMaj", &T::AdresarTabulky_TBSepMaj).NotStored();
    p.String("ZdrojNazev", &T::ZdrojNazev).NotStored();
    p.String("DEZNazev", &T::DEZNazev).NotStored();
    p.Element<TTransforDleMajiteleMN>("TransforDleMajiteleMN", [](T &c) { return &c.TransforDleMajiteleMN(); })
        .NotStored();
    seznam("SeznamExportStandard", TSeznamStandardu::ExportStandard);
    seznam("SeznamStandardPP_FST", TSeznamStandardu::PP_FST);
    seznam("SeznamStandardCPP_FST", TSeznamStandardu::CPP_FST);
    seznam("SeznamStandardCPJ_FST", TSeznamStandardu::CPJ_FST);
    seznam("SeznamStandardCPB_FST", TSeznamStandardu::CPB_FST);
    seznam("SeznamStandardBZL_FST", TSeznamStandardu::BZL_FST);
    seznam("SeznamStandardJP_FST", TSeznamStandardu::JP_FST);
    seznam("SeznamStandardOST_FST", TSeznamStandardu::OST_FST);
    seznam("SeznamStandardLHC_FST", TSeznamStandardu::LHC_FST);
    p.String("AdresarMapy", &T::AdresarMapy, &T::SetAdresarMapy).NotStored();
    p.Integer("stareOddeleni", &T::stareOddeleni).NotStored();
    p.Opaque("OddeleniABlokMapy", TTypeKind::tkClass);
    p.Element<TOddDilPorSkABlokMapyMN>("OddDilPorSkABlokMapy", [](T &c) { return &c.OddDilPorSkABlokMapy(); })
        .NotStored();
}

TLesniCelek::TLesniCelek()
    : TVysledkyCelku(static_cast<TEntity &>(*this))
{
}

TLesniCelek::~TLesniCelek()
{
    // The modules go before the children: the code-list holder lets go of
    // their tables first.
    UvolniOvr97();
    UvolniOvr98();
}

template <class C> C &TLesniCelek::Dite(TWeakElement &Clen, const QString &Jmeno)
{
    if (TElement *dite = Clen.Get())
        return static_cast<C &>(*dite);
    auto *nove = new C;
    if (!Jmeno.isEmpty())
        nove->SetName(Jmeno);
    SetNextElement(nove);
    Clen = nove;
    return *nove;
}

// ---- Data modules -----------------------------------------------------------

TOvr &TLesniCelek::DejOvr97()
{
    if (!mOvr97) {
        try {
            mOvr97 = Ctenari(DruhZdrojeZorvan97).VytvorOvr97();
        } catch (const EOtevreniOvr97 &chyba) {
            throw EZdrojNelzeNacist(DruhZdrojeZorvan97, QString::fromUtf8(chyba.what()));
        }
        if (!mOvr97)
            throw EZdrojNelzeNacist(DruhZdrojeZorvan97);
        mJakBylNacten = NactenZorvan97;
    }
    return *mOvr97;
}

TOvr98 &TLesniCelek::DejOvr98()
{
    if (!mOvr98) {
        PromenneSp_ovr98().NevyhledavatAdresar = true;
        mOvr98 = std::make_unique<TOvr98>();
        mJakBylNacten = NactenZorvan98;
    }
    return *mOvr98;
}

void TLesniCelek::NastavOvr98(TOvr98 *Ovr)
{
    if (Ovr != mOvr98.get()) {
        UvolniOvr98();
        mOvr98.reset(Ovr);
    }
    mJakBylNacten = NactenZorvan98;
}

std::unique_ptr<TOvr98> TLesniCelek::OdevzdejOvr98()
{
    if (auto *ciselnik = static_cast<tciselnik *>(mCiselnik.Get()); ciselnik && mOvr98)
        UvolniTabulky(*ciselnik);
    return std::move(mOvr98);
}

void TLesniCelek::NastavOvr97(TOvr *Ovr)
{
    if (Ovr != mOvr97.get()) {
        UvolniOvr97();
        mOvr97.reset(Ovr);
    }
    mJakBylNacten = NactenZorvan97;
}

void TLesniCelek::UvolniOvr98()
{
    (void)OdevzdejOvr98();
}

void TLesniCelek::UvolniOvr97()
{
    if (!mOvr97)
        return;
    if (auto *ciselnik = static_cast<tciselnik *>(mCiselnik.Get()))
        mOvr97->UvolniTabulkyCiselniku(*ciselnik);
    mOvr97.reset();
}

// ---- Connecting -------------------------------------------------------------

void TLesniCelek::PripojZdroj()
{
    try {
        switch (DruhZdroje()) {
        case DruhZdrojeLHP160:
            PripojZdrojLHP160();
            break;
        case DruhZdrojeZorvan97:
            PripojZdroj97();
            break;
        case DruhZdrojeZorvan98:
            PripojZdroj98();
            break;
        case DruhZdrojeStandard97:
        case DruhZdrojeStandard98:
        case DruhZdrojeStandard2000:
            NactiPrvniOddeleniStandardu(DruhZdroje() != DruhZdrojeStandard97);
            break;
        default:
            break;
        }
    } catch (const EZdrojNelzeNacist &chyba) {
        platform::ui::interaction().message(QString::fromStdString(chyba.what()));
    }
}

void TLesniCelek::PripojZdroj97()
{
    TOvr &ovr = DejOvr97();
    mJakBylNacten = NactenZorvan97;
    TLHC &lhc = LHC();
    ovr.NactiLHC_db(lhc);
    ovr.PriradTabulkyCiselniku(Ciselnik());
    mAdresarStandardu = ZdrojNazev();
    NastavVydani(lhc, {});
}

void TLesniCelek::PripojZdroj98()
{
    TOvr98 &ovr = DejOvr98();
    mJakBylNacten = NactenZorvan98;
    TLHC &lhc = LHC();
    NactiLHC98(lhc, ovr);
    PrevezmiTabulky(Ciselnik(), ovr);
    NastavVydani(lhc, {ovr.VerzeProNarodniPark(), ovr.VerzeProSLPZelvory(), ovr.VerzeProHOVAL(),
                       ovr.VerzeProJelmensko()});
    lhc.SetZpusobVyplneniPovinnehoMZD(ovr.ZpusobVyplneniPovinnehoMZD());
    mAdresarStandardu = ZdrojNazev();
}

void TLesniCelek::PripojZdrojLHP160()
{
    mJakBylNacten = NactenLHP160;
    NastavVydani(LHC(), {});
}

// ---- Folders ------------------------------------------------------------------

QString TLesniCelek::SlozkaDatabaze(bool Dez) const
{
    if (mJakBylNacten == NactenZorvan97 && mOvr97)
        return Dez ? mOvr97->AdresarDEZ() : mOvr97->AdresarDat();
    if (mJakBylNacten == NactenZorvan98 && mOvr98)
        return Dez ? mOvr98->AdresarDEZ() : mOvr98->AdresarDat();
    return {};
}

QString TLesniCelek::ZdrojNazev()
{
    return SlozkaDatabaze(false);
}

QString TLesniCelek::DEZNazev()
{
    return SlozkaDatabaze(true);
}

bool TLesniCelek::StandardProZIR() const
{
    return JeZirIni(mAdrStandardIniFile);
}

QString TLesniCelek::AdresarIshulu() const
{
    return QDir(mAdresarStandardu).filePath(StandardProZIR() ? QStringLiteral("ISHULLCR") : QStringLiteral("ISHUL"));
}

QString TLesniCelek::AdresarTabulky_TBSepMaj()
{
    const quint8 druh = DruhZdroje();
    const QString zdroj = ZdrojNazev();
    if (zdroj.isEmpty()
        || (druh != DruhZdrojeZorvan97 && druh != DruhZdrojeZorvan98 && druh != DruhZdrojeExport2000))
        return {};
    return platform::text::PathResolver::entryPath(zdroj, QStringLiteral("TBSepMaj.DB"));
}

qint32 TLesniCelek::stareOddeleni() const
{
    auto *lhc = static_cast<TLHC *>(mLHC.Get());
    if (!lhc)
        return -1;
    bool cislo = false;
    const qint32 odd = lhc->OddeleniMN()->JmenoStarehoPrvku().trimmed().toInt(&cislo);
    return cislo ? odd : -1;
}

// ---- Members made on first use ------------------------------------------------

TLHC &TLesniCelek::LHC()
{
    return Dite<TLHC>(mLHC, QStringLiteral("TLHC"));
}

tciselnik &TLesniCelek::Ciselnik()
{
    if (TElement *ciselnik = mCiselnik.Get())
        return static_cast<tciselnik &>(*ciselnik);
    tciselnik &ciselnik = Dite<tciselnik>(mCiselnik);
    // The lists no module binds are opened from the suite's code-list folder,
    // which the stand database module reads too, not from beside the program.
    if (const QString sada = MistaVyhledavani().SlozkaSady; !sada.isEmpty())
        ciselnik.NastavSlozkuCiselniku(platform::text::PathResolver::entryPath(sada, QStringLiteral("CISELNIK")));
    return ciselnik;
}

TCiselNexor &TLesniCelek::CiselNexor()
{
    if (TElement *nexor = mCiselNexor.Get())
        return static_cast<TCiselNexor &>(*nexor);
    TCiselNexor &nexor = Dite<TCiselNexor>(mCiselNexor, QStringLiteral("CiselNexor"));
    const QString ciselnik = platform::text::PathResolver::entryPath(MistaVyhledavani().SlozkaSady, QStringLiteral("CISELNIK"));
    nexor.NactiTypyRozhodnuti(platform::text::PathResolver::entryPath(ciselnik, QStringLiteral("CisDokum.DB")));
    return nexor;
}

TPoznNmdDto &TLesniCelek::PoznNmdDto()
{
    return Dite<TPoznNmdDto>(mPoznNmdDto, QStringLiteral("PoznNmdDto"));
}

TUznanePorostyMN &TLesniCelek::UznanePorostyMN()
{
    return Dite<TUznanePorostyMN>(mUznanePorostyMN, QStringLiteral("UznanePorostyMN"));
}

TTransforDleMajiteleMN &TLesniCelek::TransforDleMajiteleMN()
{
    return Dite<TTransforDleMajiteleMN>(mTransforDleMajiteleMN);
}

TOddDilPorSkABlokMapyMN &TLesniCelek::OddDilPorSkABlokMapy()
{
    return Dite<TOddDilPorSkABlokMapyMN>(mOddDilPorSkABlokMapy);
}

TObsahDezIni &TLesniCelek::ObsahDezIni()
{
    if (!mObsahDezIni) {
        auto obsah = std::make_unique<TObsahDezIni>();
        const QString dez = DEZNazev();
        obsah->NactiZIni(dez.isEmpty() ? QString() : platform::text::PathResolver::entryPath(dez, QStringLiteral("DEZ.ini")));
        mObsahDezIni = std::move(obsah);
    }
    return *mObsahDezIni;
}

TLesniStringListElement *TLesniCelek::SeznamStandardu(TSeznamStandardu Seznam)
{
    TWeakElement &clen = mSeznamy[size_t(Seznam)];
    if (TElement *seznam = clen.Get())
        return static_cast<TLesniStringListElement *>(seznam);
    const TPopisSeznamu &popis = PopisySeznamu[size_t(Seznam)];
    if (SlozkaDatabaze(false).isEmpty()) {
        if (popis.Hlasit)
            platform::ui::interaction().message(QStringLiteral("Nevím jak byl načten lesní celek."));
        return nullptr;
    }
    QString soubor = mAdrStandardIniFile;
    if (Seznam == TSeznamStandardu::ExportStandard) {
        const QString univExp = SouborNastaveni(QStringLiteral("UnivExp.ini"));
        // The original compared the upper-cased path; the path itself keeps
        // its letters, which name a different file on this system.
        if (QFileInfo(univExp).isFile())
            soubor = univExp;
        else if (!JeZirIni(mAdrStandardIniFile.toUpper()))
            soubor = platform::text::PathResolver::entryPath(DEZNazev(), QStringLiteral("DEZ.INI"));
    }
    TLesniStringListElement *seznam = NactiSekciIni(soubor, QString::fromLatin1(popis.Sekce));
    seznam->SetName(QString::fromLatin1(popis.Jmeno));
    SetNextElement(seznam);
    clen = seznam;
    return seznam;
}

TEntity *TLesniCelek::GetCiselnik()
{
    return &Ciselnik();
}

TOwnerEntity *TLesniCelek::GetciselNexorOwnEnt()
{
    return &CiselNexor();
}

TLesniStringListElement *TLesniCelek::GetSeznamExportStandard()
{
    return SeznamStandardu(TSeznamStandardu::ExportStandard);
}

// ---- Writing back -------------------------------------------------------------

namespace {

/// The walk reads on from where the compartment table stands, and the save
/// moves that table to the compartment it writes (and a commit may rewrite
/// it): the walk's place, a row by its key or the end, is put back after it.
class TMistoPruchodu
{
public:
    explicit TMistoPruchodu(platform::data::Table *Oddeleni)
        : mOddeleni(Oddeleni && Oddeleni->isOpen() ? Oddeleni : nullptr)
    {
        if (!mOddeleni || mOddeleni->eof())
            return;
        mPodleIndexu = !mOddeleni->indexFieldNames().isEmpty();
        for (const QString &pole : mPodleIndexu ? mOddeleni->indexFieldNames() : QStringList{QStringLiteral("ID")})
            mKlic.append(mOddeleni->value(pole));
    }
    ~TMistoPruchodu()
    {
        if (!mOddeleni || !mOddeleni->isOpen() || mOddeleni->state() != platform::data::Table::State::Browse)
            return;
        // By the key, a row the save deleted gives way to the one after it.
        if (mPodleIndexu)
            mOddeleni->findNearest(mKlic);
        else if (mKlic.isEmpty() || !mOddeleni->locate(QStringLiteral("ID"), mKlic)) {
            mOddeleni->last();
            mOddeleni->next();
        }
    }
    TMistoPruchodu(const TMistoPruchodu &) = delete;
    TMistoPruchodu &operator=(const TMistoPruchodu &) = delete;

private:
    platform::data::Table *mOddeleni;
    QVariantList mKlic;
    bool mPodleIndexu = false;
};

} // namespace

bool TLesniCelek::UlozOddeleni(TOddeleni &Oddeleni)
{
    // The change save deletes the rows of removed elements before it writes
    // anything, and answers false when any step failed: a failed write is
    // never reported as saved.
    if (DruhZdroje() != DruhZdrojeZorvan98)
        return false;
    TOvr98 &ovr = DejOvr98();
    const TMistoPruchodu misto(ovr.Tabulka(TKomponentaOvr98::TB_ODD));
    return UlozZmenyOddeleni_DB98(Oddeleni, ovr, mRezimNacitani != 0, EditPrubehu());
}

bool TLesniCelek::SmazOddeleni(TOddeleni &Oddeleni)
{
    return DruhZdroje() == DruhZdrojeZorvan98 && DejOvr98().NajdiASmazOddeleni(Oddeleni);
}

void TLesniCelek::UlozLHC()
{
    if (DruhZdroje() == DruhZdrojeZorvan98)
        UlozLHC98(LHC(), DejOvr98());
}

void TLesniCelek::ZpracujVsechnaOddeleni()
{
    if (LzeProjitOddeleni(false))
        ZpracujVsechnaOddeleni(OddeleniZdroje());
}

void TLesniCelek::UlozVysledkyDoTabulek()
{
    if (mJakBylNacten == NactenZorvan97) {
        platform::ui::interaction().message(QString::fromUtf8(EZdrojNelzeNacist(DruhZdrojeZorvan97).what()));
        return;
    }
    UlozVysledkyDoTabulek(mJakBylNacten == NactenZorvan98 ? ZdrojNazev() : QString());
}

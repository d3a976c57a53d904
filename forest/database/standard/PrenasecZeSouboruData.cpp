// The reader of one data file of the standard. The header is read by the
// one header parser (HlavickaStandardu); the data lines come from a buffer
// of 40000 bytes that is refilled only after a full block was consumed.

#include "forest/database/standard/PrenasecZeSouboru.h"

#include "forest/database/standard/HlavickaStandardu.h"
#include "forest/database/standard/PrenasecZeStandarduData.h"
#include "forest/database/standard/PrevodyStandardu.h"
#include "framework/elements/E_type.h"

#include <QFile>

#include <array>
#include <string>
#include <vector>

namespace {

// Both the capacity of mBlok and the test for more data: NactiZnak takes a block shorter than this
// as the last one.
constexpr qint64 VelikostBloku = 40000;
constexpr size_t NejdelsiHodnota = 2000;
/// The compartment number of a reader at its end: after every real one.
constexpr qint32 OddeleniZaKoncem = 32000;

/// The standard's column names by their fixed numbers.
constexpr std::array<const char *, 119> JmenaSloupcu{
    "LHC_KOD",    "LHC_NAZ",   "LHP_OD",      "LHP_DO",     "ETAT_TV",      "ETAT_TO",    "ETAT",       "ODD",
    "DIL",        "POR",       "SDR_POR",     "MAJ_KOD",    "MAJ_NAZ",      "MAJ_DRUH",   "ORG_UROVEN", "KATEGORIE",
    "KAT_SPEC",   "PAS_OHR",   "LES_OBL",     "ZVL_STATUT", "OLH",          "POR_TEXT",   "PSK",        "PSK_P0",
    "PSK_V",      "PSK_P",     "KVAL_P",      "KU_KOD",     "KU_NAZ",       "LES_URAD",   "SLT",        "LT",
    "TER_TYP",    "PRIB_VZD",  "HOSP_ZP",     "DAN",        "PSK_TEXT",     "ETAZ",       "ETAZ_PS",    "ETAZ_PP",
    "HS",         "OBMYTI",    "OBN_DOBA",    "POC_OBNOVY", "MZD",          "VEK",        "ZAKM",       "M_Z_ZASOBY",
    "HOSP_TV",    "PRO_P",     "PRO_NAL",     "PRO_POC",    "TV_P",         "TV_NAL",     "TV_POC",     "TO_P",
    "TO_NAL",     "TO_DUVOD",  "ZAL_DRUH",    "ZAL_P",      "ZAL_DR",       "ZAL_DR_P",   "DR_ZKR",     "DR_KOD",
    "DR_PUVOD",   "ZAST",      "VYSKA",       "TLOUSTKA",   "BON_A",        "BON_R",      "GEN_KLAS",   "VYB_STR",
    "DR_ZAS_HA",  "DR_ZAS_CEL", "DR_KVAL",    "IMISE",      "HMOT",         "DR_TV",      "DR_TO",      "POSKOZ_D",
    "POSKOZ_R",   "PROC_SOUS", "BZL",         "BZL_P0",     "BZL_V",        "BZL_P",      "BZL_VYUZ",   "JP",
    "JP_PUPFL",   "JP_P0",     "JP_V",        "JP_P",       "DRUH_POZ",     "JP_VYUZ",    "JP_DRUH",    "BZL_DRUH",
    "DR_TVYB",    "TO_ZPUSOB", "TVYB_P",      "TVYB_NAL",   "ETAT_TVYB",    "LHP_Z_OD",   "LHP_Z_DO",   "LHP_Z_ZORVAN",
    "LHP_ZORVAN", "TEZ_PROC",  "NOR_PAS",     "LHC_PN_PRO", "LHC_IND",      "LHC_MAX",    "KAT_PAR_KOD", "PROC_HS",
    "LHC_LIC",    "LHP_Z_LIC", "M_TEZ_PROC",  "ODVOZ_TEZ",  "OLH_LIC",      "MVYCH_DO40", "DR_ZAS_TAB"};
// Numbers from 119 up to this one have no name in the table and give an empty value; only numbers
// outside 0 to 300 throw.
constexpr int NejvyssiCisloSloupce = 300;

// Values are kept as raw bytes in mHodnoty, in header order, and become QString only when asked
// for. The walk can therefore skim lines by HodnotaSloupce without paying for the carrier, which
// NosicHlavicka builds on first use and refills at most once per line.
class TPrenasecZeSouboruData final : public TPrenasecZeStandarduData
{
public:
    explicit TPrenasecZeSouboruData(const QString &Soubor)
        : mSoubor(Soubor)
        , mHlavicka(NactiHlavickuStandardu(Soubor))
    {
        mMapa.fill(-1);
        for (size_t cislo = 0; cislo < JmenaSloupcu.size(); ++cislo)
            mMapa[cislo] = int(mHlavicka.Sloupce.indexOf(QLatin1String(JmenaSloupcu[cislo])));
        // Sized before the early return, so that positions from mMapa are valid indexes even when
        // no line is ever read.
        mHodnoty.resize(size_t(mHlavicka.Sloupce.size()));
        // A negative count stands for a missing header; Konec is then true from the start, since 0
        // is greater than -1.
        if (mHlavicka.PocetDatovychRadku < 0 || !mSoubor.open(QIODevice::ReadOnly))
            return;
        mVelikost = mSoubor.size();
        // Must come before NactiBlok, which takes the offset of the block from the file position.
        mSoubor.seek(mHlavicka.ZacatekDat);
        NactiBlok();
    }

    void NactiRadek() override
    {
        // Taken before any character is read, so it is the offset of the line's first byte: a
        // block starting at 40000 with mPozice 12 gives 40012. Seek to it followed by NactiBlok
        // makes the same line the next one read.
        mSeekRadku = mZacatekBloku + mPozice;
        ++mCislo;
        if (Konec())
            return;
        mNosicPlatny = false;
        const char oddelovac = char(mHlavicka.OddelovacPropert.unicode());
        // Without columns this wraps round to the largest size_t, but then the loop below does not
        // run.
        const size_t posledni = mHodnoty.size() - 1;
        for (size_t i = 0; i < mHodnoty.size(); ++i) {
            std::string &hodnota = mHodnoty[i];
            hodnota.clear();
            // With three columns, "1@a\r\nb@2\r\n" gives "1", "ab" and "2": the first CR LF falls
            // inside the second value and is dropped, the second one ends the line.
            while (NactiZnak()) {
                if (mZnak == oddelovac || (mZnak == '\r' && i == posledni))
                    break;
                // A line end inside any value but the last is dropped; what
                // a value holds past its first 2000 characters is dropped too,
                // so that the values after it stay in their columns.
                if (mZnak != '\r' && mZnak != '\n' && hodnota.size() < NejdelsiHodnota)
                    hodnota.push_back(mZnak);
            }
            // Columns after ODD keep what an earlier line left in them, so only ODD and the
            // columns before it may be used in this mode. Without an ODD column the map holds -1,
            // which no index equals, and lines are read whole.
            if (mCistJenPoODD && int(i) == mMapa[SloupecStandardu::ODD]) {
                PreskocZbytekRadku();
                return;
            }
            // Only the last value can stop at a CR; its LF is consumed here so that the next line
            // starts at its first byte.
            if (mZnak == '\r')
                NactiZnak();
        }
    }

    [[nodiscard]] bool Konec() const override
    {
        // The comparison is strict because after the last line the position equals the file size
        // and that line is still to be used; the next read steps past the end and turns this true.
        return mCislo > mHlavicka.PocetDatovychRadku || (!mKonecJenDleRadku && mZacatekBloku + mPozice > mVelikost);
    }
    [[nodiscard]] int CisloNactenehoRadku() const override { return mCislo; }

    [[nodiscard]] TStringListElement &NosicHlavicka() override
    {
        if (!mNosic) {
            mNosic = std::make_unique<TStringListElement>();
            mNosic->SetName(QStringLiteral("NosicHlavicka"));
            for (const QString &sloupec : mHlavicka.Sloupce)
                mNosic->AddNameValue(sloupec, QString());
        }
        // The same carrier object is refilled, so a reference kept from an earlier line shows the
        // new values only after this method is called again.
        if (!mNosicPlatny) {
            for (size_t i = 0; i < mHodnoty.size(); ++i)
                mNosic->SetItemValue(int(i), Text(mHodnoty[i]));
            mNosicPlatny = true;
        }
        return *mNosic;
    }

    [[nodiscard]] QChar OddelovacMeziNasobnymiHodnotami() const override
    {
        return mHlavicka.OddelovacMeziNasobnymiHodnotami;
    }
    [[nodiscard]] int PocetDatovychRadku() const override { return mHlavicka.PocetDatovychRadku; }
    // Goes with Seek and NactiBlok when the walk jumps to another line; the next NactiRadek counts
    // on from this number.
    void SetCisloNactenehoRadku(int Cislo) override { mCislo = Cislo; }
    [[nodiscard]] qint64 SeekRadku() const override { return mSeekRadku; }
    void SetKonecJenDleRadku(bool Hodnota) override { mKonecJenDleRadku = Hodnota; }
    void SetCistJenPoODD(bool Hodnota) override { mCistJenPoODD = Hodnota; }

    [[nodiscard]] qint32 CisloOddeleni() const override
    {
        return Konec() ? OddeleniZaKoncem : CisloBezMezerNeboNula(HodnotaSloupce(SloupecStandardu::ODD));
    }

    // Moves only the file, not the buffer: until NactiBlok is called, reading goes on from the old
    // block, and SeekRadku and Konec still count from its offset.
    void Seek(qint64 Pozice) override
    {
        if (mSoubor.isOpen())
            mSoubor.seek(Pozice);
    }
    void SeekNaKonec() override { Seek(mVelikost); }

    void NactiBlok() override
    {
        // Read before the block is, because reading moves the file position on.
        mZacatekBloku = mSoubor.isOpen() ? mSoubor.pos() : mVelikost;
        mPozice = 0;
        // A failed read returns -1 and is taken as an empty block, which reads as the end of the
        // file.
        mPocet = mSoubor.isOpen() ? std::max<qint64>(mSoubor.read(mBlok.data(), VelikostBloku), 0) : 0;
    }

    [[nodiscard]] QString HodnotaSloupce(int Sloupec) const override
    {
        if (Sloupec < 0 || Sloupec > NejvyssiCisloSloupce)
            throw std::out_of_range("HodnotaSloupce: " + std::to_string(Sloupec));
        const int pozice = size_t(Sloupec) < mMapa.size() ? mMapa[size_t(Sloupec)] : -1;
        return pozice < 0 ? QString() : Text(mHodnoty[size_t(pozice)]);
    }

    [[nodiscard]] QString HodnotaNaPozici(int Pozice) override
    {
        return Pozice >= 0 && size_t(Pozice) < mHodnoty.size() ? Text(mHodnoty[size_t(Pozice)]) : QString();
    }

private:
    [[nodiscard]] static QString Text(const std::string &Hodnota)
    {
        return QString::fromLatin1(Hodnota.data(), qsizetype(Hodnota.size()));
    }

    /// The next character into mZnak; past the end of the file a blank, and
    /// the read position still moves on, which is how Konec sees the end.
    bool NactiZnak()
    {
        // Only a full block can be followed by more: 100000 bytes come as 40000, 40000 and 20000.
        // A file of exactly 40000 bytes gets one further, empty block, after which no more refills
        // are tried.
        if (mPozice == mPocet && mPocet == VelikostBloku)
            NactiBlok();
        if (mPozice >= mPocet) {
            ++mPozice;
            mZnak = ' ';
            return false;
        }
        mZnak = mBlok[size_t(mPozice++)];
        return true;
    }

    /// The rest of the line up to its CR LF; nothing when the value read
    /// last ended the line.
    void PreskocZbytekRadku()
    {
        // When ODD is the last column its CR is already consumed and only the LF remains;
        // searching on for a CR LF would swallow the next line.
        if (mZnak == '\r') {
            NactiZnak();
            return;
        }
        while (NactiZnak()) {
            if (mZnak == '\r' && NactiZnak() && mZnak == '\n')
                return;
        }
    }

    QFile mSoubor;
    THlavickaStandardu mHlavicka;
    qint64 mVelikost = 0;
    std::array<char, VelikostBloku> mBlok{};
    // File offset of the first byte of mBlok; added to mPozice it gives the absolute read
    // position.
    qint64 mZacatekBloku = 0;
    // May grow past mPocet once the file is exhausted.
    qint64 mPozice = 0;
    qint64 mPocet = 0;
    // Carries the character that ended a value from the reading loop to the code that decides
    // whether the line is finished.
    char mZnak = ' ';
    /// The position of each fixed column number in the header, or -1.
    std::array<int, JmenaSloupcu.size()> mMapa{};
    std::vector<std::string> mHodnoty;
    std::unique_ptr<TStringListElement> mNosic;
    bool mNosicPlatny = false;
    int mCislo = 0;
    qint64 mSeekRadku = 0;
    bool mKonecJenDleRadku = false;
    bool mCistJenPoODD = false;
};

} // namespace

// The fallback for readers whose values live in the carrier; the data reader above overrides it.
QString TPrenasecZeStandarduData::HodnotaNaPozici(int Pozice)
{
    return GetItemAsString(NosicHlavicka(), Pozice);
}

std::unique_ptr<TPrenasecZeStandarduData> OtevriPrenasecData(const QString &Soubor)
{
    return std::make_unique<TPrenasecZeSouboruData>(Soubor);
}

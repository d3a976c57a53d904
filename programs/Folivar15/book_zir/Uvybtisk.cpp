/*
 * Holds the state behind the book's selection form and turns it into the options a print run
 * needs. Values come from DEZ.INI through the same setters the controls use, so parsing, the
 * element model's switches and the change callback work alike for loading and for clicks. The
 * check boxes are kept by their position in VolbyKnihy(), which loading, saving and building the
 * options all walk in step. A unit must exist before the INI path can be found, so one is made on
 * demand. PlatnaCisla reports bad numbers to the user, while VolbyTisku falls back to defaults
 * silently.
 */
#include "programs/Folivar15/book_zir/Uvybtisk.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/ciselniky/LesObsahDezIni.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/lesodd/E_LesOddTisk.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/canvas/Canvas.h"
#include "platform/data/Database.h"
#include "platform/data/ErrorText.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"
#include "platform/ui/Interaction.h"

#include <QDir>

#include <cstring>
#include <optional>

using platform::text::IniFile;
using platform::ui::interaction;

namespace {

const QString HospKniha = QStringLiteral("Hosp_Kniha");
const QString ObecneParametry = QStringLiteral("ObecneParametry");
const QString EvidenceZIR = QStringLiteral("Evidence_ZIR");
const QString EvidenceObce = QStringLiteral("Evidence_Obce");

// An option with a member in the print options belongs to the book's section, the others to the
// general one. Loading and saving both ask here, so a value is read back from where it was
// written.
QString Sekce(const TVolbaKnihy &volba)
{
    return volba.Clen ? HospKniha : ObecneParametry;
}

QString Pravda(bool hodnota)
{
    return hodnota ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

/// The element-model switch a check box sets, or nullptr.
/// The text of ETlSilCar without its blanks as an integer (nothing left: 0);
/// nothing when it is no integer.
std::optional<int> TloustkaSilneCary(QString text)
{
    // Blanks are removed inside the text too, so "1 2" reads as 12.
    text.remove(u' ');
    if (text.isEmpty())
        return 0;
    bool cislo = false;
    const int hodnota = text.toInt(&cislo);
    return cislo ? std::optional<int>(hodnota) : std::nullopt;
}

// These two options also live in the shared switches of the element model; the pointer leads
// straight to them, and for other keys there is nothing to update.
bool *PrepinacModelu(const TVolbaKnihy &volba)
{
    if (std::strcmp(volba.Klic, "ReviryOd1VKazdeSprave") == 0)
        return &PrepinaceModelu().ReviryOd1VKazdeSprave;
    if (std::strcmp(volba.Klic, "UsekyOd1VKazdemReviru") == 0)
        return &PrepinaceModelu().UsekyOd1VKazdemReviru;
    return nullptr;
}

} // namespace

// The texts are filled in directly, not through SetText, so nothing is parsed or announced yet;
// the page numbers keep their initial values from the class.
TVybTisk::TVybTisk() : mVolby(VolbyKnihy().size())
{
    for (const TPoleFormulare &pole : PoleFormulare())
        mTexty[size_t(pole.Pole)] = QString::fromUtf8(pole.Vychozi);
    // The callback is looked up when the list changes, so the opener may set it after
    // construction.
    mSeznamKnihy.PredZmenou = [this] {
        if (PredZmenouSeznamu)
            PredZmenouSeznamu();
    };
    mSeznamKnihy.PoZmene = [this] { Zmeneno(); };
}

// Defined here because the class holds unique_ptr members to types its header just
// forward-declares, and destroying them needs the complete types.
TVybTisk::~TVybTisk() = default;

void TVybTisk::Zmeneno()
{
    if (Zmena)
        Zmena();
}

TLesniCelek &TVybTisk::ZajistiCelek()
{
    // Celek is set after the source has been connected, so if connecting throws it stays null and
    // the next call starts again.
    if (!Celek) {
        mVlastniCelek = std::make_unique<TLesniCelek>();
        mVlastniCelek->PripojZdroj98();
        Celek = mVlastniCelek.get();
    }
    return *Celek;
}

// ---- showing and closing ----

void TVybTisk::FormShow()
{
    NactiDezIni();
    TLesniCelek &celek = ZajistiCelek();
    mVerzeProZeru = LogickaVlastnost(celek.LHC(), QStringLiteral("VerzeProZeru1"));
    // Tarvik records exist for the park edition alone, so a choice left from an earlier showing is
    // dropped for other units.
    if (!mVerzeProZeru && mEvidence == TEvidence::Tarvik)
        mEvidence = TEvidence::Nic;
    Zmeneno();
    ButPorClick();
}

void TVybTisk::FormClose()
{
    // An INI file that cannot be written is reported to the user instead of letting the exception
    // escape from closing.
    try {
        UlozDezIni();
    } catch (const std::exception &chyba) {
        interaction().error(platform::data::errorText(chyba));
    }
}

QString TVybTisk::SouborDezIni()
{
    // The leading :: picks the free function; without it the name would find this method, which
    // takes no argument.
    return ::SouborDezIni(ZajistiCelek());
}

void TVybTisk::NactiDezIni()
{
    const IniFile ini(SouborDezIni());
    for (const TTextovaVolba &volba : TextoveVolby())
        SetText(volba.Pole, ini.readString(HospKniha, QString::fromLatin1(volba.Klic), QString::fromLatin1(volba.Vychozi)));
    const std::span<const TVolbaKnihy> volby = VolbyKnihy();
    // SetVolba rather than a plain assignment, so that the element model's switches follow the
    // loaded values.
    for (size_t i = 0; i < volby.size(); ++i)
        SetVolba(i, ZIniAno(ini.readString(Sekce(volby[i]), QString::fromLatin1(volby[i].Klic),
                                           Pravda(volby[i].Vychozi))));
    // Radio buttons: the later key wins; with neither the checked one stays.
    if (ZIniAno(ini.readString(HospKniha, EvidenceZIR, Pravda(false))))
        mEvidence = TEvidence::ZIR;
    if (ZIniAno(ini.readString(HospKniha, EvidenceObce, Pravda(false))))
        mEvidence = TEvidence::Obce;

    // Starts from no mode, so a file without any ANO clears an earlier choice. With several the
    // last wins: ANO at 0 and 2 gives one message and mode 2.
    int rezim = ZadnyRezimStran;
    for (int i = 0; i < RezimuSKlicem; ++i) {
        if (!ZIniAno(ini.readString(HospKniha, QString::fromLatin1(RezimyStran()[size_t(i)].Klic), QStringLiteral("NE"))))
            continue;
        if (rezim != ZadnyRezimStran)
            interaction().message(QStringLiteral(
                "Z parametrů \"Jednostr_jako_leve\",\"Jen_leve_stranky\",\"Jen_prave_stranky\",\"Oboustranne\","
                "\"Jednostr_jako_prave\"  může mít ANO jen jeden."));
        rezim = i;
    }
    mRezimStran = rezim;
    Zmeneno();
}

void TVybTisk::UlozDezIni()
{
    IniFile ini(SouborDezIni());
    // The page numbers are saved from the parsed values, not from the text of the edits.
    ini.writeString(HospKniha, QStringLiteral("Cislovat_od_strany"), QString::number(mPrvniStrana));
    ini.writeString(HospKniha, QStringLiteral("Tisknout_jen_stranu"), QString::number(mJenStrana));
    ini.writeString(HospKniha, QStringLiteral("TloustkaSilneCary"), Text(TPoleVyberu::ETlSilCar));
    ini.writeString(HospKniha, QStringLiteral("odsazeniRadkuOdHornihoOkraje"), Text(TPoleVyberu::EdOdsazOdZhora));
    const std::span<const TVolbaKnihy> volby = VolbyKnihy();
    for (size_t i = 0; i < volby.size(); ++i)
        ini.writeString(Sekce(volby[i]), QString::fromLatin1(volby[i].Klic), Pravda(mVolby[i]));
    ini.writeString(HospKniha, EvidenceZIR, Pravda(mEvidence == TEvidence::ZIR));
    ini.writeString(HospKniha, EvidenceObce, Pravda(mEvidence == TEvidence::Obce));
    // Writes all keyed modes, which clears an old ANO. A mode beyond them leaves NE everywhere and
    // is not restored on the next load.
    for (int i = 0; i < RezimuSKlicem; ++i)
        ini.writeString(HospKniha, QString::fromLatin1(RezimyStran()[size_t(i)].Klic),
                        i == mRezimStran ? QStringLiteral("ANO") : QStringLiteral("NE"));
}

// ---- controls ----

void TVybTisk::SetText(TPoleVyberu pole, const QString &text)
{
    // The text must be stored before PrectiCislo runs, since that reads it back through Text().
    mTexty[size_t(pole)] = text;
    switch (pole) {
    case TPoleVyberu::Edit1:
    case TPoleVyberu::Edit2:
    case TPoleVyberu::EdTiskOdStr:
    case TPoleVyberu::EdTiskDoStr:
        PrectiCislo(pole);
        break;
    default:
        break;
    }
    Zmeneno();
}

void TVybTisk::PrectiCislo(TPoleVyberu pole)
{
    const bool prvni = pole == TPoleVyberu::Edit1;
    qint32 &cil = prvni                            ? mPrvniStrana
                  : pole == TPoleVyberu::Edit2      ? mJenStrana
                  : pole == TPoleVyberu::EdTiskOdStr ? mOdStrany
                                                     : mDoStrany;
    const std::optional<qint32> hodnota = CisloPole(Text(pole), prvni ? 1 : 0);
    if (!hodnota) {
        interaction().message(QStringLiteral("Stranu lze zadavat pouze arabskými číslicemi."));
        // Resetting goes through SetText, which parses the default and sets the number in a nested
        // call; hence the return before the assignment below.
        SetText(pole, prvni ? QStringLiteral("1") : QStringLiteral("0"));
        return;
    }
    cil = *hodnota;
}

void TVybTisk::SetVolba(size_t index, bool hodnota)
{
    // at() throws for an index out of range before the unchecked access to the table on the next
    // line.
    mVolby.at(index) = hodnota;
    if (bool *prepinac = PrepinacModelu(VolbyKnihy()[index]))
        *prepinac = hodnota;
    Zmeneno();
}

bool TVybTisk::Volba(const char *klic) const
{
    const std::span<const TVolbaKnihy> volby = VolbyKnihy();
    for (size_t i = 0; i < volby.size(); ++i)
        if (std::strcmp(volby[i].Klic, klic) == 0)
            return mVolby[i];
    return false;
}

void TVybTisk::SetEvidence(TEvidence evidence)
{
    mEvidence = evidence;
    Zmeneno();
}

void TVybTisk::SetRezimStran(int rezim)
{
    mRezimStran = rezim;
    Zmeneno();
}

QStringList TVybTisk::PolozkyRezimu() const
{
    QStringList polozky;
    // Entries without a key are the park edition's modes.
    for (const TRezimStran &rezim : RezimyStran())
        if (rezim.Klic || mVerzeProZeru)
            polozky.append(QString::fromUtf8(rezim.Polozka));
    return polozky;
}

bool TVybTisk::PlatnaCisla(bool sPoctemRadku)
{
    if (!TloustkaSilneCary(Text(TPoleVyberu::ETlSilCar))) {
        interaction().message(QStringLiteral("Tloušťku silné čáry lze zadávat pouze arabskými číslicemi."));
        return false;
    }
    bool cislo = false;
    // toInt must run before cislo is tested. "-3" fails the first test; "abc" or an empty text
    // gives 0 and fails the second; 0 itself passes.
    if (sPoctemRadku && (Text(TPoleVyberu::Edit3).trimmed().toInt(&cislo) < 0 || !cislo)) {
        interaction().message(QStringLiteral("Počet řádků lze zadávat pouze arabskými číslicemi."));
        return false;
    }
    return true;
}

TVolbyTiskuZIR TVybTisk::VolbyTisku()
{
    TVolbyTiskuZIR volby;
    const std::span<const TVolbaKnihy> seznam = VolbyKnihy();
    for (size_t i = 0; i < seznam.size(); ++i)
        if (seznam[i].Clen)
            volby.*seznam[i].Clen = mVolby[i];
    volby.Evidence_ZIR = mEvidence == TEvidence::ZIR;
    volby.Evidence_Obce = mEvidence == TEvidence::Obce;
    volby.Tisknout_jen_stranu = mJenStrana;
    volby.odStrany = mOdStrany;
    volby.doStrany = mDoStrany;
    volby.rezimStran = quint8(mRezimStran);
    // Lent, not handed over: the page list stays owned by the form and must outlive the use of
    // these options.
    volby.seznamStranek = mSeznamStranek.get();
    volby.TloustkaSilneCary = TloustkaSilneCary(Text(TPoleVyberu::ETlSilCar)).value_or(0);
    bool cislo = false;
    // Accepts a decimal comma, so "2,5" becomes 2.5; the stored text is unchanged because
    // trimmed() yields a copy. A text that is no number gives 2.0833.
    const double odsazeni = Text(TPoleVyberu::EdOdsazOdZhora).trimmed().replace(u',', u'.').toDouble(&cislo);
    volby.odsazeniRadkuOdHornihoOkraje = cislo ? odsazeni : 2.0833;
    volby.Jazyk = quint8(ZajistiCelek().ObsahDezIni().mJazyk);
    volby.pismo = FontKnihy;
    return volby;
}

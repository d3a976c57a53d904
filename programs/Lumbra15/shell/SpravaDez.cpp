/*
 * Holds one loaded unit with its management-set tables, its description and its caption, and
 * carries out on them what the editor's window asks for. NactiCelek must succeed first, because
 * the checks, repairs, sorting, import and save below reach the tables through the unit it stores
 * in mCelek. The tables are changed in memory by the smaller operations, and Uloz is where they go
 * out to the stored files, the text files and TAB_HS. The import and the save turn exceptions into
 * a message and a false result, while loading lets them through to the caller.
 */
#include "programs/Lumbra15/shell/SpravaDez.h"

#include "programs/Lumbra15/dez/ImportPOM.h"

#include "forest/database/dez/UDez.h"
#include "forest/database/dez/UDezExport.h"
#include "forest/database/dez/UDezTabHS.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/ui/nastroje/T_maintl.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/ErrorText.h"
#include "platform/text/CodePage.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>
#include <stdexcept>

namespace {

/// The customer editions of the header and their captions; the last one set wins.
constexpr std::array<std::pair<const char *, const char *>, 4> VydaniTitulku{{
    {"VerzeProSLPZelvory", "Lumbra 2003 Verze pro ŠLP Zelvory"},
    {"VerzeProHoval", "Lumbra 2003 Verze pro HOVAL"},
    {"VerzeProZeru1", "Lumbra  Verze pro TARVP"},
    {"VerzeProJelmensko", "Lumbra  Verze pro Jelmensko"},
}};

// One name for reading in NactiCelek and for writing and the error text in UlozPopis, so that the
// three cannot drift apart.
const QString SouborPopisu = QStringLiteral("PopisDEZ.TXT");

} // namespace

QString TitulekLumbry(const QString &verzeSouboru, TLHC &lhc, const QString &slozkaDez)
{
    return TitulekHlavnihoOkna(QStringLiteral("Lumbra 20"), VydaniTitulku, verzeSouboru, lhc, slozkaDez);
}

// Also the initial value of mPopis, so a controller has these three lines, the middle one empty,
// before anything is loaded.
QStringList VychoziPopisDez()
{
    return {QStringLiteral("Popis a poznámky k PHSu"), QString(),
            QStringLiteral("Nikam se netisknou, slouží pouze pro orientaci stvořitele phsu a taxátorů ")};
}

TSpravaDez::TSpravaDez()
{
    // Done at construction, so the classes are registered before NactiCelek opens a unit.
    RegisterLesOddClasses();
}

// Defaulted here and not in the header, where TLesniCelek is only declared: destroying the
// unique_ptr needs the complete type.
TSpravaDez::~TSpravaDez() = default;

void TSpravaDez::NactiCelek(const QString &verzeSouboru)
{
    // The unit stays in a local until the last line, so when a step throws, mCelek and with it
    // JeNacten() keep their former state.
    std::unique_ptr<TLesniCelek> celek = OtevriCelekZNastaveni();
    const QString dez = celek->DEZNazev();
    // Without HsDez.Nex the tables are left as the opened unit has them and no load is tried.
    if (QFileInfo::exists(platform::text::PathResolver::entryPath(dez, QStringLiteral("HsDez.Nex"))))
        celek->CiselNexor().NactiDezCiselniky(dez, true);
    QFile popis(platform::text::PathResolver::entryPath(dez, SouborPopisu));
    // The old lines are cleared once the file is open; a missing or unreadable file keeps the
    // description as it was.
    if (popis.open(QIODevice::ReadOnly)) {
        mPopis.clear();
        // "a\r\nb\r\n" splits into "a\r", "b\r" and an empty part; the first two lose their "\r"
        // and the empty one is dropped below.
        for (QByteArray radek : popis.readAll().split('\n')) {
            if (radek.endsWith('\r'))
                radek.chop(1);
            mPopis.append(platform::text::decode(platform::text::Cp1250, radek));
        }
        // The last line end opens no line of its own.
        if (!mPopis.isEmpty() && mPopis.last().isEmpty())
            mPopis.removeLast();
    }
    mTitulek = TitulekLumbry(verzeSouboru, celek->LHC(), dez);
    mCelek = std::move(celek);
}

TCiselNexor &TSpravaDez::Nexor() const
{
    // Dereferences mCelek without a test, so this and the methods that go through it need a loaded
    // unit; SlozkaDez alone answers with an empty string before that.
    return mCelek->CiselNexor();
}

QString TSpravaDez::SlozkaDez() const
{
    return mCelek ? mCelek->DEZNazev() : QString();
}

bool TSpravaDez::Dohromady() const
{
    // The setting is kept in the set of species rows, not in the controller, and so is stored and
    // loaded with the tables.
    return Nexor().DrKtgDezMN()->KTGaZvlStDohromady();
}

void TSpravaDez::SetDohromady(bool dohromady)
{
    Nexor().DrKtgDezMN()->SetKTGaZvlStDohromady(dohromady);
}

void TSpravaDez::Kontroluj()
{
    KontrolujDEZ(Nexor(), mCelek->Ciselnik());
}

void TSpravaDez::PredOdebranimHS(qint32 cislo)
{
    // Clearing comes first, because the filling looks for rows whose first cell is empty: with 245
    // removed, a row of 245 and 255 ends with 255 in front.
    SmazHSZRadku(cislo, *Nexor().HospSoubDezMN());
    DoplnPrvniHS(*Nexor().HospSoubDezMN());
}

void TSpravaDez::SeradRadky()
{
    Nexor().HospSoubDezMN()->SeradPodleCisla(QStringLiteral("CisRad1"), true);
    Nexor().DrKtgDezMN()->SeradPodleCisla(QStringLiteral("CisRadku"), true);
}

bool TSpravaDez::NactiPOM()
{
    try {
        NactiPHSPOMDoEditoru(Nexor(), platform::text::PathResolver::entryPath(SlozkaDez(), QStringLiteral("DEZ.POM")),
                             mCelek->DejOvr98().Tabulka(TKomponentaOvr98::TB_HS));
        return true;
    } catch (const std::exception &chyba) {
        // The reason reaches the user here; the caller gets just the false and needs no handler of
        // its own.
        platform::ui::interaction().error(platform::data::errorText(chyba));
        return false;
    }
}

void TSpravaDez::UlozPopis() const
{
    // The whole text is encoded before the file is opened, so an error in encoding leaves the old
    // file alone.
    QByteArray obsah;
    for (const QString &radek : mPopis)
        obsah += platform::text::encode(platform::text::Cp1250, radek) + "\r\n";
    // QSaveFile writes to a temporary file and replaces the target on commit(), so a failed write
    // does not leave a half-written description.
    QSaveFile soubor(platform::text::PathResolver::entryPath(SlozkaDez(), SouborPopisu));
    if (!soubor.open(QIODevice::WriteOnly) || soubor.write(obsah) != obsah.size() || !soubor.commit())
        throw std::runtime_error(
            QStringLiteral("Soubor %1 nebyl zapsán: %2").arg(SouborPopisu, soubor.errorString()).toStdString());
}

bool TSpravaDez::Uloz(const QList<std::function<void()>> &krokyOkna)
{
    const QString dez = SlozkaDez();
    TCiselNexor &nexor = Nexor();
    QString hotovo;
    // The label is noted after the action returns; if the action throws, `hotovo` still names the
    // step before, or nothing if the very first one failed.
    const auto krok = [&](const QString &oznaceni, const std::function<void()> &akce) {
        akce();
        hotovo = oznaceni;
    };
    try {
        for (qsizetype i = 0; i < krokyOkna.size(); ++i)
            krok(QString::number(i + 1), krokyOkna[i]);
        // The labels from here on are fixed, so five window steps, "1" to "5", lead up to "6"
        // without a gap.
        krok(QStringLiteral("6"), [&] { nexor.UlozDezCiselniky(dez); });
        krok(QStringLiteral("7"), [&] { Kontroluj(); });
        // Written a second time so that the stored files match the tables as they stand after the
        // check.
        krok(QStringLiteral("8a"), [&] { nexor.UlozDezCiselniky(dez); });
        krok(QStringLiteral("8b"), [&] { UlozPopis(); });
        krok(QStringLiteral("9"), [&] { ZapisPHSPOM(nexor, dez); });
        krok(QStringLiteral("10"), [&] { ZapisPHSTXT(nexor, dez); });
        // The last output; it is reached after both text files were written, and nothing here
        // takes back earlier steps when it fails.
        krok(QStringLiteral("11"), [&] { UlozTabHS(*nexor.CisHsMN(), mCelek->DejOvr98(), mCelek->Ciselnik()); });
        krok(QStringLiteral("12"),
             [] { platform::ui::interaction().message(QStringLiteral("Ulozeno do číselníku tab_HS.")); });
    } catch (const std::exception &chyba) {
        // With a failure in the third window step the first line ends in "Chyba:2" and the error's
        // own text follows below.
        platform::ui::interaction().error(QStringLiteral("Pozor DEZ není uložen správně. Chyba:") + hotovo + u'\n'
                                          + platform::data::errorText(chyba));
        return false;
    }
    return true;
}

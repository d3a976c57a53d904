/*
 * Parses the framed text tables of a DEZ.POM into temporary lists and then moves them into the
 * sets of the code-list container. One line cursor is shared by the two file readers, so the
 * overview must be read before the species table. The management sets come from a database table
 * instead of the file. Nothing in the container is touched until all three readers have returned,
 * which is why an exception leaves it as it was.
 */
#include "programs/Lumbra15/dez/ImportPOM.h"

#include "forest/database/dez/UDez.h"
#include "forest/database/dez/UDezExport.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/Table.h"
#include "platform/text/CodePage.h"
#include "platform/ui/Interaction.h"

#include <QFile>
#include <QFileInfo>

#include <memory>
#include <utility>
#include <stdexcept>
#include <vector>

namespace {

// These are compared with the raw bytes of a line, before any decoding. Svisla both opens a data
// line and divides its cells; DolniOkraj at the start of a line ends a table.
constexpr char Svisla = '\xB3', Oddelovac = '\xC3', DolniOkraj = '\xC0';
/// A number cell longer than this ends the species table.
constexpr qsizetype NejdelsiCislo = 200;

class EImportPOM : public std::runtime_error
{
public:
    explicit EImportPOM(const QString &Text) : std::runtime_error(Text.toStdString()) {}
};

/// The cells of a framed line between its vertical bytes, as text without
/// blanks, ASCII letters upper-cased.
QStringList Bunky(const QByteArray &Radek)
{
    // A line with three vertical bytes splits into four pieces, of which the middle two are cells.
    // A line with fewer than two such bytes gives an empty list, so callers must not index it
    // unchecked.
    QList<QByteArray> casti = Radek.split(Svisla);
    QStringList bunky;
    // Before the first and after the last vertical byte there is no cell.
    for (qsizetype i = 1; i + 1 < casti.size(); ++i) {
        QString text = BezMezer(platform::text::decode(platform::text::Cp1250, casti[i]));
        for (QChar &znak : text)
            if (znak.unicode() < 128)
                znak = znak.toUpper();
        bunky.append(text);
    }
    return bunky;
}

/// The file's lines from the one after the mark on.
class TRadkyPOM
{
public:
    explicit TRadkyPOM(const QByteArray &Obsah)
    {
        // Lines may end in CR LF or LF alone. The CR has to go because marks are compared with the
        // whole line.
        for (QByteArray radek : Obsah.split('\n')) {
            if (radek.endsWith('\r'))
                radek.chop(1);
            mRadky.append(radek);
        }
    }
    /// Moves past the line equal to the mark; throws when there is none.
    void ZaZnacku(const QByteArray &Znacka, const QString &Tabulka)
    {
        // The search runs forward from the current line and never goes back, so tables must be
        // asked for in the order in which they stand in the file.
        while (mDalsi < mRadky.size() && mRadky[mDalsi] != Znacka)
            ++mDalsi;
        if (mDalsi == mRadky.size())
            throw EImportPOM(QStringLiteral("V souboru DEZ.POM chybí tabulka ") + Tabulka + u'.');
        ++mDalsi;
    }
    [[nodiscard]] bool Konec() const { return mDalsi >= mRadky.size(); }
    // Valid only while Konec() is false; the loops below test that first.
    [[nodiscard]] const QByteArray &Aktualni() const { return mRadky[mDalsi]; }
    void Dalsi() { ++mDalsi; }

private:
    QList<QByteArray> mRadky;
    qsizetype mDalsi = 0;
};

// Holds everything read until the import is complete. The elements are owned here, so an exception
// on the way frees them.
struct TPrectenyDez
{
    std::vector<std::unique_ptr<TLesTypDez>> Typy;
    std::vector<std::unique_ptr<THospSoubDez>> Prehled;
    std::vector<std::unique_ptr<TDrKtgDez>> Dreviny;
    std::vector<std::unique_ptr<TCisHs>> HS;
};

// Two blocks follow one mark. The forest types are the unbroken run of lines starting with the
// vertical byte; the first other line ends them, and the rows by management set then run to the
// bottom border.
void CtiTypyAPrehled(TRadkyPOM &Radky, TPrectenyDez &Dez)
{
    Radky.ZaZnacku(ZnackaPrehleduPOM(), QStringLiteral("přehledu hospodářských souborů"));
    for (; !Radky.Konec() && Radky.Aktualni().startsWith(Svisla); Radky.Dalsi()) {
        auto typ = std::make_unique<TLesTypDez>();
        const QStringList bunky = Bunky(Radky.Aktualni());
        // Cell 0 is the row's label, so cell 1 goes to column 0. Cells past the column limit are
        // dropped, and missing ones leave their column as constructed.
        for (qsizetype i = 1; i < bunky.size() && i <= PocetSloupcuPrehleduDez; ++i)
            typ->mSlLesTyp[std::size_t(i - 1)] = bunky[i];
        Dez.Typy.push_back(std::move(typ));
    }
    for (; !Radky.Konec() && !Radky.Aktualni().startsWith(DolniOkraj); Radky.Dalsi()) {
        // Frame lines between the rows are passed over without ending the table.
        if (!Radky.Aktualni().startsWith(Svisla))
            continue;
        auto radek = std::make_unique<THospSoubDez>();
        const QStringList bunky = Bunky(Radky.Aktualni());
        radek->mCisRad1 = TextNaCislo(bunky.value(0));
        for (qsizetype i = 1; i < bunky.size() && i <= PocetSloupcuDez; ++i)
            radek->mSlHospSoub[std::size_t(i - 1)] = VyberCislice(bunky[i]);
        Dez.Prehled.push_back(std::move(radek));
    }
}

/// Appends a piece to a comma list.
void Pripoj(QString &Seznam, const QString &Kus)
{
    // An empty piece must not add a comma: "SM,BK" followed by a blank cell stays "SM,BK", while
    // "SM" and "BK" become "SM,BK".
    if (Kus.isEmpty())
        return;
    if (!Seznam.isEmpty())
        Seznam += u',';
    Seznam += Kus;
}

// One element can span several lines. A line with a number starts a new element, and a line whose
// number cell is blank continues the last one.
void CtiDreviny(TRadkyPOM &Radky, TPrectenyDez &Dez)
{
    Radky.ZaZnacku(ZnackaDrevinPOM(), QStringLiteral("dřevin a kategorií"));
    bool varovano = false;
    for (; !Radky.Konec() && !Radky.Aktualni().startsWith(DolniOkraj); Radky.Dalsi()) {
        if (!Radky.Aktualni().startsWith(Svisla))
            continue;
        const QStringList bunky = Bunky(Radky.Aktualni());
        const QString cislo = bunky.value(0);
        if (cislo.size() > NejdelsiCislo)
            break;
        if (!cislo.isEmpty()) {
            Dez.Dreviny.push_back(std::make_unique<TDrKtgDez>());
            Dez.Dreviny.back()->mCisRadku = TextNaCislo(cislo);
        } else if (Dez.Dreviny.empty()) {
            // The flag is set by the first such line, so many of them still give a single warning.
            if (!std::exchange(varovano, true))
                platform::ui::interaction().warning(
                    QStringLiteral("V souboru DEZ.POM je řádek dřevin a kategorií bez čísla řádku; vynechán."));
            continue;
        }
        // Both lists are continued independently, so a line may carry more species and no
        // category, or the reverse.
        Pripoj(Dez.Dreviny.back()->mKtg_ZvlSt, bunky.value(1));
        Pripoj(Dez.Dreviny.back()->mZkrDrev, bunky.value(2));
    }
}

void CtiHS(platform::data::Table *TabHS, TPrectenyDez &Dez)
{
    // Without a table the list stays empty, and the replacement at the end then clears the
    // container's management sets.
    if (!TabHS)
        return;
    if (!TabHS->isOpen())
        TabHS->open();
    const auto cislo = [&](const char *Pole) {
        // A missing column reads as 0. Numbers pass through double and lose any fraction, so 120.7
        // would become 120.
        return TabHS->hasField(QString::fromLatin1(Pole)) ? qint32(TabHS->value(QString::fromLatin1(Pole)).toDouble()) : 0;
    };
    const auto text = [&](const char *Pole) {
        return TabHS->hasField(QString::fromLatin1(Pole)) ? TabHS->value(QString::fromLatin1(Pole)).toString()
                                                           : QString();
    };
    const bool povoleni = TabHS->hasField(u"PovTezPod80");
    for (TabHS->first(); !TabHS->eof(); TabHS->next()) {
        auto hs = std::make_unique<TCisHs>();
        hs->mCISLO_HS = cislo("CISLO_HS");
        hs->mNAZEV_HS = text("NAZEV_HS");
        hs->mOBMYTI = cislo("OBMYTI");
        hs->mOBN_DOBA = cislo("OBN_DOBA");
        hs->mPOC_PROR = cislo("POC_PROR");
        hs->mPOC_MYTKLID = cislo("POC_MYTKLID");
        hs->mODVOZ_TEZ = text("ODVOZ_TEZ");
        hs->mMZD = cislo("POD_MEL_DR");
        hs->mHOSP_ZP = 2;
        // Needs mPOC_PROR, which is read above: 20 cleanings give 35 thinnings.
        hs->mPOC_PROB = hs->mPOC_PROR + 15;
        // A table without this column gives "A" for every set; one that has it is taken as it
        // stands, even when the value is empty.
        hs->mPovolenaTezbaPod80DleObmyti = povoleni ? text("PovTezPod80") : QStringLiteral("A");
        Dez.HS.push_back(std::move(hs));
    }
}

// Empties the set and hands it the elements in reading order. release() gives up ownership, so the
// set holds them from then on and the vector is left with null pointers.
template <class E> void Nahrad(TLesniMnozina *Mnozina, std::vector<std::unique_ptr<E>> &Prvky)
{
    Mnozina->Vyprazdni();
    for (std::unique_ptr<E> &prvek : Prvky)
        Mnozina->SetNextElement(prvek.release());
}

} // namespace

// Keep all reading above the first Nahrad: a missing mark throws from the readers, and a
// replacement made earlier would leave the sets half changed.
void NactiPHSPOMDoEditoru(TCiselNexor &Nexor, const QByteArray &Obsah, platform::data::Table *TabHS)
{
    TPrectenyDez dez;
    TRadkyPOM radky(Obsah);
    CtiTypyAPrehled(radky, dez);
    CtiDreviny(radky, dez);
    CtiHS(TabHS, dez);
    Nahrad(Nexor.LesTypDezMN(), dez.Typy);
    Nahrad(Nexor.HospSoubDezMN(), dez.Prehled);
    Nahrad(Nexor.DrKtgDezMN(), dez.Dreviny);
    Nahrad(Nexor.CisHsMN(), dez.HS);
}

void NactiPHSPOMDoEditoru(TCiselNexor &Nexor, const QString &Soubor, platform::data::Table *TabHS)
{
    // A file that cannot be opened throws here, before the container is passed on.
    QFile soubor(Soubor);
    if (!soubor.open(QIODevice::ReadOnly))
        throw EImportPOM(QStringLiteral("Soubor %1 nelze přečíst: %2").arg(Soubor, soubor.errorString()));
    NactiPHSPOMDoEditoru(Nexor, soubor.readAll(), TabHS);
}

/*
 * Builds a report of three tables, management-set treatments, the set overview, and species with
 * categories, and saves it as DEZ.POM with drawn frames or DEZ.TXT with tabs. `TSestavaDez`
 * gathers the lines as Unicode text; the same header and row builders serve both forms, and `Pom`
 * and `Txt` add the borders or blank lines around them, partly through callbacks passed to the row
 * builders. Only at the end does `Bajty` turn the lines into bytes. Lines accumulate in the
 * object, so the public functions create a new one for each content. Column widths must agree
 * between borders and cells, or the frames no longer meet.
 */
#include "forest/database/dez/UDezExport.h"

#include "forest/database/dez/UDez.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "platform/text/CodePage.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"

#include <QSaveFile>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace {

// The frame characters; they become the single bytes of code page 852.
constexpr char16_t RohLH = u'┌', RohPH = u'┐', RohLD = u'└', RohPD = u'┘';
constexpr char16_t Vodorovna = u'─', Svisla = u'│';
constexpr char16_t OdbockaDolu = u'┬', OdbockaNahoru = u'┴', OdbockaVpravo = u'├', OdbockaVlevo = u'┤', Krizeni = u'┼';

/// Two age points per decade of the table header: the ages 3, 8, ..., 208.
constexpr int PocetVeku = 42;
// These two widths set both the border runs and the wrapping of the lists in `RadkyDrevin`, so
// borders and text change together.
constexpr int SirkaKategorii = 29;
constexpr int SirkaDrevin = 134;

const char *const TitulekZasahu = "           Pestebni a tezebni zasahy na jednotlivych hospodarskych souborech";
const char *const TitulekPrehledu = "                            Prehled hospodarskych souboru";
const char *const TitulekDrevin = "       Dreviny  a  kategorie  pro jednotlive kolonky  prehledu hosp. souboru";

/// The decade cells of the first table's header.
const char *const Dekady[21] = {"    1    ", "    2    ", "    3    ", "    4    ", "    5    ", "    6    ",
                                "    7    ", "    8    ", "    9    ", "    10   ", "    11   ", "    12   ",
                                "    13   ", "   14    ", "   15    ", "   16    ", "   17    ", "    18   ",
                                "   19    ", "   20    ", "   21    "};
const char *const SkupinyTypu1[8] = {"Stanovistni", "extremni ", "    exponovana     ", "      kysela       ",
                                     "       zivna       ", "   oglejena   ", "podmacena", "  luzni  "};
const char *const SkupinyTypu2[8] = {"   rada    ", " J,X,Y,Z ", "    C/W/,N,A,F     ", "      M,K,I        ",
                                     "       S,B,H,D     ", "    V,O,P,Q   ", "  T,G,R  ", "   L,U   "};
/// The sub-columns of the forest-type groups after the first cell.
constexpr int SloupceSkupin[7] = {2, 4, 4, 4, 3, 2, 2};

// Padding never shortens: a text longer than the width is kept whole and pushes the rest of its
// line to the right of the frame.
QString Vpravo(const QString &Text, int Sirka)
{
    return Text.rightJustified(Sirka, u' ');
}

QString Vpravo(qint32 Cislo, int Sirka)
{
    return Vpravo(QString::number(Cislo), Sirka);
}

QStringList Texty(const char *const *Pole, int Pocet)
{
    QStringList texty;
    for (int i = 0; i < Pocet; ++i)
        texty.append(QString::fromLatin1(Pole[i]));
    return texty;
}

/// Horizontal runs of the widths joined by the middle character.
QString Useky(const QList<int> &Sirky, char16_t Stred)
{
    QStringList useky;
    for (int sirka : Sirky)
        useky.append(QString(sirka, Vodorovna));
    return useky.join(QChar(Stred));
}

/// A border line: the first character, the runs, the last character.
QString Ohraniceni(char16_t Zacatek, char16_t Stred, char16_t Konec, const QList<int> &Sirky)
{
    return QChar(Zacatek) + Useky(Sirky, Stred) + QChar(Konec);
}

// Leading widths followed by equal ones: `Sirky({5, 7}, 4, 42)` gives 44 widths, 5, 7 and then 42
// times 4.
QList<int> Sirky(std::initializer_list<int> Zacatek, int Sirka, int Pocet)
{
    QList<int> sirky(Zacatek);
    sirky.append(QList<int>(Pocet, Sirka));
    return sirky;
}

/// The overview's header separator: its eight groups split into 21 sub-columns.
QString OddelovacHlavickyPrehledu()
{
    // The runs must match the group widths of the top border in `Pom`. A group of four sub-columns
    // takes 4 * 4 characters and 3 junctions, 19 in all; three take 14 and two take 9. The counts
    // add up to the 21 overview columns.
    QString deleni = QChar(OdbockaVpravo) + QString(11, Vodorovna);
    for (int pocet : SloupceSkupin)
        deleni += QChar(Krizeni) + Useky(QList<int>(pocet, 4), OdbockaDolu);
    return deleni + QChar(OdbockaVlevo);
}

// Kept apart because `Pom` and `ZnackaDrevinPOM` must produce exactly the same line.
QString HorniOkrajDrevin()
{
    return Ohraniceni(RohLH, OdbockaDolu, RohPH, {2, SirkaKategorii, SirkaDrevin});
}

/// The content of the three tables, written with frames or with tabs.
class TSestavaDez
{
public:
    // The container is held by reference, so it must outlive the object.
    TSestavaDez(TCiselNexor &Nexor, bool Ramecky) : mNexor(Nexor), mRamecky(Ramecky) {}

    // Either call appends to `mRadky` without clearing it, so one object serves a single call.
    QByteArray Pom();
    QByteArray Txt();

private:
    /// A line of cells between separators: the vertical frame or a tab.
    void Bunky(const QStringList &Bunky)
    {
        // The separator also opens and closes the line, so a row of n cells has n + 1 of them in
        // either form.
        const QChar oddelovac = mRamecky ? QChar(Svisla) : QChar(u'\t');
        Radek(oddelovac + Bunky.join(oddelovac) + oddelovac);
    }
    void Radek(const QString &Text = {}) { mRadky.append(Text); }

    void HlavickaZasahu();
    void RadkyZasahu(const std::function<void()> &PredRadkem);
    void HlavickaPrehledu();
    void RadkyTypu();
    void RadkyPrehledu(const std::function<void()> &PredRadkem);
    void RadkyDrevin(const std::function<void()> &MeziRadky);
    [[nodiscard]] QByteArray Bajty() const;

    TCiselNexor &mNexor;
    bool mRamecky;
    QStringList mRadky;
};

// The first line has 21 decade cells of 9 characters, the second 42 cells of 4. Two narrow cells
// with the separator between them take 4 + 1 + 4 = 9, so each decade stands exactly above its
// pair.
void TSestavaDez::HlavickaZasahu()
{
    Bunky(QStringList{QStringLiteral("hosp."), QStringLiteral(" forma ")} + Texty(Dekady, 21));
    Bunky(QStringList{QStringLiteral("soub."), QStringLiteral("hosp.zp")} + QStringList(PocetVeku, QStringLiteral("    ")));
}

void TSestavaDez::RadkyZasahu(const std::function<void()> &PredRadkem)
{
    for (const TCisHs *hs : PrvkyMnoziny<TCisHs>(mNexor.CisHsMN())) {
        // The callback runs before every row, the first included, so in the framed form the first
        // separator also closes the header.
        PredRadkem();
        // The second cell is 4 characters and 3 blanks, matching the width 7 used in the borders.
        QStringList bunky{Vpravo(hs->mCISLO_HS, 5), Vpravo(hs->mHOSP_ZP, 4) + QStringLiteral("   ")};
        // The age is the middle of each five-year step: k = 1 gives 3, k = 2 gives 8, and both
        // belong to the first decade; k = 42 gives 208.
        for (int k = 1; k <= PocetVeku; ++k)
            bunky.append(Vpravo(hs->DruhZasahuDleVeku(5 * k - 2), 4));
        Bunky(bunky);
    }
}

void TSestavaDez::HlavickaPrehledu()
{
    Bunky(Texty(SkupinyTypu1, 8));
    Bunky(Texty(SkupinyTypu2, 8));
}

// These rows continue the overview header, so they take no callback and follow each other without
// a line between them. The blank first cell has the width of the row-number column, 11.
void TSestavaDez::RadkyTypu()
{
    for (const TLesTypDez *typ : PrvkyMnoziny<TLesTypDez>(mNexor.LesTypDezMN())) {
        QStringList bunky{QString(11, u' ')};
        for (int s = 0; s < PocetSloupcuPrehleduDez; ++s)
            bunky.append(Vpravo(typ->mSlLesTyp[std::size_t(s)], 4));
        Bunky(bunky);
    }
}

void TSestavaDez::RadkyPrehledu(const std::function<void()> &PredRadkem)
{
    for (const THospSoubDez *radek : PrvkyMnoziny<THospSoubDez>(mNexor.HospSoubDezMN())) {
        PredRadkem();
        // 6 characters for the number and 5 blanks make up the first column of 11.
        QStringList bunky{Vpravo(radek->mCisRad1, 6) + QString(5, u' ')};
        for (int s = 0; s < PocetSloupcuPrehleduDez; ++s)
            bunky.append(Vpravo(radek->mSlHospSoub[std::size_t(s)], 4));
        Bunky(bunky);
    }
}

// Unlike the other row builders, this one calls back only between rows. The third table has no
// header, so in `Pom` its top border stands directly above the first row and a separator there
// would double it.
void TSestavaDez::RadkyDrevin(const std::function<void()> &MeziRadky)
{
    const QList<TDrKtgDez *> radky = PrvkyMnoziny<TDrKtgDez>(mNexor.DrKtgDezMN());
    for (int r = 0; r < radky.size(); ++r) {
        if (r > 0)
            MeziRadky();
        const QStringList kategorie = ZalomSeznam(radky[r]->mKtg_ZvlSt, SirkaKategorii);
        const QStringList dreviny = ZalomSeznam(radky[r]->mZkrDrev, SirkaDrevin);
        // One table row takes as many lines as the longer of its two wrapped lists. The shorter
        // one is filled with empty cells, since `value` returns an empty text past the end, and
        // the row number appears only on the first line. `ZalomSeznam` returns at least one piece,
        // so a row with both lists empty still prints a line.
        for (qsizetype i = 0; i < std::max(kategorie.size(), dreviny.size()); ++i)
            Bunky({i == 0 ? Vpravo(radky[r]->mCisRadku, 2) : QStringLiteral("  "),
                   Vpravo(kategorie.value(i), SirkaKategorii), dreviny.value(i).leftJustified(SirkaDrevin, u' ')});
    }
}

QByteArray TSestavaDez::Pom()
{
    // These widths serve the separators and the bottom border; the top border uses 9 for a whole
    // decade because the decades are not yet split there.
    const QList<int> zasahy = Sirky({5, 7}, 4, PocetVeku);
    Radek(QString::fromLatin1(TitulekZasahu));
    Radek();
    Radek(Ohraniceni(RohLH, OdbockaDolu, RohPH, Sirky({5, 7}, 9, 21)));
    HlavickaZasahu();
    RadkyZasahu([&] { Radek(Ohraniceni(OdbockaVpravo, Krizeni, OdbockaVlevo, zasahy)); });
    Radek(Ohraniceni(RohLD, OdbockaNahoru, RohPD, zasahy));
    Radek();

    const QList<int> prehled = Sirky({11}, 4, PocetSloupcuPrehleduDez);
    Radek(QString::fromLatin1(TitulekPrehledu));
    Radek(Ohraniceni(RohLH, OdbockaDolu, RohPH, {11, 9, 19, 19, 19, 14, 9, 9}));
    HlavickaPrehledu();
    // This line is also what `ZnackaPrehleduPOM` returns, so both must keep coming from the same
    // function.
    Radek(OddelovacHlavickyPrehledu());
    RadkyTypu();
    RadkyPrehledu([&] { Radek(Ohraniceni(OdbockaVpravo, Krizeni, OdbockaVlevo, prehled)); });
    Radek(Ohraniceni(RohLD, OdbockaNahoru, RohPD, prehled));
    Radek();

    const QList<int> dreviny{2, SirkaKategorii, SirkaDrevin};
    Radek(QString::fromLatin1(TitulekDrevin));
    Radek(HorniOkrajDrevin());
    RadkyDrevin([&] { Radek(Ohraniceni(OdbockaVpravo, Krizeni, OdbockaVlevo, dreviny)); });
    Radek(Ohraniceni(RohLD, OdbockaNahoru, RohPD, dreviny));
    return Bajty();
}

QByteArray TSestavaDez::Txt()
{
    Radek(QString::fromLatin1(TitulekZasahu));
    Radek();
    Radek();
    HlavickaZasahu();
    // The empty callback lets the rows follow directly, with no line in place of the frame
    // separators; the overview rows below do get a blank line before each.
    RadkyZasahu([] {});
    Radek();
    Radek();
    Radek(QString::fromLatin1(TitulekPrehledu));
    Radek();
    HlavickaPrehledu();
    Radek();
    RadkyTypu();
    RadkyPrehledu([&] { Radek(); });
    Radek();
    Radek();
    Radek(QString::fromLatin1(TitulekDrevin));
    Radek();
    RadkyDrevin([] {});
    Radek();
    return Bajty();
}

// The range is the Unicode box-drawing block, which holds all the frame characters defined above.
bool JeRamecek(QChar Znak)
{
    return Znak.unicode() >= 0x2500 && Znak.unicode() < 0x2580;
}

/// Frames in code page 852, everything else in Windows-1250, CR LF after
/// every line.
QByteArray TSestavaDez::Bajty() const
{
    QByteArray bajty;
    for (const QString &radek : mRadky) {
        qsizetype od = 0;
        while (od < radek.size()) {
            const bool ramecek = JeRamecek(radek[od]);
            // The run starts at its own first character, which always matches `ramecek`, so each
            // pass consumes at least one character and the outer loop ends.
            qsizetype do_ = od;
            while (do_ < radek.size() && JeRamecek(radek[do_]) == ramecek)
                ++do_;
            // One line can mix both code pages, so it is encoded run by run: in a framed row, each
            // bar goes through 852 and the text between two bars through 1250. Windows-1250 has no
            // frame characters, and 852 places the Czech letters on other byte values, so a single
            // encoding would not do.
            bajty += platform::text::encode(ramecek ? platform::text::Cp852 : platform::text::Cp1250,
                                            QStringView(radek).sliced(od, do_ - od));
            od = do_;
        }
        bajty += "\r\n";
    }
    return bajty;
}

void ZapisSoubor(const QString &Slozka, const QString &Jmeno, const QByteArray &Obsah)
{
    // An existing file of another letter case is the one replaced.
    QSaveFile soubor(platform::text::PathResolver::entryPath(Slozka, Jmeno));
    // Failing to open is not an error for the caller: the user is told that the old file was kept,
    // and the function returns normally.
    if (!soubor.open(QIODevice::WriteOnly)) {
        platform::ui::interaction().message(u' ' + Jmeno + QStringLiteral(" ponechán původní."));
        return;
    }
    // `QSaveFile` writes to a temporary file and replaces the target only on `commit`. A short
    // write skips the commit, so the previous file survives when the exception is thrown.
    if (soubor.write(Obsah) != Obsah.size() || !soubor.commit())
        throw std::runtime_error(
            (QStringLiteral("Soubor %1 nebyl zapsán: %2").arg(Jmeno, soubor.errorString())).toStdString());
}

} // namespace

// Breaks a comma list into pieces that fit the width, dropping the comma at each break. With width
// 5, "SM,BK,JD" gives "SM" and "BK,JD": the last comma within the first five characters is at
// index 2, and the remaining five characters fit. `Sirka` must be at least 2, because a text
// without a comma is cut by `Sirka - 1` characters.
QStringList ZalomSeznam(const QString &Seznam, int Sirka)
{
    QStringList kusy;
    QString zbytek = Seznam;
    while (zbytek.size() > Sirka) {
        const qsizetype carka = zbytek.lastIndexOf(u',', Sirka - 1);
        if (carka >= 0) {
            kusy.append(zbytek.left(carka));
            zbytek = zbytek.mid(carka + 1);
        } else {
            // Without a comma in reach the text is cut hard and nothing is dropped: "ABCDEFG" with
            // width 5 gives "ABCD" and "EFG".
            kusy.append(zbytek.left(Sirka - 1));
            zbytek = zbytek.mid(Sirka - 1);
        }
    }
    // The remainder is added even when empty, so the result always has at least one piece.
    kusy.append(zbytek);
    return kusy;
}

// The bytes equal the overview's header separator in the framed content, without the line end that
// `Bajty` adds.
QByteArray ZnackaPrehleduPOM()
{
    return platform::text::encode(platform::text::Cp852, OddelovacHlavickyPrehledu());
}

QByteArray ZnackaDrevinPOM()
{
    return platform::text::encode(platform::text::Cp852, HorniOkrajDrevin());
}

QByteArray ObsahPHSPOM(TCiselNexor &Nexor)
{
    return TSestavaDez(Nexor, true).Pom();
}

QByteArray ObsahPHSTXT(TCiselNexor &Nexor)
{
    return TSestavaDez(Nexor, false).Txt();
}

void ZapisPHSPOM(TCiselNexor &Nexor, const QString &Slozka)
{
    // The whole content is built before the file is opened, so an exception while building it
    // leaves the existing file alone.
    ZapisSoubor(Slozka, QStringLiteral("DEZ.POM"), ObsahPHSPOM(Nexor));
}

void ZapisPHSTXT(TCiselNexor &Nexor, const QString &Slozka)
{
    ZapisSoubor(Slozka, QStringLiteral("DEZ.TXT"), ObsahPHSTXT(Nexor));
}

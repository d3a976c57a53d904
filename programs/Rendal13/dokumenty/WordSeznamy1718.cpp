// The Word lists 17 and 18.

#include "programs/Rendal13/dokumenty/WordSeznamy1718.h"

#include "programs/Rendal13/dokumenty/WordSeznamy.h"
#include "programs/Rendal13/dokumenty/ZapisWordu.h"
#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/nastaveni/VypocteneLHC.h"
#include "programs/Rendal13/sestavy/SestavyRendalu.h"

#include "platform/canvas/ReportRows.h"
#include "platform/text/CzechFormat.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

#include <array>
#include <optional>

using platform::canvas::ReportRow;
using platform::canvas::ReportRows;
using platform::office::RowSide;
using platform::office::WordDocument;

namespace {

// The fields of TBGenKl.DB by column, how each is written.
enum class TZapisPole { Text, Plocha, Cele };
// A column's number is not stored here: it is the entry's place in SloupceGenKl plus one.
struct TSloupecGenKl
{
    const char16_t *pole;
    TZapisPole zapis;
};
// The order is the order of the cells in a row, 18 in all, so "Plocha", the twelfth entry, goes to
// column 12. Moving an entry moves its value to another column, and a new entry also becomes a
// field that the table must have.
constexpr TSloupecGenKl SloupceGenKl[] = {
    {u"Okres", TZapisPole::Text},     {u"Majetek", TZapisPole::Text},  {u"LesObl", TZapisPole::Text},
    {u"Odd", TZapisPole::Text},       {u"Dil", TZapisPole::Text},      {u"Por", TZapisPole::Text},
    {u"Skup", TZapisPole::Text},      {u"StareOzn", TZapisPole::Text}, {u"Drev", TZapisPole::Text},
    {u"GenKl", TZapisPole::Text},     {u"Vek", TZapisPole::Text},      {u"Plocha", TZapisPole::Plocha},
    {u"PlDrev", TZapisPole::Plocha},  {u"LVS", TZapisPole::Text},      {u"LT", TZapisPole::Text},
    {u"HospSoub", TZapisPole::Text},  {u"ZasobaDrev", TZapisPole::Cele}, {u"ObnTez", TZapisPole::Cele},
};

// An area gets two decimals through CisloSeznamu. A whole number is rounded with halves going to
// the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
QString HodnotaGenKl(const ReportRow &z, const TSloupecGenKl &s)
{
    const QStringView pole(s.pole);
    switch (s.zapis) {
    case TZapisPole::Plocha:
        return CisloSeznamu(z.number(pole));
    case TZapisPole::Cele:
        return QString::number(platform::text::roundHalfEvenToInt(z.number(pole)));
    case TZapisPole::Text:
        break;
    }
    return z.text(pole).trimmed();
}

} // namespace

// The rows are read here through `nacti`, not by the caller, so that a failed read and a missing
// field end in the same message before a document exists.
void ZapisSestavuGenKl(const RendalContext &kontext, const std::function<ReportRows()> &nacti,
                       platform::ui::Progress *prubeh)
{
    static const QString Tabulka = QStringLiteral("TBGenKl.DB");
    ReportRows radky;
    // Only the reading and the field check are covered. Errors of the document work below lie
    // outside the block and go on to the caller.
    try {
        radky = nacti();
        // The two heading fields are not in SloupceGenKl and have to join the check by hand.
        QStringList pole{QStringLiteral("LHC_NAZ"), QStringLiteral("Platnost")};
        for (const TSloupecGenKl &s : SloupceGenKl)
            pole << QString::fromUtf16(s.pole);
        PozadujPole(radky, Tabulka, pole);
    } catch (const std::runtime_error &) {
        platform::ui::interaction().message(QStringLiteral("Sestava Fenotypově hodnotné porosty\r\nvyžaduje nové "
                                                           "položky. \r\nJe nutno znovu provést výpočet."));
        return;
    }
    TSeznamWordu s(kontext, 17, prubeh);
    WordDocument &d = s.Dokument();
    s.KopieSablony(false);
    ZapisHlavickuSeznamu(d, radky);
    // Row 5 of table 1 is the template's data row, already in the document through KopieSablony.
    int r = 5;
    for (int i = 0; i < radky.rowCount(); ++i) {
        const ReportRow z(radky, i);
        // The next row is appended before the current one is filled, so the table stays one row
        // ahead: three records fill rows 5 to 7 and row 8 remains empty.
        s.PridejRadek(1, 5);
        for (int c = 0; c < int(std::size(SloupceGenKl)); ++c)
            d.setCellText(1, r, c + 1, HodnotaGenKl(z, SloupceGenKl[c]));
        // Asked once the row is complete, so a stopped list never ends in a half-written row.
        if (s.Preruseno())
            break;
        s.UkazPrubeh(i, radky.rowCount());
        ++r;
    }
    s.Dokonci();
}

namespace {

// The stand, thinning and cleaning areas of a group or of the whole list.
using TPlochyVychovy = std::array<double, 3>;
// The index is shared with TPlochyVychovy. Value p stands in column 6 + p of a data row but in
// column 4 + p of a subtotal or total row.
constexpr const char16_t *PoleVychovy[] = {u"PloPor", u"Probir", u"Prorez"};

// A row of the template's model appended after the last row of table 1.
void PridejModel(WordDocument &d, const WordDocument &sablona, int tabulka, int radek)
{
    // The row number is both first and last, so one row is copied. `tabulka` is a table of the
    // template; the target is table 1 of the document whatever its value.
    d.appendRows(1, sablona, tabulka, radek, radek);
}

// The subtotal model and an empty row after it; the model's borders on the
// row `r` it gives.
void PridejSoucet(WordDocument &d, const WordDocument &sablona, int r, bool horni)
{
    // Both rows go to the end of the table, so `r` has to be the number just after its last row,
    // and a caller that continues must advance by 2.
    PridejModel(d, sablona, 2, 1);
    PridejModel(d, sablona, 1, 5);
    d.setRowBorder(1, r, RowSide::Bottom, sablona.rowBorder(2, 1, RowSide::Bottom));
    if (horni)
        d.setRowBorder(1, r, RowSide::Top, sablona.rowBorder(2, 1, RowSide::Top));
}

} // namespace

// Works by comparing the POddel of neighbouring rows, so rows of one key must come together; a key
// that returns later gets a second subtotal.
void ZapisSestavuVychova(const RendalContext &kontext, const ReportRows &radky, platform::ui::Progress *prubeh)
{
    const THlavickaVypoctu h = ComputedUnitRecord(kontext.SouborRendalIni()).Hlavicka(TRodinaVypoctu::A1);
    TSeznamWordu s(kontext, 18, prubeh);
    WordDocument &d = s.Dokument();
    const WordDocument &sablona = s.Sablona();
    d.appendTable(sablona, 1);
    d.setCellText(1, 1, 1, h.Nazev);
    d.setCellText(1, 1, 3, PlatnostVypoctu(h));
    // An empty list has its total in place of the template's data row.
    if (radky.rowCount() == 0)
        d.deleteRow(1, 5);
    // Past the last row there is no key at all, which differs from an empty one, so the end closes
    // the last group too.
    const auto klicRadku = [&](int i) {
        return i < radky.rowCount() ? std::optional<QString>(ReportRow(radky, i).text(u"POddel")) : std::nullopt;
    };
    std::optional<QString> klic = klicRadku(0);
    TPlochyVychovy skupina{};
    TPlochyVychovy celkem{};
    int r = 5;
    for (int i = 0; i < radky.rowCount();) {
        // The first record uses the template's own row 5; each later one needs a new row.
        if (r > 5)
            PridejModel(d, sablona, 1, 5);
        const ReportRow z(radky, i);
        static const char16_t *const Texty[] = {u"Oddel", u"Dilec", u"Porost", u"PorSk", u"Etaz"};
        for (int c = 0; c < 5; ++c)
            d.setCellText(1, r, c + 1, z.text(QStringView(Texty[c])).trimmed());
        // The unrounded values are summed: two areas of 0.004 print as zeros, yet their subtotal
        // of 0.008 rounds to 0.01.
        for (int p = 0; p < 3; ++p) {
            const double hodnota = z.number(QStringView(PoleVychovy[p]));
            d.setCellText(1, r, 6 + p, platform::text::formatNumber(hodnota, 2));
            skupina[std::size_t(p)] += hodnota;
        }
        d.setCellText(1, r, 9, z.text(u"Naleh").trimmed());
        d.setCellText(1, r, 10, z.text(u"PocZas").trimmed());
        // From here `i` is both the number of rows done, for the progress text, and the index of
        // the next row, for the key.
        ++i;
        ++r;
        s.UkazPrubeh(i, radky.rowCount());
        const std::optional<QString> dalsi = klicRadku(i);
        // With the keys A, A, B the records take rows 5 and 6, the subtotal 7, the empty row 8,
        // then B row 9, its subtotal 10 and the total row 12.
        if (!dalsi || dalsi != klic) {
            PridejSoucet(d, sablona, r, true);
            d.setCellText(1, r, 2, klic.value_or(QString()));
            for (int p = 0; p < 3; ++p) {
                d.setCellText(1, r, 4 + p, platform::text::formatNumber(skupina[std::size_t(p)], 2));
                // The total grows by whole groups, so after a stop it covers exactly the groups
                // written.
                celkem[std::size_t(p)] += skupina[std::size_t(p)];
            }
            skupina = {};
            r += 2;
            klic = dalsi;
            if (s.Preruseno())
                break;
        }
    }
    PridejSoucet(d, sablona, r, false);
    d.setCellText(1, r, 1, s.Preruseno() ? QStringLiteral("Mezisoučet:") : QStringLiteral("Celkem:"));
    for (int p = 0; p < 3; ++p)
        d.setCellText(1, r, 4 + p, CisloSeznamu(celkem[std::size_t(p)]));
    s.Dokonci();
}

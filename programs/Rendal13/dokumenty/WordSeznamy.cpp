// The Word lists 8 to 15 and the frame of the lists built from copies.

#include "programs/Rendal13/dokumenty/WordSeznamy.h"

#include "programs/Rendal13/dokumenty/DokumentyWord.h"
#include "programs/Rendal13/vypocet/VychovaAMZD.h"

#include "platform/canvas/ReportRows.h"
#include "platform/text/CzechFormat.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

#include <QFileInfo>

#include <optional>

using platform::canvas::ReportRow;
using platform::canvas::ReportRows;
using platform::office::TextFormat;
using platform::office::WordDocument;

// Builds the Word lists from a template that is opened once and copied into a new document. The
// grouped lists add a copy whenever the group key changes, the afforestation list uses a single
// copy, and further records get rows taken from the template. A copy must exist before its cells
// are addressed, since tables are numbered by their place in the output. After a written record
// the lists report progress and test for cancelling; Dokonci() then saves what has been written,
// marked as unfinished if it was interrupted.
TSeznamWordu::TSeznamWordu(const RendalContext &kontext, int polozka, platform::ui::Progress *prubeh)
    : mCesta(CestaDokumentuWordu(kontext, polozka)),
      mJmenoSablony(SablonyWordu()[std::size_t(polozka)].sablona),
      mPredpona(KrokPolozkyWordu(polozka)),
      mPrubeh(prubeh),
      mSablona(WordDocument::open(CestaSablonyWordu(kontext, polozka))),
      mDokument(WordDocument::fromDescription(QString(), QFileInfo(mCesta).completeBaseName()))
{
    // Under its name from the start, as a list that fails half-way leaves it.
    mDokument->save(mCesta);
}

void TSeznamWordu::KopieSablony(bool zlom) const
{
    // The first copy goes without a break, which would otherwise leave an empty page in front.
    if (zlom)
        mDokument->appendPageBreak();
    mDokument->appendDocument(*mSablona);
}

// Takes the rows from `radek` to the end of the template's table, so a record of two rows is added
// as a whole.
void TSeznamWordu::PridejRadek(int tabulka, int radek) const
{
    mDokument->appendRows(tabulka, *mSablona, 1, radek, mSablona->rowCount(1));
}

void TSeznamWordu::UkazPrubeh(int citac, int pocet) const
{
    if (mPrubeh)
        mPrubeh->setText(mPredpona + QStringLiteral(" Záznam č.:%1 / %2").arg(citac).arg(pocet));
    // Runs even without a progress window; it lets a click on cancel arrive while the loop is
    // busy.
    platform::ui::interaction().processEvents();
}

bool TSeznamWordu::Preruseno()
{
    // Once seen, a cancel request is remembered, so the loop, the summary and Dokonci() all get
    // the same answer. Without a progress object the list cannot be interrupted.
    mPreruseno = mPreruseno || (mPrubeh && mPrubeh->cancelRequested());
    return mPreruseno;
}

void TSeznamWordu::Dokonci()
{
    if (Preruseno())
        mDokument->appendParagraph(QStringLiteral("Sestava je nedokončená."));
    // Overwrites the empty document saved by the constructor, for an interrupted list too.
    mDokument->save(mCesta);
}

void ZapisHlavickuSeznamu(WordDocument &d, int tabulka, const ReportRow &z)
{
    d.setCellText(tabulka, 1, 1, z.text(u"LHC_NAZ"));
    d.setCellText(tabulka, 1, 3, z.text(u"Platnost"));
}

void ZapisHlavickuSeznamu(WordDocument &d, const ReportRows &radky)
{
    // An empty report has no first row to read, so the template's header cells stay as they are.
    if (radky.rowCount() > 0)
        ZapisHlavickuSeznamu(d, 1, ReportRow(radky, 0));
}

QString CisloSeznamu(double hodnota, int desetinna)
{
    // Pads with leading spaces to ten characters: a five-character number gets five of them, and a
    // longer one is not cut.
    return platform::text::formatNumber(hodnota, desetinna).rightJustified(10);
}

namespace {

QString Pole(const ReportRow &r, const char *pole)
{
    return r.text(QString::fromLatin1(pole)).trimmed();
}

// The designation of a storey into cells 1 to `pocet` of row r.
void ZapisOznaceni(WordDocument &d, int tabulka, int r, const ReportRow &z, int pocet)
{
    // `pocet` may be 5 at most. The afforestation list passes 4 and uses the fifth cell for
    // StareOzn.
    static const char *const Oznaceni[] = {"Odd", "Dil", "Por", "Skup", "Etaz"};
    for (int c = 0; c < pocet; ++c)
        d.setCellText(tabulka, r, c + 1, Pole(z, Oznaceni[c]));
}

// The unit, its validity and the forest authority of a group's copy.
void ZapisHlavickuSkupiny(WordDocument &d, int tabulka, const ReportRow &z)
{
    ZapisHlavickuSeznamu(d, tabulka, z);
    d.setCellText(tabulka, 1, 5, z.text(u"Okr_nazev"));
}

// The carriage returns are Word's paragraph marks and character 7 is its end-of-cell mark.
const QString TitulekPrekroceni = QStringLiteral("Seznam jednotek rozdělení lesa ve kterých byl překročen podíl\r"
                                                 "mel. a zpev. dřevin dle přílohy č.3 vyhlášky č.83/1996 Sb.\r")
                                  + QChar(7);

} // namespace

// Writes list 8 or 9 from the same rows. A new copy starts at each change of OKRES, so rows of one
// code have to come together; a code that returns later would open a second copy.
void ZapisSestavuMZD(const RendalContext &kontext, const ReportRows &radky, bool prekroceno,
                     platform::ui::Progress *prubeh)
{
    TSeznamWordu s(kontext, prekroceno ? 9 : 8, prubeh);
    WordDocument &d = s.Dokument();
    // No authority yet: the first row taken opens a copy whatever its code.
    std::optional<QString> okres;
    // Counts the copies and is also the table number, as each copy brings one table.
    int k = 0;
    int r = 6;
    for (int i = 0; i < radky.rowCount(); ++i) {
        const ReportRow z(radky, i);
        const int odchylka = OdchylkaMZD(z.number(u"MZD"), z.number(u"MZDDleHS"));
        // The sign of the deviation splits the rows: positive ones go to list 9, negative ones to
        // list 8, and a zero goes to neither.
        if (prekroceno ? odchylka <= 0 : odchylka >= 0)
            continue;
        if (const QString kod = z.text(u"OKRES"); kod != okres) {
            okres = kod;
            ++k;
            r = 6;
            s.KopieSablony(k > 1);
            if (prekroceno)
                d.setCellText(k, 2, 1, TitulekPrekroceni);
            ZapisHlavickuSkupiny(d, k, z);
        }
        // A record takes two rows. The first fills rows 6 and 7 of the fresh copy; from the
        // second, at r = 8, a new pair has to be added before writing.
        if (r > 7)
            s.PridejRadek(k, 6);
        ZapisOznaceni(d, k, r, z, 5);
        d.setCellText(k, r, 6, CisloSeznamu(z.number(u"ETAZ_PS")));
        d.setCellText(k, r, 7, Pole(z, "HS"));
        d.setCellText(k, r, 8, Pole(z, "LT"));
        // Halves go to the even neighbour: 2.5 is written as 2 and 3.5 as 4.
        d.setCellText(k, r, 9, QString::number(platform::text::roundHalfEvenToInt(z.number(u"MZDDleHS"))));
        d.setCellText(k, r, 10, QString::number(platform::text::roundHalfEvenToInt(z.number(u"MZD"))));
        d.setCellText(k, r + 1, 2, z.text(u"Poznamka"));
        r += 2;
        s.UkazPrubeh(i, radky.rowCount());
        // Tested after the record is complete, so an interrupted list never ends in half a record.
        if (s.Preruseno())
            break;
    }
    s.Dokonci();
}

// Writes list 10 or 11, with one copy per run of rows sharing the same paragraph and authority;
// the rows must therefore come grouped by both.
void ZapisSestavuDuvTO(const RendalContext &kontext, const ReportRows &radky, bool vcetneNeumistenych,
                       platform::ui::Progress *prubeh)
{
    TSeznamWordu s(kontext, vcetneNeumistenych ? 11 : 10, prubeh);
    WordDocument &d = s.Dokument();
    static const QString Ustanoveni = QStringLiteral("§33 odstavec 4");
    // Read from the template, not from a copy, so each group replaces the provision in the
    // original wording.
    const QString titulek = s.Sablona().cellText(1, 2, 1);
    const TextFormat Poznamka{.size = 8};
    std::optional<QString> klic;
    int k = 0;
    int r = 5;
    for (int i = 0; i < radky.rowCount(); ++i) {
        const ReportRow z(radky, i);
        const QString paragraf = z.text(u"Paragraf");
        if (const QString novy = paragraf + z.text(u"Okr_nazev"); novy != klic) {
            klic = novy;
            ++k;
            r = 5;
            s.KopieSablony(k > 1);
            ZapisHlavickuSkupiny(d, k, z);
            QString t = titulek;
            // Only the first occurrence is replaced, and a template without this wording keeps its
            // title.
            if (const qsizetype kde = t.indexOf(Ustanoveni); kde >= 0)
                t.replace(kde, Ustanoveni.size(), paragraf);
            d.setCellText(k, 2, 1, t);
            // Appended after the title is set, because it has its own format: not bold, size 10.
            if (vcetneNeumistenych)
                d.appendCellText(k, 2, 1, QStringLiteral(" (včetně neumístěných těžeb)"),
                                 TextFormat{.bold = false, .size = 10});
        }
        // The copy's own rows 5 and 6 take the first record; later ones need an added pair.
        if (r > 6)
            s.PridejRadek(k, 5);
        ZapisOznaceni(d, k, r, z, 5);
        d.setCellText(k, r, 6, Pole(z, "HS"));
        d.setCellText(k, r, 7, Pole(z, "VEK"));
        d.setCellText(k, r, 8, Pole(z, "DuvTO"));
        d.setCellText(k, r, 9, CisloSeznamu(z.number(u"PlochTO")));
        // Removes the line above the record's first row.
        d.setRowBorder(k, r, platform::office::RowSide::Top, {QStringLiteral("nil"), 0});
        d.setCellText(k, r + 1, 1, QStringLiteral("Důvod:"));
        d.formatCell(k, r + 1, 1, Poznamka);
        d.setCellText(k, r + 1, 2, z.text(u"Poznamka"));
        d.formatCell(k, r + 1, 2, TextFormat{.size = 8, .alignment = QStringLiteral("left")});
        r += 2;
        s.UkazPrubeh(i + 1, radky.rowCount());
        if (s.Preruseno())
            break;
    }
    s.Dokonci();
}

namespace {

// Which afforestation kinds (0 to 7) a list of 12 + druh takes.
bool BereDruh(int druhZalesneni, qint64 zpusob)
{
    // Kinds outside 0 to 7 are left out of the full list as well.
    if (zpusob < 0 || zpusob > 7)
        return false;
    // Kinds 0 and 7 appear in the full list only; the other six each belong to exactly one of the
    // partial lists.
    switch (druhZalesneni) {
    case 0:
        return true;
    case 1:
        return zpusob == 1 || zpusob == 4 || zpusob == 6;
    case 2:
        return zpusob == 2;
    case 3:
        return zpusob == 3 || zpusob == 5;
    default:
        return false;
    }
}

// Tells a blank field from a stored 0: the zero is written, the blank leaves its cell untouched.
bool MaHodnotu(const ReportRow &z, const char *pole)
{
    return !z.text(QString::fromLatin1(pole)).trimmed().isEmpty();
}

} // namespace

// Writes lists 12 to 15, for `druhZalesneni` 0 to 3, into one copy without grouping; the value
// also indexes the titles, so it must stay in that range.
void ZapisSestavuZalesneni(const RendalContext &kontext, const ReportRows &radky, int druhZalesneni,
                           platform::ui::Progress *prubeh)
{
    TSeznamWordu s(kontext, 12 + druhZalesneni, prubeh);
    WordDocument &d = s.Dokument();
    s.KopieSablony(false);
    ZapisHlavickuSeznamu(d, radky);
    // The first entry is only a placeholder, as the full list keeps the template's title.
    static const QString Titulky[] = {QString(), QStringLiteral("Zalesnění holin"),
                                      QStringLiteral("Plánované vylepšení"),
                                      QStringLiteral("Zalesnění z umístěné těžby")};
    if (druhZalesneni > 0)
        d.setCellText(1, 2, 1, Titulky[druhZalesneni]);
    double plocha = 0;
    int r = 5;
    for (int i = 0; i < radky.rowCount(); ++i) {
        const ReportRow z(radky, i);
        if (BereDruh(druhZalesneni, platform::text::roundHalfEvenToInt(z.number(u"Zp_zal")))) {
            // A row is added for each record, the first included, unlike in the grouped lists.
            s.PridejRadek(1, 5);
            ZapisOznaceni(d, 1, r, z, 4);
            d.setCellText(1, r, 5, Pole(z, "StareOzn"));
            d.setCellText(1, r, 6, Pole(z, "Zp_zal"));
            if (MaHodnotu(z, "PlochZal")) {
                d.setCellText(1, r, 7, CisloSeznamu(z.number(u"PlochZal")));
                // Summed from the unrounded values of the rows taken; a row with a blank area adds
                // nothing.
                plocha += z.number(u"PlochZal");
            }
            d.setCellText(1, r, 8, Pole(z, "Drev"));
            d.setCellText(1, r, 9, Pole(z, "Procento"));
            if (MaHodnotu(z, "PlochDrev"))
                d.setCellText(1, r, 10, CisloSeznamu(z.number(u"PlochDrev")));
            ++r;
        }
        // Counts the rows read, including those this list does not take.
        s.UkazPrubeh(i + 1, radky.rowCount());
        if (s.Preruseno())
            break;
    }
    // An interrupted list gets no total, since it would cover only part of the rows.
    if (!s.Preruseno()) {
        // The total belongs in the template's second table. If that is missing, the user is told
        // and the list is still saved without it.
        if (d.tableCount() > 1)
            d.setCellText(2, 2, 4, CisloSeznamu(plocha));
        else
            platform::ui::interaction().message(QStringLiteral("V programové složce je nesprávná šablona ")
                                                + s.JmenoSablony() + QStringLiteral(".\r\nSestava bude bez sumáře."));
    }
    s.Dokonci();
}

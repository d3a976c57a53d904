/*
 * Builds the RTF list in one pass over the rows: VytvorUznane starts a block with Blok at the
 * first row and wherever Okres changes from the row before, then adds the line DatovyRadek makes
 * of the row. Blok leaves the data tab stops set, so the rows after it line up under its column
 * heads. Rows have to arrive grouped by Okres, as a code that comes back later opens another
 * block. No rows give a document without lines.
 */
#include "programs/Lofarin/sestavy/UGenklRTF.h"

#include "platform/canvas/ReportRows.h"
#include "platform/office/Rtf.h"
#include "platform/text/CzechFormat.h"

namespace {

using platform::canvas::ReportRow;
using platform::office::RtfLines;

const QList<int> TabulatoryHlavicky{100, 350, 380};
// The first stop equals the second one of the data, because the first heading spans both the old
// and the new designation.
const QList<int> TabulatoryNadpisu{120, 144, 168, 192, 228, 268, 292, 324, 360, 392};
const QList<int> TabulatoryDat{74, 120, 144, 168, 192, 228, 268, 292, 324, 360, 396};

QString Text(const ReportRow &radek, const char *pole)
{
    return radek.text(QString::fromLatin1(pole));
}

QString Cislo(double cislo)
{
    return QString::number(cislo, 'g', 15).replace(u'.', u',');
}

/// The title, the head lines and the column heads of a block.
void Blok(RtfLines &dokument, const ReportRow &radek, const QDate &dnes)
{
    dokument.setParagraph({}, 0, true);
    dokument.addLine(QStringLiteral("Seznam porostů navržených k uznání ke sklizni osiva lesních dřevin"), 14, true, true);
    dokument.setParagraph(TabulatoryHlavicky, 0);
    const QStringList radky{
        QString(),
        QStringLiteral("Lesní úřad:\t") + Text(radek, "Okr_Nazev"),
        QStringLiteral("Vlastník lesa:\t") + Text(radek, "MAJ_NAZ"),
        QStringLiteral("LHC (Název):\t") + Text(radek, "LHC_NAZEV"),
        QStringLiteral("Nájemce lesa:"),
        QStringLiteral("Návrh zpracoval:\t") + Text(radek, "LHP_ZORVAN") + QStringLiteral("\tDne:\t")
            + platform::text::formatDate(dnes),
        QStringLiteral("Přírodní lesní oblast:\t") + Text(radek, "L_OBL_Naz") + QStringLiteral("\tČíslo:\t")
            + Text(radek, "LES_OBL"),
        QString(),
    };
    for (const QString &r : radky)
        dokument.addLine(r, 10, false);
    dokument.setParagraph(TabulatoryNadpisu, 0);
    dokument.addLine(QStringLiteral("Označení porostní skupiny\tFeno\tDře\tVěk\tPlocha\tPlocha\tLVS\tHS\tZásoba\t"
                                    "Návrh výše obnovní těž."),
                     8, false);
    // The second heading line has 12 fields and 11 tabs like a data line, so it already uses the
    // data stops.
    dokument.setParagraph(TabulatoryDat, 0);
    dokument.addLine(QStringLiteral("staré\tnové\ttyp\tvina\t\tskup\tdřev\t\t\t\tm3\t% ze zásoby"), 8, false);
    dokument.addLine(QString(), 8, false);
}

/// The data line of a row.
QString DatovyRadek(const ReportRow &radek)
{
    QStringList pole{
        Text(radek, "Stary_Kod"),
        Text(radek, "ODD") + Text(radek, "DIL") + Text(radek, "POR") + Text(radek, "PSK"),
        Text(radek, "Fenotyp"),
        Text(radek, "DR_ZKR"),
        Text(radek, "VEK"),
        platform::text::formatNumber(radek.number(u"PSK_P"), 2).rightJustified(6),
        platform::text::formatNumber(radek.number(u"Plocha"), 2).rightJustified(6),
        Text(radek, "LVS"),
        Text(radek, "HS"),
        Cislo(radek.number(u"DR_ZAS_CEL")),
    };
    const bool model = radek.value(u"MODEL").toBool();
    const double procento = radek.number(u"TO_PROC");
    // Both felling columns keep their tabs, filled or not. Without the model the volume is
    // written, even 0, and the percentage stays empty; with the model only a percentage above 0 is
    // written, so 0 leaves both empty.
    QString radekTextu = pole.join(u'\t') + u'\t';
    if (!model)
        radekTextu += Cislo(radek.number(u"DR_TO"));
    radekTextu += u'\t';
    if (model && procento > 0)
        radekTextu += Cislo(procento);
    return radekTextu;
}

} // namespace

RtfLines VytvorUznane(const platform::canvas::ReportRows &radky, const QDate &dnes)
{
    RtfLines dokument(QStringLiteral("Arial"));
    for (int i = 0; i < radky.rowCount(); ++i) {
        const ReportRow radek(radky, i);
        // Row 0 is tested first because it has no row before it to compare with.
        if (i == 0 || radek.value(u"Okres") != radky.value(i - 1, u"Okres")) {
            if (i > 0) {
                dokument.addLine(QString(), 10, false);
                dokument.addLine(QString(), 10, false);
            }
            Blok(dokument, radek, dnes);
        }
        dokument.addLine(DatovyRadek(radek), 10, false);
    }
    return dokument;
}

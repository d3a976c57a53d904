/*
 * Builds a code table as one text: its name, the number of columns, their names, a line with "@",
 * the number of rows and then the rows. Mapped columns that the table lacks are dropped first, so
 * that the count, the names and the values agree. A given unit code adds a leading LHC_KOD column,
 * and with no table the text ends after a row count of 0.
 */
#include "forest/unit/standard/CiselnikStandardu.h"

#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/Table.h"

QByteArray CiselnikProStandard(const platform::data::Table *Tabulka, const QString &Jmeno, const QString &KodLHC,
                               const TMapaSloupcu &Mapa)
{
    TMapaSloupcu sloupce;
    for (const auto &par : Mapa) {
        if (Tabulka && Tabulka->hasField(par.first))
            sloupce.append(par);
    }
    const bool sKodem = !KodLHC.isEmpty();
    QByteArray text = Cp1250NaLatin2ProFST(Jmeno) + "\r\n" + QByteArray::number(sloupce.size() + (sKodem ? 1 : 0)) + "\r\n";
    if (sKodem)
        text += "LHC_KOD\r\n";
    for (const auto &par : std::as_const(sloupce))
        text += Cp1250NaLatin2ProFST(par.second) + "\r\n";
    text += "@\r\n";
    if (!Tabulka)
        return text + "0\r\n";
    // A cursor of its own: the table's position belongs to its other users.
    const std::unique_ptr<platform::data::Table> radky = Tabulka->newCursor();
    // Rows are collected apart because their number has to stand before them.
    QByteArray data;
    int pocet = 0;
    const bool bezMezer = BezMezer(Jmeno) == u"LES_OBL";
    for (radky->first(); !radky->eof(); radky->next()) {
        QByteArray radek = sKodem ? KodLHC.toLatin1() + '@' : QByteArray();
        for (const auto &par : std::as_const(sloupce)) {
            const QString hodnota = radky->asString(par.first);
            radek += Cp1250NaLatin2ProFST(bezMezer && par.first == u"KOD" ? BezMezer(hodnota) : hodnota) + '@';
        }
        radek.chop(1);
        data += radek + "\r\n";
        ++pocet;
    }
    return text + QByteArray::number(pocet) + "\r\n" + data;
}

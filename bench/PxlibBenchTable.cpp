/*
 * Builds a Paradox table in pxlib by turning a fixed field list into pxlib's descriptors, then
 * packing each row by hand into one reused record buffer; with `rows` below 1 the table stays
 * empty.
 */
#include "bench/PxlibBenchTable.h"

#include <cstring>
#include <iterator>
#include <vector>

extern "C" {
#include <paradox.h>
}

namespace {

struct FieldSpec
{
    const char *name;
    char type;
    int size;
};

// The order and sizes here fix the byte offsets written out in the row loop, so a change must be
// made in both places.
constexpr FieldSpec kFields[] = {
    {"Vazba", pxfLong, 4},   {"Kod", pxfAlpha, 20},    {"Cislo", pxfShort, 2}, {"Plocha", pxfNumber, 8},
    {"Cena", pxfCurrency, 8}, {"Datum", pxfDate, 4},   {"Platny", pxfLogical, 1}, {"Nazev", pxfAlpha, 30},
    {"Zasoba", pxfLong, 4},  {"Podil", pxfNumber, 8},
};

} // namespace

void writeWithPxlib(const QString &path, int rows)
{
    pxdoc_t *doc = PX_new();
    const int count = int(std::size(kFields));
    // Array and names come from the document's own allocator, since pxlib keeps them with the
    // document.
    auto *fields = static_cast<pxfield_t *>(doc->malloc(doc, count * sizeof(pxfield_t), const_cast<char *>("fields")));
    int recordSize = 0;
    for (int i = 0; i < count; ++i) {
        fields[i].px_fname = static_cast<char *>(doc->malloc(doc, std::strlen(kFields[i].name) + 1, const_cast<char *>("name")));
        std::strcpy(fields[i].px_fname, kFields[i].name);
        fields[i].px_ftype = kFields[i].type;
        fields[i].px_flen = kFields[i].size;
        fields[i].px_fdc = 0;
        recordSize += kFields[i].size;
    }
    PX_create_file(doc, fields, count, path.toLocal8Bit().constData(), pxfFileTypIndexDB);
    // One key field means the first, Vazba; row numbers rise from 1, so keys are unique and in
    // order.
    PX_set_value(doc, "numprimkeys", 1);
    std::vector<char> record(recordSize);
    for (int row = 1; row <= rows; ++row) {
        char *p = record.data();
        const QByteArray code = QByteArray::number(row % 977) + "-KOD";
        const QByteArray name = "Porost " + QByteArray::number(row);
        // Each offset sums the sizes before it: 4 + 20 puts Cislo at 24, and the last field ends
        // at 81 + 8 = 89.
        PX_put_data_long(doc, p, 4, row);
        PX_put_data_alpha(doc, p + 4, 20, const_cast<char *>(code.constData()));
        // The remainder keeps the value within 16 bits: row 30001 stores 1.
        PX_put_data_short(doc, p + 24, 2, short(row % 30000));
        PX_put_data_double(doc, p + 26, 8, row * 0.25);
        PX_put_data_double(doc, p + 34, 8, row * 1.5);
        PX_put_data_long(doc, p + 42, 4, 730000 + row % 3000);
        PX_put_data_byte(doc, p + 46, 1, char(row % 2));
        PX_put_data_alpha(doc, p + 47, 30, const_cast<char *>(name.constData()));
        PX_put_data_long(doc, p + 77, 4, row * 3);
        PX_put_data_double(doc, p + 81, 8, 1.0 / row);
        PX_put_record(doc, record.data());
    }
    PX_close(doc);
    PX_delete(doc);
}

// Compares what our engine reads with pxlib, an independent reader, on
// tables without memos. pxlib does not flag NULL numbers, so NULLs are
// compared only where pxlib reports one.

#include "platform/paradox/reading/Table.h"
#include "platform/paradox/writing/TableWriter.h"
#include "platform/paradox/tests/WriterFixture.h"
#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

extern "C" {
#include <paradox.h>
}

#include <cstring>
#include <vector>

using namespace platform::paradox;

namespace {

struct PxDocument
{
    pxdoc_t *doc = PX_new();
    ~PxDocument()
    {
        PX_close(doc);
        PX_delete(doc);
    }
};

/// Compares every record of the table at `path` with what pxlib reads.
void expectSameAsPxlib(const QString &path)
{
    SCOPED_TRACE(path.toStdString());
    const Table table(path);
    PxDocument px;
    ASSERT_EQ(PX_open_file(px.doc, path.toLocal8Bit().constData()), 0);
    ASSERT_EQ(PX_get_num_records(px.doc), table.recordCount());
    ASSERT_EQ(PX_get_num_fields(px.doc), table.fields().size());
    std::vector<char> buffer(table.header().recordSize);
    for (qint64 position = 0; position < table.recordCount(); ++position) {
        ASSERT_NE(PX_get_record(px.doc, int(position), buffer.data()), nullptr);
        ASSERT_EQ(std::memcmp(buffer.data(), table.rawRecord(position).data(), buffer.size()), 0)
            << "record " << position << " differs in its bytes";
        const QList<Value> ours = table.record(position);
        int offset = 0;
        for (qsizetype i = 0; i < table.fields().size(); ++i) {
            const Field &field = table.fields()[i];
            SCOPED_TRACE(QStringLiteral("record %1 field %2").arg(position).arg(field.name).toStdString());
            char *data = buffer.data() + offset;
            offset += field.size;
            switch (field.type) {
            case FieldType::Alpha: {
                char *text = nullptr;
                if (PX_get_data_alpha(px.doc, data, field.size, &text) > 0) {
                    EXPECT_EQ(ours[i], Value(platform::text::decode(table.codePage(), text)));
                    px.doc->free(px.doc, text);
                } else {
                    EXPECT_TRUE(ours[i].isNull());
                }
                break;
            }
            case FieldType::Short: {
                short value = 0;
                if (PX_get_data_short(px.doc, data, field.size, &value) > 0) {
                    EXPECT_EQ(ours[i], Value(qint64(value)));
                }
                break;
            }
            case FieldType::Long:
            case FieldType::AutoIncrement:
            case FieldType::Date: {
                // pxlib misreads NULL longs and dates on 64-bit systems.
                long value = 0;
                if (!ours[i].isNull() && PX_get_data_long(px.doc, data, field.size, &value) > 0) {
                    const Value expected = field.type == FieldType::Date
                                               ? Value(QDate::fromJulianDay(value + 1721425))
                                               : Value(qint64(value));
                    EXPECT_EQ(ours[i], expected);
                }
                break;
            }
            case FieldType::Number:
            case FieldType::Currency: {
                double value = 0;
                if (PX_get_data_double(px.doc, data, field.size, &value) > 0) {
                    EXPECT_EQ(ours[i], Value(value));
                }
                break;
            }
            default:
                break;
            }
        }
    }
}

} // namespace

TEST(ParadoxPxlibCrossCheck, SameValuesAsPxlib)
{
    const QStringList files{
        u"paradoxdriver/areas/ZIPCODES.DB"_qs, u"paradoxdriver/geog/County.DB"_qs,
        u"paradoxdriver/areas/AREACODE.DB"_qs, u"paradoxdriver/mtdemo/RENTAL.DB"_qs,
        u"paradoxdriver/db/ORDERS.DB"_qs,      u"paradoxdriver/fields/date7.db"_qs,
        u"paradoxdriver/fields/long.db"_qs,
    };
    for (const QString &relative : files)
        expectSameAsPxlib(QStringLiteral(SUITE_CORPUS_DIR "/paradox/") + relative);
}

TEST(ParadoxPxlibCrossCheck, PxlibReadsWhatWeWrite)
{
    struct Fixture : platform::paradox::tests::WriterFixture
    {
        void TestBody() override {}
    } fixture;
    const QString path = fixture.createStandTable(QStringLiteral("POROSTY.DB"));
    {
        TableWriter writer(path);
        for (const QList<Value> &row : fixture.standRows(false))
            writer.append(row);
    }
    expectSameAsPxlib(path);
}

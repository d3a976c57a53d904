#include "platform/office/Rtf.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace platform::office {
namespace {

TEST(Rtf, WrittenTextReadsBackWithItsColours)
{
    const QList<RtfRun> runs = {
        {QStringLiteral("Příliš žluťoučký {kůň} \\ 100 %\n"), 0},
        {QStringLiteral("červená\tα ✓\n"), 0x0000FF},
        {QStringLiteral("zpět"), 0},
    };
    const QByteArray rtf = writeRtf(runs);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1250"));
    EXPECT_TRUE(rtf.contains("P\\'f8\\'edli\\'9a")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("\\u945?")) << "a letter Windows-1250 lacks is kept as Unicode";
    EXPECT_EQ(readRtf(rtf), runs);
}

TEST(Rtf, ReadsDocumentsOfOtherWriters)
{
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}"
        "{\\colortbl ;\\red255\\green0\\blue0;}{\\*\\generator Msftedit 5.41;}\\viewkind4\\uc1\\pard"
        "\\f0\\fs20 Lesn\\'ed {\\b hospod\\'e1}\\u345?stv\\'ed\\par\r\n\\cf1 HS\\~1\\cf0\\line konec}";
    const QList<RtfRun> expected = {{QStringLiteral("Lesní hospodářství\n"), 0},
                                    {QStringLiteral("HS\u00A01"), 0x0000FF},
                                    {QStringLiteral("\nkonec"), 0}};
    EXPECT_EQ(readRtf(rtf), expected);
}

TEST(Rtf, RejectsWhatIsNotRtf)
{
    for (const QByteArray &bad : {QByteArray("plain text"), QByteArray("{\\rtf1 open"),
                                  QByteArray("{\\rtf1 x}}")})
        EXPECT_THROW((void)readRtf(bad), RtfError) << bad.constData();
}

TEST(RtfLines, EachLineKeepsItsParagraphAndFont)
{
    RtfLines lines;
    lines.setParagraph({15, 30}, 0);
    lines.addLine(QStringLiteral("Odd\tDil"), 4, true);
    lines.setParagraph({80}, 10);
    lines.addLine(QStringLiteral(" Třebíč\t2,50"), 4, false);
    const QByteArray rtf = lines.toRtf();
    EXPECT_TRUE(rtf.contains("\\fswiss\\fcharset238 Arial;")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("\\pard\\li0\\tx300\\tx600\\fs8\\b Odd\\tab Dil\\par")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("\\pard\\li200\\tx1600\\fs8\\b0  T\\'f8eb\\'ed\\'e8\\tab 2,50\\par"))
        << rtf.constData();
    const QList<RtfRun> text = {{QStringLiteral("Odd\tDil\n Třebíč\t2,50\n"), 0}};
    EXPECT_EQ(readRtf(rtf), text);
}

TEST(RtfLines, ACentredTitleIsUnderlinedAloneAndTheNextLineIsNot)
{
    RtfLines lines;
    lines.setParagraph({}, 0, true);
    lines.addLine(QStringLiteral("Seznam"), 14, true, true);
    lines.setParagraph({100}, 0);
    lines.addLine(QStringLiteral("Dne:"), 10, false);
    const QByteArray rtf = lines.toRtf();
    EXPECT_TRUE(rtf.contains("\\pard\\qc\\li0\\fs28\\b\\ul Seznam\\ulnone\\par")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("\\pard\\li0\\tx2000\\fs20\\b0 Dne:\\par")) << rtf.constData();
    const QList<RtfRun> text = {{QStringLiteral("Seznam\nDne:\n"), 0}};
    EXPECT_EQ(readRtf(rtf), text);
}

TEST(RtfLines, SavingReplacesTheFileWholeOrNotAtAll)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Odd1.rtf"));
    RtfLines lines;
    lines.addLine(QStringLiteral("první"), 4, false);
    ASSERT_TRUE(lines.save(path));
    lines.addLine(QStringLiteral("druhý"), 4, false);
    ASSERT_TRUE(lines.save(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), lines.toRtf());
    EXPECT_FALSE(lines.save(folder.filePath(QStringLiteral("chybí/Odd1.rtf"))));
}

} // namespace
} // namespace platform::office

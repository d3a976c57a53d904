#include "platform/office/Rtf.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace platform::office

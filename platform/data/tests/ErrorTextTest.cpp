/*
 * Checks how errorText words an exception for the user. Errors from the data engines get a general
 * Czech sentence with the detail after it, while other errors are shown as they are. Each case
 * throws inside a callable, and textPro catches the exception and returns its text.
 */
#include "platform/data/DataError.h"
#include "platform/data/ErrorText.h"
#include "platform/dbase/DbaseError.h"
#include "platform/paradox/format/TableError.h"
#include "platform/text/CodePage.h"
#include "platform/text/IniFile.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The newline is part of the expected start, so the detail begins on a line of its own.
const QString Veta = QStringLiteral("Při práci s tabulkou dat nastala chyba.\n");

/// The text a user gets for what `chyba` throws.
QString textPro(const std::function<void()> &chyba)
{
    try {
        chyba();
    } catch (const std::exception &e) {
        // Caught by reference, the exception keeps its actual type for errorText to tell apart.
        return platform::data::errorText(e);
    }
    // Reached when nothing was thrown; the empty text then fails the callers' checks.
    return {};
}

TEST(ErrorText, AnEnginesErrorGetsACzechSentenceBeforeItsDetail)
{
    const struct
    {
        const char *jaka;
        std::function<void()> chyba;
    } pripady[] = {
        {"table layer", [] { throw platform::data::DataError(QStringLiteral("field X does not exist")); }},
        {"Paradox", [] { throw platform::paradox::TableError(QStringLiteral("/d/ODDELENI.DB"), QStringLiteral("truncated")); }},
        {"dBase", [] { throw platform::dbase::DbaseError(QStringLiteral("/d/A.DBF: truncated")); }},
        {"code page", [] { throw platform::text::EncodeError(1250, 0, U'€'); }},
    };
    for (const auto &p : pripady) {
        const QString text = textPro(p.chyba);
        EXPECT_TRUE(text.startsWith(Veta)) << p.jaka << ": " << text.toStdString();
        EXPECT_GT(text.size(), Veta.size()) << p.jaka << ": the engine's detail follows";
    }
}

TEST(ErrorText, OtherErrorsAreTheirOwnText)
{
    EXPECT_EQ(textPro([] { throw std::runtime_error("Oddělení 3 nelze uložit"); }),
              QStringLiteral("Oddělení 3 nelze uložit"));
    // IniFileError shares a namespace with EncodeError but must not get the general sentence.
    EXPECT_EQ(textPro([] { throw platform::text::IniFileError(QStringLiteral("Soubor vqv.ini je zamčen.")); }),
              QStringLiteral("Soubor vqv.ini je zamčen."));
}

} // namespace

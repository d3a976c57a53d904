/*
 * Builds the text shown for an exception, choosing by its dynamic type whether an introductory
 * sentence goes before the detail.
 */
#include "platform/data/ErrorText.h"

#include "platform/data/DataError.h"
#include "platform/dbase/DbaseError.h"
#include "platform/paradox/format/FieldCodec.h"
#include "platform/paradox/format/TableError.h"
#include "platform/text/CodePage.h"

namespace platform::data {

namespace {

// A pointer cast gives null on a mismatch and also accepts derived classes. A new engine error
// type must be added here to get the sentence.
bool isEngineError(const std::exception &error)
{
    return dynamic_cast<const DataError *>(&error) || dynamic_cast<const paradox::TableError *>(&error)
        || dynamic_cast<const paradox::FieldCodecError *>(&error) || dynamic_cast<const dbase::DbaseError *>(&error)
        || dynamic_cast<const text::EncodeError *>(&error);
}

} // namespace

QString errorText(const std::exception &error)
{
    const QString detail = QString::fromUtf8(error.what());
    if (!isEngineError(error))
        return detail;
    return QStringLiteral("Při práci s tabulkou dat nastala chyba.\n") + detail;
}

} // namespace platform::data

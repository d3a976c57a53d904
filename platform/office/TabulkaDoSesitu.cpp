#include "platform/office/TabulkaDoSesitu.h"

#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/office/TF1Book.h"
#include "platform/office/Workbook.h"
#include "platform/ui/Interaction.h"

#include <QFileInfo>

namespace platform::office {

namespace {

constexpr int kMaxFields = 26;

bool isNumeric(data::FieldType type)
{
    return type == data::FieldType::Integer || type == data::FieldType::Float;
}

} // namespace

void NactiSouborDoSesitu(const QString &soubor, TF1Book &sesit)
{
    try {
        const QFileInfo info(soubor);
        data::Database database(QStringLiteral("formDoXLS"), info.absolutePath());
        const auto table = database.openTable(info.fileName());
        NactiTabulkuDoSesitu(*table, sesit);
    } catch (const std::exception &error) {
        ui::interaction().error(QString::fromUtf8(error.what()));
    }
}

bool NactiTabulkuDoSesitu(data::Table &tabulka, TF1Book &sesit)
{
    const data::FieldDefs &fields = tabulka.fields();
    if (fields.size() > kMaxFields) {
        ui::interaction().message(QStringLiteral("Počet sloupců zobrazované tabulky nesmí být vyšší než %1").arg(kMaxFields));
        return false;
    }
    if (tabulka.recordCount() > sesit.MaxRow() - 1) {
        ui::interaction().message(QStringLiteral("Počet řádků zobrazované tabulky nesmí být vyšší než %1").arg(sesit.MaxRow() - 1));
        return false;
    }
    VymazSesit(sesit);
    tabulka.first();
    Worksheet &sheet = sesit.sheet();
    for (int i = 0; i < fields.size(); ++i)
        sheet.setText(1, i + 1, fields[i].name);
    for (int row = 2; !tabulka.eof(); ++row, tabulka.next())
        for (int i = 0; i < fields.size(); ++i) {
            if (isNumeric(fields[i].type))
                sheet.setNumber(row, i + 1, tabulka.asFloat(i));
            else if (!tabulka.isNull(i))
                sheet.setText(row, i + 1, tabulka.asString(i));
        }
    return true;
}

void VymazSesit(TF1Book &sesit)
{
    sesit.sheet().clearRange({{sesit.MinRow(), sesit.MinCol()}, {sesit.MaxRow(), sesit.MaxCol()}});
}

} // namespace platform::office

#include "forest/model/ciselniky/DatabaseClass.h"

#include "forest/model/ciselniky/DatabaseClassText.h"
#include "framework/utils/CodePageText.h"
#include "framework/elements/E_ClassBuilder.h"
#include "platform/data/DataError.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/data/Values.h"
#include "platform/ui/Interaction.h"
#include "framework/elements/ElementsMessages.h"

#include <QDir>

using platform::data::FieldType;
using platform::data::Table;

NEXOR_IMPLEMENT_CLASS(TDatabaseClass, TOwnerEntity, "E_DbClass")
NEXOR_IMPLEMENT_CLASS(TDatabaseMel_DrevClass, TDatabaseClass, "E_DbClass")
NEXOR_IMPLEMENT_CLASS(TVirtualElement, TOwnerElement, "E_DbClass")

void TDatabaseClass::DeclareProperties(TPropertyBuilder<TDatabaseClass> &p)
{
    // Folder and file name choose the table file the view reads.
    p.String("DataSourcePath", &TDatabaseClass::GetDataSourcePath, &TDatabaseClass::SetDataSourcePath)
        .TrustedOnly();
    p.Enum<TDSType>("DataSourceType", {"dstTable", "dstSQL", "dstSQLdef", "dstQBE", "dstText"},
                    &TDatabaseClass::GetDataSourceType, &TDatabaseClass::SetDataSourceType);
    p.String("DataSource", &TDatabaseClass::GetDataSource, &TDatabaseClass::SetDataSource).TrustedOnly();
    p.String("AdressField", &TDatabaseClass::GetAdressField, &TDatabaseClass::SetAdressField);
    p.String("NameField", &TDatabaseClass::GetNameField, &TDatabaseClass::SetNameField);
    p.Integer("PropertyCount", &TDatabaseClass::GetPropertyCount).NotStored();
    p.Integer("RecordSize", &TDatabaseClass::GetRecordSize).NotStored();
}

void TDatabaseMel_DrevClass::DeclareProperties(TPropertyBuilder<TDatabaseMel_DrevClass> &p)
{
    p.String("DR_ZKR", &TDatabaseMel_DrevClass::GetDR_ZKR).NotStored();
    p.String("LT_SLT", &TDatabaseMel_DrevClass::GetLT_SLT).NotStored();
}

void TVirtualElement::DeclareProperties(TPropertyBuilder<TVirtualElement> &p)
{
    p.String("ElementAdress", &TVirtualElement::GetElementAdress, &TVirtualElement::SetElementAdress);
    p.Integer("PropertyCount", &TVirtualElement::GetPropertyCount).NotStored();
}

TDatabaseClass::TDatabaseClass() = default;

TDatabaseClass::~TDatabaseClass()
{
    // A row element nobody took is the view's own.
    if (TElement *last = mLastElement.Get(); last && last->GetOwnersCount() == 0)
        delete last;
}

void TDatabaseClass::NastavZdroj(std::unique_ptr<Table> table)
{
    mTable = std::move(table);
    mOpenIndex.clear();
    mDatabase.reset();
    mLastIndex = -1;
}

std::unique_ptr<Table> TDatabaseClass::OtevriTabulku() const
{
    switch (mDataSourceType) {
    case TDSType::dstTable: {
        auto database = std::make_unique<platform::data::Database>(GetName() + QStringLiteral("_DB"),
                                                                   mDataSourcePath);
        std::unique_ptr<Table> table = database->openTable(mDataSource);
        mDatabase = std::move(database);
        return table;
    }
    case TDSType::dstText:
        return NactiTextovyZdroj(mDataSourcePath, mDataSource, GetName() + QStringLiteral("_DB"));
    case TDSType::dstSQL:
    case TDSType::dstSQLdef:
        // No query text is ever given to a view, so there is nothing to run.
        throw platform::data::DataError(QStringLiteral("%1: no query text").arg(GetName()));
    case TDSType::dstQBE:
        break;
    }
    return nullptr;
}

Table *TDatabaseClass::Zdroj() const
{
    if (mDataSourceType == TDSType::dstQBE)
        return nullptr;
    try {
        if (!mTable) {
            // A view without a source (its code list is unavailable) shows no rows.
            if (mDataSource.isEmpty() && mDataSourceType != TDSType::dstSQL &&
                mDataSourceType != TDSType::dstSQLdef)
                return nullptr;
            mTable = OtevriTabulku();
        }
        if (mTable && mDataSourceType == TDSType::dstTable && !mTable->isOpen())
            mTable->open();
        if (mTable && mDataSourceType == TDSType::dstTable && mOpenIndex != mIndexName) {
            mTable->setIndexName(mIndexName);
            mOpenIndex = mIndexName;
        }
        return mTable.get();
    } catch (const std::exception &error) {
        mTable.reset();
        mDatabase.reset();
        mOpenIndex.clear();
        platform::ui::interaction().beep();
        ReportFailure(mDataSource, error, const_cast<TDatabaseClass *>(this));
        return nullptr;
    }
}

int TDatabaseClass::GetPropertyCount() const
{
    const Table *table = Zdroj();
    return table ? int(table->fields().size()) : 0;
}

int TDatabaseClass::GetRecordSize() const
{
    const Table *table = Zdroj();
    if (!table)
        return 0;
    // The data sizes of the original engine's record buffer.
    int size = 0;
    for (const platform::data::FieldDef &field : table->fields()) {
        switch (field.type) {
        case FieldType::String:
            size += field.size + 1;
            break;
        case FieldType::Integer:
        case FieldType::Date:
        case FieldType::Time:
            size += 4;
            break;
        case FieldType::Float:
        case FieldType::DateTime:
            size += 8;
            break;
        case FieldType::Boolean:
            size += 2;
            break;
        case FieldType::Memo:
        case FieldType::Bytes:
            size += field.size;
            break;
        }
    }
    return size;
}

int TDatabaseClass::FieldIndex(const QString &name) const
{
    const Table *table = Zdroj();
    return table ? table->fieldIndex(name) : -1;
}

bool TDatabaseClass::MaPole(const QString &name) const
{
    return FieldIndex(name) >= 0;
}

int TDatabaseClass::PocetKlicu() const
{
    if (mAdressField.isEmpty())
        return 0;
    QString fields = mAdressField;
    if (!fields.endsWith(QLatin1Char(';')))
        fields += QLatin1Char(';');
    return int(fields.count(QLatin1Char(';')));
}

bool TDatabaseClass::RadekMaAdresu(const QString &address, bool caseInsensitive) const
{
    const Qt::CaseSensitivity cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (int k = 1; k <= PocetKlicu(); ++k) {
        if (mTable->asString(GetSemicolonItem(mAdressField, k)).compare(GetSemicolonItem(address, k), cs) != 0)
            return false;
    }
    return true;
}

QStringList TDatabaseClass::KlicIndexu() const
{
    if (mDataSourceType != TDSType::dstTable)
        return {};
    const QStringList indexFields = mTable->indexFieldNames();
    const int keys = PocetKlicu();
    if (keys == 0 || indexFields.size() < keys)
        return {};
    for (int k = 0; k < keys; ++k) {
        if (indexFields[k].compare(GetSemicolonItem(mAdressField, k + 1), Qt::CaseInsensitive) != 0)
            return {};
    }
    return indexFields.mid(0, keys);
}

QString TDatabaseClass::HodnotaPole(const QString &field, const QString &address) const
{
    Table *table = Zdroj();
    if (!table || table->isEmpty())
        return {};
    // Only the address columns take part in the key: an index with further
    // fields is searched over its leading ones.
    if (const QStringList keyFields = KlicIndexu(); !keyFields.isEmpty()) {
        QVariantList key;
        try {
            for (qsizetype k = 0; k < keyFields.size(); ++k) {
                const platform::data::FieldDef &def = table->fields()[table->field(keyFields[k])];
                key.append(platform::data::coerceValue(def, GetSemicolonItem(address, int(k) + 1)));
            }
        } catch (const platform::data::DataError &) {
            return {}; // an address that cannot be a key of this table is in no row
        }
        return table->findKey(key) ? table->asString(field) : QString();
    }
    const int count = table->recordCount();
    for (int i = 0; i < count; ++i) {
        if (RadekMaAdresu(address, false))
            return table->asString(field);
        table->next();
        if (table->eof())
            table->first();
    }
    return {};
}

int TDatabaseClass::PocetRadku() const
{
    const Table *table = Zdroj();
    return table ? table->recordCount() : 0;
}

qint32 TDatabaseClass::MarkAndGetSize()
{
    return qint32(PocetRadku()) * GetRecordSize();
}

bool TDatabaseClass::IsEmpty() const
{
    return PocetRadku() <= 0;
}

int TDatabaseClass::GetCount()
{
    return PocetRadku();
}

TElement *TDatabaseClass::GetElement(int index)
{
    Table *table = Zdroj();
    if (!table)
        return nullptr;
    const int count = table->recordCount();
    if (index < 0 || index >= count)
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    // Walking the rows in order moves one record at a time; anything else
    // (or a cursor someone else moved) positions from the first row.
    if (index == 0) {
        table->first();
    } else if (mLastIndex >= 0 && table->recordNumber() - 1 == mLastIndex) {
        table->moveBy(index - mLastIndex);
    } else {
        table->first();
        table->moveBy(index);
    }
    mLastIndex = index;
    return PrvekRadku(index);
}

TElement *TDatabaseClass::PrvekRadku(int index)
{
    QString address;
    for (int k = 1; k <= PocetKlicu(); ++k)
        address += mTable->asString(GetSemicolonItem(mAdressField, k)) + QLatin1Char(';');
    // A view without a name column gives unnamed rows.
    const QString name = mNameField.isEmpty() ? QString() : mTable->asString(mNameField);
    mLastIndex = index;
    if (auto *last = static_cast<TVirtualElement *>(mLastElement.Get()); last && last->GetOwnersCount() == 0) {
        last->SetName(name);
        last->SetElementAdress(address);
        return last;
    }
    auto *element = new TVirtualElement(this, name, address);
    mLastElement = element;
    return element;
}

int TDatabaseClass::IndexOfElement(const TElement *element) const
{
    const auto *row = dynamic_cast<const TVirtualElement *>(element);
    Table *table = row ? Zdroj() : nullptr;
    if (!table)
        return -1;
    int index = 0;
    for (table->first(); !table->eof(); table->next(), ++index) {
        if (RadekMaAdresu(row->GetElementAdress(), true))
            return index;
    }
    return -1;
}

void TDatabaseClass::FreeAll() {}

TElement *TDatabaseClass::FindElementByName(const QString &name)
{
    if (IsEmpty())
        return nullptr;
    Table *table = Zdroj();
    const int keyField = table->field(GetSemicolonItem(mAdressField, 1));
    int index = 0;
    for (table->first(); !table->eof(); table->next(), ++index) {
        if (table->asString(keyField).compare(name, Qt::CaseInsensitive) == 0)
            return PrvekRadku(index);
    }
    return nullptr;
}

QString TDatabaseMel_DrevClass::GetDR_ZKR() const
{
    const Table *table = Zdroj();
    if (!table || table->isEmpty())
        return {};
    QString text = table->asString(QStringLiteral("Mel_DR1"));
    for (int i = 2; i <= 10; ++i) {
        const QString value = table->asString(QStringLiteral("Mel_DR%1").arg(i));
        if (!value.trimmed().isEmpty())
            text += QLatin1Char('&') + value;
    }
    return text;
}

QString TDatabaseMel_DrevClass::GetLT_SLT() const
{
    const Table *table = Zdroj();
    if (!table || table->isEmpty())
        return {};
    QString lt = table->asString(QStringLiteral("LT")).trimmed();
    lt.chop(1);
    return lt.simplified().replace(QLatin1Char(' '), QLatin1Char('&'));
}

TVirtualElement::TVirtualElement(TDatabaseClass *view, const QString &name, const QString &address)
    : mView(view), mElementAdress(address)
{
    SetName(name);
}

TDatabaseClass *TVirtualElement::View() const
{
    return static_cast<TDatabaseClass *>(mView.Get());
}

int TVirtualElement::GetPropertyCount() const
{
    const TDatabaseClass *view = View();
    return view ? view->GetPropertyCount() : 0;
}

qint32 TVirtualElement::GetSize() const
{
    const TDatabaseClass *view = View();
    return view ? view->GetRecordSize() : 0;
}

QString TVirtualElement::GetPropertyAsString(const QString &name)
{
    const TDatabaseClass *view = View();
    if (!view)
        return {};
    if (view->MaPole(name))
        return view->HodnotaPole(name, mElementAdress);
    return TOwnerElement::GetPropertyAsString(name);
}

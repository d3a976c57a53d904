#pragma once

#include "framework/elements/Elements.h"

#include <QString>

#include <memory>

namespace platform::data {
class Database;
class Table;
}

class TVirtualElement;

// Rows of a table (or of a delimited text file) presented as the children of
// an element set, so that code walking element trees by count, index and
// property name walks a code list the same way.

/// Kinds of source of a TDatabaseClass. The SQL and QBE kinds have no query
/// text anywhere in the system and show no rows.
enum class TDSType { dstTable, dstSQL, dstSQLdef, dstQBE, dstText };

class TDatabaseClass : public TOwnerEntity
{
    NEXOR_CLASS(TDatabaseClass)
public:
    TDatabaseClass();
    ~TDatabaseClass() override;

    [[nodiscard]] QString GetDataSourcePath() const { return mDataSourcePath; }
    /// Stored only: an opened source keeps its settings.
    void SetDataSourcePath(const QString &value) { mDataSourcePath = value; }
    [[nodiscard]] QString GetDataSource() const { return mDataSource; }
    void SetDataSource(const QString &value) { mDataSource = value; }
    [[nodiscard]] QString GetAdressField() const { return mAdressField; }
    void SetAdressField(const QString &value) { mAdressField = value; }
    [[nodiscard]] QString GetNameField() const { return mNameField; }
    void SetNameField(const QString &value) { mNameField = value; }
    [[nodiscard]] TDSType GetDataSourceType() const { return mDataSourceType; }
    void SetDataSourceType(TDSType value) { mDataSourceType = value; }
    [[nodiscard]] QString GetIndexName() const { return mIndexName; }
    void SetIndexName(const QString &value) { mIndexName = value; }

    /// Gives a table-kind view its rows directly: a cursor of its own over a
    /// table opened elsewhere (the code-list holder's tables).
    void NastavZdroj(std::unique_ptr<platform::data::Table> table);

    /// Field definitions of the source; 0 when it cannot be opened.
    [[nodiscard]] int GetPropertyCount() const;
    /// Sum of the data sizes of the fields; 0 when it cannot be opened.
    [[nodiscard]] int GetRecordSize() const;
    /// Index of a field (without regard to case); -1 when there is none or
    /// the source cannot be opened.
    [[nodiscard]] int FieldIndex(const QString &name) const;
    [[nodiscard]] bool MaPole(const QString &name) const;
    /// The text of a field in the row with that address ("key1;key2;").
    [[nodiscard]] QString HodnotaPole(const QString &field, const QString &address) const;
    /// Number of key columns in AdressField.
    [[nodiscard]] int PocetKlicu() const;

    [[nodiscard]] qint32 MarkAndGetSize() override;
    [[nodiscard]] bool IsEmpty() const override;
    [[nodiscard]] int GetCount() override;
    /// The row element of the record at `index`; nil when the source cannot be
    /// opened. A row element nobody took as owner is reused by the next call.
    [[nodiscard]] TElement *GetElement(int index) override;
    [[nodiscard]] int IndexOfElement(const TElement *element) const override;
    /// Rows are never freed through the view.
    void FreeAll() override;
    /// The row whose key column equals `name` without regard to case.
    [[nodiscard]] TElement *FindElementByName(const QString &name) override;

protected:
    /// The opened source; nullptr when it cannot be opened (after a beep).
    [[nodiscard]] platform::data::Table *Zdroj() const;

private:
    [[nodiscard]] int PocetRadku() const;
    /// The row element for the current record, reusing the last one when free.
    [[nodiscard]] TElement *PrvekRadku(int index);
    [[nodiscard]] bool RadekMaAdresu(const QString &address, bool caseInsensitive) const;
    /// The key fields of the current index when they begin with the address
    /// columns; empty otherwise.
    [[nodiscard]] QStringList KlicIndexu() const;
    [[nodiscard]] std::unique_ptr<platform::data::Table> OtevriTabulku() const;

    QString mDataSourcePath;
    QString mDataSource;
    QString mAdressField;
    QString mNameField;
    TDSType mDataSourceType = TDSType::dstTable;
    QString mIndexName;
    mutable std::unique_ptr<platform::data::Database> mDatabase;
    mutable std::unique_ptr<platform::data::Table> mTable;
    /// The index name the open table was last given.
    mutable QString mOpenIndex;
    /// Weak: once an owner took it, the owners decide when it is freed.
    TWeakElement mLastElement;
    int mLastIndex = -1;
};

/// The soil-improving species view: two texts of the current record in the
/// form of the national data-exchange standard.
class TDatabaseMel_DrevClass : public TDatabaseClass
{
    NEXOR_CLASS(TDatabaseMel_DrevClass)
public:
    TDatabaseMel_DrevClass() = default;
    /// Mel_DR1, then each further non-blank Mel_DR2..Mel_DR10 after "&".
    [[nodiscard]] QString GetDR_ZKR() const;
    /// LT without its last character, blanks collapsed and given as "&".
    [[nodiscard]] QString GetLT_SLT() const;
};

/// A row of a TDatabaseClass: its name is the row's name column, its
/// address the key values each followed by ";", and property reads fall
/// through to the row's columns.
class TVirtualElement : public TOwnerElement
{
    NEXOR_CLASS(TVirtualElement)
public:
    TVirtualElement() = default;
    TVirtualElement(TDatabaseClass *view, const QString &name, const QString &address);

    [[nodiscard]] QString GetElementAdress() const { return mElementAdress; }
    void SetElementAdress(const QString &value) { mElementAdress = value; }
    [[nodiscard]] TDatabaseClass *View() const;
    [[nodiscard]] int GetPropertyCount() const;

    [[nodiscard]] qint32 GetSize() const override;
    [[nodiscard]] QString GetPropertyAsString(const QString &name) override;

private:
    TWeakElement mView;
    QString mElementAdress;
};

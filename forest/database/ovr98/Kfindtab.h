#pragma once

#include <QString>

// Sequential search in a data set where no index serves: one field of each
// row is compared with a wanted text, row by row.

namespace platform::data {
class Table;
}

/// Where a search starts.
enum class TFindStyle {
    FromCurrent, ///< the current row
    FromTop,     ///< the first row
    FromNext,    ///< the row after the current one (the current one on an unmoved data set)
};

class TKSekvenFind
{
public:
    TKSekvenFind() = default;

    /// The data set searched; not owned.
    [[nodiscard]] platform::data::Table *DataSource() const { return mDataSource; }
    void SetDataSource(platform::data::Table *value) { mDataSource = value; }
    [[nodiscard]] const QString &DataField() const { return mDataField; }
    void SetDataField(const QString &value) { mDataField = value; }
    [[nodiscard]] TFindStyle FindStyle() const { return mFindStyle; }
    void SetFindStyle(TFindStyle value) { mFindStyle = value; }
    /// After a successful search, go back to the row current before it.
    [[nodiscard]] bool ToBack() const { return mToBack; }
    void SetToBack(bool value) { mToBack = value; }

    /// Walks from the start row to the end for a row whose field equals the
    /// text whole; without `Exact` both are compared upper-cased. Found: true,
    /// on the found row (or, with ToBack, back where it was). Not found:
    /// false, on the start row (with ToBack, on the row current before).
    /// False without data set, field name or such a field.
    [[nodiscard]] bool Hledej(const QString &Text, bool Exact);
    /// The number of rows whose field equals the text exactly (letter case
    /// counts); the current row stays current. 0 without data set or field.
    [[nodiscard]] int PocetVyskytu(const QString &Text);

private:
    /// The field searched; -1 when there is none to search.
    [[nodiscard]] int Pole() const;

    platform::data::Table *mDataSource = nullptr;
    QString mDataField;
    TFindStyle mFindStyle = TFindStyle::FromCurrent;
    bool mToBack = false;
};

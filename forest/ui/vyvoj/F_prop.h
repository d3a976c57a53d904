#pragma once

#include <QWidget>

// The window of the property editor: the class label, three buttons and a
// page each of element properties, other properties and methods, each a
// grid of name and text. A double-click or Enter on a value cell asks the
// editor to apply the typed text.

class QLabel;
class QTabWidget;
class QTableWidget;
class TObjectPropertyEditor;

class TFProp : public QWidget
{
public:
    explicit TFProp(TObjectPropertyEditor &editor);

    [[nodiscard]] QLabel &ClassLabel() const { return *mTrida; }
    [[nodiscard]] QTabWidget &Pages() const { return *mStranky; }
    [[nodiscard]] QTableWidget &ElementProperties() const { return *mElementove; }
    [[nodiscard]] QTableWidget &AscProperties() const { return *mOstatni; }
    [[nodiscard]] QTableWidget &Methods() const { return *mMetody; }
    [[nodiscard]] QTableWidget &ActiveGrid() const;

    /// The row last selected; 0 when none.
    [[nodiscard]] int SelRow() const { return mSelRow; }
    /// Column 0 and column 1 of the active grid in row SelRow; empty when SelRow is 0.
    [[nodiscard]] QString PropName() const;
    [[nodiscard]] QString PropString() const;
    /// Sets the width of a column of the active grid.
    void HeaderSizing(int column, int width);
    /// The value cell at (row, column) is applied: what a double-click or Enter does.
    void PotvrdBunku(int row, int column);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTableWidget *NovaMrizka(const QString &name);
    void RozsirHodnoty();

    TObjectPropertyEditor &mEditor;
    QLabel *mTrida = nullptr;
    QTabWidget *mStranky = nullptr;
    QTableWidget *mElementove = nullptr;
    QTableWidget *mOstatni = nullptr;
    QTableWidget *mMetody = nullptr;
    int mSelRow = 0;
};

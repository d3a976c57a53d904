#pragma once

#include <QWidget>

#include <memory>

// The watch window: a list of script lines, each evaluated by the window's
// own interpreter against its active element, with the first output line
// as the value. The model explorer makes its selected element the active
// one and refreshes the values.

class QHeaderView;
class QTableWidget;
class TCommandLine;
class TElement;

class TWatchForm : public QWidget
{
public:
    explicit TWatchForm(QWidget *parent = nullptr);
    ~TWatchForm() override;

    /// The element the watch lines are paths from.
    void NastavAktivniPrvek(TElement *element);
    /// Evaluates every watch line.
    void ObnovHodnoty();

    [[nodiscard]] QTableWidget &SG() const { return *mSG; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void PrizpusobSloupce();

    std::unique_ptr<TCommandLine> mInterpret;
    QHeaderView *mHlavicka = nullptr;
    QTableWidget *mSG = nullptr;
};

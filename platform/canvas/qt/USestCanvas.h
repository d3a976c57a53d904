#pragma once

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;

namespace platform::canvas {

class TSestCanvas;

/// The preview window of a canvas report: a page at a time with the page
/// buttons and chooser, the page range and "Tisk" to the application's
/// printer, "Návrat" to close. It shows the report's first page when it
/// opens and frees itself when closed.
class TFSestCanvas final : public QDialog
{
public:
    /// `rozsah`: whether the page-range boxes are offered (without them
    /// "Tisk" prints every page).
    TFSestCanvas(const QString &titulek, std::unique_ptr<TSestCanvas> sestava, bool rozsah,
                 QWidget *rodic = nullptr);
    ~TFSestCanvas() override;

    [[nodiscard]] TSestCanvas &Sestava() const { return *mSestava; }
    /// The page shown, from 1; -1 for none.
    [[nodiscard]] int AktualniStranka() const { return mStranka; }
    /// Shows the chosen page (from 1); nothing outside the pages.
    void ZobrazStranku(int cislo);
    /// Prints the pages of the range boxes (every page without them).
    void Tiskni();

private:
    std::unique_ptr<TSestCanvas> mSestava;
    QLabel *mObrazek;
    QComboBox *mStranky;
    QComboBox *mTiskOd;
    QComboBox *mTiskDo;
    bool mRozsah;
    int mStranka = -1;
    bool mKresli = false;
};

} // namespace platform::canvas

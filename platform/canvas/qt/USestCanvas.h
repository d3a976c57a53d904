#pragma once

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;

namespace platform::canvas {

class TSestCanvas;

/// The number of copies a copies box's text asks for: a positive whole
/// number, else 1.
[[nodiscard]] int PocetKopii(const QString &text);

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
    /// Prints the pages of the range boxes (every page without them); in
    /// the copies mode the first page as many times as the copies box says.
    void Tiskni();
    /// The copies mode of a one-page form: the page navigation and range
    /// hidden, the copies box "Počet listů k tisku" shown with "1".
    void NabidniKopie();

private:
    std::unique_ptr<TSestCanvas> mSestava;
    QLabel *mObrazek;
    QComboBox *mStranky;
    QComboBox *mTiskOd;
    QComboBox *mTiskDo;
    QComboBox *mKopie;
    QLabel *mPopisKopii;
    /// The page buttons, the chooser and its label.
    QList<QWidget *> mNavigace;
    bool mRozsah;
    bool mKopieRezim = false;
    int mStranka = -1;
    bool mKresli = false;
};

} // namespace platform::canvas

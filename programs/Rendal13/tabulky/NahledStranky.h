#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

class QBoxLayout;
class QLabel;
class QPushButton;
class RendalContext;
class TLHC;
struct TUdajeStranek;

namespace platform::canvas {
class Canvas;
}

// The preview of one table page: the page drawn into a picture of fixed
// size in inches at 96 dots per inch, "Tisk" sending it to the printer and
// "&Návrat" closing the window, which frees itself.

enum class TStranaNahledu {
    /// 8.5 inches wide, 12 high.
    NaVysku,
    /// 12 inches wide, 8.5 high.
    NaSirku,
};

/// Draws a page from what it shows, turned by an angle (radians).
using TKresleniStranky = std::function<void(platform::canvas::Canvas &, const TUdajeStranek &, double uhel)>;

class TFNahledStranky : public QWidget
{
public:
    /// `lhc` (the loaded unit's header, may be null) must outlive the window.
    TFNahledStranky(RendalContext &kontext, TLHC *lhc, TStranaNahledu strana, TKresleniStranky kresli);
    ~TFNahledStranky() override;

    /// Reads the data again and draws the page into the picture; false,
    /// leaving the picture, when the work tables are not the loaded unit's.
    bool Obnov();
    [[nodiscard]] const QImage &Obrazek() const { return mObrazek; }
    [[nodiscard]] const TUdajeStranek &Udaje() const { return *mUdaje; }
    /// "Tisk": the page unturned, in the preview's orientation; without a
    /// current computation "Dosud nebyl proveden výpočet !!!" instead.
    void Tisk();
    /// A button added to the bottom panel before "&Návrat".
    QPushButton *PridejTlacitko(const QString &jmeno, const QString &popisek);

private:
    RendalContext &mKontext;
    TLHC *mLhc;
    TStranaNahledu mStrana;
    TKresleniStranky mKresli;
    std::unique_ptr<TUdajeStranek> mUdaje;
    QImage mObrazek;
    QLabel *mImage1;
    QBoxLayout *mPanel;
};

/// The starter of a preview: the computed-unit check ("Dosud nebyl proveden
/// výpočet !!!" and nullptr when it fails); the window of type `typ` is
/// reused when one is open, else made and registered; the page is drawn,
/// the caption becomes the unit name and the window is shown (not modal).
/// `vytvoreno` finishes a window just made.
TFNahledStranky *OtevriNahledStranky(RendalContext &kontext, TLHC *lhc, const QString &typ, TStranaNahledu strana,
                                     const TKresleniStranky &kresli,
                                     const std::function<void(TFNahledStranky &)> &vytvoreno = {});

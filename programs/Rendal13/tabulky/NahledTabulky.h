#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QWidget>

#include <functional>

class QTabWidget;

namespace platform::canvas {
class Canvas;
}

// The preview of tables 2 to 5: one picture per page on a tab of its own
// (the tab bar hidden for a single page), "Tisk" printing the shown page
// and "&Návrat" closing the window, which frees itself.

struct TListNahledu
{
    QString Popisek;
    /// The picture in device pixels at 96 dots per inch.
    QSize Velikost;
    std::function<void(platform::canvas::Canvas &)> Kresli;
};

class TFNahledTabulky : public QWidget
{
public:
    /// `tisk` prints the page of the tab given by its index.
    TFNahledTabulky(const QString &titulek, std::function<void(int)> tisk);

    /// Draws the pages into their pictures; a tab is added for a page the
    /// window does not show yet, the others are reused.
    void Zobraz(const QList<TListNahledu> &listy);
    [[nodiscard]] QTabWidget &Zalozky() const { return *mZalozky; }
    [[nodiscard]] const QImage &Obrazek(int list) const { return mObrazky.at(list); }
    /// "Tisk": the page of the shown tab.
    void Tisk();

private:
    std::function<void(int)> mTisk;
    QTabWidget *mZalozky;
    QList<QImage> mObrazky;
};

/// The page drawn into a white picture of that size at 96 dots per inch.
[[nodiscard]] QImage ObrazekStranky(QSize velikost, const std::function<void(platform::canvas::Canvas &)> &kresli);

/// The preview's PPI.
inline constexpr int PpiNahledu = 96;

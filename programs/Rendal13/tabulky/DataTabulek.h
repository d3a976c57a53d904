#pragma once

#include "platform/data/Table.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class QTabWidget;
class RendalContext;
class TMrizkaEditoru;

// The data dialogs of the tables and the list editors: a grid per page over
// a work table of the work folder, edited straight into it record by
// record (a page's filter or order leaves the rows where they are), with
// the navigator over the shown page's grid: its moves, a row inserted or
// deleted (after the question), the cell being typed into written or left,
// and the grid shown afresh.

/// One page of a data window.
struct TStranaDat
{
    /// The tab's caption; a window of one page without one shows no tabs.
    QString Popisek;
    QString Tabulka;
    /// The rows shown; all without one.
    platform::data::Table::Filter Filtr;
    /// The fields shown, in this order; all, in the table's order, when empty.
    QStringList Sloupce;
    /// The shown decimals of numeric fields: 2 is "0.00", 0 is "0.".
    QHash<QString, int> Desetin;
    /// Column titles other than the field names.
    QHash<QString, QString> Titulky;
    /// Column widths in digits of the grid's font, the title fitting at
    /// least; the grid's default width without.
    QHash<QString, int> Sirky;
    /// The font of the grid's cells and titles, and the titles' own; the
    /// window's without.
    std::optional<QFont> Pismo;
    std::optional<QFont> PismoTitulku;
    /// The rows in the order of these fields ("kod"); the table's order without.
    QString Razeni;
};

/// A grid font of that family and height in pixels (the family's default
/// size for 0).
[[nodiscard]] QFont PismoMrizky(const QString &rodina, int pixelu = 0);

class TFDataTabulky : public QWidget
{
public:
    /// The tables must exist; a table in several pages is opened once.
    TFDataTabulky(RendalContext &kontext, const QString &titulek, const QList<TStranaDat> &strany,
                  QWidget *parent = nullptr);
    ~TFDataTabulky() override;

    [[nodiscard]] QTabWidget &Zalozky() const { return *mZalozky; }
    [[nodiscard]] TMrizkaEditoru &Mrizka(int strana = 0) const { return *mMrizky.at(strana); }
    [[nodiscard]] int PocetStran() const { return int(mMrizky.size()); }

protected:
    /// Closing closes the tables, before the window is freed, so that a
    /// computation that follows may replace them.
    void closeEvent(QCloseEvent *udalost) override;

private:
    [[nodiscard]] TMrizkaEditoru &ZobrazenaMrizka() const;
    void ZavriTabulky();

    std::vector<std::unique_ptr<platform::data::Table>> mTabulky;
    QList<TMrizkaEditoru *> mMrizky;
    QTabWidget *mZalozky;
};

/// Opens the data window of type `typ` after table `tabulka`'s computed-unit
/// check (2 to 6; "Dosud nebyl proveden výpočet !!!" and nullptr when it
/// fails): the open one is reused, else one is made over `strany`; its
/// caption becomes the unit name.
QWidget *OtevriDataTabulky(RendalContext &kontext, int tabulka, const QString &typ, const QString &titulek,
                           const QList<TStranaDat> &strany);

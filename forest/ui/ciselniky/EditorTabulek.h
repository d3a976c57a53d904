#pragma once

#include <QDialog>
#include <QString>
#include <QTableView>

#include "platform/data/Table.h"

#include <memory>
#include <vector>

class QTabWidget;

/// One grid of a table editor: a database grid over a cursor. Enter moves
/// the cursor to the next column (not past the last one) where the editor
/// asks for it; Insert adds a row, Ctrl+Del deletes the current one after a
/// question. Every edit goes through the cursor (edit, set, post), so the
/// table's before-post and before-delete checks apply; a refused edit is
/// told with the check's message and changes nothing.
class TMrizkaEditoru : public QTableView
{
public:
    TMrizkaEditoru(const QString &jmeno, platform::data::Table &tabulka, QWidget *parent);

    [[nodiscard]] platform::data::Table &Tabulka() const { return mTabulka; }
    /// The name of the column the grid's cursor is in; empty without one.
    [[nodiscard]] QString AktualniSloupec() const;
    void NastavEnterNaDalsiSloupec(bool ano) { mEnterNaDalsiSloupec = ano; }
    /// Read-only: no edit, insert or delete.
    void NastavJenProCteni(bool ano);
    [[nodiscard]] bool JenProCteni() const { return mJenProCteni; }
    /// Gives the columns other titles (by field name, without regard to case).
    void NastavTitulky(const std::vector<std::pair<QString, QString>> &titulky);

    /// Appends a row (its checks fill what a new row needs) and goes to it.
    void PridejRadek();
    /// Deletes the current row after the question; false when it stays.
    bool SmazRadek();
    /// Shows the table afresh after the cursor's rows changed elsewhere,
    /// keeping the cursor's row current.
    void Obnov();
    /// Puts the grid's cursor on the table cursor's row.
    void UkazRadekKurzoru();
    /// Writes the cell being typed into, as leaving it does.
    void DokonciEditaci();
    /// Leaves the cell being typed into without writing it.
    void ZrusEditaci();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void DalsiSloupec();
    /// The editor of the cell being typed into; nil when none is open.
    [[nodiscard]] QWidget *OtevrenyEditor() const;

    class TModel;
    TModel *mModel;
    platform::data::Table &mTabulka;
    bool mEnterNaDalsiSloupec = true;
    bool mJenProCteni = false;
};

/// The window frame of the code-list editors: grids over tables of the
/// management-set folder, side by side under their headings or one per
/// page. The opener adds the grids and its own controls; on closing each
/// table's pending row is stored (errors ignored: the row was refused by
/// its checks and told already).
class TFEditorTabulek : public QDialog
{
public:
    enum class TRozlozeni { Vedle, Stranky };

    TFEditorTabulek(const QString &titulek, TRozlozeni rozlozeni, QWidget *parent = nullptr);
    /// Detaches its hooks (the previous ones return) and closes its own cursors.
    ~TFEditorTabulek() override;

    /// A grid over the cursor (which must outlive the window) under its
    /// heading (the page's caption in the page layout).
    TMrizkaEditoru &PridejMrizku(const QString &jmeno, const QString &nadpis, platform::data::Table &tabulka);
    /// The same over the window's own cursor.
    TMrizkaEditoru &PridejMrizku(const QString &jmeno, const QString &nadpis,
                                 std::unique_ptr<platform::data::Table> tabulka);
    /// Attaches a hook for the time the window lives.
    void PripojHak(platform::data::Table &tabulka, platform::data::Table::Event udalost,
                   platform::data::Table::Hook hak);
    [[nodiscard]] const std::vector<TMrizkaEditoru *> &Mrizky() const { return mMrizky; }
    /// The grid of that name; nullptr when none.
    [[nodiscard]] TMrizkaEditoru *Mrizka(const QString &jmeno) const;
    /// The pages of the page layout; nullptr beside each other.
    [[nodiscard]] QTabWidget *Stranky() const { return mStranky; }
    /// Where the opener puts its labels, pickers and buttons, above the grids.
    [[nodiscard]] QWidget *Horni() const { return mHorni; }
    /// Read-only grids, and the pickers and buttons above them disabled.
    void NastavJenProCteni(bool ano);

    /// Stores each table's pending row; errors are ignored.
    void UlozRozepsane();
    /// Closes the window after storing what is being typed and pending.
    void done(int vysledek) override;

private:
    QWidget *mHorni;
    QWidget *mTelo;
    QTabWidget *mStranky = nullptr;
    std::vector<TMrizkaEditoru *> mMrizky;
    std::vector<std::unique_ptr<platform::data::Table>> mVlastniTabulky;
    struct TPuvodniHak
    {
        platform::data::Table *Tabulka;
        platform::data::Table::Event Udalost;
        platform::data::Table::Hook Hak;
    };
    std::vector<TPuvodniHak> mPuvodniHaky;
};

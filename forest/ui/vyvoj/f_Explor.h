#pragma once

#include "forest/ui/vyvoj/TWatchForm.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

// The window of the model explorer: tree of elements on the left, list of
// the selected element's children or owners on the right, the watch window
// on request.

class QAbstractButton;
class QLabel;
class QMenu;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;
class TElement;
class TExplorer;
class TRegisterClassModel;

class TExplorerForm : public QWidget
{
public:
    /// How the list shows its rows.
    enum class Styl { Ikony, Seznam, Report };

    explicit TExplorerForm(TExplorer &explorer);
    ~TExplorerForm() override;

    /// Children or owners.
    void NastavVlastniky(bool vlastnici) { mVlastnici = vlastnici; }
    void SkryjSeznam(bool skryt);
    /// A new root node for the element, selected.
    void PridejKoren(TElement *element);

    [[nodiscard]] QTreeWidget &TreeView() const { return *mStrom; }
    [[nodiscard]] QTreeWidget &ListView() const { return *mSeznam; }
    [[nodiscard]] QString StatusText() const;
    [[nodiscard]] TWatchForm *Watch() const { return mWatch; }
    /// `b_W`: opens the watch window over the selected element, or closes it.
    void PrepniWatch();
    void NastavStyl(Styl styl);
    /// The element a tree or list node stands for; nil when it is gone.
    [[nodiscard]] static TElement *Prvek(const QTreeWidgetItem *item);
    /// Posts a command's message about the selected element.
    void Prikaz(qint32 code);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QTreeWidgetItem *NovyUzel(TElement *element) const;
    void PripravUzel(QTreeWidgetItem *uzel) const;
    void Rozbal(QTreeWidgetItem *uzel);
    void Sbal(QTreeWidgetItem *uzel);
    void Vyber(QTreeWidgetItem *uzel);
    void NaplnSeznam(TElement *element);
    void PostavSloupce(const TRegisterClassModel *model);
    [[nodiscard]] QIcon Obrazek(int index) const;

    TExplorer &mExplorer;
    QTreeWidget *mStrom = nullptr;
    QTreeWidget *mSeznam = nullptr;
    QSplitter *mDeleni = nullptr;
    QLabel *mStav = nullptr;
    QMenu *mMenu = nullptr;
    QList<QIcon> mObrazky;
    QPointer<TWatchForm> mWatch;
    bool mVlastnici = false;
    bool mSeznamSkryt = false;
    Styl mStyl = Styl::Ikony;
    /// The item class the list's columns were built for, and their property names.
    QString mTridaSloupcu;
    QStringList mVlastnostiSloupcu;
};

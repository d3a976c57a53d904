/*
 * Shows elements as a lazily loaded tree with a detail list beside it. Nodes and rows store
 * element handles instead of pointers, and each use resolves the handle again, so a node may
 * outlive its element. Expanding a node loads its neighbours and one placeholder child below each;
 * collapsing cuts it back to a single placeholder. Selecting a node updates the watch window, the
 * status text and, unless hidden, the list. One direction flag decides whether neighbours are
 * children or owners, so it has to be set before a root is added. Menu commands are only posted as
 * messages through the explorer tool.
 */
#include "forest/ui/vyvoj/f_Explor.h"

#include "forest/ui/vyvoj/T_Explor.h"
#include "forest/ui/vyvoj/TWatchForm.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_type.h"
#include "framework/elements/Worlds.h"
#include "framework/elements/e_SysReg.h"
#include "framework/utils/AppPaths.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int RoleHandle = Qt::UserRole;

/// The most specific class model the system register holds for the class.
TRegisterClassModel *ModelTridy(const TElementClass *trida)
{
    DEDEDirar *svet = TheWorld();
    if (!svet || !trida)
        return nullptr;
    TInheritanceModel *model = svet->GetSystemRegister()->ClassModels()->FindModel(trida);
    // The register may answer with another kind of inheritance model, so the type is checked
    // before the cast; callers have to cope with null.
    return model && model->InheritsFrom(TRegisterClassModel::StaticClass()) ? static_cast<TRegisterClassModel *>(model)
                                                                            : nullptr;
}

TEntity *JakoEntita(TElement *element)
{
    return element && element->InheritsFrom(TEntity::StaticClass()) ? static_cast<TEntity *>(element) : nullptr;
}

TEnvelopeEntity *JakoObalka(TElement *element)
{
    return element && element->InheritsFrom(TEnvelopeEntity::StaticClass()) ? static_cast<TEnvelopeEntity *>(element)
                                                                              : nullptr;
}

/// The elements one level below (children) or above (owners) of an element;
/// an envelope's owner is the element it wraps.
QList<TElement *> Sousede(TElement *element, bool vlastnici)
{
    // Null entries from the model are passed on as they are, so callers test each entry before
    // making a node of it.
    QList<TElement *> vysledek;
    if (!element)
        return vysledek;
    if (vlastnici) {
        // An envelope returns here even without a holder, so its own owner list is not consulted
        // and the result has at most one entry.
        if (TEnvelopeEntity *obalka = JakoObalka(element)) {
            if (TElement *drzitel = obalka->Holder())
                vysledek.append(drzitel);
            return vysledek;
        }
        for (int i = 0; i < element->GetOwnersCount(); ++i)
            vysledek.append(element->GetOwner(i));
        return vysledek;
    }
    // An element that is not a TEntity has no children to offer and ends up as a leaf.
    if (TEntity *entita = JakoEntita(element))
        for (int i = 0; i < entita->GetCount(); ++i)
            vysledek.append(entita->GetElement(i));
    return vysledek;
}

// Follows the same envelope rule as Sousede, so the number in the Owners column matches the rows
// that exploring that element's owners would start from.
int PocetVlastniku(TElement *element)
{
    if (TEnvelopeEntity *obalka = JakoObalka(element))
        return obalka->Holder() ? 1 : 0;
    return element->GetOwnersCount();
}

} // namespace

TExplorerForm::TExplorerForm(TExplorer &explorer)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint)
    , mExplorer(explorer)
{
    setWindowTitle(QStringLiteral("Prohlížeč modelu"));
    // Closing destroys the window, so the tool holds it through a QPointer and creates a new one
    // when needed.
    setAttribute(Qt::WA_DeleteOnClose);
    if (DEDEDirar *svet = TheWorld()) {
        TStringListElement *obrazky = svet->GetSystemRegister()->Images();
        // A picture that fails to load keeps its place, empty.
        for (int i = 0; i < obrazky->GetCount(); ++i)
            mObrazky.append(QIcon(QPixmap(ExpandAppPath(obrazky->GetItemName(i)))));
    }

    auto *lista = new QHBoxLayout;
    const auto tlacitko = [&](const QString &nazev, const QString &titulek, const QString &napoveda) {
        auto *b = new QToolButton;
        b->setObjectName(nazev);
        b->setText(titulek);
        b->setToolTip(napoveda);
        lista->addWidget(b);
        return b;
    };
    connect(tlacitko(QStringLiteral("BitBtn1"), QStringLiteral("Detaily"), QStringLiteral("Zapne / Vypne zobrazení druhého okna (toho s detaily)")),
            &QToolButton::clicked, this, [this] { SkryjSeznam(!mSeznamSkryt); });
    connect(tlacitko(QStringLiteral("b_W"), QStringLiteral("Watch"), QStringLiteral("Zobrazí separátní okénko pro sledování vlastností vybraného elementu")),
            &QToolButton::clicked, this, [this] { PrepniWatch(); });
    // A button group is exclusive by default, so checking one style button releases the other two.
    auto *skupina = new QButtonGroup(this);
    const std::tuple<Styl, const char *, const char *> styly[] = {
        {Styl::Ikony, "Ikony", "Obsah pravého okna zobrazí jako ikony"},
        {Styl::Seznam, "Seznam", "Obsah pravého okna zobrazí jako seznam"},
        {Styl::Report, "Vlastnosti", "Obsah pravého okna zobrazí jako seznam s vlastnostmi"}};
    for (const auto &[styl, titulek, napoveda] : styly) {
        // The enum value completes the object name: Ikony gives styl0, Seznam styl1 and Report
        // styl2. Reordering the enum would rename the buttons.
        QToolButton *b = tlacitko(QStringLiteral("styl%1").arg(static_cast<int>(styl)), QString::fromUtf8(titulek),
                                  QString::fromUtf8(napoveda));
        b->setCheckable(true);
        b->setChecked(styl == Styl::Ikony);
        skupina->addButton(b);
        connect(b, &QToolButton::clicked, this, [this, styl] { NastavStyl(styl); });
    }
    lista->addStretch();

    mStrom = new QTreeWidget;
    mStrom->setObjectName(QStringLiteral("TreeView"));
    mStrom->setHeaderHidden(true);
    mStrom->setIndentation(23);
    mStrom->setMinimumWidth(50);
    mStrom->resize(233, mStrom->height());
    mSeznam = new QTreeWidget;
    mSeznam->setObjectName(QStringLiteral("ListView"));
    mSeznam->setRootIsDecorated(false);
    mSeznam->setSelectionMode(QAbstractItemView::ExtendedSelection);
    mSeznam->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Count"), QStringLiteral("Owners")});
    mDeleni = new QSplitter;
    mDeleni->addWidget(mStrom);
    mDeleni->addWidget(mSeznam);
    mDeleni->setSizes({233, 400});
    mStav = new QLabel;
    auto *stavovyRadek = new QStatusBar;
    stavovyRadek->addWidget(mStav, 1);

    mMenu = new QMenu(this);
    // An entry with a null title stands for a separator, and its code is not used.
    const std::pair<const char *, qint32> prikazy[] = {
        {"Zobraz", ExplorerMessage::Show},
        {"Vlastnosti", ExplorerMessage::Properties},
        {"Prohlížej model odtud", ExplorerMessage::ExploreFromHere},
        {"Prohlížej &vlastníky", ExplorerMessage::ExploreOwners},
        {nullptr, 0},
        {"NXL", ExplorerMessage::ScriptDialog},
        {"Load", ExplorerMessage::Load},
        {"Save", ExplorerMessage::Save}};
    for (const auto &[titulek, kod] : prikazy) {
        if (!titulek) {
            mMenu->addSeparator();
            continue;
        }
        const qint32 zprava = kod;
        mMenu->addAction(QString::fromUtf8(titulek), this, [this, zprava] { Prikaz(zprava); });
    }
    for (QTreeWidget *w : {mStrom, mSeznam}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        // Item views report the menu position in viewport coordinates, so it is the viewport that
        // maps it to the screen.
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint &misto) { mMenu->popup(w->viewport()->mapToGlobal(misto)); });
    }
    connect(mStrom, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *uzel) { Rozbal(uzel); });
    connect(mStrom, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *uzel) { Sbal(uzel); });
    connect(mStrom, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *uzel) { Vyber(uzel); });

    auto *sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->addLayout(lista);
    sloupec->addWidget(mDeleni, 1);
    sloupec->addWidget(stavovyRadek);
    resize(640, 420);
}

TExplorerForm::~TExplorerForm()
{
    // The watch window has no parent to free it. If closeEvent has already deleted it, the pointer
    // is null and this does nothing.
    delete mWatch.data();
}

TElement *TExplorerForm::Prvek(const QTreeWidgetItem *item)
{
    return item ? ElementFromHandle(item->data(0, RoleHandle).toLongLong()) : nullptr;
}

QIcon TExplorerForm::Obrazek(int index) const
{
    // An index outside the list, such as -1, yields an empty icon instead of failing.
    return mObrazky.value(index);
}

// The node comes back without a parent; the caller owns it until it is added to the tree. The
// element must not be null.
QTreeWidgetItem *TExplorerForm::NovyUzel(TElement *element) const
{
    auto *uzel = new QTreeWidgetItem({element->GetName()});
    uzel->setData(0, RoleHandle, static_cast<qint64>(ElementHandle(element)));
    if (const TRegisterClassModel *model = ModelTridy(&element->ClassType()))
        uzel->setIcon(0, Obrazek(model->ImageIndex()));
    return uzel;
}

// Expects a node without children. The placeholder is the real first neighbour, not a dummy, which
// is why Rozbal keeps it and adds only the rest.
void TExplorerForm::PripravUzel(QTreeWidgetItem *uzel) const
{
    // One child at most, so that the node shows an expand button.
    const QList<TElement *> sousede = Sousede(Prvek(uzel), mVlastnici);
    if (!sousede.isEmpty() && sousede.first())
        uzel->addChild(NovyUzel(sousede.first()));
}

// Completes a node that holds just its placeholder. With neighbours A, B and C, A is already child
// 0, so it only gets its own placeholder, while the loop from index 1 adds B and C and prepares
// them too. Sbal restores the single-child state this depends on; without that, a second expansion
// would add B and C again.
void TExplorerForm::Rozbal(QTreeWidgetItem *uzel)
{
    if (uzel->childCount() == 0)
        return;
    mStrom->setUpdatesEnabled(false);
    PripravUzel(uzel->child(0));
    const QList<TElement *> sousede = Sousede(Prvek(uzel), mVlastnici);
    for (qsizetype i = 1; i < sousede.size(); ++i) {
        if (!sousede.at(i))
            continue;
        QTreeWidgetItem *dalsi = NovyUzel(sousede.at(i));
        uzel->addChild(dalsi);
        PripravUzel(dalsi);
    }
    mStrom->setUpdatesEnabled(true);
}

void TExplorerForm::Sbal(QTreeWidgetItem *uzel)
{
    // takeChildren hands over ownership, so the nodes have to be deleted here. Putting back one
    // placeholder keeps the expand button and makes the next expansion read the model afresh.
    qDeleteAll(uzel->takeChildren());
    PripravUzel(uzel);
}

void TExplorerForm::PridejKoren(TElement *element)
{
    QTreeWidgetItem *koren = NovyUzel(element);
    mStrom->addTopLevelItem(koren);
    PripravUzel(koren);
    mStrom->setCurrentItem(koren);
    Vyber(koren);
}

// Also called directly by PridejKoren and SkryjSeznam. With no node, or one whose element is gone,
// the watch window, status and list stay as they were.
void TExplorerForm::Vyber(QTreeWidgetItem *uzel)
{
    TElement *element = Prvek(uzel);
    if (!element)
        return;
    if (mWatch) {
        mWatch->NastavAktivniPrvek(element);
        mWatch->ObnovHodnoty();
    }
    const QString trida = element->ClassType().ClassName();
    // An element Abc of class TEntity reads "Abc (TEntity) R+" if FindElementClass finds that
    // class name, otherwise the text ends in R-.
    mStav->setText(QStringLiteral("%1 (%2)%3").arg(element->GetName(), trida,
                                                   FindElementClass(trida) ? QStringLiteral(" R+") : QStringLiteral(" R-")));
    if (!mSeznamSkryt)
        NaplnSeznam(element);
}

QString TExplorerForm::StatusText() const
{
    return mStav->text();
}

// Builds two lists in step: the header shows aliases, while mVlastnostiSloupcu keeps the property
// names used to read the values. Name stands first, so property i belongs to column i + 1. A null
// model leaves the Name column alone.
void TExplorerForm::PostavSloupce(const TRegisterClassModel *model)
{
    QStringList popisky{QStringLiteral("Name")};
    mVlastnostiSloupcu.clear();
    if (model) {
        TOwnerEntity *vlastnosti = const_cast<TRegisterClassModel *>(model)->PropertyModels();
        for (int i = 0; i < vlastnosti->GetCount(); ++i) {
            TElement *v = vlastnosti->GetElement(i);
            if (!v || !v->InheritsFrom(TRegisterPropertyModel::StaticClass()))
                continue;
            mVlastnostiSloupcu.append(v->GetName());
            popisky.append(static_cast<TRegisterPropertyModel *>(v)->Alias());
        }
    }
    mSeznam->setColumnCount(static_cast<int>(popisky.size()));
    mSeznam->setHeaderLabels(popisky);
}

void TExplorerForm::NaplnSeznam(TElement *element)
{
    mSeznam->setUpdatesEnabled(false);
    mSeznam->clear();
    if (mVlastnici) {
        mSeznam->setColumnCount(3);
        mSeznam->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Count"), QStringLiteral("Owners")});
        // The owner layout belongs to no item class, so the remembered one is dropped and the next
        // list of children cannot take these columns for its own.
        mTridaSloupcu.clear();
        for (TElement *vlastnik : Sousede(element, true)) {
            if (!vlastnik)
                continue;
            const TEntity *entita = JakoEntita(vlastnik);
            auto *radek = new QTreeWidgetItem({vlastnik->GetName(), QString::number(entita ? const_cast<TEntity *>(entita)->GetCount() : 0),
                                               QString::number(PocetVlastniku(vlastnik))});
            radek->setData(0, RoleHandle, static_cast<qint64>(ElementHandle(vlastnik)));
            if (const TRegisterClassModel *model = ModelTridy(&vlastnik->ClassType()))
                radek->setIcon(0, Obrazek(model->ImageIndex()));
            mSeznam->addTopLevelItem(radek);
        }
    } else {
        const TRegisterClassModel *model = ModelTridy(&element->ClassType());
        // Columns follow the item class declared by the parent's model, not the classes of the
        // actual children, so they are known even for an empty list.
        const QString polozky = model ? model->SubClass() : QString();
        const TRegisterClassModel *modelPolozek = polozky.isEmpty() ? nullptr : ModelTridy(FindElementClass(polozky));
        const QString trida = modelPolozek ? modelPolozek->ElementClassName() : QString();
        // An empty class name means both "no item model" and "columns not built for children yet".
        // Going from the initial Name, Count, Owners header to an element without an item model
        // compares empty with empty, so the Count heading is what forces the rebuild.
        if (trida != mTridaSloupcu || mSeznam->headerItem()->text(1) == QStringLiteral("Count")) {
            PostavSloupce(modelPolozek);
            mTridaSloupcu = trida;
        }
        for (TElement *dite : Sousede(element, false)) {
            if (!dite)
                continue;
            QStringList texty{dite->GetName()};
            // Same order as the headers made by PostavSloupce, so every value lands under its
            // alias.
            for (const QString &vlastnost : mVlastnostiSloupcu)
                texty.append(dite->GetPropertyAsString(vlastnost));
            auto *radek = new QTreeWidgetItem(texty);
            radek->setData(0, RoleHandle, static_cast<qint64>(ElementHandle(dite)));
            if (const TRegisterClassModel *m = ModelTridy(&dite->ClassType()))
                radek->setIcon(0, Obrazek(m->ImageIndex()));
            mSeznam->addTopLevelItem(radek);
        }
    }
    mSeznam->setUpdatesEnabled(true);
}

void TExplorerForm::SkryjSeznam(bool skryt)
{
    mSeznamSkryt = skryt;
    mSeznam->setVisible(!skryt);
    // Selections made while the list was hidden did not fill it, so the current node is selected
    // anew to catch up.
    if (!skryt)
        Vyber(mStrom->currentItem());
}

void TExplorerForm::NastavStyl(Styl styl)
{
    mStyl = styl;
    // Icons and list show the names alone; the report every column.
    mSeznam->setHeaderHidden(styl != Styl::Report);
    // Starts at 1 because column 0 holds the name, which all three styles show.
    for (int i = 1; i < mSeznam->columnCount(); ++i)
        mSeznam->setColumnHidden(i, styl != Styl::Report);
    mSeznam->setIconSize(styl == Styl::Ikony ? QSize(32, 32) : QSize(16, 16));
}

void TExplorerForm::PrepniWatch()
{
    if (mWatch) {
        // Deleting clears the QPointer, as does closing the watch window by hand, so the next
        // click opens a new one.
        delete mWatch.data();
        return;
    }
    mWatch = new TWatchForm;
    mWatch->setAttribute(Qt::WA_DeleteOnClose);
    if (TElement *element = Prvek(mStrom->currentItem()))
        mWatch->NastavAktivniPrvek(element);
    mWatch->show();
}

void TExplorerForm::Prikaz(qint32 code)
{
    // The target is the tree's current node; if its element no longer exists, nothing is posted.
    TElement *element = Prvek(mStrom->currentItem());
    if (!element)
        return;
    // The script dialog's request goes to no receiver: the world hands it to the main tool.
    DEDEDirar *svet = TheWorld();
    TElement *prijemce = code == ExplorerMessage::ScriptDialog || !svet ? nullptr : svet->GetMainTool();
    mExplorer.PostMessageTo(code, prijemce, element);
}

void TExplorerForm::closeEvent(QCloseEvent *event)
{
    // The tool addresses the close request to itself, so that it learns its window is going. The
    // watch window is a separate top-level window and would otherwise stay open.
    mExplorer.PostMessageTo(ToolMessage::CloseRequest, &mExplorer, nullptr);
    delete mWatch.data();
    event->accept();
}

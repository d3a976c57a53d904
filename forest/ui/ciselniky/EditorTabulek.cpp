#include "forest/ui/ciselniky/EditorTabulek.h"

#include "platform/data/ErrorText.h"
#include "platform/data/Table.h"
#include "platform/data/TableModel.h"
#include "platform/ui/Interaction.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

using platform::data::Table;

namespace {

/// Puts the cursor on the row shown at `radek` (the rows it sees, in order).
void NaRadek(Table &tabulka, int radek)
{
    tabulka.first();
    tabulka.moveBy(radek);
}

} // namespace

/// The table model with the editor's titles and read-only switch; a refused
/// edit is told to the user.
class TMrizkaEditoru::TModel : public platform::data::TableModel
{
public:
    TModel(Table &tabulka, QObject *parent) : TableModel(tabulka, parent) {}

    using TableModel::beginResetModel;
    using TableModel::endResetModel;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
            const QString pole = TableModel::headerData(section, orientation, role).toString();
            for (const auto &[jmeno, titulek] : mTitulky)
                if (jmeno.compare(pole, Qt::CaseInsensitive) == 0)
                    return titulek;
            return pole;
        }
        return TableModel::headerData(section, orientation, role);
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags vysledek = TableModel::flags(index);
        if (mJenProCteni)
            vysledek &= ~Qt::ItemIsEditable;
        return vysledek;
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        // An unchanged cell is not posted: leaving a cell stores nothing.
        if (role == Qt::EditRole && data(index, Qt::EditRole) == value)
            return true;
        if (TableModel::setData(index, value, role))
            return true;
        if (!lastError().isEmpty())
            platform::ui::interaction().error(lastError());
        return false;
    }

    std::vector<std::pair<QString, QString>> mTitulky;
    bool mJenProCteni = false;
};

TMrizkaEditoru::TMrizkaEditoru(const QString &jmeno, Table &tabulka, QWidget *parent)
    : QTableView(parent)
    , mModel(new TModel(tabulka, this))
    , mTabulka(tabulka)
{
    setObjectName(jmeno);
    setModel(mModel);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A post may move the row by its key and the model shows the table
    // afresh: the grid follows the cursor's row.
    connect(mModel, &QAbstractItemModel::modelReset, this, &TMrizkaEditoru::UkazRadekKurzoru);
    resizeColumnsToContents();
}

QString TMrizkaEditoru::AktualniSloupec() const
{
    const int sloupec = currentIndex().column();
    return sloupec >= 0 && sloupec < mTabulka.fields().size() ? mTabulka.fields().at(sloupec).name : QString();
}

void TMrizkaEditoru::NastavJenProCteni(bool ano)
{
    mJenProCteni = ano;
    mModel->mJenProCteni = ano;
}

void TMrizkaEditoru::NastavTitulky(const std::vector<std::pair<QString, QString>> &titulky)
{
    mModel->mTitulky = titulky;
    emit mModel->headerDataChanged(Qt::Horizontal, 0, mModel->columnCount() - 1);
}

void TMrizkaEditoru::UkazRadekKurzoru()
{
    const int radek = mTabulka.isOpen() ? mTabulka.recordNumber() - 1 : -1;
    if (radek < 0)
        return;
    const int sloupec = std::max(currentIndex().column(), 0);
    setCurrentIndex(mModel->index(radek, sloupec));
}

void TMrizkaEditoru::Obnov()
{
    mModel->beginResetModel();
    mModel->endResetModel();
}

void TMrizkaEditoru::PridejRadek()
{
    if (mJenProCteni)
        return;
    try {
        mTabulka.append();
        mTabulka.post();
    } catch (const std::exception &chyba) {
        if (mTabulka.state() != Table::State::Browse)
            mTabulka.cancel();
        platform::ui::interaction().error(platform::data::errorText(chyba));
    }
    Obnov();
}

bool TMrizkaEditoru::SmazRadek()
{
    const int radek = currentIndex().row();
    if (mJenProCteni || radek < 0 || !platform::ui::interaction().askYesNo(QStringLiteral("Smazat záznam?")))
        return false;
    bool smazano = false;
    try {
        NaRadek(mTabulka, radek);
        mTabulka.remove();
        smazano = true;
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(platform::data::errorText(chyba));
    }
    Obnov();
    return smazano;
}

QWidget *TMrizkaEditoru::OtevrenyEditor() const
{
    if (state() != QAbstractItemView::EditingState)
        return nullptr;
    // The open editor is the viewport's visible child.
    for (QWidget *editor : viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (editor->isVisible())
            return editor;
    return nullptr;
}

void TMrizkaEditoru::DokonciEditaci()
{
    if (QWidget *editor = OtevrenyEditor()) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TMrizkaEditoru::ZrusEditaci()
{
    if (QWidget *editor = OtevrenyEditor())
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

void TMrizkaEditoru::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    // Enter in a cell's editor stores it and moves on as Enter between cells does.
    if (hint == QAbstractItemDelegate::SubmitModelCache && mEnterNaDalsiSloupec)
        DalsiSloupec();
}

void TMrizkaEditoru::DalsiSloupec()
{
    const QModelIndex aktualni = currentIndex();
    if (aktualni.isValid() && aktualni.column() + 1 < mModel->columnCount())
        setCurrentIndex(mModel->index(aktualni.row(), aktualni.column() + 1));
}

void TMrizkaEditoru::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && mEnterNaDalsiSloupec && state() != QAbstractItemView::EditingState) {
        DalsiSloupec();
        return;
    }
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
        PridejRadek();
        return;
    }
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::ControlModifier) {
        (void)SmazRadek();
        return;
    }
    QTableView::keyPressEvent(event);
}

TFEditorTabulek::TFEditorTabulek(const QString &titulek, TRozlozeni rozlozeni, QWidget *parent)
    : QDialog(parent)
    , mHorni(new QWidget(this))
    , mTelo(new QWidget(this))
{
    setWindowTitle(titulek);
    auto *rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addWidget(mHorni);
    if (rozlozeni == TRozlozeni::Stranky) {
        mStranky = new QTabWidget(this);
        rozvrzeni->addWidget(mStranky, 1);
        delete mTelo;
        mTelo = mStranky;
    } else {
        new QHBoxLayout(mTelo);
        rozvrzeni->addWidget(mTelo, 1);
    }
    new QVBoxLayout(mHorni);
    mHorni->layout()->setContentsMargins(0, 0, 0, 0);
    resize(760, 520);
}

TMrizkaEditoru &TFEditorTabulek::PridejMrizku(const QString &jmeno, const QString &nadpis, Table &tabulka)
{
    auto *mrizka = new TMrizkaEditoru(jmeno, tabulka, this);
    if (mStranky) {
        mStranky->addTab(mrizka, nadpis);
    } else {
        auto *sloupec = new QVBoxLayout;
        if (!nadpis.isEmpty())
            sloupec->addWidget(new QLabel(nadpis, mTelo));
        sloupec->addWidget(mrizka, 1);
        static_cast<QHBoxLayout *>(mTelo->layout())->addLayout(sloupec);
    }
    mMrizky.push_back(mrizka);
    return *mrizka;
}

TFEditorTabulek::~TFEditorTabulek()
{
    // The grids go first: they show the cursors closed below.
    for (TMrizkaEditoru *mrizka : mMrizky)
        delete mrizka;
    for (auto it = mPuvodniHaky.rbegin(); it != mPuvodniHaky.rend(); ++it)
        it->Tabulka->setHook(it->Udalost, std::move(it->Hak));
}

TMrizkaEditoru &TFEditorTabulek::PridejMrizku(const QString &jmeno, const QString &nadpis,
                                              std::unique_ptr<Table> tabulka)
{
    mVlastniTabulky.push_back(std::move(tabulka));
    return PridejMrizku(jmeno, nadpis, *mVlastniTabulky.back());
}

void TFEditorTabulek::PripojHak(Table &tabulka, Table::Event udalost, Table::Hook hak)
{
    mPuvodniHaky.push_back({&tabulka, udalost, tabulka.setHook(udalost, std::move(hak))});
}

TMrizkaEditoru *TFEditorTabulek::Mrizka(const QString &jmeno) const
{
    for (TMrizkaEditoru *mrizka : mMrizky)
        if (mrizka->objectName() == jmeno)
            return mrizka;
    return nullptr;
}

void TFEditorTabulek::NastavJenProCteni(bool ano)
{
    for (TMrizkaEditoru *mrizka : mMrizky)
        mrizka->NastavJenProCteni(ano);
    // The pickers and commands above the grids write into the tables too.
    for (QWidget *ovladac : mHorni->findChildren<QWidget *>())
        if (qobject_cast<QComboBox *>(ovladac) || qobject_cast<QAbstractButton *>(ovladac))
            ovladac->setEnabled(!ano);
}

void TFEditorTabulek::UlozRozepsane()
{
    for (TMrizkaEditoru *mrizka : mMrizky) {
        try {
            if (mrizka->Tabulka().isOpen())
                mrizka->Tabulka().checkBrowseMode();
        } catch (const std::exception &) {
            // Refused by its checks and told: the row is dropped.
            mrizka->Tabulka().cancel();
        }
    }
}

void TFEditorTabulek::done(int vysledek)
{
    // A cell still being typed into is written before the window goes.
    for (TMrizkaEditoru *mrizka : mMrizky)
        mrizka->DokonciEditaci();
    UlozRozepsane();
    QDialog::done(vysledek);
}

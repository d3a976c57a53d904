/*
 * Builds a window of tabbed grids over work tables, with one toolbar that acts on the grid of the
 * current tab. The constructor opens a cursor for a page, sorts and filters it, lays a grid over
 * it and has the helpers order, size and format the columns. Cursors, grids and tabs are added in
 * step, so a tab's number also finds its grid. The grids read from cursors the window owns, so
 * closing and destruction both go through ZavriTabulky, which frees them in the right order.
 */
#include "programs/Rendal13/tabulky/DataTabulek.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/stranky/OknoTabulky.h"

#include "forest/ui/ciselniky/EditorTabulek.h"

#include "platform/data/Database.h"
#include "platform/data/Session.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The display formats of the numeric fields.
class TFormatHodnot : public QStyledItemDelegate
{
public:
    TFormatHodnot(QList<int> desetin, QObject *parent) : QStyledItemDelegate(parent), mDesetin(std::move(desetin)) {}

    // Changes what is painted, not the stored value. The base call must come first, since it fills
    // in the text and alignment that are replaced below. With 2 decimals 3.5 is shown as "3.50";
    // with 0 decimals 1234.4 is shown as "1234.".
    void initStyleOption(QStyleOptionViewItem *volba, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(volba, index);
        const int desetin = mDesetin.value(index.column(), -1);
        const QVariant hodnota = index.data(Qt::DisplayRole);
        if (desetin < 0 || !hodnota.isValid() || hodnota.toString().isEmpty())
            return;
        volba->text = QString::number(hodnota.toDouble(), 'f', desetin) + (desetin == 0 ? QStringLiteral(".") : QString());
        volba->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }

private:
    // Indexed by the field's number in the table, not by its place on screen, so moved columns
    // keep their format. A value of -1 leaves the cell as the base class draws it.
    QList<int> mDesetin;
};

// The value a page gives the field, its name matched without regard to case.
template <typename T> T PodlePole(const QHash<QString, T> &hodnoty, const QString &pole, T jinak)
{
    // QHash finds keys by exact case, hence the walk through the entries.
    for (auto i = hodnoty.cbegin(); i != hodnoty.cend(); ++i)
        if (i.key().compare(pole, Qt::CaseInsensitive) == 0)
            return i.value();
    return jinak;
}

// The page's fonts, titles, column order and widths on its grid.
void UpravSloupce(TMrizkaEditoru &mrizka, const TStranaDat &strana)
{
    // The fonts are set before anything is measured, because the digit width and the title sizes
    // below depend on them.
    if (strana.Pismo)
        mrizka.setFont(*strana.Pismo);
    QHeaderView &titulky = *mrizka.horizontalHeader();
    if (strana.PismoTitulku)
        titulky.setFont(*strana.PismoTitulku);
    const platform::data::FieldDefs &pole = mrizka.Tabulka().fields();
    std::vector<std::pair<QString, QString>> jine;
    for (auto i = strana.Titulky.cbegin(); i != strana.Titulky.cend(); ++i)
        jine.emplace_back(i.key(), i.value());
    mrizka.NastavTitulky(jine);
    // The text margin of a cell on either side, as the grid's style draws it.
    const int okraj = 2 * (mrizka.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &mrizka) + 1);
    // Page widths count digits: a width of 20 with a digit of 7 pixels and margins of 8 in total
    // gives 148 pixels, or more if the title needs it.
    const int cislice = QFontMetrics(mrizka.font()).horizontalAdvance(u'0');
    int poradi = 0;
    // moveSection works with places on screen, and each move shifts the others, so the current
    // place is asked for anew. The counter advances just for fields the table has, so an unknown
    // name leaves no gap.
    for (const QString &jmeno : strana.Sloupce)
        if (const int sloupec = mrizka.Tabulka().fieldIndex(jmeno); sloupec >= 0)
            titulky.moveSection(titulky.visualIndex(sloupec), poradi++);
    for (int sloupec = 0; sloupec < pole.size(); ++sloupec)
        if (const int sirka = PodlePole(strana.Sirky, pole.at(sloupec).name, 0); sirka > 0)
            mrizka.setColumnWidth(sloupec, std::max(sirka * cislice + okraj, titulky.sectionSizeHint(sloupec)));
}

} // namespace

QFont PismoMrizky(const QString &rodina, int pixelu)
{
    QFont pismo(rodina);
    // Qt accepts only pixel sizes above zero; otherwise the font keeps its default size.
    if (pixelu > 0)
        pismo.setPixelSize(pixelu);
    return pismo;
}

TFDataTabulky::TFDataTabulky(RendalContext &kontext, const QString &titulek, const QList<TStranaDat> &strany,
                             QWidget *parent)
    : QWidget(parent), mZalozky(new QTabWidget)
{
    // The window deletes itself after a close, so a pointer to it must not be used from then on.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(titulek);
    platform::data::Database &pracovni = *kontext.Databaze->database(QStringLiteral("RendalPracovni"));
    // The last cursor opened on a table, by upper-case name, so that names differing in case meet.
    // Four pages over one table make one openTable and three newCursor calls. The raw pointers
    // stay valid while mTabulky grows, as the tables themselves do not move.
    QHash<QString, platform::data::Table *> otevrene;
    for (const TStranaDat &strana : strany) {
        platform::data::Table *prvni = otevrene.value(strana.Tabulka.toUpper());
        mTabulky.push_back(prvni ? prvni->newCursor() : pracovni.openTable(strana.Tabulka));
        platform::data::Table &tabulka = *mTabulky.back();
        otevrene.insert(strana.Tabulka.toUpper(), &tabulka);
        if (!strana.Razeni.isEmpty())
            tabulka.setIndexFieldNames(strana.Razeni);
        if (strana.Filtr)
            tabulka.setFilter(strana.Filtr);
        // Comes after the order and the filter, so that the cursor starts on the first row under
        // both.
        tabulka.first();
        auto *mrizka = new TMrizkaEditoru(QStringLiteral("DBGrid%1").arg(mMrizky.size() + 1), tabulka, nullptr);
        mrizka->NastavEnterNaDalsiSloupec(false);
        QList<int> desetin;
        // Runs over hidden fields too, because the position in desetin has to equal the column
        // number.
        for (int sloupec = 0; sloupec < tabulka.fields().size(); ++sloupec) {
            const QString &pole = tabulka.fields().at(sloupec).name;
            mrizka->setColumnHidden(sloupec,
                                    !strana.Sloupce.isEmpty() && !strana.Sloupce.contains(pole, Qt::CaseInsensitive));
            desetin.append(PodlePole(strana.Desetin, pole, -1));
        }
        // A view does not own its delegate; the grid as parent frees it.
        mrizka->setItemDelegate(new TFormatHodnot(desetin, mrizka));
        UpravSloupce(*mrizka, strana);
        mMrizky.append(mrizka);
        mZalozky->addTab(mrizka, strana.Popisek);
    }
    // At least one page is required, as front() is read when the list has no second one.
    mZalozky->tabBar()->setVisible(strany.size() > 1 || !strany.front().Popisek.isEmpty());

    auto *navigator = new QToolBar;
    // The grid is looked up when the action fires, so one button serves whichever tab is shown
    // then. The given function turns the current row and the row count into the wanted row.
    const auto posun = [this](const QString &napoveda, const std::function<int(int, int)> &radek) {
        auto *akce = new QAction(napoveda, this);
        akce->setToolTip(napoveda);
        connect(akce, &QAction::triggered, this, [this, radek] {
            QTableView &mrizka = ZobrazenaMrizka();
            const int radku = mrizka.model()->rowCount();
            // With no rows the upper bound below would be -1, which std::clamp does not allow.
            if (radku == 0)
                return;
            // Without a current cell the row is -1: a step forward then gives 0, and a step back
            // gives -2, which is raised to 0. On the last of 5 rows a step forward gives 5, cut to
            // 4.
            const int kam = std::clamp(radek(mrizka.currentIndex().row(), radku), 0, radku - 1);
            mrizka.setCurrentIndex(mrizka.model()->index(kam, std::max(mrizka.currentIndex().column(), 0)));
        });
        return akce;
    };
    navigator->addAction(posun(QStringLiteral("Začátek"), [](int, int) { return 0; }));
    navigator->addAction(posun(QStringLiteral("Předchozí"), [](int radek, int) { return radek - 1; }));
    navigator->addAction(posun(QStringLiteral("Následující"), [](int radek, int) { return radek + 1; }));
    navigator->addAction(posun(QStringLiteral("Konec"), [](int, int radku) { return radku - 1; }));
    const auto prikaz = [this, navigator](const QString &napoveda, const std::function<void(TMrizkaEditoru &)> &krok) {
        QAction *akce = navigator->addAction(napoveda);
        akce->setToolTip(napoveda);
        connect(akce, &QAction::triggered, this, [this, krok] { krok(ZobrazenaMrizka()); });
    };
    prikaz(QStringLiteral("Vložit řádek"), [](TMrizkaEditoru &m) { m.PridejRadek(); });
    prikaz(QStringLiteral("Zrušit řádek"), [](TMrizkaEditoru &m) { (void)m.SmazRadek(); });
    prikaz(QStringLiteral("Editace"), [](TMrizkaEditoru &m) { m.edit(m.currentIndex()); });
    prikaz(QStringLiteral("Uložit"), [](TMrizkaEditoru &m) { m.DokonciEditaci(); });
    prikaz(QStringLiteral("Zpět"), [](TMrizkaEditoru &m) { m.ZrusEditaci(); });
    prikaz(QStringLiteral("Obnovit"), [](TMrizkaEditoru &m) { m.Obnov(); });
    auto *svisle = new QVBoxLayout(this);
    svisle->addWidget(navigator);
    svisle->addWidget(mZalozky, 1);
    resize(900, 500);
}

// Covers a window destroyed without being closed; after a close the lists are already empty and
// this does nothing.
TFDataTabulky::~TFDataTabulky()
{
    ZavriTabulky();
}

void TFDataTabulky::ZavriTabulky()
{
    // The grids and their models go before the cursors they show.
    qDeleteAll(mMrizky);
    // Emptied so that the second call, from the destructor, does not delete the grids again. No
    // grid may be asked for after this.
    mMrizky.clear();
    mTabulky.clear();
}

void TFDataTabulky::closeEvent(QCloseEvent *udalost)
{
    ZavriTabulky();
    QWidget::closeEvent(udalost);
}

TMrizkaEditoru &TFDataTabulky::ZobrazenaMrizka() const
{
    // The tab widget reports -1 when it has no current tab; the first grid is taken then.
    return *mMrizky.at(std::max(mZalozky->currentIndex(), 0));
}

QWidget *OtevriDataTabulky(RendalContext &kontext, int tabulka, const QString &typ, const QString &titulek,
                           const QList<TStranaDat> &strany)
{
    return OtevriOknoTabulky(
        kontext, tabulka, typ,
        [&kontext, titulek, strany, typ] {
            // The caption, pages and type are copied into this function, but the context is held
            // by reference and must still exist when it runs.
            auto *okno = new TFDataTabulky(kontext, titulek, strany);
            okno->setObjectName(typ);
            return okno;
        },
        [](QWidget &, const THlavickaSestavy &) {});
}

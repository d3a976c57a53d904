#include "programs/Volmark/okna/UVyskGraf.h"

#include "programs/Volmark/core/Texty.h"
#include "platform/ui/Interaction.h"

#include <QChartView>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QValueAxis>

namespace {

const QString Namerene = QStringLiteral("změřené");
const QString Vyrovnane = QStringLiteral("vyrovnané");
const QString StredniKmen = QStringLiteral("střední kmen");

QString Cislo(double x)
{
    return QString::number(x, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

template <class Rada>
Rada *Serie(QChart &graf, const QString &jmeno)
{
    for (QAbstractSeries *s : graf.series())
        if (s->name() == jmeno)
            return static_cast<Rada *>(s);
    return nullptr;
}

} // namespace

TFVyskGraf::TFVyskGraf(QWidget *parent)
    : QDialog(parent)
    , mGraf(new QChart)
{
    setObjectName(QStringLiteral("FVyskGraf"));
    setWindowTitle(QStringLiteral("Výškový grafikon"));
    resize(760, 480);
    auto *rozlozeni = new QGridLayout(this);

    auto *namerene = new QScatterSeries;
    namerene->setName(Namerene);
    namerene->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    namerene->setMarkerSize(7);
    namerene->setColor(Qt::red);
    namerene->setBorderColor(Qt::red);
    auto *vyrovnane = new QLineSeries;
    vyrovnane->setName(Vyrovnane);
    vyrovnane->setPen(QPen(Qt::darkGreen, 2));
    auto *stredni = new QScatterSeries;
    stredni->setName(StredniKmen);
    stredni->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    stredni->setMarkerSize(11);
    stredni->setColor(Qt::blue);
    auto *osaX = new QValueAxis;
    osaX->setTitleText(QStringLiteral("d [cm]"));
    auto *osaY = new QValueAxis;
    osaY->setTitleText(QStringLiteral("h [m]"));
    mGraf->addAxis(osaX, Qt::AlignBottom);
    mGraf->addAxis(osaY, Qt::AlignLeft);
    for (QXYSeries *s : std::initializer_list<QXYSeries *>{namerene, vyrovnane, stredni}) {
        mGraf->addSeries(s);
        s->attachAxis(osaX);
        s->attachAxis(osaY);
    }
    auto *pohled = new QChartView(mGraf, this);
    pohled->setRenderHint(QPainter::Antialiasing);
    rozlozeni->addWidget(pohled, 0, 0, 3, 1);

    mMrizka = new QTableWidget(2, 3, this);
    mMrizka->setObjectName(QStringLiteral("MrizkaGrafikonu"));
    mMrizka->setHorizontalHeaderLabels({QString(), QStringLiteral("d[cm]"), QStringLiteral("h[m]")});
    mMrizka->verticalHeader()->hide();
    mMrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mMrizka->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    mMrizka->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    mMrizka->setMaximumWidth(220);
    rozlozeni->addWidget(mMrizka, 0, 1);

    auto *stredniKmen = new QFormLayout;
    mModel = new QLabel(this);
    mModel->setObjectName(QStringLiteral("Model"));
    stredniKmen->addRow(mModel);
    mTloustka = new QLineEdit(this);
    mTloustka->setReadOnly(true);
    mVyska = new QLineEdit(this);
    mVyska->setReadOnly(true);
    stredniKmen->addRow(QStringLiteral("Střední tloušťka"), mTloustka);
    stredniKmen->addRow(QStringLiteral("Střední výška"), mVyska);
    rozlozeni->addLayout(stredniKmen, 1, 1);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    auto *zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(ok);
    tlacitka->addWidget(zavrit);
    rozlozeni->addLayout(tlacitka, 2, 1);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(zavrit, &QPushButton::clicked, this, &QDialog::reject);
}

void TFVyskGraf::Zobraz(const TVyskovyGrafikon &g)
{
    const int n = static_cast<int>(g.Namerene.size());
    mMrizka->setRowCount(std::max(n, 1));
    mMrizka->clearContents();
    QList<QPointF> body;
    for (int i = 0; i < n; ++i) {
        const QPointF &b = g.Namerene[static_cast<std::size_t>(i)];
        mMrizka->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
        mMrizka->setItem(i, 1, new QTableWidgetItem(Cislo(b.x())));
        mMrizka->setItem(i, 2, new QTableWidgetItem(Cislo(b.y())));
        body << b;
    }
    Serie<QScatterSeries>(*mGraf, Namerene)->replace(body);
    Serie<QLineSeries>(*mGraf, Vyrovnane)->replace(QList<QPointF>(g.Vyrovnane.begin(), g.Vyrovnane.end()));
    auto *stredni = Serie<QScatterSeries>(*mGraf, StredniKmen);
    stredni->clear();
    if (g.StredniVyska > 0 && !g.PrumerMisto)
        stredni->append(g.StredniTloustka, g.StredniVyska);
    for (QLegendMarker *m : mGraf->legend()->markers(stredni))
        m->setVisible(stredni->count() > 0);
    mModel->setText(g.Model);
    mModel->setVisible(!g.Model.isEmpty());
    mTloustka->setText(G84(g.StredniTloustka));
    mVyska->setText(g.StredniVyska > 0 ? G84(g.StredniVyska) : QString());

    double nejvyssi = 0;
    for (const QPointF &b : body)
        nejvyssi = std::max(nejvyssi, b.y());
    for (const QPointF &b : g.Vyrovnane)
        nejvyssi = std::max(nejvyssi, b.y());
    static_cast<QValueAxis *>(mGraf->axes(Qt::Horizontal).front())->setRange(0, g.RozsahDo);
    static_cast<QValueAxis *>(mGraf->axes(Qt::Vertical).front())->setRange(0, std::max(10.0, 1.1 * nejvyssi));
}

bool TFVyskGraf::ZobrazGrafikon(TManual225 &zaznam, double pracovniTloustka)
{
    const TVyskovyGrafikon g = VyrovnejVysky(zaznam, pracovniTloustka);
    if (g.Namerene.empty())
        return false;
    if (g.PrumerMisto)
        platform::ui::interaction().message(ChybiTloustky);
    Zobraz(g);
    if (exec() != QDialog::Accepted)
        return false;
    zaznam.VYSKA = g.StredniVyska;
    return true;
}

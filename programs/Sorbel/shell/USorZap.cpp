/*
 * Edits one stand's notebook: its header fields, the counted trees per point and species, and the
 * mean heights and diameters. The numbers live in mZapisnik and the grids only picture it, so a
 * cell edit goes into the model, is recalculated there and is drawn back by Zobraz. Otevri must
 * come first, as the saves use its key and record. The header is saved apart from the notebook: on
 * closing, on a change of age, with the comment and before a calculation. Unsaved notebook
 * changes, marked by Zmeneno, keep the window from closing.
 */
#include "programs/Sorbel/shell/USorZap.h"

#include "programs/Sorbel/core/SorKoef.h"
#include "programs/Sorbel/sestavy/SorTel.h"
#include "programs/Sorbel/shell/UNovDrev.h"
#include "platform/data/ErrorText.h"
#include "platform/ui/Interaction.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace sorbel {

namespace {

/// The header fields: column, caption, width in characters.
struct TPoleHlavicky
{
    const char *Sloupec;
    const char *Popisek;
};

// The order counts: Otevri fills the fields by position from ten texts in the same order, while
// UlozHlavicku reads them by column name.
constexpr TPoleHlavicky PoleHlavicky[] = {
    {"LHC_KOD", "LHC"}, {"LHC_NAZ", "Název"}, {"ODD", "Odd."},     {"DIL", "Díl."},   {"POR", "Por."},
    {"PSK", "PSK"},     {"ETAZ", "Etáž"},     {"PLOCHA", "Plocha"}, {"VEK", "Věk"},   {"POPIS", "Popis"},
};

QTableWidget *Mrizka(QWidget *rodic, bool upravitelna)
{
    auto *m = new QTableWidget(rodic);
    m->horizontalHeader()->hide();
    m->verticalHeader()->hide();
    m->horizontalHeader()->setDefaultSectionSize(40);
    m->verticalHeader()->setDefaultSectionSize(20);
    if (!upravitelna) {
        m->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m->setFocusPolicy(Qt::NoFocus);
        m->setMaximumHeight(46);
    }
    return m;
}

/// The grid's cells from the model: row 0 and column 0 fixed, the others
/// editable in an editable grid.
void Napln(QTableWidget *m, const TMrizka &mrizka, bool upravitelna, int pevnychSloupcu)
{
    m->setRowCount(mrizka.Radku());
    m->setColumnCount(mrizka.Sloupcu());
    for (int r = 0; r < mrizka.Radku(); ++r)
        for (int c = 0; c < mrizka.Sloupcu(); ++c) {
            auto *bunka = new QTableWidgetItem(mrizka.Bunka(r, c));
            // In an editable grid with one fixed column, cells (0, 3) and (2, 0) are locked and
            // cell (2, 3) is open; in a totals grid all are locked.
            const bool pevna = !upravitelna || r == 0 || c < pevnychSloupcu;
            if (pevna) {
                bunka->setFlags(bunka->flags() & ~Qt::ItemIsEditable);
                bunka->setBackground(m->palette().button());
            }
            // The grid takes ownership and deletes the item that stood there, so refilling does
            // not pile up items. It also reports cellChanged, which is why Zobraz raises mPlni.
            m->setItem(r, c, bunka);
        }
}

void Chyba(const std::exception &chyba)
{
    platform::ui::interaction().error(platform::data::errorText(chyba));
}

} // namespace

TFSorZap::TFSorZap(platform::data::Database &db, const TFSorKoef &koeficienty, QWidget *parent)
    : QDialog(parent)
    , mDb(db)
    , mZapisnik(koeficienty)
    , mZaujate(Mrizka(this, true))
    , mZaujateCel(Mrizka(this, false))
    , mVysky(Mrizka(this, true))
    , mVyskyCel(Mrizka(this, false))
    , mOprKoef(new QLineEdit(this))
    , mTiskKomentare(new QCheckBox(QStringLiteral("Tisk komentáře"), this))
    , mVyberDreviny([this](const QString &zkratka) { return TFNovDrev::Vyber(mSeznam, zkratka, this); })
{
    setWindowTitle(QStringLiteral("Sorbelický zápisník"));
    auto *hlavni = new QVBoxLayout(this);
    auto *hlavicka = new QGridLayout;
    int sloupec = 0;
    for (const TPoleHlavicky &p : PoleHlavicky) {
        auto *pole = new QLineEdit(this);
        hlavicka->addWidget(new QLabel(QString::fromUtf8(p.Popisek), this), 0, sloupec);
        hlavicka->addWidget(pole, 1, sloupec++);
        mPole.emplace_back(QString::fromLatin1(p.Sloupec), pole);
    }
    hlavicka->addWidget(new QLabel(QStringLiteral("Opravný koeficient \nsorbelu"), this), 0, sloupec);
    hlavicka->addWidget(mOprKoef, 1, sloupec++);
    hlavicka->addWidget(mTiskKomentare, 1, sloupec);
    hlavni->addLayout(hlavicka);

    auto *tlacitka = new QHBoxLayout;
    const std::pair<const char *, void (TFSorZap::*)()> prikazy[] = {
        {"Nové stanovisko", &TFSorZap::NoveStanovisko},
        {"Zrušit stanovisko", &TFSorZap::ZrusStanovisko},
        {"Změna číslo stanoviska", &TFSorZap::ZmenCisloStanoviska},
        {"Nová dřevina", &TFSorZap::NovaDrevina},
        {"Zrušit dřevinu", &TFSorZap::ZrusDrevinu},
        {"Změnit dřevinu", &TFSorZap::ZmenDrevinu},
        {"Vypočítej a ulož data", &TFSorZap::VypoctiAUloz},
        {"Tisková sestava", &TFSorZap::TiskovaSestava},
        {"Komentář", &TFSorZap::Komentar},
        {"Návrat", &TFSorZap::Navrat},
    };
    for (const auto &[text, prikaz] : prikazy) {
        auto *tlacitko = new QPushButton(QString::fromUtf8(text), this);
        tlacitko->setToolTip(tlacitko->text());
        // Otherwise Enter in a field could press a button, as push buttons in a QDialog are
        // auto-default.
        tlacitko->setAutoDefault(false);
        connect(tlacitko, &QPushButton::clicked, this, prikaz);
        tlacitka->addWidget(tlacitko);
    }
    hlavni->addLayout(tlacitka);
    hlavni->addWidget(new QLabel(QStringLiteral("Zaujaté kmeny"), this));
    hlavni->addWidget(mZaujate, 1);
    hlavni->addWidget(mZaujateCel);
    hlavni->addWidget(new QLabel(QStringLiteral("Průměrné výšky (h) a tloušťky (d)"), this));
    hlavni->addWidget(mVysky, 1);
    hlavni->addWidget(mVyskyCel);

    for (QTableWidget *m : {mZaujate, mVysky})
        connect(m, &QTableWidget::cellChanged, this, [this, m](int r, int c) { ZmenaBunky(m, r, c); });
    // The totals scroll with their grids.
    connect(mZaujate->horizontalScrollBar(), &QScrollBar::valueChanged, mZaujateCel->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(mVysky->horizontalScrollBar(), &QScrollBar::valueChanged, mVyskyCel->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(mOprKoef, &QLineEdit::editingFinished, this, [this] {
        mZapisnik.EOprKoef = mOprKoef->text();
        mZapisnik.Prepocti();
        Zobraz();
    });
    connect(Pole(QStringLiteral("VEK")), &QLineEdit::editingFinished, this, [this] {
        // The age is posted at once and the stocks follow it.
        UlozHlavicku();
        // Taken from mPorost, not from the field: if the save failed, it still holds the earlier
        // age.
        mZapisnik.VekPorostu = static_cast<int>(mPorost.VEK);
        mZapisnik.SpoctiZasobuNaHa();
        Zobraz();
    });
    resize(900, 600);
}

QLineEdit *TFSorZap::Pole(const QString &jmeno) const
{
    for (const auto &[sloupec, pole] : mPole)
        if (sloupec == jmeno)
            return pole;
    throw std::logic_error("no field " + jmeno.toStdString());
}

void TFSorZap::Otevri(int klic)
{
    mKlic = klic;
    mPorost = NactiPorost(mDb, klic);
    const TPorost &p = mPorost;
    const QString texty[] = {QString::number(p.LHC_KOD), p.LHC_NAZ, QString::number(p.ODD), p.DIL, p.POR,
                             p.PSK, p.ETAZ, TextCisla(p.PLOCHA), QString::number(p.VEK), p.POPIS};
    for (std::size_t i = 0; i < mPole.size(); ++i)
        mPole[i].second->setText(texty[i]);
    NactiZapisnik(mDb, mZapisnik, klic);
    // Cleared after the load, so a freshly opened stand counts as unchanged however the load left
    // the flag.
    mZapisnik.Zmeneno = false;
    Zobraz();
}

void TFSorZap::Zobraz()
{
    // While this is set, ZmenaBunky ignores the cellChanged signals of the refill, which would
    // otherwise recalculate and redraw without end.
    mPlni = true;
    Napln(mZaujate, mZapisnik.SGZaujKm, true, 1);
    Napln(mZaujateCel, mZapisnik.SGZaujKmCel, false, 0);
    Napln(mVysky, mZapisnik.SGVysTlou, true, 1);
    Napln(mVyskyCel, mZapisnik.SGVysTlCel, false, 0);
    mOprKoef->setText(mZapisnik.EOprKoef);
    mPlni = false;
}

void TFSorZap::ZmenaBunky(QTableWidget *mrizka, int radek, int sloupec)
{
    if (mPlni)
        return;
    TMrizka &m = mrizka == mZaujate ? mZapisnik.SGZaujKm : mZapisnik.SGVysTlou;
    m.NastavBunku(radek, sloupec, mrizka->item(radek, sloupec)->text());
    mZapisnik.Prepocti();
    Zobraz();
}

void TFSorZap::UlozHlavicku()
{
    // Starts from the loaded record, so that what has no field here, such as the key and the
    // comment, is kept.
    TPorost p = mPorost;
    // Text that is no whole number becomes 0: " 12 " gives 12, "12a" gives 0. The same holds for
    // ODD and VEK.
    p.LHC_KOD = Pole(QStringLiteral("LHC_KOD"))->text().trimmed().toLongLong();
    p.LHC_NAZ = Pole(QStringLiteral("LHC_NAZ"))->text();
    p.ODD = Pole(QStringLiteral("ODD"))->text().trimmed().toLongLong();
    p.DIL = Pole(QStringLiteral("DIL"))->text();
    p.POR = Pole(QStringLiteral("POR"))->text();
    p.PSK = Pole(QStringLiteral("PSK"))->text();
    p.ETAZ = Pole(QStringLiteral("ETAZ"))->text();
    p.PLOCHA = CisloZTextu(Pole(QStringLiteral("PLOCHA"))->text(), 0);
    p.VEK = Pole(QStringLiteral("VEK"))->text().trimmed().toLongLong();
    p.POPIS = Pole(QStringLiteral("POPIS"))->text();
    try {
        UlozPorost(mDb, p);
        // Done only after a successful save, so a failed one leaves the earlier header values in
        // mPorost.
        mPorost = p;
    } catch (const std::exception &chyba) {
        Chyba(chyba);
    }
}

// The species number, 1 to PocetDrevin, of the current column in the counts grid, or 0 when the
// column belongs to no species. Callers take 0 as nothing to do.
int TFSorZap::VybranaDrevina() const
{
    const int i = TSorZapisnik::DrevinaSloupce(mZaujate->currentColumn());
    return i >= 1 && i <= mZapisnik.PocetDrevin() ? i : 0;
}

void TFSorZap::NoveStanovisko()
{
    mZapisnik.NoveStanovisko();
    Zobraz();
}

void TFSorZap::ZrusStanovisko()
{
    const int radek = mZaujate->currentRow();
    // Row 0 is the heading and -1 means no current cell; points start at row 1.
    if (radek < 1)
        return;
    // Comes before the question, because its text quotes the number in column 0 of the row.
    mZapisnik.UpravCislaStanovisek();
    if (platform::ui::interaction().askYesNo(QStringLiteral("Zrušit stanovisko ") + mZapisnik.SGZaujKm.Bunka(radek, 0)
                                             + QStringLiteral("?"))) {
        mZapisnik.ZrusStanovisko(radek);
    } else {
        mZapisnik.SpoctiSouctyDrevin();
        mZapisnik.SpoctiZasobuNaHa();
        mZapisnik.VycistiPrazdneSloupce();
    }
    Zobraz();
}

void TFSorZap::ZmenCisloStanoviska()
{
    const int radek = mZaujate->currentRow();
    if (radek < 1)
        return;
    QString cislo = QString::number(mZapisnik.DalsiCisloStanoviska());
    // Asks until the model accepts the number or the user cancels, which changes nothing. After a
    // refusal the rejected text is offered again, so that it can be corrected.
    for (;;) {
        const platform::ui::TextAnswer odpoved = platform::ui::interaction().askText(
            QStringLiteral("Změna čísla stanoviska"), {QStringLiteral("Číslo stanoviska:")}, cislo);
        if (!odpoved.confirmed)
            return;
        const QString chyba = mZapisnik.ZmenCisloStanoviska(radek, odpoved.text);
        if (chyba.isEmpty())
            break;
        platform::ui::interaction().message(chyba);
        cislo = odpoved.text;
    }
    Zobraz();
}

void TFSorZap::NovaDrevina()
{
    const QString zkratka = mVyberDreviny(QString());
    if (zkratka.isEmpty())
        return;
    mZapisnik.NovaDrevina(zkratka);
    Zobraz();
}

void TFSorZap::ZmenDrevinu()
{
    const int i = VybranaDrevina();
    if (i == 0)
        return;
    // The heading row holds the abbreviation of species i in column 1 + i, so species 2 is read
    // from column 3, and the chooser starts on it.
    const QString zkratka = mVyberDreviny(mZapisnik.SGZaujKm.Bunka(0, 1 + i));
    if (zkratka.isEmpty())
        return;
    mZapisnik.ZmenDrevinu(i, zkratka);
    Zobraz();
}

void TFSorZap::ZrusDrevinu()
{
    const int i = VybranaDrevina();
    if (i == 0)
        return;
    mZapisnik.ZrusDrevinu(i);
    Zobraz();
}

void TFSorZap::VypoctiAUloz()
{
    // The header save reports its own failure, so the notebook save below is tried even when the
    // header could not be stored.
    UlozHlavicku();
    try {
        UlozAVypocti(mDb, mZapisnik, mKlic, mSeznam);
    } catch (const std::exception &chyba) {
        Chyba(chyba);
    }
    Zobraz();
}

void TFSorZap::TiskovaSestava()
{
    VypoctiAUloz();
    // The report is printed from the database, not from the grids. If Zmeneno is still set after
    // the save, the tables may lack the present values, so nothing is printed.
    if (!mZapisnik.Zmeneno)
        TiskPorostu(mDb, mKlic, mTiskKomentare->isChecked());
}

void TFSorZap::Komentar()
{
    QDialog okno(this);
    okno.setWindowTitle(QStringLiteral("Komentář"));
    auto *text = new QPlainTextEdit(mPorost.KOMENT, &okno);
    auto *konec = new QPushButton(QStringLiteral("Konec"), &okno);
    konec->setToolTip(QStringLiteral("Konec"));
    auto *rozlozeni = new QVBoxLayout(&okno);
    rozlozeni->addWidget(text);
    rozlozeni->addWidget(konec);
    connect(konec, &QPushButton::clicked, &okno, &QDialog::accept);
    okno.exec();
    // The result of exec is not looked at, so the text is kept however the window was closed. It
    // goes into mPorost because UlozHlavicku builds the stored record from there.
    mPorost.KOMENT = text->toPlainText();
    UlozHlavicku();
}

void TFSorZap::Navrat()
{
    // Yes drops the mark, and the close below then goes through. After no the mark stays and
    // closeEvent refuses that close.
    if (mZapisnik.Zmeneno
        && platform::ui::interaction().askYesNo(
            QStringLiteral("Data byla změněna! Chcete zrušit změny a uzavřít okno ?")))
        mZapisnik.Zmeneno = false;
    close();
}

void TFSorZap::closeEvent(QCloseEvent *event)
{
    if (mZapisnik.Zmeneno) {
        event->ignore();
        return;
    }
    // The header is saved before the callback, so a list refreshed by it can read the new values.
    UlozHlavicku();
    event->accept();
    if (mNaZavreni)
        mNaZavreni(mKlic);
}

} // namespace sorbel

/*
 * Shows the used stands as an editable table and turns clicks and typed cells into database work.
 * Obnov reads the stands into mPorosty and fills the grid in the same order, so a grid row is also
 * an index into mPorosty; AktualniKlic and ZmenaBunky rely on that. A typed cell is posted by
 * ZmenaBunky, which then reloads the list. Opening a stand is left to the callbacks mOtevri and
 * mNovy, and without them the list just stays as it is.
 */
#include "programs/Sorbel/shell/UVybPor.h"

#include "programs/Sorbel/core/SorKoef.h"
#include "programs/Sorbel/databaze/SorSlozka.h"
#include "programs/Sorbel/sestavy/SorTel.h"
#include "platform/data/ErrorText.h"
#include "platform/ui/Interaction.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace sorbel {

namespace {

/// The grid's columns: caption and width (0: the default).
constexpr std::pair<const char *, int> Sloupce[] = {{"LHC_KOD", 61}, {"ODD", 35}, {"DIL", 32}, {"POR", 35},
                                                    {"PSK", 0},      {"ETAZ", 39}, {"PLOCHA", 0}, {"VEK", 0}};

} // namespace

// Builds the controls and connections but reads no stands: the grid has no rows until the first
// Obnov.
TFVybPor::TFVybPor(TSorSlozka &slozka, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , mSlozka(slozka)
    , mMrizka(new QTableWidget(this))
    , mStanoviska(new QCheckBox(QStringLiteral("Stanoviska"), this))
    , mTiskKomentare(new QCheckBox(QStringLiteral("Tisk komentáře"), this))
{
    setWindowTitle(QStringLiteral("Seznam porostů"));
    mMrizka->setColumnCount(static_cast<int>(std::size(Sloupce)));
    for (int i = 0; i < mMrizka->columnCount(); ++i) {
        mMrizka->setHorizontalHeaderItem(i, new QTableWidgetItem(QString::fromLatin1(Sloupce[i].first)));
        if (Sloupce[i].second > 0)
            mMrizka->setColumnWidth(i, Sloupce[i].second);
    }
    mMrizka->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    mMrizka->setSelectionBehavior(QAbstractItemView::SelectRows);
    mMrizka->setSelectionMode(QAbstractItemView::SingleSelection);
    mMrizka->verticalHeader()->hide();
    mStanoviska->setChecked(slozka.Stanoviska());

    auto *navigator = new QHBoxLayout;
    const std::pair<const char *, const char *> kroky[] = {
        {"|<", "První záznam"}, {"<", "Předcházející záznam"}, {">", "Další záznam"}, {">|", "Poslední záznam"}};
    for (const auto &[text, napoveda] : kroky) {
        auto *t = new QPushButton(QString::fromLatin1(text), this);
        t->setToolTip(QString::fromUtf8(napoveda));
        // The tooltip decides the step, so the strings compared here must stay equal to those in
        // `kroky`; a text matching none of them goes to the last row. On the last of 3 rows "next"
        // gives min(3, 2) = 2 and stays there. An empty grid gives 0 or −1, and selectRow ignores
        // both.
        connect(t, &QPushButton::clicked, this, [this, napoveda = QString::fromUtf8(napoveda)] {
            const int posledni = mMrizka->rowCount() - 1;
            const int r = mMrizka->currentRow();
            const int novy = napoveda == u"První záznam"         ? 0
                           : napoveda == u"Předcházející záznam" ? std::max(r - 1, 0)
                           : napoveda == u"Další záznam"         ? std::min(r + 1, posledni)
                                                                 : posledni;
            mMrizka->selectRow(novy);
        });
        navigator->addWidget(t);
    }
    navigator->addWidget(mStanoviska);
    navigator->addWidget(mTiskKomentare);

    auto *tlacitka = new QHBoxLayout;
    // The buttons are bound to the public commands, so a direct call takes the same path as a
    // click.
    const std::tuple<const char *, const char *, void (TFVybPor::*)()> prikazy[] = {
        {"Nový porost", "Nový porost", &TFVybPor::NovyPorost},
        {"Zruš porost", "Zruš porost", &TFVybPor::ZrusPorost},
        {"Vyber porost", "Výber porost", &TFVybPor::VyberPorost},
        {"Tisk", "Tisk celého souboru", &TFVybPor::Tisk},
    };
    for (const auto &[text, napoveda, prikaz] : prikazy) {
        auto *t = new QPushButton(QString::fromUtf8(text), this);
        t->setToolTip(QString::fromUtf8(napoveda));
        connect(t, &QPushButton::clicked, this, prikaz);
        tlacitka->addWidget(t);
    }
    auto *konec = new QPushButton(QStringLiteral("Konec"), this);
    connect(konec, &QPushButton::clicked, this, &QWidget::close);
    tlacitka->addWidget(konec);

    auto *rozlozeni = new QVBoxLayout(this);
    rozlozeni->addLayout(navigator);
    rozlozeni->addWidget(mMrizka, 1);
    rozlozeni->addLayout(tlacitka);
    // cellChanged also fires for items set by code, not only for typed ones; Obnov has to silence
    // the grid for that reason.
    connect(mMrizka, &QTableWidget::cellChanged, this, &TFVybPor::ZmenaBunky);
    resize(520, 400);
}

void TFVybPor::Obnov(int klic)
{
    mPorosty = PouzitePorosty(mSlozka.Data());
    // Without the blocker each setItem would enter ZmenaBunky, which posts the stand and calls
    // Obnov again. It holds to the end of the method, so the selection below is silent too.
    const QSignalBlocker plneni(mMrizka);
    mMrizka->setRowCount(static_cast<int>(mPorosty.size()));
    int radek = 0;
    for (int r = 0; r < static_cast<int>(mPorosty.size()); ++r) {
        const TPorost &p = mPorosty[std::size_t(r)];
        // The order of Sloupce, which the switch in ZmenaBunky repeats by number: a column moved
        // in one place must move in all three.
        const QString texty[] = {QString::number(p.LHC_KOD), QString::number(p.ODD), p.DIL, p.POR,
                                 p.PSK, p.ETAZ, TextCisla(p.PLOCHA), QString::number(p.VEK)};
        for (int c = 0; c < mMrizka->columnCount(); ++c)
            mMrizka->setItem(r, c, new QTableWidgetItem(texty[c]));
        if (p.KLIC == klic)
            radek = r;
    }
    if (!mPorosty.empty())
        mMrizka->selectRow(radek);
}

void TFVybPor::ZmenaBunky(int radek, int sloupec)
{
    if (radek < 0 || radek >= static_cast<int>(mPorosty.size()))
        return;
    // A copy, so mPorosty keeps the stored values if the posting fails.
    TPorost p = mPorosty[std::size_t(radek)];
    const QString text = mMrizka->item(radek, sloupec)->text().trimmed();
    // Text that is not a whole number becomes 0 in the toLongLong columns.
    switch (sloupec) {
    case 0: p.LHC_KOD = text.toLongLong(); break;
    case 1: p.ODD = text.toLongLong(); break;
    case 2: p.DIL = text; break;
    case 3: p.POR = text; break;
    case 4: p.PSK = text; break;
    case 5: p.ETAZ = text; break;
    case 6: p.PLOCHA = CisloZTextu(text, 0); break;
    default: p.VEK = text.toLongLong(); break;
    }
    // Posted with its stand code rebuilt from the designation.
    try {
        UlozPorost(mSlozka.Data(), p);
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(platform::data::errorText(chyba));
    }
    // Runs after success and failure alike. A changed designation can move the stand to another
    // row, so it is found again by its key; after an error the reload replaces the typed text with
    // the stored value.
    Obnov(p.KLIC);
}

int TFVybPor::AktualniKlic() const
{
    // 0 stands for "no stand", as with an empty grid, and the commands test for it.
    const int r = mMrizka->currentRow();
    return r >= 0 && r < static_cast<int>(mPorosty.size()) ? mPorosty[std::size_t(r)].KLIC : 0;
}

void TFVybPor::NovyPorost()
{
    // The new stand inherits the LHC code and name of the current one; with no current stand the
    // previous default stays in force.
    if (const int klic = AktualniKlic()) {
        const TPorost p = NactiPorost(mSlozka.Data(), klic);
        mSlozka.NastavVychoziLHC({p.LHC_KOD, p.LHC_NAZ});
    }
    // The qualifier is needed: the member of the same name hides the free function that creates
    // the row.
    const int klic = sorbel::NovyPorost(mSlozka.Data(), mSlozka.VychoziLHC());
    // The list is reloaded before the callback, so it already stands on the new key when the
    // window opens.
    Obnov(klic);
    if (mNovy)
        mNovy(klic);
}

void TFVybPor::ZrusPorost()
{
    const int klic = AktualniKlic();
    // Without a current stand the question is not even asked.
    if (klic == 0 || !platform::ui::interaction().askYesNo(QStringLiteral(" Opravdu si přejete zrušit záznam ?")))
        return;
    sorbel::ZrusPorost(mSlozka.Data(), klic);
    Obnov();
}

void TFVybPor::VyberPorost()
{
    const int klic = AktualniKlic();
    if (klic >= 1 && mOtevri)
        mOtevri(klic);
}

void TFVybPor::Tisk()
{
    try {
        TiskVsech(mSlozka.Data(), mTiskKomentare->isChecked());
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(platform::data::errorText(chyba));
    }
}

} // namespace sorbel

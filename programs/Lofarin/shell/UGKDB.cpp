/*
 * Shows the work table in a grid and lets the user edit a few fields of the current record beside
 * it. Priprav opens the table and binds the grid, NaRadek moves table and grid together, and
 * Zobraz copies the record into the panel. Typing goes straight into the table's record, which
 * stays in edit until Uloz posts it; moving to another row, printing, saving the RTF and closing
 * all go through Uloz first. Zavri releases the model and the table.
 */
#include "programs/Lofarin/shell/UGKDB.h"

#include "programs/Lofarin/vypocet/TGENKL.h"

#include "platform/data/Database.h"
#include "platform/data/ErrorText.h"
#include "platform/data/Table.h"
#include "platform/data/TableModel.h"
#include "platform/ui/Interaction.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

/// The grid's columns, in their order.
const QStringList SloupceMrizky{
    QStringLiteral("ODD"),       QStringLiteral("DIL"),      QStringLiteral("POR"),        QStringLiteral("PSK"),
    QStringLiteral("ETAZ"),      QStringLiteral("Stary_Kod"), QStringLiteral("Fenotyp"),   QStringLiteral("DR_ZKR"),
    QStringLiteral("VEK"),       QStringLiteral("PSK_P"),    QStringLiteral("ETAZ_PP"),    QStringLiteral("Plocha"),
    QStringLiteral("LVS"),       QStringLiteral("HS"),       QStringLiteral("DR_ZAS_CEL"), QStringLiteral("DR_TO"),
    QStringLiteral("TO_PROC"),   QStringLiteral("OBMYTI"),   QStringLiteral("OBN_DOBA")};

/// The edits and their labels.
const QList<std::pair<QString, QString>> PolozkyEditace{
    {QStringLiteral("NAJEMCE"), QStringLiteral("Nájemce lesa")},
    {QStringLiteral("Stary_Kod"), QStringLiteral("Staré označení")},
    {QStringLiteral("Fenotyp"), QStringLiteral("Fenotyp")},
    {QStringLiteral("LVS"), QStringLiteral("Lesní vegetační stupeň")}};

} // namespace

// Only builds the widgets and their connections; the table and the model stay unset until Priprav.
TFGKDB::TFGKDB(platform::data::Database &tabulky, TPrikazy prikazy, QWidget *rodic)
    : QDialog(rodic), mTabulky(tabulky), mPrikazy(std::move(prikazy))
{
    setWindowTitle(QStringLiteral("Seznam uznaných porostů"));
    mMrizka = new QTableView(this);
    mMrizka->setObjectName(QStringLiteral("DBGrid1"));
    mMrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mMrizka->setSelectionBehavior(QAbstractItemView::SelectRows);
    mMrizka->setSelectionMode(QAbstractItemView::SingleSelection);

    auto *navigator = new QHBoxLayout;
    const auto tlacitko = [this, navigator](const QString &text, const QString &napoveda, auto akce) {
        auto *t = new QPushButton(text, this);
        t->setToolTip(napoveda);
        navigator->addWidget(t);
        connect(t, &QPushButton::clicked, this, akce);
    };
    // Without a current row this counts as row 0. Stepping past either end is left to NaRadek,
    // which clamps the number.
    const auto radek = [this] { return mMrizka->currentIndex().isValid() ? mMrizka->currentIndex().row() : 0; };
    tlacitko(QStringLiteral("|<"), QStringLiteral("První záznam"), [this] { NaRadek(0); });
    tlacitko(QStringLiteral("<"), QStringLiteral("Předcházejí záznam"), [this, radek] { NaRadek(radek() - 1); });
    tlacitko(QStringLiteral(">"), QStringLiteral("Následující záznam"), [this, radek] { NaRadek(radek() + 1); });
    tlacitko(QStringLiteral(">|"), QStringLiteral("Poslední záznam"),
             [this] { NaRadek(mModel ? mModel->rowCount() - 1 : 0); });
    tlacitko(QStringLiteral("^"), QStringLiteral("Opravy záznamu"), [this] {
        if (!mEditace.isEmpty())
            mEditace.front().second->setFocus();
    });
    tlacitko(QStringLiteral("✓"), QStringLiteral("Ulož opravy"), [this] { (void)Uloz(); });
    tlacitko(QStringLiteral("✗"), QStringLiteral("Zruš opravy záznamu"), [this] {
        if (mTabulka && mTabulka->state() != platform::data::Table::State::Browse)
            mTabulka->cancel();
        // The fields are filled again from the table, which replaces the typed text with the
        // stored values.
        Zobraz();
    });
    tlacitko(QStringLiteral("↻"), QStringLiteral("Obnov data"), [this] {
        (void)Uloz();
        // Priprav makes a model only when it opens the table, so a fresh one over the open table
        // has to be made here before the grid is bound again.
        mModel = std::make_unique<platform::data::TableModel>(*mTabulka);
        Priprav();
    });

    mInfo = new QLabel(this);
    mInfo->setObjectName(QStringLiteral("Info"));
    auto *panel = new QFormLayout;
    panel->addRow(mInfo);
    panel->addRow(new QLabel(QStringLiteral("Položky k editaci:"), this));
    for (const auto &[pole, popisek] : PolozkyEditace) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(pole);
        panel->addRow(popisek, edit);
        mEditace.append({pole, edit});
        // textEdited comes only from the user's typing, not from setText, so filling the fields in
        // Zobraz does not put the table into edit.
        connect(edit, &QLineEdit::textEdited, this, [this, pole = pole](const QString &text) {
            if (!mTabulka || mTabulka->eof())
                return;
            // The first keystroke opens the edit; later ones, in this or another field, continue
            // it until it is posted or cancelled.
            if (mTabulka->state() == platform::data::Table::State::Browse)
                mTabulka->edit();
            mTabulka->setValue(pole, text);
        });
    }
    auto *sestava = new QPushButton(QStringLiteral("Tisková sestava"), this);
    auto *rtf = new QPushButton(QStringLiteral("Uložit RTF"), this);
    auto *konec = new QPushButton(QStringLiteral("&Konec"), this);
    connect(sestava, &QPushButton::clicked, this, [this] {
        // The record is posted before the command runs, and a rejected post stops the command.
        if (Uloz() && mPrikazy.TiskovaSestava)
            mPrikazy.TiskovaSestava();
    });
    connect(rtf, &QPushButton::clicked, this, [this] {
        if (Uloz() && mPrikazy.UlozitRTF)
            mPrikazy.UlozitRTF();
    });
    connect(konec, &QPushButton::clicked, this, &QDialog::close);
    panel->addRow(sestava);
    panel->addRow(rtf);
    panel->addRow(konec);

    auto *vlevo = new QVBoxLayout;
    vlevo->addLayout(navigator);
    vlevo->addWidget(mMrizka);
    auto *rozvrzeni = new QHBoxLayout(this);
    rozvrzeni->addLayout(vlevo, 1);
    rozvrzeni->addLayout(panel);
    resize(1000, 600);
}

// Covers a dialog destroyed without done having run; after done the table is already gone and
// Zavri returns at once.
TFGKDB::~TFGKDB()
{
    Zavri();
}

// Opens the table on the first call and binds the grid to the current model on each call, ending
// on the first record.
void TFGKDB::Priprav()
{
    if (!mTabulka) {
        mTabulka = mTabulky.openTable(SouborTGENKL);
        mModel = std::make_unique<platform::data::TableModel>(*mTabulka);
    }
    mMrizka->setModel(mModel.get());
    const platform::data::FieldDefs &pole = mTabulka->fields();
    for (int i = 0; i < int(pole.size()); ++i)
        mMrizka->setColumnHidden(i, !SloupceMrizky.contains(pole.at(i).name));
    // The grid shows the columns in their order, whatever the table's.
    for (int cil = 0; cil < int(SloupceMrizky.size()); ++cil) {
        // Targets are filled from the left, and each column still to be placed lies at or right of
        // its target, so a move does not disturb those already placed. With A, B, C in the table
        // and C, A wanted, C moves to 0 and A is then already at 1.
        const int sloupec = mTabulka->fieldIndex(SloupceMrizky.at(cil));
        if (sloupec >= 0)
            mMrizka->horizontalHeader()->moveSection(mMrizka->horizontalHeader()->visualIndex(sloupec), cil);
    }
    // This has to follow setModel, which gives the view a new selection model; a connection to the
    // former one would no longer report the user's row.
    connect(mMrizka->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &nyni) {
                if (!mZobrazuje)
                    NaRadek(nyni.row());
            });
    NaRadek(0);
}

// Blocks in exec until the dialog ends. By then done has released the table, so the next call
// opens it anew.
void TFGKDB::Otevri()
{
    Priprav();
    exec();
}

// The edit bound to the field, or null when the field is not among the edited ones.
QLineEdit *TFGKDB::Editace(const QString &pole) const
{
    for (const auto &[jmeno, edit] : mEditace)
        if (jmeno == pole)
            return edit;
    return nullptr;
}

// Posts a pending edit. True also when there is nothing to post; false after the error was shown,
// and callers that check it then do not go on.
bool TFGKDB::Uloz()
{
    if (!mTabulka || mTabulka->state() == platform::data::Table::State::Browse)
        return true;
    try {
        mTabulka->post();
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(platform::data::errorText(chyba));
        return false;
    }
    // The edit went into the table past the model, so the model has to announce the change for the
    // grid to repaint.
    if (mModel)
        emit mModel->dataChanged(mModel->index(0, 0), mModel->index(mModel->rowCount() - 1, mModel->columnCount() - 1));
    return true;
}

// Posts the pending edit, then puts table, grid and panel on the row. A rejected post leaves the
// table where it is.
void TFGKDB::NaRadek(int radek)
{
    if (!mTabulka || !Uloz())
        return;
    const int pocet = mModel->rowCount();
    // An empty table is handled before the clamp, whose upper bound would otherwise be -1, below
    // the lower one.
    if (pocet == 0) {
        Zobraz();
        return;
    }
    // Of 5 rows, -1 becomes 0 and 5 becomes 4.
    radek = std::clamp(radek, 0, pocet - 1);
    // moveBy is relative, so starting from the first record makes the row number absolute.
    mTabulka->first();
    mTabulka->moveBy(radek);
    // Setting the current index fires currentRowChanged; the flag keeps that from calling NaRadek
    // again.
    mZobrazuje = true;
    mMrizka->setCurrentIndex(mModel->index(radek, mTabulka->fieldIndex(u"ODD")));
    mZobrazuje = false;
    Zobraz();
}

void TFGKDB::Zobraz()
{
    const bool radek = mTabulka && !mTabulka->eof() && !mTabulka->isEmpty();
    const auto text = [&](const char *pole) {
        return radek ? mTabulka->asString(QString::fromLatin1(pole)) : QString();
    };
    // The values go into one arg call, which replaces all markers in one pass, so a % sequence
    // within a name is not taken for a marker.
    mInfo->setText(QStringLiteral("LHC: %1 %2\nLesní úřad: %3 %4\nLesní oblast: %5 %6")
                       .arg(text("LHC_KOD"), text("LHC_NAZEV"), text("Okres"), text("Okr_Nazev"), text("LES_OBL"),
                            text("L_OBL_Naz")));
    for (const auto &[pole, edit] : mEditace) {
        edit->setEnabled(radek);
        edit->setText(radek ? mTabulka->asString(pole) : QString());
    }
}

void TFGKDB::Zavri()
{
    if (!mTabulka)
        return;
    (void)Uloz();
    // Still in edit here means the post was rejected; the change is dropped so that the table can
    // be closed.
    if (mTabulka->state() != platform::data::Table::State::Browse)
        mTabulka->cancel();
    // The order follows the dependencies: the grid lets go of the model, then the model goes, and
    // last the table it refers to.
    mMrizka->setModel(nullptr);
    mModel.reset();
    mTabulka.reset();
}

// Accepting, rejecting and closing the visible window all end here, so the table is released
// however the dialog is left.
void TFGKDB::done(int vysledek)
{
    Zavri();
    QDialog::done(vysledek);
}

/*
 * Shows the release notes, a text built into the program, in a modal dialog. Ukaz makes the dialog
 * on the stack, the constructor fills a read-only memo from Poznamky, and nothing is kept once it
 * closes.
 */
#include "forest/ui/lhp/TFSpCoJeNov.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TFSpCoJeNov::TFSpCoJeNov(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Co je nového ?"));
    auto *memo = new QPlainTextEdit(Poznamky(), this);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setReadOnly(true);
    auto *rozvrzeni = new QVBoxLayout(this);
    // Without margins the memo reaches the edges of the dialog and grows with it.
    rozvrzeni->setContentsMargins(0, 0, 0, 0);
    rozvrzeni->addWidget(memo);
    resize(640, 480);
}

QString TFSpCoJeNov::Poznamky()
{
    return QStringLiteral(
        "Verze 1.1 z 18.12.2026\n"
        "Údržba databáze LHP: výběry oddělení, porostů, porostních skupin, bezlesí a jiných pozemků jednoho LHC, "
        "jejich kopírování, přesun a mazání v jedné transakci, kterou uživatel na konci potvrdí nebo vrátí. "
        "Řádky, které se nepodařilo zkopírovat, se spočítají a ukážou před potvrzením transakce.\n"
        "Kontrolní okno cílového LHC ukazuje zkopírované řádky ještě před potvrzením.\n"
        "\n"
        "Verze 1.0 z 1.12.2026\n"
        "Seznam LHC databáze IDC: zobrazení, zrušení, kopírování a přečíslování LHC.\n");
}

void TFSpCoJeNov::Ukaz(QWidget *parent)
{
    QApplication::processEvents();
    {
        // The block destroys the dialog before the second processEvents, so the events handled
        // there find it gone.
        TFSpCoJeNov dialog(parent);
        dialog.exec();
    }
    QApplication::processEvents();
}

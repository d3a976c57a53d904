/*
 * Builds a dialog whose single read-only memo explains the order in which a row is looked up for
 * overlapping categories and special statuses. The text goes from the full overlap through single
 * combinations to categories alone.
 */
#include "programs/Lumbra15/shell/SP_Help.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

TFSP_Help::TFSP_Help(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FSP_Help"));
    setWindowTitle(QStringLiteral("Help"));
    auto *memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setReadOnly(true);
    // Each list element becomes one line of the memo. Neighbouring literals without a comma
    // between them form one element, so a comma added there would break the line.
    memo->setPlainText(QStringList{
        QStringLiteral("Při určení řádku pro hospodářský soubor se postupje takto:"),
        QStringLiteral("Hledá se, zda není v některém řádku uveden celý překryv kategorií a zvláštních stautů  "),
        QStringLiteral("Např pro porost kde je překryv kategorií 21b, 32a a násobný  zvl.statut  2 a 16 bude napřed "
                       "hledat :   21b/32a:2/16"),
        QStringLiteral("Pokud ho nenajde bude hledat 21b/32a:2 pokud nenajde tak bude hledat  21b/32a:16, "),
        QStringLiteral("pokud nenajde ani to, bude hledat všechny jednoduché  kombinace kategorie a zvl. statutu, "),
        QStringLiteral("tedy 21b:2  pak  21b:16 pak  32a:2 pak  32a:16 "),
        QStringLiteral("Když nenajde žádný z nich, pak bude hledat pouze jednoduché kategorie: 21b pak  32a."),
        QStringLiteral("Pokud nenajde ani žádnou jednoduchou kategorii, oznámí, že neumí nalézt řádek katgorie pro "
                       "určení hosp. souboru.  "),
    }.join(u'\n'));
    // The layout is installed on the dialog itself, so the memo follows its size; the dialog owns
    // both and deletes them.
    auto *rozvrh = new QVBoxLayout(this);
    rozvrh->addWidget(memo);
    resize(700, 220);
}

/*
 * Keeps one number in step between an edit and the settings file. The constructor loads it into
 * the edit, and PocetPoskozeni takes it from there, tidies the edit and stores the number. Text
 * from both sources passes through Precti, so a damaged file and a mistyped entry are treated
 * alike.
 */
#include "programs/Hunvald/shell/UOptions.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "platform/text/IniFile.h"
#include "platform/ui/Interaction.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const QString Sekce = QStringLiteral("Nastaveni");
const QString Klic = QStringLiteral("PocetPoskozeni");
constexpr int Vychozi = 2;

// Blanks around the number are dropped, so " 0" gives 0. "x", "", "-1" and a number too large for
// an int all give 2.
int Precti(const QString &text)
{
    bool cislo = false;
    const int pocet = text.trimmed().toInt(&cislo);
    return cislo && pocet >= 0 ? pocet : Vychozi;
}

} // namespace

QString SouborNastaveniZapisniku()
{
    return SouborNastaveni(QStringLiteral("Hunvald.ini"));
}

TFOptions::TFOptions(QWidget *rodic) : QDialog(rodic)
{
    setWindowTitle(QStringLiteral("Nastavení"));
    auto *rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addWidget(new QLabel(QStringLiteral("Maximální počet druhů poškození"), this));
    rozvrzeni->addWidget(new QLabel(QStringLiteral("vvypisovaných  u jedné dřeviny"), this));
    mEPocPosk = new QLineEdit(this);
    mEPocPosk->setObjectName(QStringLiteral("EPocPosk"));
    const int ulozeny = Precti(platform::text::IniFile(SouborNastaveniZapisniku())
                                   .readString(Sekce, Klic, QString::number(Vychozi)));
    mEPocPosk->setText(QString::number(ulozeny));
    rozvrzeni->addWidget(mEPocPosk);
    auto *tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // The call is made for its side effects, tidying the edit and saving. Any text can be
    // accepted, because Precti replaces what is not a number.
    connect(tlacitka, &QDialogButtonBox::accepted, this, [this] {
        (void)PocetPoskozeni();
        accept();
    });
    rozvrzeni->addWidget(tlacitka);
}

int TFOptions::PocetPoskozeni()
{
    const int pocet = Precti(mEPocPosk->text());
    mEPocPosk->setText(QString::number(pocet));
    platform::text::IniFile nastaveni(SouborNastaveniZapisniku());
    // The parsed numbers are compared, not the texts. A missing key reads as 2, so the default is
    // not written into a file that lacks it.
    if (Precti(nastaveni.readString(Sekce, Klic, QString::number(Vychozi))) != pocet) {
        try {
            nastaveni.writeString(Sekce, Klic, QString::number(pocet));
        } catch (const std::exception &chyba) {
            platform::ui::interaction().error(QString::fromUtf8(chyba.what()));
        }
    }
    return pocet;
}

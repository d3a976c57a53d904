#include "programs/Zorvan2015/dialogs/SpPskTxt.h"

#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/ui/zobraz/U_Zobraz.h"
#include "forest/ui/zobraz/U_ZobrazCombo.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/qt/FixedPlace.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <stdexcept>

using platform::ui::placeAt;

namespace {

const QString VybTxt = QStringLiteral("VybTxt");

QComboBox *VyberovyBox(QWidget *rodic, const char *jmeno, int y)
{
    auto *combo = placeAt(new QComboBox(rodic), jmeno, 0, y, 753, 24);
    combo->setEditable(true);
    // The lists change only through their buttons.
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

TVybTextMN *VyberPoznamek(TLesniCelek &celek) { return celek.PoznNmdDto().VyberPoznamek(); }
TVybTextMN *VyberNMD(TLesniCelek &celek) { return celek.PoznNmdDto().VyberNMD(); }
TVybTextMN *VyberDTO(TLesniCelek &celek) { return celek.PoznNmdDto().VyberDTO(); }

} // namespace

QString SlozPoznamkuPSK(const QString &poznamka, const QString &nmd, const QString &dto)
{
    QString text = poznamka;
    if (!nmd.trimmed().isEmpty())
        text = text.trimmed() + QStringLiteral(" NMD:") + nmd;
    if (!dto.trimmed().isEmpty())
        text = text.trimmed() + QStringLiteral(" DTO:") + dto;
    return text;
}

TFSpPskTxt::TFSpPskTxt(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FSpPskTxt"));
    setWindowTitle(QStringLiteral("Poznámka u porostní skupiny"));
    resize(774, 297);
    QFont pismo(QStringLiteral("MS Sans Serif"));
    pismo.setPixelSize(16);
    setFont(pismo);

    LabPozn = placeAt(new QLabel(QStringLiteral("Poznámka:"), this), "LabPozn", 8, 8);
    CombPozn = VyberovyBox(this, "CombPozn", 27);
    ButVlozPozn = placeAt(new QPushButton(QStringLiteral("Vlož pozn."), this), "ButVlozPozn", 544, 0, 95, 25);
    ButVymazPozn = placeAt(new QPushButton(QStringLiteral("Vymaž pozn."), this), "ButVymazPozn", 648, 0, 103, 25);
    LabNMD = placeAt(new QLabel(QStringLiteral("Důvod nedodržení MZD(NMD):"), this), "LabNMD", 8, 80);
    CombNMD = VyberovyBox(this, "CombNMD", 104);
    ButVlozNMD = placeAt(new QPushButton(QStringLiteral("Vlož NMD"), this), "ButVlozNMD", 544, 76, 95, 25);
    ButVymazNMD = placeAt(new QPushButton(QStringLiteral("Vymaž NMD"), this), "ButVymazNMD", 648, 76, 103, 25);
    LabDTO = placeAt(new QLabel(QStringLiteral("Důvod těžby obnovní -DTO (u težeb pod 80 let nebo nad 1ha): "), this),
                    "LabDTO", 8, 160);
    CombDTO = VyberovyBox(this, "CombDTO", 184);
    ButVlozDTO = placeAt(new QPushButton(QStringLiteral("Vlož DTO"), this), "ButVlozDTO", 544, 157, 95, 25);
    ButVymazDTO = placeAt(new QPushButton(QStringLiteral("Vymaž DTO"), this), "ButVymazDTO", 648, 157, 103, 25);
    ButUloz = placeAt(new QPushButton(QStringLiteral("Ulož"), this), "ButUloz", 56, 224, 89, 25);
    ButNeukl = placeAt(new QPushButton(QStringLiteral("Neukládat"), this), "ButNeukl", 424, 224, 95, 25);

    QWidget *poradi[] = {ButUloz, ButNeukl, CombPozn, ButVlozPozn, ButVymazPozn, CombNMD,
                         ButVlozNMD, CombDTO, ButVlozDTO, ButVymazNMD, ButVymazDTO};
    for (size_t i = 1; i < std::size(poradi); ++i)
        setTabOrder(poradi[i - 1], poradi[i]);
    for (QComboBox *combo : {CombPozn, CombNMD, CombDTO})
        combo->installEventFilter(this);

    const auto pripoj = [this](QPushButton *tlacitko, auto obsluha) {
        connect(tlacitko, &QPushButton::clicked, this, [obsluha] { ZachytChybu(obsluha); });
    };
    pripoj(ButVlozPozn, [this] { Vloz(CombPozn, &VyberPoznamek); });
    pripoj(ButVlozNMD, [this] { Vloz(CombNMD, &VyberNMD); });
    pripoj(ButVlozDTO, [this] { Vloz(CombDTO, &VyberDTO); });
    pripoj(ButVymazPozn, [this] { Vymaz(CombPozn, &VyberPoznamek); });
    pripoj(ButVymazNMD, [this] { Vymaz(CombNMD, &VyberNMD); });
    pripoj(ButVymazDTO, [this] { Vymaz(CombDTO, &VyberDTO); });
    pripoj(ButUloz, [this] { ButUlozClick(); });
    pripoj(ButNeukl, [this] {
        mUlozeno = false;
        reject();
    });
}

void TFSpPskTxt::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        mUlozeno = false;
}

bool TFSpPskTxt::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent *>(event)->key();
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            QWidget *dalsi = watched == CombPozn ? static_cast<QWidget *>(CombNMD)
                             : watched == CombNMD ? static_cast<QWidget *>(CombDTO)
                                                  : static_cast<QWidget *>(ButUloz);
            dalsi->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFSpPskTxt::Vloz(QComboBox *combo, TVybTextMN *(*vyber)(TLesniCelek &))
{
    combo->addItem(combo->currentText());
    UlozVybery(combo, vyber);
}

void TFSpPskTxt::Vymaz(QComboBox *combo, TVybTextMN *(*vyber)(TLesniCelek &))
{
    const QString text = combo->currentText();
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i) == text) {
            // Removing the shown item would change the edit text.
            const QSignalBlocker blok(combo);
            combo->removeItem(i);
            combo->setEditText(text);
            break;
        }
    }
    UlozVybery(combo, vyber);
}

void TFSpPskTxt::UlozVybery(QComboBox *combo, TVybTextMN *(*vyber)(TLesniCelek &))
{
    if (!mCelek)
        return;
    const QString dez = mCelek->DEZNazev();
    if (dez.isEmpty())
        throw std::runtime_error("Výběry textů nelze uložit: lesní celek nemá složku DEZ.");
    ZCombaDoMnoziny(combo, vyber(*mCelek), VybTxt);
    mCelek->PoznNmdDto().UlozVybery(dez);
}

void TFSpPskTxt::ButUlozClick()
{
    const QString poznamka = CombPozn->currentText();
    const QString nmd = CombNMD->currentText();
    const QString dto = CombDTO->currentText();
    if (poznamka.size() + nmd.size() + dto.size() >= 1020) {
        platform::ui::interaction().message(QStringLiteral("Součet délek textů nesmí být vyšší než 1019"));
        return;
    }
    // The markers lengthen the stored text beyond the sum of the parts.
    const qsizetype delka = SlozPoznamkuPSK(poznamka, nmd, dto).size();
    if (delka > MaxDelkaPSK_TEXT) {
        platform::ui::interaction().message(QStringLiteral("Text skupiny i se značkami NMD a DTO by měl %1 znaků, "
                                                           "smí mít nejvýše %2.")
                                                .arg(delka)
                                                .arg(MaxDelkaPSK_TEXT));
        return;
    }
    mUlozeno = true;
    accept();
}

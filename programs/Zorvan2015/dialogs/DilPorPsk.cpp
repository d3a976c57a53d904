/*
 * Builds a dialog with two rows of place fields, source above target, and hands their texts to
 * KopirujNaMisto when "Zkopírovat" is clicked. The target's sub-compartment, stand and stand-group
 * fields are tidied on every change of text, and Enter walks through them to the button. Hiding
 * the target stand-group field is what switches the dialog to whole stands: both the Enter order
 * and the copy read the mode from it. The unit has to be set before the button does anything, and
 * the caller learns from mHotovo whether a copy was made.
 */
#include "programs/Zorvan2015/dialogs/DilPorPsk.h"

#include "forest/model/rutiny/LesRutiny.h"
#include "forest/ui/zobraz/U_Zobraz.h"
#include "programs/Zorvan2015/core/KopieDilPorPsk.h"
#include "platform/ui/qt/FixedPlace.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::ui::placeAt;

namespace {

/// The edit's text in the letter case of `od` to `po`, emptied when it does
/// not start with one of those letters.
void JednoPismeno(QLineEdit *edit, char16_t od, char16_t po)
{
    const QString text = QChar(od).isUpper() ? edit->text().toUpper() : edit->text().toLower();
    const bool pismeno = !text.isEmpty() && text.front() >= QChar(od) && text.front() <= QChar(po);
    const QString novy = pismeno ? text : QString();
    // setText emits textChanged, which calls this function again; the comparison ends that loop.
    // Typing "b" in the sub-compartment field: "B" is in A to Z and differs, so it is written
    // back, and the second pass finds "B" equal and stops. A "7" leaves the field empty.
    if (novy != edit->text())
        edit->setText(novy);
}

/// The captions and edits of one row: compartment, sub-compartment, stand
/// and stand group, at `y`.
struct TRadek
{
    QLineEdit *Odd, *Dil, *Por, *PSK;
    QLabel *LabPSK;
};

// `jmena` holds the heading's object name first, then those of the four edits from left to right.
TRadek Radek(QWidget *rodic, const char *popisek, const char *const jmena[5], int y)
{
    QLabel *nadpis = placeAt(new QLabel(QString::fromUtf8(popisek), rodic), jmena[0], 8, y);
    QFont tucne = nadpis->font();
    tucne.setBold(true);
    nadpis->setFont(tucne);
    const auto edit = [&](const char *jmeno, const char *text, int x, int sirka) {
        placeAt(new QLabel(QString::fromUtf8(text), rodic), "", x, y + 20);
        return placeAt(new QLineEdit(rodic), jmeno, x, y + 38, sirka);
    };
    TRadek radek{edit(jmena[1], "Oddělení", 8, 65), edit(jmena[2], "Dílec", 80, 41),
                 edit(jmena[3], "Porost", 128, 41), nullptr, nullptr};
    radek.LabPSK = placeAt(new QLabel(QStringLiteral("Porostní skupina"), rodic), "", 176, y + 20);
    radek.PSK = placeAt(new QLineEdit(rodic), jmena[4], 176, y + 38, 153);
    return radek;
}

} // namespace

TFDilPorPsk::TFDilPorPsk(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FDilPorPsk"));
    setWindowTitle(QStringLiteral("Kopirování porostní skupiny"));
    resize(383, 227);

    static const char *const Odkud[] = {"LabOdkud", "EdOdd", "EdDil", "EdPor", "EdPSK"};
    static const char *const Kam[] = {"LabKam", "EdOddKam", "EdDilKam", "EdPorKam", "EdPSKKam"};
    const TRadek odkud = Radek(this, "Odkud :", Odkud, 8);
    const TRadek kam = Radek(this, "Kam :", Kam, 80);
    EdOdd = odkud.Odd;
    EdDil = odkud.Dil;
    EdPor = odkud.Por;
    EdPSK = odkud.PSK;
    LabPSK = odkud.LabPSK;
    EdOddKam = kam.Odd;
    EdDilKam = kam.Dil;
    EdPorKam = kam.Por;
    EdPSKKam = kam.PSK;
    LabPSKKam = kam.LabPSK;
    EdDilKam->setMaxLength(1);
    EdPorKam->setMaxLength(1);
    ButOK = placeAt(new QPushButton(QStringLiteral("Zkopírovat"), this), "ButOK", 56, 176, 89, 25);
    ButCancel = placeAt(new QPushButton(QStringLiteral("Zruš akci"), this), "ButCancel", 232, 176, 89, 25);

    connect(EdDilKam, &QLineEdit::textChanged, this, [this] { JednoPismeno(EdDilKam, u'A', u'Z'); });
    connect(EdPorKam, &QLineEdit::textChanged, this, [this] { JednoPismeno(EdPorKam, u'a', u'z'); });
    // The write-back triggers this handler again; it ends when the two functions return the text
    // unchanged.
    connect(EdPSKKam, &QLineEdit::textChanged, this, [this] {
        const QString text = BezMezer(UpravOznaceniPSK(EdPSKKam->text()));
        if (text != EdPSKKam->text())
            EdPSKKam->setText(text);
    });
    for (QLineEdit *edit : {EdDilKam, EdPorKam, EdPSKKam})
        edit->installEventFilter(this);
    connect(ButOK, &QPushButton::clicked, this, [this] { ZachytChybu([this] { ButOKClick(); }); });
    connect(ButCancel, &QPushButton::clicked, this, [this] {
        mHotovo = false;
        reject();
    });
}

void TFDilPorPsk::NastavRezimPorostu()
{
    setWindowTitle(QStringLiteral("Kopírování porostu"));
    for (QWidget *pole : {static_cast<QWidget *>(EdPSK), static_cast<QWidget *>(EdPSKKam),
                          static_cast<QWidget *>(LabPSK), static_cast<QWidget *>(LabPSKKam)})
        pole->hide();
}

void TFDilPorPsk::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show, such as restoring the minimised window, comes from the window system and
    // must not move the focus.
    if (!event->spontaneous()) {
        mHotovo = false;
        EdDilKam->setFocus();
    }
}

bool TFDilPorPsk::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent *>(event)->key();
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            // The button is the next stop from the stand-group field, and from the stand field
            // when that one is hidden.
            QWidget *dalsi = ButOK;
            if (watched == EdDilKam)
                dalsi = EdPorKam;
            else if (watched == EdPorKam && !EdPSKKam->isHidden())
                dalsi = EdPSKKam;
            dalsi->setFocus();
            // Consuming the key keeps QDialog from taking Enter as a click on its default button,
            // which could start the copy from a half-filled row.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFDilPorPsk::ButOKClick()
{
    if (!mCelek)
        return;
    const TRezimKopie rezim = EdPSKKam->isHidden() ? TRezimKopie::Porost : TRezimKopie::Skupina;
    const TMistoKopie odkud{EdOdd->text(), EdDil->text(), EdPor->text(), EdPSK->text()};
    const TMistoKopie kam{EdOddKam->text(), EdDilKam->text(), EdPorKam->text(), EdPSKKam->text()};
    // On false the dialog stays open with the typed texts still in place and mHotovo false.
    if (!KopirujNaMisto(this, *mCelek, rezim, odkud, kam))
        return;
    mHotovo = true;
    accept();
}

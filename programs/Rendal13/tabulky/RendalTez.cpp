/*
 * Lets the user set the maximum fellings of a unit and stores them with their sums in its header.
 * The constructor fills the fields from the header, TVUmistena can replace one of them with the
 * computed value, and accept checks the input, changes the header in memory and saves it through
 * UlozHlavickuPodSdilenim. Until accept has passed its checks the dialog changes nothing but its
 * own fields.
 */
#include "programs/Rendal13/tabulky/RendalTez.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/ui/nastroje/NastaveniUkladani.h"
#include "forest/ui/nastroje/Sdileni.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/ErrorText.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

bool UlozHlavickuPodSdilenim(TLesniCelek &celek)
{
    const auto zapis = [&] { celek.UlozLHC(); };
    const TNastaveniUkladani &nastaveni = NastaveniUkladani();
    // With the check of shared use switched off the header is written straight away and the result
    // is true; otherwise the write is left to ZapisPodSdilenim, whose answer is returned.
    // Exceptions are not caught here; accept handles them.
    if (!nastaveni.KontrolovatSdileni()) {
        zapis();
        return true;
    }
    return ZapisPodSdilenim(celek.adresarObecnychDatLHP(), nastaveni.JmenoProSdileni, zapis);
}

namespace {

QLineEdit *Pole(QFormLayout &formular, const QString &jmeno, const QString &popisek, const QString &text, bool upravitelne)
{
    auto *pole = new QLineEdit(text);
    pole->setObjectName(jmeno);
    pole->setReadOnly(!upravitelne);
    // The validator, owned by its field, is what lets accept test the input with
    // hasAcceptableInput. Read-only fields need none.
    if (upravitelne)
        pole->setValidator(new QIntValidator(pole));
    formular.addRow(popisek, pole);
    return pole;
}

} // namespace

TFRendalTez::TFRendalTez(TLesniCelek &celek, double tvUmistena, bool vybernyLes, QWidget *parent)
    : QDialog(parent), mCelek(celek), mTvUmistena(tvUmistena)
{
    setWindowTitle(QStringLiteral("Vstupní dialog pro záznam maximální výše těžeb"));
    setAttribute(Qt::WA_DeleteOnClose);
    TLHC &lhc = celek.LHC();
    const auto cele = [&](const char *pole) { return QString::number(lhc.GetPropertyAsInteger(QString::fromLatin1(pole))); };
    auto *svisle = new QVBoxLayout(this);
    auto *formular = new QFormLayout;
    svisle->addLayout(formular);
    Pole(*formular, QStringLiteral("Edit3"), QStringLiteral("LHC"), lhc.GetPropertyAsString(QStringLiteral("LHC_KOD")), false);
    Pole(*formular, QStringLiteral("Edit4"), QString(), lhc.GetPropertyAsString(QStringLiteral("LHC_NAZ")), false);
    const std::pair<const char *, const char *> ukazatele[] = {
        {"E_Tez_Proc", "TEZ_PROC"},     {"E_Norm_Pas", "NOR_PAS"}, {"E_LHC_IND_TO", "LHC_IND_TO"},
        {"E_LHC_IND_TV", "LHC_IND_TV"}, {"E_LHC_Ind", "LHC_IND"},  {"E_LHC_Max", "LHC_MAX"},
        {"E_Etat", "ETAT"}};
    for (const auto &[jmeno, pole] : ukazatele)
        Pole(*formular, QString::fromLatin1(jmeno), QString::fromLatin1(pole), cele(pole), false);
    // Read as text and converted, because the helper for the other indicators reads whole numbers
    // and would lose the two decimals shown here. Text that is not a number shows as 0.00.
    Pole(*formular, QStringLiteral("E_MVYCH_DO40"), QStringLiteral("MVYCH_DO40"),
         QString::asprintf("%10.2f", lhc.GetPropertyAsString(QStringLiteral("MVYCH_DO40")).toDouble()), false);
    mEdit1 = Pole(*formular, QStringLiteral("Edit1"), QStringLiteral("ETAT_TO"), cele("ETAT_TO"), true);
    mEdit2 = Pole(*formular, QStringLiteral("Edit2"), QStringLiteral("ETAT_TV"), cele("ETAT_TV"), true);
    mEdit5 = Pole(*formular, QStringLiteral("Edit5"), QStringLiteral("ETAT_TVYB"), cele("ETAT_TVYB"), true);
    // The enabled state doubles as a flag: accept takes a disabled field as an order to keep the
    // stored ETAT_TVYB.
    mEdit5->setEnabled(vybernyLes);

    auto *radek = new QHBoxLayout;
    auto *tv = new QPushButton(QStringLiteral("TV umístěná"));
    tv->setObjectName(QStringLiteral("BTVUmistena"));
    connect(tv, &QPushButton::clicked, this, [this] { TVUmistena(); });
    radek->addWidget(tv);
    radek->addWidget(new QLabel(QStringLiteral("Etát těžby \nvýchovné odvodit \nz umístěných \nvýchovných \ntěžeb")));
    svisle->addLayout(radek);
    auto *tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    svisle->addWidget(tlacitka);
}

void TFRendalTez::TVUmistena()
{
    // A half goes to the even neighbour, so 12.5 gives 12 and 13.5 gives 14. This fills the field
    // alone; the header waits for OK.
    mEdit2->setText(QString::number(platform::text::roundHalfEvenToInt32(mTvUmistena)));
}

void TFRendalTez::accept()
{
    // A disabled selection field is left out, so its content can never block OK.
    QList<QLineEdit *> pole{mEdit1, mEdit2};
    if (mEdit5->isEnabled())
        pole.append(mEdit5);
    // An empty field or a lone minus sign is refused too. The first bad field gets the focus, and
    // the dialog stays open with the header untouched.
    for (QLineEdit *p : pole)
        if (!p->hasAcceptableInput()) {
            platform::ui::interaction().error(QStringLiteral("Zadejte celé číslo."));
            p->setFocus();
            return;
        }
    TLHC &lhc = mCelek.LHC();
    const int to = mEdit1->text().toInt();
    const int tv = mEdit2->text().toInt();
    // Without selection forest the stored value is read back, since it still counts in the ETAT
    // sum below.
    const int tvyb = mEdit5->isEnabled() ? mEdit5->text().toInt() : lhc.GetPropertyAsInteger(QStringLiteral("ETAT_TVYB"));
    lhc.SetPropertyAsInteger(QStringLiteral("ETAT_TO"), to);
    lhc.SetPropertyAsInteger(QStringLiteral("ETAT_TV"), tv);
    lhc.SetPropertyAsInteger(QStringLiteral("ETAT_TVYB"), tvyb);
    // With 100, 40 and 10 as the three fellings, LHC_MAX becomes 140 and ETAT 150.
    lhc.SetPropertyAsInteger(QStringLiteral("LHC_MAX"), to + tv);
    lhc.SetPropertyAsInteger(QStringLiteral("ETAT"), to + tv + tvyb);
    // A save that was declined is told to the user and the dialog then closes, while an exception
    // is shown and keeps it open. In both cases the header in memory already holds the new values.
    try {
        if (!UlozHlavickuPodSdilenim(mCelek))
            platform::ui::interaction().message(
                QStringLiteral("Výše těžeb nebyla zapsána do údajů LHC, na datech pracuje jiný uživatel."));
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(platform::data::errorText(chyba));
        return;
    }
    QDialog::accept();
}

/*
 * Shows the selection criteria as a form built from one table and reads them back into
 * TKriteriaVyberu. The table's names tie the parts together: the constructor stores each field
 * under its name, and Kriteria fetches it by the same name through Text. The caller shows the
 * dialog, asks Potvrzeno and then reads Kriteria; the fields keep their values between showings,
 * while the confirmation is cleared each time.
 */
#include "programs/Quarnex15/shell/SP_UrOkr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct TPoleDialogu
{
    // The key in mPole or mVolby and also the object name. It has to match the string used in
    // Kriteria exactly, including case, as in "Ed_org_UR3" beside "Ed_ORG_UR1".
    const char *Jmeno;
    const char *Popisek;
    /// The items of a combo box; none: a text field.
    std::initializer_list<const char *> Polozky;
};

// The order of the rows is the order in the form. Each combo box lists "*" first, because Qt makes
// the first item added the current one and the field must start as not used. The item texts are
// also the values handed to the selection, so rewording "Nad 3 ha" or "induktivní" changes the
// criterion and not just the display.
const TPoleDialogu PoleDialogu[] = {
    {"Ed_LES_URAD", "Číslo okresního úřadu :", {}},
    {"Ed_ORG_UR1", "Číslo ORG_UR1(závod,správa) :", {}},
    {"Ed_ORG_UR2", "Číslo ORG_UR2 (polesí,revír) :", {}},
    {"Ed_org_UR3", "Číslo ORG_UR3(úsek) :", {}},
    {"Ed_KU_KOD", "Číslo katastru :", {}},
    {"Ed_KU_REVIR", "Číslo  revíru dle k.u.  :", {}},
    {"Ed_OLH", "Číslo OLH :", {}},
    {"Ed_KAT_PAR_KOD", "KAT_PAR_KOD :", {}},
    {"Ed_Kategorie", "Kategorie včetně překryvu:", {}},
    {"Ed_ZVL_STATUT", "Zvl.st.  včetně překryvu:", {}},
    {"Ed_ZVL_STATUTbezprekryvu", "Zvl.st.  bez překryvu:", {}},
    {"CombOchrPrir", "Ochrana přírody:", {"*", "EVL", "NPP", "NPR", "PO", "CHKO", "NP", "PP", "PR", "SCHU"}},
    {"Ed_SpecOchr", "SpecOchr", {}},
    {"Ed_Zona", "Zona", {}},
    {"CombVybIndDedukt", "Vyber podle výpočtu etátu :", {"*", "induktivní", "deduktivní"}},
    {"CombMajitele3ha", "Majitele 3 ha :", {"*", "Nad 3 ha", "Pod 3 ha"}},
    {"CombVybMaj_Druh", "Druh vlastnictví (MAJ_DRUH)", {"*", "1", "2", "3", "4", "5", "6", "7"}},
    {"Ed_MAJ_KOD", "Číslo majitele   (MAJ_KOD)", {}},
    {"Ed_cislo_tel", "Číslo LV   (CISLO_TEL)", {}},
    {"Ed_vybHS", "Číslo  hosp.soub. (či VTVL) :", {}},
    {"Ed_vybCil_HS", "Číslo  cíl. hosp.soub. (či TVL) :", {}},
    {"Ed_druhyZnak", " 2.znak PSK(pro HOVAL):", {}},
};

} // namespace

TS_UrOkr::TS_UrOkr(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("S_UrOkr"));
    setWindowTitle(QStringLiteral("S_UrOkr"));
    auto *sloupec = new QVBoxLayout(this);
    auto *poznamka = new QLabel(QStringLiteral("Pokud nechceš podle hodnoty vybírat ponech *"), this);
    QFont tucne = poznamka->font();
    tucne.setBold(true);
    poznamka->setFont(tucne);
    sloupec->addWidget(poznamka);
    auto *formular = new QFormLayout;
    sloupec->addLayout(formular);
    for (const TPoleDialogu &p : PoleDialogu) {
        const QString jmeno = QString::fromLatin1(p.Jmeno);
        QWidget *pole = nullptr;
        // The two kinds go into separate maps because their text is read differently. A row
        // without items, such as "Ed_OLH", becomes a text field holding "*"; "CombMajitele3ha"
        // with three items becomes a combo box.
        if (p.Polozky.size() == 0) {
            auto *edit = new QLineEdit(QStringLiteral("*"), this);
            mPole.insert(jmeno, edit);
            pole = edit;
        } else {
            auto *volba = new QComboBox(this);
            for (const char *polozka : p.Polozky)
                volba->addItem(QString::fromUtf8(polozka));
            mVolby.insert(jmeno, volba);
            pole = volba;
        }
        pole->setObjectName(jmeno);
        formular->addRow(QString::fromUtf8(p.Popisek), pole);
    }
    mEVL_PO = new QCheckBox(QStringLiteral("Vybrat mýtné porosty  EVL,PO a zvlst 55,56  pro  soubory  JD,BK,DB,TP "
                                           "ost.list a pařezin"),
                            this);
    mEVL_PO->setObjectName(QStringLiteral("ChVybiratEVL_PO_Zvlst55_56"));
    sloupec->addWidget(mEVL_PO);
    auto *tlacitka = new QHBoxLayout;
    sloupec->addLayout(tlacitka);
    for (const auto &[jmeno, potvrdit] : {std::pair{"Vybrat", true}, std::pair{"Opustit", false}}) {
        auto *tlacitko = new QPushButton(QString::fromLatin1(jmeno), this);
        tlacitko->setObjectName(QString::fromLatin1(jmeno));
        tlacitka->addWidget(tlacitko);
        // A plain copy, since C++17 does not let a lambda capture a structured binding.
        const bool ano = potvrdit;
        connect(tlacitko, &QPushButton::clicked, this, [this, ano] {
            // The answer is kept in the flag and not in the dialog's result: close() ends a
            // QDialog as rejected for both buttons, so callers must ask Potvrzeno and not the
            // value of exec().
            mPotvrzeno = ano;
            close();
        });
    }
}

void TS_UrOkr::showEvent(QShowEvent *event)
{
    // Clears the answer of the previous showing. Without it, closing the window by its frame after
    // an earlier "Vybrat" would still count as confirmed.
    mPotvrzeno = false;
    QDialog::showEvent(event);
}

QString TS_UrOkr::Text(const char *Jmeno) const
{
    const QString jmeno = QString::fromLatin1(Jmeno);
    // value() gives null for a name that is not a text field, and the name is then taken for a
    // combo box. Jmeno must therefore be in the table: an unknown one would end in a null pointer
    // below.
    if (const QLineEdit *edit = mPole.value(jmeno))
        return edit->text();
    return mVolby.value(jmeno)->currentText();
}

// Copies the texts as they stand, with no trimming or check of numbers, so "*" goes through
// unchanged and its meaning is left to the selection. A new table row has no effect on the result
// until it is read here as well.
TKriteriaVyberu TS_UrOkr::Kriteria() const
{
    TKriteriaVyberu k;
    k.ORG_UR1 = Text("Ed_ORG_UR1");
    k.ORG_UR2 = Text("Ed_ORG_UR2");
    k.ORG_UR3 = Text("Ed_org_UR3");
    k.LES_URAD = Text("Ed_LES_URAD");
    k.KU_KOD = Text("Ed_KU_KOD");
    k.Kategorie = Text("Ed_Kategorie");
    k.ZVL_STATUT = Text("Ed_ZVL_STATUT");
    k.ZVL_STATUTbezprekryvu = Text("Ed_ZVL_STATUTbezprekryvu");
    k.OLH = Text("Ed_OLH");
    k.KAT_PAR_KOD = Text("Ed_KAT_PAR_KOD");
    k.KU_REVIR = Text("Ed_KU_REVIR");
    k.OchrPrir = Text("CombOchrPrir");
    k.SpecOchr = Text("Ed_SpecOchr");
    k.Zona = Text("Ed_Zona");
    k.VybiratEVL_PO_Zvlst55_56 = mEVL_PO->isChecked();
    k.VybIndDedukt = Text("CombVybIndDedukt");
    k.Majitele3ha = Text("CombMajitele3ha");
    k.MAJ_DRUH = Text("CombVybMaj_Druh");
    k.MAJ_KOD = Text("Ed_MAJ_KOD");
    k.CISLO_TEL = Text("Ed_cislo_tel");
    k.HS = Text("Ed_vybHS");
    k.CIL_HS = Text("Ed_vybCil_HS");
    k.DruhyZnakPSK = Text("Ed_druhyZnak");
    return k;
}

#include "forest/ui/okna/TS_VyhlSoub1.h"

#include "forest/database/zdroje/Sp_vyhsoZdroje.h"
#include "forest/database/tests/TabulkaLHC.h"
#include "forest/model/obec/ELesObecSoubory.h"
#include "platform/ui/ScopedInteraction.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

class VyhlSoub1 : public ::testing::Test
{
protected:
    VyhlSoub1()
    {
        RegisterZdrojeClasses();
        QDir(mKoren.path()).mkpath(QStringLiteral("nastaveni"));
        QDir(mKoren.path()).mkpath(QStringLiteral("data/lhc2"));
        NastavMistaVyhledavani({Cesta(QStringLiteral("nastaveni")), mKoren.path(), mKoren.path()});
        mZdroj = Cesta(QStringLiteral("data/lhc1"));
        VytvorTabulkuLHC(mZdroj, 412, QStringLiteral("Křivoklát"));

        TZdrojeMN zdroje;
        for (const QString &adresar : {Cesta(QStringLiteral("data/lhc2")), QStringLiteral("/jinde")}) {
            auto *z = new TZdroje;
            zdroje.SetNextElement(z);
            z->SetZDROJ_ADR(adresar);
            z->SetLHC_KOD(7);
        }
        UlozMnozinuDoSouboru(zdroje, Cesta(QStringLiteral("nastaveni/ZdrojeAdr.NEX")), 0);
    }

    [[nodiscard]] QString Cesta(const QString &relativni) const { return QDir(mKoren.path()).filePath(relativni); }

    template <class W> W *Prvek(QWidget &okno, const char *jmeno)
    {
        auto *prvek = okno.findChild<W *>(QString::fromLatin1(jmeno));
        EXPECT_NE(prvek, nullptr) << jmeno;
        return prvek;
    }

    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mKoren;
    QString mZdroj;
};

} // namespace

TEST_F(VyhlSoub1, ShowsTheControlsOfItsSetUp)
{
    for (const int vzhled : {0, 1}) {
        SCOPED_TRACE(vzhled);
        TNastaveniVyhledavani nastaveni;
        nastaveni.Titulek = QStringLiteral("Vyhledej zdroj dat");
        nastaveni.Adresar = mZdroj;
        nastaveni.NovyAdresar = vzhled == 0;
        nastaveni.Vzhled = vzhled;
        TVyhledavaniSouboru vyhledavani(nastaveni);
        TS_VyhlSoub1 okno(vyhledavani);
        okno.show();
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Vyhledej zdroj dat"));
        EXPECT_EQ(okno.width(), vzhled == 1 ? 360 : 665);
        EXPECT_EQ(Prvek<QLineEdit>(okno, "Edit1")->text(), mZdroj);
        const std::pair<const char *, const char *> tlacitka[] = {
            {"OKBtn", "Vybrat"}, {"CancelBtn", "Opustit"}, {"ButAlias", "ALIAS"},
            {"ButNovAdr", "Vytvoř nový adresář"}, {"ButUbRad", "Uber řádek"}};
        for (const auto &[jmeno, text] : tlacitka)
            EXPECT_EQ(Prvek<QPushButton>(okno, jmeno)->text(), QString::fromUtf8(text));
        EXPECT_FALSE(Prvek<QPushButton>(okno, "ButAlias")->isVisible());
        EXPECT_EQ(Prvek<QPushButton>(okno, "ButNovAdr")->isVisible(), vzhled == 0);
        EXPECT_EQ(Prvek<QPushButton>(okno, "ButUbRad")->isVisible(), vzhled == 0);
        EXPECT_EQ(Prvek<QWidget>(okno, "PanelStrGrm")->isVisible(), vzhled == 0);

        auto *mrizka = Prvek<QTableView>(okno, "StGrmZdroje");
        const QStringList titulky{"LHC_KOD", "LHC_NAZ", "Adresář zdroje dat LHC", "Poslední přihlášení"};
        const int sirky[] = {35, 140, 511, 140};
        ASSERT_EQ(mrizka->model()->columnCount(), 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(mrizka->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString(), titulky[i]);
            EXPECT_EQ(mrizka->columnWidth(i), sirky[i]);
        }
        EXPECT_EQ(mrizka->model()->rowCount(), 2);
        EXPECT_EQ(mrizka->model()->index(1, 2).data().toString(), QStringLiteral("/jinde"));
        EXPECT_TRUE(mrizka->model()->index(0, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>()
                    & Qt::AlignLeft);
        EXPECT_TRUE(mrizka->model()->index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>()
                    & Qt::AlignHCenter);

        auto *mista = Prvek<QComboBox>(okno, "DriveComboBox1");
        EXPECT_NE(mista->findText(QDir::rootPath()), -1);
        EXPECT_TRUE(mZdroj.startsWith(mista->currentText())) << "the places box follows the folder";
    }
}

TEST_F(VyhlSoub1, TheGridAndTheListsMoveThePathLine)
{
    TNastaveniVyhledavani nastaveni;
    nastaveni.Adresar = mZdroj;
    nastaveni.Maska = QStringLiteral("*.db");
    TVyhledavaniSouboru vyhledavani(nastaveni);
    TS_VyhlSoub1 okno(vyhledavani);
    okno.show();
    auto *radek = Prvek<QLineEdit>(okno, "Edit1");

    // A click on the first source's row goes to its folder.
    auto *mrizka = Prvek<QTableView>(okno, "StGrmZdroje");
    emit mrizka->clicked(mrizka->model()->index(0, 1));
    EXPECT_EQ(radek->text(), Cesta(QStringLiteral("data/lhc2")));
    EXPECT_EQ(vyhledavani.Adresar(), Cesta(QStringLiteral("data/lhc2")));
    auto *adresare = Prvek<QTreeView>(okno, "DirectoryListBox1");
    EXPECT_EQ(static_cast<QFileSystemModel *>(adresare->model())->filePath(adresare->currentIndex()),
              Cesta(QStringLiteral("data/lhc2")));

    // Choosing a folder in the tree, then a file of the list (the mask
    // matches in any letter case).
    adresare->setCurrentIndex(static_cast<QFileSystemModel *>(adresare->model())->index(mZdroj));
    EXPECT_EQ(radek->text(), mZdroj);
    auto *soubory = Prvek<QListView>(okno, "FileListBox1");
    auto *model = static_cast<QFileSystemModel *>(soubory->model());
    soubory->setCurrentIndex(model->index(mZdroj + QStringLiteral("/LHC.DB")));
    EXPECT_EQ(radek->text(), mZdroj + QStringLiteral("/LHC.DB"));
    EXPECT_EQ(vyhledavani.VybranySoubor(), mZdroj + QStringLiteral("/LHC.DB"));

    // "Uber řádek" forgets the selected source.
    mrizka->setCurrentIndex(mrizka->model()->index(1, 0));
    Prvek<QPushButton>(okno, "ButUbRad")->click();
    EXPECT_EQ(mrizka->model()->rowCount(), 1);
    EXPECT_EQ(vyhledavani.Zdroje().value(0)->ZDROJ_ADR(), Cesta(QStringLiteral("data/lhc2")));
}

TEST_F(VyhlSoub1, VybratTakesThePathLineAsTyped)
{
    TNastaveniVyhledavani nastaveni;
    nastaveni.Adresar = Cesta(QStringLiteral("data"));
    TVyhledavaniSouboru vyhledavani(nastaveni);
    TS_VyhlSoub1 okno(vyhledavani);
    okno.show();
    auto *radek = Prvek<QLineEdit>(okno, "Edit1");
    radek->setText(QStringLiteral(" ") + mZdroj);
    Prvek<QPushButton>(okno, "OKBtn")->click();
    EXPECT_FALSE(okno.isVisible());
    EXPECT_TRUE(vyhledavani.Vybrano());
    EXPECT_EQ(vyhledavani.CestaRadku(), mZdroj);
    ASSERT_EQ(vyhledavani.Zdroje().size(), 3);
    EXPECT_EQ(vyhledavani.Zdroje().last()->LHC_NAZ(), QStringLiteral("Křivoklát"));
}

TEST_F(VyhlSoub1, ANewFolderMovesTheLists)
{
    TNastaveniVyhledavani nastaveni;
    nastaveni.Adresar = Cesta(QStringLiteral("data"));
    nastaveni.NovyAdresar = true;
    TVyhledavaniSouboru vyhledavani(nastaveni);
    TS_VyhlSoub1 okno(vyhledavani);
    okno.show();
    mUi->pushText(QStringLiteral("lhc3"));
    Prvek<QPushButton>(okno, "ButNovAdr")->click();
    EXPECT_TRUE(QFileInfo(Cesta(QStringLiteral("data/lhc3"))).isDir());
    EXPECT_EQ(Prvek<QLineEdit>(okno, "Edit1")->text(), Cesta(QStringLiteral("data/lhc3")));
    EXPECT_TRUE(vyhledavani.JeNovyAdresar());
}

TEST_F(VyhlSoub1, TheInstalledWindowAnswersTheEntryPoints)
{
    auto predchozi = InstalujOknoVyhledavani(std::make_unique<TOknoVyhledavaniQt>());
    const auto zavri = [](const char *tlacitko) {
        QTimer::singleShot(0, [tlacitko] {
            if (QWidget *okno = QApplication::activeModalWidget())
                if (auto *b = okno->findChild<QPushButton *>(QString::fromLatin1(tlacitko)))
                    b->click();
        });
    };
    zavri("CancelBtn");
    EXPECT_EQ(VyhledejAdresarDB(false, mZdroj, QString(), 0), NicSeNevybralo);
    zavri("ButAlias");
    EXPECT_EQ(VyhledejAdresar(false, mZdroj, QString(), QString(), true, 0), OdpovedAlias);
    zavri("OKBtn");
    EXPECT_EQ(VyhledejAdresarDB(false, mZdroj, QString(), 0), mZdroj);
    InstalujOknoVyhledavani(std::move(predchozi));
}

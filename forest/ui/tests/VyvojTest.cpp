#include "forest/ui/vyvoj/TCommandLineDlg.h"
#include "forest/ui/vyvoj/TNXLHighlighter.h"
#include "forest/ui/vyvoj/F_prop.h"
#include "forest/ui/vyvoj/TWatchForm.h"
#include "forest/ui/vyvoj/T_EdiPro.h"
#include "forest/ui/vyvoj/T_Explor.h"
#include "forest/ui/vyvoj/VyvojoveNastroje.h"
#include "forest/ui/vyvoj/f_Explor.h"

#include "framework/elements/E_Class.h"
#include "framework/tests/TestElements.h"
#include "framework/tests/TestWorld.h"
#include "script/ScriptClasses.h"
#include "script/nxl/NxlClasses.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

/// A world whose object model holds Model\Tri with the children b, a and b.
class Vyvoj : public WorldTest
{
protected:
    Vyvoj()
    {
        RegisterScriptClasses();
        RegisterNxlClasses();
        if (!FindElementClass(TTestElement::StaticClass().ClassName()))
            RegisterElementClass(TTestElement::StaticClass());
        SetTheWorld(mWorld.get());
        mModel = AddChild<TOwnerEntity>(*mWorld->GetObjectModel(), QStringLiteral("Model"));
        auto *tri = AddChild<TOwnerEntity>(*mModel, QStringLiteral("Tri"));
        for (const char *name : {"b", "a", "b"})
            AddChild<TTestElement>(*tri, QString::fromLatin1(name));
        mIni = QDir(mSlozka.path()).filePath(QStringLiteral("program.ini"));
    }
    ~Vyvoj() override
    {
        delete mDialog.data();
    }

    TCommandLineDlg &Dialog()
    {
        if (!mDialog) {
            mDialog = new TCommandLineDlg(nullptr, mIni);
            mDialog->SetWorld(mModel);
        }
        return *mDialog;
    }
    QStringList Spust(const QString &text)
    {
        Dialog().Editor().setPlainText(text);
        Dialog().Spust();
        return Dialog().Vystup();
    }
    [[nodiscard]] TElement *Program() const
    {
        return mWorld->GetObjectModel()->FindElementByName(QStringLiteral("PROGRAM"));
    }
    QString Soubor(const QString &name, const QByteArray &content = "Tri.a.Name\r\n") const
    {
        const QString path = QDir(mSlozka.path()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return path;
    }

    TOwnerEntity *mModel = nullptr;
    QTemporaryDir mSlozka;
    QString mIni;
    QPointer<TCommandLineDlg> mDialog;
};

/// The formats the highlighter gave the characters of one line.
QTextCharFormat FormatAt(QTextDocument &document, int line, int column)
{
    const QTextBlock block = document.findBlockByNumber(line);
    for (const QTextLayout::FormatRange &range : block.layout()->formats())
        if (column >= range.start && column < range.start + range.length)
            return range.format;
    return {};
}

} // namespace

TEST(NxlHighlighter, ColoursTokensAndCarriesCommentsOverLines)
{
    QTextDocument document;
    TNXLHighlighter highlighter(&document);
    document.setPlainText(QStringLiteral("Begin x1 := 5;\n"
                                         "  * star comment\n"
                                         "  still comment Begin\n"
                                         "  * end\n"
                                         "(* open\n"
                                         "close *) end\n"
                                         "Write; Property Write"));
    highlighter.rehighlight();
    struct Case
    {
        int line, column;
        bool bold, italic;
    };
    const Case cases[] = {
        {0, 0, true, false},  // Begin: reserved word
        {0, 6, false, false}, // x1: identifier
        {2, 16, false, true}, // inside the star comment, a reserved word is comment
        {3, 2, false, true},  // the closing star line is comment
        {5, 0, false, true},  // the round-bracket comment goes on
        {5, 9, true, false},  // and ends before "end"
        {6, 0, false, false}, // Write outside a property declaration
        {6, 16, true, false}, // Write inside one
    };
    for (const Case &c : cases) {
        const QTextCharFormat format = FormatAt(document, c.line, c.column);
        EXPECT_EQ(format.fontWeight() == QFont::Bold, c.bold) << c.line << ':' << c.column;
        EXPECT_EQ(format.fontItalic(), c.italic) << c.line << ':' << c.column;
    }
    EXPECT_EQ(TNXLHighlighter::AttributeName(TNXLHighlighter::Key), QStringLiteral("reserved word"));
}

TEST_F(Vyvoj, AProgramTextIsCompiledAndAnyOtherRunLineByLine)
{
    EXPECT_EQ(Spust(QStringLiteral("program p;\nbegin end.")),
              (QStringList{QStringLiteral("Compiling..."), QStringLiteral("    [OK]..."), QStringLiteral("Running..."),
                           QStringLiteral("    [OK]...Done")}));
    EXPECT_NE(Program(), nullptr) << "the compiled program stays in the object model";

    const QStringList chyba = Spust(QStringLiteral("PROGRAM p; BEGIN x := ; END."));
    ASSERT_EQ(chyba.size(), 2);
    EXPECT_TRUE(chyba.at(1).startsWith(QStringLiteral("    [Error]..."))) << chyba.at(1).toStdString();
    EXPECT_EQ(Program(), nullptr) << "a failed compilation leaves no program";

    // PROGRAM on a later line does not make a program of the text.
    EXPECT_EQ(Spust(QStringLiteral("Tri.ELEMENT.Name\n// PROGRAM")),
              (QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b")}));
    Dialog().findChild<QCheckBox *>(QStringLiteral("cb_Vycet"))->setChecked(true);
    EXPECT_EQ(Spust(QStringLiteral("Tri.ELEMENT.Name")), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));

    Spust(QStringLiteral("PROGRAM p; BEGIN END."));
    Dialog().close();
    EXPECT_EQ(Program(), nullptr) << "closing the dialog frees the program";
}

TEST_F(Vyvoj, FilesOfUnknownKindAreRefusedAndTheHistoryKeepsTenNames)
{
    Dialog().Editor().setPlainText(QStringLiteral("puvodni"));
    Dialog().NactiSoubor(Soubor(QStringLiteral("zprava.doc")), false);
    EXPECT_EQ(mInteraction->texts({Kind::Message}), QStringList{QStringLiteral("Neznámý typ souboru!")});
    EXPECT_EQ(Dialog().Editor().toPlainText(), QStringLiteral("puvodni"));

    // Script files are in Windows-1250: "č" is 0xE8, "í" 0xED.
    Dialog().NactiSoubor(Soubor(QStringLiteral("skript.NXL"), "Tri.a.Name\r\n\xe8\xedslo\r\n"), true);
    EXPECT_EQ(Dialog().Editor().toPlainText(), QStringLiteral("Tri.a.Name\nčíslo\n"));
    EXPECT_EQ(Dialog().windowTitle(), QStringLiteral("skript.NXL - Editor"));
    EXPECT_TRUE(Dialog().Editor().isReadOnly());

    QStringList ulozene;
    for (int i = 0; i < 11; ++i) {
        ulozene.append(QDir(mSlozka.path()).filePath(QStringLiteral("s%1.nxl").arg(i)));
        mInteraction->pushFileName(ulozene.last());
        Dialog().Uloz();
    }
    EXPECT_EQ(Dialog().Historie(), ulozene.mid(1));
    EXPECT_EQ(Dialog().windowTitle(), QStringLiteral("NXL: ") + ulozene.last());
}

TEST_F(Vyvoj, TheSettingsFileKeepsItsOtherSectionsByteForByte)
{
    // As the settings routines write it: a blank line before each further section.
    const QByteArray obsah = "[C:\\Data\\Les]\r\nPosledni=1\r\n\r\n"
                             "[NXLForm]\r\nLeft=10\r\n\r\n"
                             "[NXLFForm]\r\nTop=20\r\nHeight=300\r\nWidth=400\r\nOpenDir=C:\\Skripty\r\n0=a.nxl\r\n1=b.nxl\r\n";
    Soubor(QStringLiteral("program.ini"), obsah);
    Dialog();
    EXPECT_EQ(Dialog().Historie(), (QStringList{QStringLiteral("a.nxl"), QStringLiteral("b.nxl")}));
    Dialog().close();
    QFile f(mIni);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(f.readAll()), QString::fromLatin1(obsah));
}

TEST_F(Vyvoj, ClassPropertiesAndSearchesReportInTheirOwnWords)
{
    Dialog().Editor().setPlainText(QStringLiteral("TTestElement"));
    Dialog().VlastnostiTridy();
    const QStringList vystup = Dialog().Vystup();
    ASSERT_FALSE(vystup.isEmpty());
    EXPECT_EQ(vystup.first(), QStringLiteral("   Class ... TTestElement"));
    EXPECT_TRUE(vystup.contains(QStringLiteral("Number : tkInteger"))) << vystup.join(u'|').toStdString();

    Dialog().Editor().setPlainText(QStringLiteral("Nic"));
    Dialog().VlastnostiTridy();
    EXPECT_EQ(Dialog().Vystup(), QStringList{QStringLiteral("Třída Nic neexistuje")});

    // The option "Show line numbers" opens the gutter.
    const int vlevo = Dialog().Editor().viewport()->geometry().left();
    for (QAction *volba : Dialog().findChildren<QAction *>())
        if (volba->text() == QStringLiteral("Show line nu&mbers"))
            volba->setChecked(true);
    EXPECT_GT(Dialog().Editor().viewport()->geometry().left(), vlevo);

    Dialog().Editor().setPlainText(QStringLiteral("abc abc"));
    Dialog().Editor().moveCursor(QTextCursor::Start);
    THledani hledani;
    hledani.text = QStringLiteral("zz");
    EXPECT_FALSE(Dialog().Hledej(hledani));
    EXPECT_EQ(mInteraction->texts({Kind::Message}), QStringList{QStringLiteral("No further occurence of 'zz' found.")});
    mInteraction->pushAnswer(platform::ui::Answer::Yes);
    mInteraction->pushAnswer(platform::ui::Answer::No);
    hledani.text = QStringLiteral("abc");
    hledani.nahrada = QStringLiteral("x");
    hledani.nahradit = true;
    EXPECT_TRUE(Dialog().Hledej(hledani));
    EXPECT_EQ(Dialog().Editor().toPlainText(), QStringLiteral("x abc"));
}

TEST_F(Vyvoj, TheWatchWindowEvaluatesItsLinesFromTheActiveElement)
{
    TWatchForm okno;
    okno.NastavAktivniPrvek(mModel->FindElementByName(QStringLiteral("Tri")));
    okno.SG().item(0, 0)->setText(QStringLiteral("ELEMENT.Name"));
    okno.SG().item(1, 1)->setText(QStringLiteral("stará hodnota"));
    okno.SG().item(2, 0)->setText(QStringLiteral("Name"));
    okno.ObnovHodnoty();
    EXPECT_EQ(okno.SG().item(0, 1)->text(), QStringLiteral("b"));
    EXPECT_EQ(okno.SG().item(1, 1)->text(), QString()) << "a line without text clears its value";
    EXPECT_EQ(okno.SG().item(2, 1)->text(), QStringLiteral("Tri"));
}

// ----------------------------------------------------- property editor, explorer

namespace {

class Nastroje : public Vyvoj
{
protected:
    Nastroje()
    {
        mTri = static_cast<TOwnerEntity *>(mModel->FindElementByName(QStringLiteral("Tri")));
        mPrvek = static_cast<TTestElement *>(mTri->GetElement(0));
    }
    TObjectPropertyEditor &Editor(TElement *input)
    {
        UpravVlastnosti(*mMainTool, input);
        return *static_cast<TObjectPropertyEditor *>(mMainTool->ToolAt(mMainTool->ToolCount() - 1));
    }
    TExplorerForm &Explorer(TElement *input, bool owners = false)
    {
        ProhlizejModel(*mMainTool, input, owners);
        return *static_cast<TExplorer *>(mMainTool->ToolAt(mMainTool->ToolCount() - 1))->Form();
    }
    static int Radek(QTableWidget &grid, const QString &name)
    {
        for (int r = 0; r < grid.rowCount(); ++r)
            if (grid.item(r, 0) && grid.item(r, 0)->text() == name)
                return r;
        return -1;
    }

    TOwnerEntity *mTri = nullptr;
    TTestElement *mPrvek = nullptr;
};

} // namespace

TEST_F(Nastroje, ThePropertyFormListsAndSetsPropertiesByTypedText)
{
    mPrvek->SetNumber(5);
    TFProp &okno = *Editor(mPrvek).Form();
    EXPECT_EQ(okno.ClassLabel().text(), QStringLiteral("b : TTestElement"));
    EXPECT_EQ(okno.Pages().tabText(0), TTestElement::StaticClass().Parent()->ClassName());
    EXPECT_EQ(Radek(okno.ElementProperties(), QStringLiteral("Name")), TElement::StaticClass().IndexOfProperty(u"Name"));
    const int cislo = Radek(okno.AscProperties(), QStringLiteral("Number"));
    const int popis = Radek(okno.AscProperties(), QStringLiteral("Label"));
    ASSERT_EQ(cislo, 0) << "the class's own properties start the second page";
    ASSERT_GT(popis, 0);
    EXPECT_EQ(okno.AscProperties().item(cislo, 1)->text(), QStringLiteral("5"));

    okno.Pages().setCurrentWidget(&okno.AscProperties());
    okno.AscProperties().item(popis, 1)->setText(QStringLiteral("nový"));
    okno.AscProperties().item(cislo, 1)->setText(QStringLiteral("42"));
    okno.PotvrdBunku(popis, 1);
    DeliverPostedMessages();
    EXPECT_EQ(mPrvek->Label(), QStringLiteral("nový"));
    EXPECT_EQ(okno.AscProperties().item(cislo, 1)->text(), QStringLiteral("5")) << "the refill shows the actual values";
    okno.AscProperties().item(cislo, 1)->setText(QStringLiteral("42"));
    okno.PotvrdBunku(cislo, 1);
    DeliverPostedMessages();
    EXPECT_EQ(mPrvek->Number(), 5) << "the first row of a page is not changed from the window";

    // A class-valued property holding nothing shows nil and opens nothing.
    const int odkaz = Radek(okno.AscProperties(), QStringLiteral("Link"));
    ASSERT_GT(odkaz, 0);
    EXPECT_EQ(okno.AscProperties().item(odkaz, 1)->text(), QStringLiteral("nil"));
    const int nastroju = mMainTool->ToolCount();
    okno.PotvrdBunku(odkaz, 1);
    DeliverPostedMessages();
    EXPECT_EQ(mMainTool->ToolCount(), nastroju);
    // Holding an element, it opens an editor of its own.
    mPrvek->SetLink(mTri);
    okno.PotvrdBunku(odkaz, 1);
    DeliverPostedMessages();
    ASSERT_EQ(mMainTool->ToolCount(), nastroju + 1);
    EXPECT_EQ(static_cast<TTool *>(mMainTool->ToolAt(nastroju))->Input(), mTri);

    okno.close();
    DeliverPostedMessages();
    EXPECT_EQ(mMainTool->ToolCount(), nastroju) << "closing the window frees its editor";
}

TEST_F(Nastroje, TheExplorerShowsOneChildBeforeExpansionAndAllAfter)
{
    TExplorerForm &okno = Explorer(mTri);
    QTreeWidgetItem *koren = okno.TreeView().topLevelItem(0);
    ASSERT_NE(koren, nullptr);
    EXPECT_EQ(koren->text(0), QStringLiteral("Tri"));
    EXPECT_EQ(koren->childCount(), 1);
    koren->setExpanded(true);
    EXPECT_EQ(koren->childCount(), 3);
    koren->setExpanded(false);
    EXPECT_EQ(koren->childCount(), 1);
    EXPECT_EQ(koren->child(0)->childCount(), 0) << "an element without children has no expand button";

    EXPECT_EQ(okno.StatusText(), QStringLiteral("Tri (TOwnerEntity) R+"));
    EXPECT_EQ(okno.ListView().topLevelItemCount(), 3);
    EXPECT_EQ(okno.ListView().headerItem()->text(0), QStringLiteral("Name"));
    EXPECT_EQ(okno.ListView().columnCount(), 1) << "a class without a model lists names alone";

    ProhlizejModel(*mMainTool, mModel, false);
    auto &explorer = *static_cast<TExplorer *>(mMainTool->ToolAt(mMainTool->ToolCount() - 1));
    explorer.SetInput(mPrvek);
    explorer.Execute();
    EXPECT_EQ(explorer.Form()->TreeView().topLevelItemCount(), 2) << "each execution adds a root";

    TExplorerForm &vlastnici = Explorer(mPrvek, true);
    EXPECT_EQ(vlastnici.windowTitle(), QStringLiteral("Model vlastníků"));
    EXPECT_EQ(vlastnici.ListView().topLevelItem(0)->text(0), QStringLiteral("Tri"));

    okno.PrepniWatch();
    ASSERT_NE(okno.Watch(), nullptr);
    okno.Watch()->SG().item(0, 0)->setText(QStringLiteral("Name"));
    okno.TreeView().setCurrentItem(koren->child(0));
    EXPECT_EQ(okno.Watch()->SG().item(0, 1)->text(), QStringLiteral("b")) << "selection drives the watch window";
}

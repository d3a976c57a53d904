/*
 * Builds the script window and keeps its actions and status panels in step with the editor. The
 * constructor creates the widgets, then the menus, then the signal connections, and last sets the
 * world, loads the settings and starts a new document; each stage uses what the one before it
 * made. Changes of cursor, selection, undo state or clipboard lead to AktualizujAkce, which works
 * out the state of the actions afresh. Keys typed in the editor pass through eventFilter first,
 * where the Tab and indent options take effect.
 */
#include "forest/ui/vyvoj/TCommandLineDlg.h"

#include "forest/ui/vyvoj/TNXLHighlighter.h"
#include "forest/ui/vyvoj/TSyntaxEdit.h"
#include "framework/elements/Worlds.h"
#include "framework/utils/AppPaths.h"
#include "script/T_cmdln.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBlock>
#include <QToolBar>

// The window: editor over memo, the run panel, menus, tool bar and the
// editor's option set. Runs, files, links and searching are in
// TCommandLineDlgPrace.cpp.

namespace {

/// The editor options of the "Options" menu, each a check that the editor
/// follows where it has such a behaviour.
enum class Volba {
    AutoIndent, BackspaceUnindents, CursorBeyondEol, CursorThroughTabs, TripleClicks, GroupUndo,
    HideSelection, InsertMode, KeepTrailingBlanks, OptimalFill, SmartTab, ShowControlChars,
    CursorWhileReadOnly, LineNumbers, ScrollHint, UndoAfterSave, SyntaxHighlighting, TabChars
};

// One line of the "Options" menu; zapnuto is only the starting tick and is not itself applied to
// the editor.
struct PolozkaVoleb
{
    const char *titulek;
    Volba volba;
    bool zapnuto;
};

constexpr PolozkaVoleb Volby[] = {
    {"&Auto indent mode", Volba::AutoIndent, true},
    {"Backspace &unindents", Volba::BackspaceUnindents, false},
    {"Cursor beyond &EOL", Volba::CursorBeyondEol, false},
    {"&Cursor through tabs", Volba::CursorThroughTabs, true},
    {"Enable &triple clicks", Volba::TripleClicks, true},
    {"&Group Undo", Volba::GroupUndo, true},
    {"Hide selection", Volba::HideSelection, false},
    {"&Insert mode", Volba::InsertMode, true},
    {"&Keep trailing blanks", Volba::KeepTrailingBlanks, true},
    {"&Optimal fill", Volba::OptimalFill, false},
    {"S&mart tab", Volba::SmartTab, false},
    {"Sho&w control characters", Volba::ShowControlChars, false},
    {"Show cursor while read onl&y", Volba::CursorWhileReadOnly, true},
    {"Show line nu&mbers", Volba::LineNumbers, false},
    {"Show scro&ll hint", Volba::ScrollHint, true},
    {"Undo after sa&ve", Volba::UndoAfterSave, true},
    {"Use &Syntax highlighting", Volba::SyntaxHighlighting, true},
    {"Use tab cha&racters", Volba::TabChars, true},
};

// Changes two flags in the document's present option and writes it back. Starting from a fresh
// option would lose the others kept there, such as the tab stop distance.
void ZobrazRidiciZnaky(QPlainTextEdit &editor, bool ano)
{
    QTextOption option = editor.document()->defaultTextOption();
    option.setFlags(ano ? option.flags() | QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators
                        : option.flags() & ~(QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators));
    editor.document()->setDefaultTextOption(option);
}

} // namespace

// An empty iniFile selects the application's own ini file.
TCommandLineDlg::TCommandLineDlg(QWidget *parent, QString iniFile)
    : QMainWindow(parent)
    , mIni(iniFile.isEmpty() ? GetAppIniFileName() : std::move(iniFile))
    , mInterpret(std::make_unique<TCommandLine>())
{
    setWindowTitle(QStringLiteral("N.X.L. Dialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true);

    mEditor = new TSyntaxEdit;
    mEditor->setObjectName(QStringLiteral("SyntaxEdit"));
    mEditor->setLineWrapMode(QPlainTextEdit::NoWrap);
    mEditor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    mEditor->installEventFilter(this);
    // With drops refused here, one over the editor goes on to the window, which accepts them; the
    // editor would otherwise take it as text to insert.
    mEditor->setAcceptDrops(false);
    mZvyraznovac = new TNXLHighlighter(mEditor->document());
    mMemo = new QPlainTextEdit;
    mMemo->setObjectName(QStringLiteral("RMemo"));
    mMemo->setReadOnly(true);

    mVycet = new QCheckBox(QStringLiteral("Výčet"));
    mVycet->setObjectName(QStringLiteral("cb_Vycet"));
    mDioda = new QLabel;
    mDioda->setObjectName(QStringLiteral("diode"));
    mDioda->setFixedSize(14, 14);
    mSpustit = new QPushButton(QStringLiteral("Spustit NXL [F9]"));
    mSpustit->setObjectName(QStringLiteral("b_Run"));
    mSirkaZnaku = new QSpinBox;
    mSirkaZnaku->setObjectName(QStringLiteral("Edit2"));
    mSirkaZnaku->setRange(1, 64);
    mSirkaZnaku->setToolTip(QStringLiteral("Set an explicit character width for the text"));
    mSirkaZnaku->setValue(4);
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("p_Run"));
    auto *radek = new QHBoxLayout(panel);
    for (QWidget *w : std::initializer_list<QWidget *>{mDioda, mSpustit, mVycet, mSirkaZnaku})
        radek->addWidget(w);
    radek->addStretch();

    auto *rozdeleni = new QSplitter(Qt::Vertical);
    rozdeleni->addWidget(mEditor);
    rozdeleni->addWidget(mMemo);
    rozdeleni->setStretchFactor(0, 3);
    auto *stred = new QWidget;
    auto *sloupec = new QVBoxLayout(stred);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->addWidget(panel);
    sloupec->addWidget(rozdeleni);
    setCentralWidget(stred);

    // Panel 0 takes the cursor position, 1 the "Modified" mark and 2 the editing mode. The loop
    // variable is a reference so that the new labels land in mPanely.
    for (QLabel *&p : mPanely) {
        p = new QLabel;
        statusBar()->addWidget(p);
    }
    // Needs the editor, memo and status panels, because it ends with AktualizujAkce. It must also
    // precede the connections below, whose handlers use the actions it creates.
    PostavMenu();

    connect(mSpustit, &QPushButton::clicked, this, [this] { Spust(); });
    connect(mEditor, &QPlainTextEdit::cursorPositionChanged, this, [this] { UkazPoziciKurzoru(); });
    connect(mEditor->document(), &QTextDocument::modificationChanged, this, [this] { AktualizujAkce(); });
    connect(mEditor, &QPlainTextEdit::copyAvailable, this, [this] { AktualizujAkce(); });
    connect(mEditor, &QPlainTextEdit::undoAvailable, this, [this] { AktualizujAkce(); });
    connect(mEditor, &QPlainTextEdit::redoAvailable, this, [this] { AktualizujAkce(); });
    // The clipboard outlives this window; giving this as the context ends the connection when the
    // window is destroyed.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { AktualizujAkce(); });
    // The width is counted in blanks: 4 with a blank 8 pixels wide puts tab stops 32 pixels apart.
    // eventFilter uses the same number when Tab inserts blanks.
    connect(mSirkaZnaku, &QSpinBox::valueChanged, this, [this](int sirka) {
        mEditor->setTabStopDistance(sirka * mEditor->fontMetrics().horizontalAdvance(u' '));
    });

    // From here on the signals are connected, so changes to the text or the character width reach
    // the actions, panels and tab stops.
    SetWorld(TheWorld());
    NactiNastaveni();
    NovySoubor();
    mDioda->setStyleSheet(QStringLiteral("background: lime"));
}

// Defined here, where TCommandLine is a complete type, as deleting the interpreter requires.
TCommandLineDlg::~TCommandLineDlg() = default;

void TCommandLineDlg::SetWorld(TElement *world)
{
    mSvet = world;
    // A null world is only recorded; the interpreter is not told of it.
    if (world)
        mInterpret->NastavAktivniPrvek(world);
}

void TCommandLineDlg::PostavMenu()
{
    // Makes an action owned by the window. An empty key sequence means no shortcut, and a handler
    // may leave out the checked state that triggered carries, as most here do.
    const auto akce = [this](const QString &titulek, auto &&co, QKeySequence klavesa = {}) {
        auto *a = new QAction(titulek, this);
        a->setShortcut(klavesa);
        connect(a, &QAction::triggered, this, std::forward<decltype(co)>(co));
        return a;
    };
    QAction *novy = akce(QStringLiteral("Nový soubor"), [this] { NovySoubor(); });
    QAction *otevrit = akce(QStringLiteral("&Otevřít"), [this] { Otevri(); }, QKeySequence::Open);
    mUlozit = akce(QStringLiteral("&Uložit"), [this] { Uloz(); }, QKeySequence::Save);
    QAction *ulozitJako = akce(QStringLiteral("Uložit jako..."), [this] { Uloz(); });
    QAction *spustit = akce(QStringLiteral("Spustit NXL"), [this] { Spust(); }, Qt::Key_F9);
    QAction *odkaz = akce(QStringLiteral("Otevřít odkaz"), [this] { OtevriOdkaz(); });
    QAction *zavrit = akce(QStringLiteral("Zavřít editor"), [this] { close(); });
    mKopirovat = akce(QStringLiteral("&Copy"), [this] { mEditor->copy(); });
    mVyjmout = akce(QStringLiteral("Cu&t"), [this] { mEditor->cut(); });
    mVlozit = akce(QStringLiteral("&Paste"), [this] { mEditor->paste(); });
    mZpet = akce(QStringLiteral("&Undo"), [this] { mEditor->undo(); });
    mZnovu = akce(QStringLiteral("&Redo"), [this] { mEditor->redo(); });
    QAction *ridici = akce(QStringLiteral("C&ontrol Chars"), [this](bool ano) { ZobrazRidiciZnaky(*mEditor, ano); });
    ridici->setCheckable(true);
    QAction *vlastnosti = akce(QStringLiteral("Vlastnosti třídy"), [this] { VlastnostiTridy(); });
    // This action is in no menu of the menu bar; being the window's own, it appears in the
    // window's context menu set up below.
    addAction(vlastnosti);

    QMenu *soubor = menuBar()->addMenu(QStringLiteral("&Soubor"));
    soubor->addActions({otevrit, mUlozit, ulozitJako, spustit, odkaz, zavrit});
    menuBar()->addMenu(QStringLiteral("Edit"))->addActions({mKopirovat, mVyjmout, mVlozit, mZpet, mZnovu, ridici});
    QMenu *hledani = menuBar()->addMenu(QStringLiteral("Hledání"));
    hledani->addAction(akce(QStringLiteral("Hledat..."), [this] { OtevriHledani(false); }, QKeySequence::Find));
    hledani->addAction(akce(QStringLiteral("Hledat další..."), [this] { HledejDalsi(); }, QKeySequence::FindNext));
    hledani->addAction(akce(QStringLiteral("Nahradit..."), [this] { OtevriHledani(true); }, QKeySequence::Replace));
    PostavVolby(menuBar()->addMenu(QStringLiteral("Options")));

    QToolBar *lista = addToolBar(QStringLiteral("Nástroje"));
    // The menus and the tool bar share the same action objects, so enabling or disabling one in
    // AktualizujAkce shows in both.
    lista->addActions({novy, otevrit, mUlozit, spustit, mKopirovat, mVyjmout, mVlozit, mZpet, mZnovu});

    for (QWidget *w : std::initializer_list<QWidget *>{mEditor, mMemo, this}) {
        // Qt now builds the context menu from the widget's own actions, which replaces the
        // standard edit menu of the two text widgets.
        w->setContextMenuPolicy(Qt::ActionsContextMenu);
        w->addActions({odkaz, spustit});
    }
    // No signal has fired yet, so the starting state is set by hand.
    AktualizujAkce();
}

void TCommandLineDlg::PostavVolby(QMenu *menu)
{
    for (const PolozkaVoleb &polozka : Volby) {
        QAction *a = menu->addAction(QString::fromLatin1(polozka.titulek));
        a->setCheckable(true);
        // Ticked before toggled is connected, so no handler runs for the starting state. The
        // editor and the flags must therefore begin in the state the table gives; insert mode, for
        // one, is ticked and is also the default of QPlainTextEdit.
        a->setChecked(polozka.zapnuto);
        const Volba volba = polozka.volba;
        connect(a, &QAction::toggled, this, [this, volba](bool ano) {
            // An option without a case here changes its tick and nothing else.
            switch (volba) {
            case Volba::InsertMode:
                // The option is the opposite of Qt's overwrite mode. The panel is refreshed by
                // hand, as none of the connected signals reports this change.
                mEditor->setOverwriteMode(!ano);
                UkazRezim();
                break;
            // Without a document the highlighter removes its colours; getting the document back
            // makes it colour the text again.
            case Volba::SyntaxHighlighting: mZvyraznovac->setDocument(ano ? mEditor->document() : nullptr); break;
            case Volba::ShowControlChars: ZobrazRidiciZnaky(*mEditor, ano); break;
            case Volba::AutoIndent: mOdsazovat = ano; break;
            case Volba::LineNumbers: mEditor->NastavCislaRadku(ano); break;
            case Volba::TabChars: mTabulatory = ano; break;
            default: break;
            }
        });
    }
}

// Reads everything from the document, cursor and clipboard instead of from signal arguments, so it
// can be called at any time and in any order once the menus and panels exist.
void TCommandLineDlg::AktualizujAkce()
{
    const QTextDocument &dokument = *mEditor->document();
    mZpet->setEnabled(dokument.isUndoAvailable());
    mZnovu->setEnabled(dokument.isRedoAvailable());
    mUlozit->setEnabled(dokument.isModified());
    const bool vybrano = mEditor->textCursor().hasSelection();
    mVyjmout->setEnabled(vybrano);
    mKopirovat->setEnabled(vybrano);
    const QMimeData *schranka = QApplication::clipboard()->mimeData();
    // Qt may return null for the clipboard's data, so that is tested before asking for text.
    mVlozit->setEnabled(schranka && schranka->hasText());
    mPanely[1]->setText(dokument.isModified() ? QStringLiteral("Modified") : QString());
}

void TCommandLineDlg::UkazPoziciKurzoru()
{
    const QTextCursor kurzor = mEditor->textCursor();
    // Qt counts both from 0, so the start of the document is shown as "1 : 1".
    mPanely[0]->setText(QStringLiteral("%1 : %2").arg(kurzor.blockNumber() + 1).arg(kurzor.positionInBlock() + 1));
    // Moving the cursor can make or drop a selection, on which Cut and Copy depend.
    AktualizujAkce();
}

void TCommandLineDlg::UkazRezim()
{
    // Read only is tested first, so it hides whether overwrite is on.
    mPanely[2]->setText(mEditor->isReadOnly()        ? QStringLiteral("Read only")
                        : mEditor->overwriteMode() ? QStringLiteral("Overwrite")
                                                   : QStringLiteral("Insert"));
}

QPlainTextEdit &TCommandLineDlg::Editor() const
{
    return *mEditor;
}

QStringList TCommandLineDlg::Vystup() const
{
    const QString text = mMemo->toPlainText();
    // Splitting empty text would give a list with one empty line, so an empty memo is answered
    // separately with no lines.
    return text.isEmpty() ? QStringList{} : text.split(u'\n');
}

bool TCommandLineDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mEditor && event->type() == QEvent::KeyPress) {
        const auto *klavesa = static_cast<QKeyEvent *>(event);
        if (klavesa->key() == Qt::Key_Tab && klavesa->modifiers() == Qt::NoModifier && !mTabulatory) {
            // Inserts the full width wherever the cursor stands: with 4, a cursor after 3
            // characters ends up after 7. textCursor() is a copy, but it edits the same document,
            // so selected text is replaced and the editor's own cursor moves along.
            mEditor->textCursor().insertText(QString(mSirkaZnaku->value(), u' '));
            return true;
        }
        // Auto indent: a new line starts with the blanks of the line before it.
        if (mOdsazovat && (klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter)
            && klavesa->modifiers() == Qt::NoModifier) {
            // Takes the whole line, not just the part before the cursor. For "    x = 1" the count
            // stops at 4, and the new line starts with the same four blanks; tabs count too and
            // are copied as they are.
            const QString radek = mEditor->textCursor().block().text();
            qsizetype mezery = 0;
            while (mezery < radek.size() && radek.at(mezery).isSpace())
                ++mezery;
            mEditor->textCursor().insertText(u'\n' + radek.left(mezery));
            // The key counts as handled; passed on, it would make the editor add a second line
            // break.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

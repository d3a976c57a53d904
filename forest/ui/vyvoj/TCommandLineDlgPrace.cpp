/*
 * Runs the script in the editor, loads and saves it, follows the word at the caret, searches, and
 * keeps the window's settings. A run clears the memo, then goes either through the compiler or
 * through the interpreter, and both paths append their output to that memo. A compiled program
 * lives in the world's object model under one fixed name; it is freed before the next compile and
 * when the window closes. The file methods share mSoubor and mSlozka, and a successful save also
 * feeds mHistorie. Folder and history reach the settings file on closing, after the offer to save,
 * so that a last save is still recorded.
 */
#include "forest/ui/vyvoj/TCommandLineDlg.h"
#include "forest/ui/vyvoj/TSyntaxEdit.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/Worlds.h"
#include "framework/utils/AppPaths.h"
#include "platform/text/CodePage.h"
#include "platform/text/IniFile.h"
#include "platform/ui/Interaction.h"
#include "script/T_cmdln.h"
#include "script/nxl/NxlErrors.h"
#include "script/nxl/T_NxlCompiler.h"
#include "script/nxl/T_NxlProg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextBlock>

// Runs, files, links, class properties, searching and the settings of the
// script dialog.

namespace {

// Serves both as the mark searched for in the first line and as the element name in the object
// model. It must stay in capitals, because JeProgram compares it with upper-cased text.
const QString ProgramName = QStringLiteral("PROGRAM");
const QString SekceOkna = QStringLiteral("NXLForm");
const QString SekceSouboru = QStringLiteral("NXLFForm");
// Limits the history both when a file is added and when the settings are read.
constexpr int DelkaHistorie = 10;
const QString FiltrOtevreni = QStringLiteral("NEXOR script (*.nxl);;Všechny soubory (*)");
const QString FiltrUlozeni = QStringLiteral("NEXOR script (*.nxl);;text (*.txt)");

/// The lines of a script file as the interpreter reads them (Windows-1250).
QStringList RadkySouboru(QFile &soubor)
{
    // Both CRLF and bare LF end a line. A final line break gives a last empty entry, so "a\r\n"
    // becomes "a" and "", and saving writes the same bytes back.
    return platform::text::decode(platform::text::Cp1250, soubor.readAll())
        .split(QRegularExpression(QStringLiteral("\r?\n")));
}

/// The first line of the text names PROGRAM: the text is compiled, not run line by line.
bool JeProgram(const QStringList &radky)
{
    // This is a substring test without regard to case: "program Test" counts, and so does the word
    // inside a comment on the first line. An empty list gives an empty string and so false.
    return radky.value(0).toUpper().contains(ProgramName);
}

} // namespace

// ------------------------------------------------------------------- runs

void TCommandLineDlg::Spust()
{
    // The run blocks this thread, so pending events are handled once here to let the red light and
    // the new caption appear before it starts.
    mDioda->setStyleSheet(QStringLiteral("background: red"));
    mSpustit->setText(QStringLiteral("NXL běží..."));
    platform::ui::interaction().processEvents();
    mMemo->clear();
    const QString text = mEditor->toPlainText();
    if (!text.isEmpty()) {
        const QStringList radky = text.split(u'\n');
        if (JeProgram(radky))
            PrelozASpust(radky);
        else
            SpustPoRadcich(radky);
    }
    mSpustit->setText(QStringLiteral("Spustit NXL [F9]"));
    mDioda->setStyleSheet(QStringLiteral("background: lime"));
}

void TCommandLineDlg::SpustPoRadcich(const QStringList &radky)
{
    mInterpret->SetLine({});
    // The script replaces the interpreter's line list. The same interpreter object serves the next
    // run as well.
    mInterpret->Radky() = radky;
    mInterpret->Execute();
    ZobrazVystup(mInterpret->Vystup());
    mEditor->setFocus();
}

void TCommandLineDlg::ZobrazVystup(const QStringList &radky)
{
    QStringList vystup = radky;
    if (mVycet->isChecked()) {
        // Works on a copy, so the caller's list keeps its order. With the box checked, the output
        // b, a, b is shown as a, b.
        vystup.sort();
        vystup.removeDuplicates();
    }
    for (const QString &radek : vystup)
        mMemo->appendPlainText(radek);
}

void TCommandLineDlg::PrelozASpust(const QStringList &radky)
{
    mMemo->appendPlainText(QStringLiteral("Compiling..."));
    // The previous program has to go first, since the new one gets the same name and is later
    // found by that name.
    UvolniProgram();
    TProgramCompiler prekladac;
    prekladac.SetSourceLines(radky);
    try {
        auto *program = static_cast<TNxlProgram *>(prekladac.CompileTree());
        // The name must be set for the lookup before Run to find the program; SetNextElement then
        // places it in the object model.
        program->SetName(ProgramName);
        program->SetScriptName(ProgramName);
        TheWorld()->GetObjectModel()->SetNextElement(program);
    } catch (const TCompilerError &chyba) {
        // A compile error is shown with its line and column, and the run ends here without
        // reaching the lookup below.
        mMemo->appendPlainText(QStringLiteral("    [Error]...%1 %2 %3").arg(chyba.Message()).arg(chyba.Line()).arg(chyba.Column()));
        UvolniProgram();
        return;
    }
    mMemo->appendPlainText(QStringLiteral("    [OK]..."));
    mMemo->appendPlainText(QStringLiteral("Running..."));
    // The pointer from the try block is out of scope, so the program is fetched again by name. It
    // stays in the model after the run, until UvolniProgram is called.
    auto *program = static_cast<TNxlProgram *>(TheWorld()->GetObjectModel()->FindElementByName(ProgramName));
    program->Run();
    mMemo->appendPlainText(program->RunFailed() ? QStringLiteral("    [Error]...!") : QStringLiteral("    [OK]...Done"));
}

void TCommandLineDlg::UvolniProgram()
{
    // Without a world there is nothing to free, which lets closeEvent call this unconditionally.
    // One lookup is enough because PrelozASpust frees the old program before adding another.
    DEDEDirar *svet = TheWorld();
    if (!svet)
        return;
    TObjectModel *model = svet->GetObjectModel();
    if (TElement *program = model->FindElementByName(ProgramName))
        model->FreeElement(program);
}

// ------------------------------------------------------------------ files

void TCommandLineDlg::NovySoubor()
{
    mEditor->clear();
    // A bare name without a folder; Uloz joins it with mSlozka to suggest a target.
    mSoubor = QStringLiteral("New Document.nxl");
    mEditor->document()->setModified(false);
    setWindowTitle(QStringLiteral("New NXL - Editor"));
    mPanely[1]->clear();
    mPanely[3]->clear();
}

void TCommandLineDlg::Otevri()
{
    if (mSlozka.isEmpty())
        mSlozka = GetAppFolder();
    const QString soubor = platform::ui::interaction().chooseOpenFile(QStringLiteral("Oteření scriptu NEXORu"), mSlozka, FiltrOtevreni);
    if (soubor.isEmpty())
        return;
    // The file is opened before the editor is touched, so a failure leaves the current text, name
    // and folder as they were.
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) {
        platform::ui::interaction().error(QStringLiteral("Soubor %1 nelze otevřít: %2").arg(soubor, f.errorString()));
        return;
    }
    mEditor->setPlainText(RadkySouboru(f).join(u'\n'));
    mSlozka = QFileInfo(soubor).absolutePath();
    mSoubor = soubor;
    // Freshly loaded text counts as unmodified, otherwise closeEvent would offer to save it.
    mEditor->document()->setModified(false);
    mPanely[1]->clear();
    setWindowTitle(QStringLiteral("NXL: ") + soubor);
}

void TCommandLineDlg::Uloz()
{
    // The suggestion joins the last used folder with the name part of the current file, so a path
    // kept in mSoubor does not override mSlozka.
    const QString navrh = QDir(mSlozka).filePath(QFileInfo(mSoubor).fileName());
    const QString soubor =
        platform::ui::interaction().chooseSaveFile(QStringLiteral("Uložení scriptu NEXORu do souboru"), navrh, FiltrUlozeni);
    // Title, folder and name change only after a successful write; a cancelled chooser or a failed
    // save keeps the old ones.
    if (soubor.isEmpty() || !UlozDo(soubor))
        return;
    setWindowTitle(QStringLiteral("NXL: ") + soubor);
    mSlozka = QFileInfo(soubor).absolutePath();
    mSoubor = soubor;
}

bool TCommandLineDlg::UlozDo(const QString &file)
{
    const QString text = mEditor->toPlainText();
    // Checked before the file is opened, so text that Windows-1250 cannot hold is refused as a
    // whole and the target stays untouched.
    if (!platform::text::canEncode(platform::text::Cp1250, text)) {
        platform::ui::interaction().error(
            QStringLiteral("Script obsahuje znaky, které kódová stránka 1250 nezná; soubor %1 nebyl uložen.").arg(file));
        return false;
    }
    // A failed write keeps the file that was there.
    QSaveFile f(file);
    // QSaveFile writes to a temporary file and replaces the target in commit(). Line ends become
    // CRLF on a copy of the text: "a\nb" is written as the four bytes of "a\r\nb".
    if (!f.open(QIODevice::WriteOnly) || f.write(platform::text::encode(platform::text::Cp1250, QString(text).replace(u'\n', QStringLiteral("\r\n")))) < 0
        || !f.commit()) {
        platform::ui::interaction().error(QStringLiteral("Soubor %1 nelze uložit: %2").arg(file, f.errorString()));
        return false;
    }
    mEditor->document()->setModified(false);
    PridejDoHistorie(file);
    return true;
}

void TCommandLineDlg::PridejDoHistorie(const QString &file)
{
    // A file already listed keeps its place. When ten are held, an eleventh pushes out the first,
    // so the list runs from oldest to newest addition.
    if (mHistorie.contains(file))
        return;
    if (mHistorie.size() >= DelkaHistorie)
        mHistorie.removeFirst();
    mHistorie.append(file);
}

void TCommandLineDlg::NactiSoubor(const QString &file, bool readOnly)
{
    static const QStringList Pripony{QStringLiteral(".NXL"), QStringLiteral(".TXT"), QStringLiteral(".MSD"),
                                     QStringLiteral(".MSC"), QStringLiteral(".INI"), QStringLiteral(".XML")};
    // Only the part after the last dot counts: "a.b.txt" gives ".TXT". A name without a suffix
    // gives "." and is refused.
    const QString pripona = u'.' + QFileInfo(file).suffix().toUpper();
    if (!Pripony.contains(pripona)) {
        platform::ui::interaction().message(QStringLiteral("Neznámý typ souboru!"));
        return;
    }
    QFile f(file);
    // A file that cannot be read leaves the editor as it was.
    if (!f.open(QIODevice::ReadOnly))
        return;
    mEditor->setPlainText(RadkySouboru(f).join(u'\n'));
    mSoubor = file;
    mSlozka = QFileInfo(file).absolutePath();
    mEditor->document()->setModified(false);
    // Set on each load, so opening a writable file after a read-only one unlocks the editor again.
    // UkazRezim follows because the mode may have changed.
    mEditor->setReadOnly(readOnly);
    UkazRezim();
    mPanely[1]->clear();
    setWindowTitle(QFileInfo(file).fileName() + QStringLiteral(" - Editor"));
}

void TCommandLineDlg::dragEnterEvent(QDragEnterEvent *event)
{
    // Qt delivers the drop only if the drag was accepted here.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TCommandLineDlg::dropEvent(QDropEvent *event)
{
    const QList<QUrl> soubory = event->mimeData()->urls();
    // Of several dropped files the first is loaded. A URL that is not local yields an empty path,
    // which NactiSoubor rejects by its suffix.
    if (!soubory.isEmpty())
        NactiSoubor(soubory.first().toLocalFile(), false);
}

// ---------------------------------------------------------- links, classes

QString TCommandLineDlg::SlovoUKurzoru() const
{
    QTextCursor kurzor = mEditor->textCursor();
    const QString radek = kurzor.block().text();
    // A file name is a word with its dots, separators and drive colon.
    const auto patri = [](QChar c) { return c.isLetterOrNumber() || QStringLiteral("_.\\/:-").contains(c); };
    // Both ends start at the caret and move outwards while the characters belong to a name. In
    // "open lib/a-1.nxl;" with the caret at 10, they stop at 5 and 16 and give "lib/a-1.nxl". With
    // no such character on either side the result is empty.
    qsizetype zacatek = kurzor.positionInBlock();
    qsizetype konec = zacatek;
    while (zacatek > 0 && patri(radek.at(zacatek - 1)))
        --zacatek;
    while (konec < radek.size() && patri(radek.at(konec)))
        ++konec;
    return radek.mid(zacatek, konec - zacatek);
}

TCommandLineDlg *TCommandLineDlg::OtevriOdkaz()
{
    const QString soubor = ExpandAppPath(SlovoUKurzoru());
    // isFile() also turns down folders, so a word naming a directory gets the same message.
    if (!QFileInfo(soubor).isFile()) {
        platform::ui::interaction().message(QStringLiteral("Soubor %1 neexistuje").arg(soubor));
        return nullptr;
    }
    // The new window has no parent but takes over this one's settings file and base element.
    auto *dialog = new TCommandLineDlg(nullptr, mIni);
    dialog->SetWorld(mSvet.Get());
    dialog->show();
    dialog->NactiSoubor(soubor, false);
    return dialog;
}

void TCommandLineDlg::VlastnostiTridy()
{
    mMemo->clear();
    const QString slovo = SlovoUKurzoru();
    // A missing world and an unknown class both end in the same message.
    const TElementClass *trida = TheWorld() ? TheWorld()->GetObjectClasses()->FindClass(slovo) : nullptr;
    if (!trida) {
        mMemo->appendPlainText(QStringLiteral("Třída %1 neexistuje").arg(slovo));
        return;
    }
    mMemo->appendPlainText(QStringLiteral("   Class ... ") + trida->ClassName());
    for (int i = 0; i < trida->PropCount(); ++i) {
        const TPropInfo &vlastnost = trida->Property(i);
        mMemo->appendPlainText(vlastnost.Name + QStringLiteral(" : ") + TypeKindName(vlastnost.Kind));
    }
}

// -------------------------------------------------------------- searching

void TCommandLineDlg::OtevriHledani(bool nahrazovani)
{
    const QTextCursor kurzor = mEditor->textCursor();
    // A selection takes precedence over the word at the caret as the suggested text.
    const QString navrh = kurzor.hasSelection() ? kurzor.selectedText() : SlovoUKurzoru();
    const auto hledat = platform::ui::interaction().askText(QStringLiteral("Hledat"), {QStringLiteral("Hledaný text:")}, navrh);
    if (!hledat.confirmed || hledat.text.isEmpty())
        return;
    THledani hledani;
    hledani.text = hledat.text;
    if (nahrazovani) {
        const auto za = platform::ui::interaction().askText(QStringLiteral("Nahradit"), {QStringLiteral("Nahradit za:")}, {});
        // Cancelling here leaves the previous search in place, while a confirmed empty text is
        // valid and deletes the matches.
        if (!za.confirmed)
            return;
        hledani.nahrada = za.text;
        hledani.nahradit = true;
    }
    Hledej(hledani);
}

void TCommandLineDlg::HledejDalsi()
{
    if (mHledani.text.isEmpty()) {
        OtevriHledani(false);
        return;
    }
    // The stored search includes its replace flags, so repeating a replacement asks and replaces
    // again.
    Hledej(mHledani);
}

bool TCommandLineDlg::Hledej(const THledani &hledani)
{
    // Stored before searching, so even a search without a match can be repeated.
    mHledani = hledani;
    QTextDocument::FindFlags priznaky;
    if (hledani.rozlisovatVelikost)
        priznaky |= QTextDocument::FindCaseSensitively;
    if (hledani.celaSlova)
        priznaky |= QTextDocument::FindWholeWords;
    if (hledani.zpet)
        priznaky |= QTextDocument::FindBackward;
    const auto najdi = [&] {
        return hledani.regularni ? mEditor->find(QRegularExpression(hledani.text), priznaky) : mEditor->find(hledani.text, priznaky);
    };
    bool nalezeno = false;
    // A local copy, so answering YesToAll does not alter the stored search; the next repeat asks
    // again.
    bool vse = hledani.nahraditVse;
    // A match becomes the editor's selection, and the next find starts from there without wrapping
    // round.
    while (najdi()) {
        nalezeno = true;
        if (!hledani.nahradit)
            return true;
        if (!vse) {
            const auto odpoved = platform::ui::interaction().askRepeated(
                {}, QStringLiteral("Nahradit"), {QStringLiteral("Replace this occurence of '%1'?").arg(hledani.text)});
            if (odpoved == platform::ui::Answer::NoToAll)
                return true;
            // The match stays selected, so the search goes on past it.
            if (odpoved == platform::ui::Answer::No)
                continue;
            vse = odpoved == platform::ui::Answer::YesToAll;
        }
        // Replaces the selected match and leaves the caret behind the new text. A forward search
        // therefore does not meet its own replacement: "a" to "aa" turns "a a" into "aa aa".
        mEditor->textCursor().insertText(hledani.nahrada);
    }
    if (!nalezeno)
        platform::ui::interaction().message(QStringLiteral("No further occurence of '%1' found.").arg(hledani.text));
    return nalezeno;
}

// --------------------------------------------------------------- settings

void TCommandLineDlg::NactiNastaveni()
{
    const platform::text::IniFile ini(mIni);
    // Left sits in a different section from the other values; ZapisNastaveni must use the same
    // pair of sections.
    move(ini.readInteger(SekceOkna, QStringLiteral("Left"), 0), ini.readInteger(SekceSouboru, QStringLiteral("Top"), 0));
    resize(ini.readInteger(SekceSouboru, QStringLiteral("Width"), 200), ini.readInteger(SekceSouboru, QStringLiteral("Height"), 200));
    mSlozka = ini.readString(SekceSouboru, QStringLiteral("OpenDir"), {});
    for (int i = 0; i < DelkaHistorie; ++i) {
        const QString klic = QString::number(i);
        // Reading stops at the first missing number: with keys 0, 1 and 3 two entries are loaded.
        if (!ini.valueExists(SekceSouboru, klic))
            break;
        mHistorie.append(ini.readString(SekceSouboru, klic, {}));
    }
}

void TCommandLineDlg::ZapisNastaveni()
{
    platform::text::IniFile ini(mIni);
    // Erased before writing, so numbered entries of a longer, older history do not survive behind
    // the new ones.
    ini.eraseSection(SekceSouboru);
    ini.writeInteger(SekceOkna, QStringLiteral("Left"), x());
    ini.writeInteger(SekceSouboru, QStringLiteral("Top"), y());
    ini.writeInteger(SekceSouboru, QStringLiteral("Height"), height());
    ini.writeInteger(SekceSouboru, QStringLiteral("Width"), width());
    ini.writeString(SekceSouboru, QStringLiteral("OpenDir"), mSlozka);
    for (int i = 0; i < mHistorie.size(); ++i)
        ini.writeString(SekceSouboru, QString::number(i), mHistorie.at(i));
}

void TCommandLineDlg::closeEvent(QCloseEvent *event)
{
    if (mEditor->document()->isModified()
        && platform::ui::interaction().askYesNo(QStringLiteral("Text scriptu byl modifikován ... chcete jej uložit do souboru ?")))
        Uloz();
    UvolniProgram();
    try {
        ZapisNastaveni();
    } catch (const std::exception &chyba) {
        // The window closes all the same; the user learns the settings stayed.
        platform::ui::interaction().warning(QString::fromUtf8(chyba.what()));
    }
    event->accept();
}

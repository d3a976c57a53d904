#include "platform/ui/qt/TStdtxtForm.h"

#include "platform/office/Rtf.h"
#include "platform/text/CodePage.h"
#include "platform/text/CodePageDetection.h"
#include "platform/ui/Interaction.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>

#include <optional>

namespace platform::ui {

namespace {

const QString SaveQuestion = QStringLiteral("Obsah souboru byl změněn ... uložit?");
const QString FileFilter = QStringLiteral("Text (*.txt);;RTF (*.rtf)");

QColor toQColor(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

quint32 fromQColor(const QColor &c)
{
    return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
}

/// The text's Windows-1250 bytes, as the code-page tools see them; nothing
/// when a character has no such byte (such text came from no DOS file).
std::optional<QByteArray> win1250Bytes(const QString &text)
{
    if (!platform::text::canEncode(platform::text::Cp1250, text))
        return std::nullopt;
    return platform::text::encode(platform::text::Cp1250, text);
}

QString codePageName(int result)
{
    switch (result) {
    case platform::text::DetectedKamenicky: return QStringLiteral("Kameníci");
    case platform::text::DetectedUndecided: return QStringLiteral("IBM");
    case platform::text::DetectedSeveral: return QStringLiteral("několik");
    case 852: return QStringLiteral("Latin 2");
    case 1250: return QStringLiteral("Windows");
    default: return QStringLiteral("unknown");
    }
}

/// The document as coloured runs; a paragraph ends with "\n".
QList<platform::office::RtfRun> documentRuns(const QTextDocument &document)
{
    QList<platform::office::RtfRun> runs;
    const auto add = [&runs](const QString &text, quint32 color) {
        if (runs.isEmpty() || runs.last().color != color)
            runs.append({QString(), color});
        runs.last().text += text;
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            add(it.fragment().text(), fromQColor(it.fragment().charFormat().foreground().color()));
        if (block.next().isValid())
            add(QStringLiteral("\n"), runs.isEmpty() ? 0 : runs.last().color);
    }
    return runs;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(
            QStringLiteral("Soubor \"%1\" nelze zapsat: %2").arg(path, file.errorString()).toStdString());
}

} // namespace

TStdtxtForm::TStdtxtForm(const QString &caption)
{
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    mEdit = new QTextEdit(this);
    mEdit->setAcceptRichText(false);
    mEdit->setFont(QFont(QStringLiteral("Courier New"), 10));
    setCentralWidget(mEdit);
    mStatus = new QLabel(this);
    statusBar()->addWidget(mStatus);
    buildTools();
    connect(mEdit, &QTextEdit::cursorPositionChanged, this, &TStdtxtForm::updateStatus);
    connect(mEdit, &QTextEdit::textChanged, this, [this] { mModified = true; });
    resize(640, 420);
    updateStatus();
}

TStdtxtForm::~TStdtxtForm() = default;

void TStdtxtForm::buildTools()
{
    QToolBar *bar = addToolBar(QStringLiteral("Nástroje"));
    bar->addAction(QStringLiteral("Otevřít"), this, &TStdtxtForm::askAndOpen);
    bar->addAction(QStringLiteral("Uložit"), this, &TStdtxtForm::askAndSave);
    bar->addAction(QStringLiteral("Najít text"), this, &TStdtxtForm::askAndFind);
    bar->addAction(QStringLiteral("Změna písma"), this, &TStdtxtForm::chooseFont);
    auto *wrap = new QCheckBox(QStringLiteral("Zalamovat"), bar);
    wrap->setChecked(true);
    connect(wrap, &QCheckBox::toggled, this, [this](bool on) {
        mEdit->setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    });
    bar->addWidget(wrap);
    QAction *cpToggle = bar->addAction(QStringLiteral("Kódování"));

    mCpTools = new QWidget(bar);
    auto *cpLayout = new QHBoxLayout(mCpTools);
    cpLayout->setContentsMargins(0, 0, 0, 0);
    mCpResult = new QLineEdit(mCpTools);
    mCpResult->setReadOnly(true);
    mCpResult->setMaximumWidth(90);
    auto *cpButton = new QPushButton(QStringLiteral("CP"), mCpTools);
    mSelectionOnly = new QCheckBox(QStringLiteral("výběr"), mCpTools);
    auto *translate = new QPushButton(QStringLiteral("česky"), mCpTools);
    cpLayout->addWidget(mCpResult);
    cpLayout->addWidget(cpButton);
    cpLayout->addWidget(mSelectionOnly);
    cpLayout->addWidget(translate);
    QAction *cpWidgets = bar->addWidget(mCpTools);
    cpWidgets->setVisible(false);
    connect(cpToggle, &QAction::triggered, this,
            [cpWidgets] { cpWidgets->setVisible(!cpWidgets->isVisible()); });
    connect(cpButton, &QPushButton::clicked, this, &TStdtxtForm::detectCodePage);
    connect(translate, &QPushButton::clicked, this, &TStdtxtForm::translateSelection);

    bar->addSeparator();
    bar->addAction(QStringLiteral("Přerušit"), this, [this] { notifyStop(); });
    bar->addAction(QStringLiteral("Zavřít"), this, &QWidget::close);
}

void TStdtxtForm::writePendingLine()
{
    QTextCursor cursor(mEdit->document());
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setForeground(toQColor(mColor));
    cursor.insertText(mPending, format);
}

void TStdtxtForm::appendText(const QString &text)
{
    mPending += text;
    writePendingLine();
    mModified = true;
}

void TStdtxtForm::appendLine(const QString &text)
{
    appendText(text);
    mPending.clear();
    QTextCursor cursor(mEdit->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    mEdit->setTextCursor(cursor);
    mEdit->ensureCursorVisible();
}

void TStdtxtForm::setTextColor(quint32 color)
{
    if (color == mColor)
        return;
    mColor = color;
    writePendingLine(); // the line being written shows in the new colour
}

void TStdtxtForm::clear()
{
    mEdit->clear();
    mPending.clear();
}

void TStdtxtForm::setBusy(bool busy)
{
    mBusy = busy;
    if (busy)
        QCoreApplication::processEvents();
}

void TStdtxtForm::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

QString TStdtxtForm::caption() const
{
    return windowTitle();
}

void TStdtxtForm::setVisible(bool visible)
{
    QMainWindow::setVisible(visible);
}

QRect TStdtxtForm::bounds() const
{
    return geometry();
}

void TStdtxtForm::setBounds(const QRect &bounds)
{
    setGeometry(bounds);
}

QString TStdtxtForm::statusText() const
{
    return mStatus->text();
}

void TStdtxtForm::updateStatus()
{
    const QTextCursor cursor = mEdit->textCursor();
    mStatus->setText(QStringLiteral("%1/%2 - %3/%4")
                         .arg(cursor.blockNumber())
                         .arg(cursor.positionInBlock())
                         .arg(cursor.position())
                         .arg(mEdit->document()->characterCount() - 1));
}

QString TStdtxtForm::codePageText() const
{
    return mCpResult->text();
}

void TStdtxtForm::setSelectionOnly(bool on)
{
    mSelectionOnly->setChecked(on);
}

void TStdtxtForm::detectCodePage()
{
    const QString text = mSelectionOnly->isChecked() ? mEdit->textCursor().selectedText()
                                                      : mEdit->toPlainText();
    const std::optional<QByteArray> bytes = win1250Bytes(text);
    mCpResult->setText(bytes ? codePageName(platform::text::detectCodePage(*bytes)) : codePageName(0));
}

void TStdtxtForm::translateSelection()
{
    QTextCursor cursor = mEdit->textCursor();
    const std::optional<QByteArray> bytes = win1250Bytes(cursor.selectedText());
    if (!bytes)
        return;
    const int result = platform::text::detectCodePage(*bytes);
    const bool latin2 = result == 852 ||
                        (result == platform::text::DetectedSeveral && platform::text::isLatin2Text(*bytes));
    if (!latin2)
        return; // Kamenický text is recognised, not converted
    const QByteArray converted = platform::text::latin2ToWin1250(*bytes);
    cursor.insertText(platform::text::decode(platform::text::Cp1250, converted));
}

bool TStdtxtForm::findText(const QString &text)
{
    QTextDocument *document = mEdit->document();
    const QTextCursor hit = document->find(text, mEdit->textCursor().selectionStart() + 1);
    if (hit.isNull()) {
        interaction().message(QStringLiteral("Text ") + text + QStringLiteral(" Nenalezen !"));
        return false;
    }
    mEdit->setTextCursor(hit);
    mEdit->ensureCursorVisible();
    mEdit->setFocus();
    return true;
}

void TStdtxtForm::saveTo(const QString &path)
{
    const QFileInfo info(path);
    if (info.suffix().compare(QStringLiteral("TXT"), Qt::CaseInsensitive) == 0) {
        QString text = mEdit->toPlainText();
        text.replace(u'\n', QStringLiteral("\r\n"));
        writeFile(path, platform::text::encode(platform::text::Cp1250, text));
    } else {
        writeFile(path, platform::office::writeRtf(documentRuns(*mEdit->document())));
    }
    mFolder = info.absolutePath();
    mModified = false;
}

void TStdtxtForm::openFrom(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("Soubor \"%1\" nelze otevřít: %2").arg(path, file.errorString()).toStdString());
    const QByteArray bytes = file.readAll();
    clear();
    if (bytes.startsWith("{\\rtf")) {
        QTextCursor cursor(mEdit->document());
        for (const platform::office::RtfRun &run : platform::office::readRtf(bytes)) {
            QTextCharFormat format;
            format.setForeground(toQColor(run.color));
            cursor.insertText(run.text, format);
        }
    } else {
        QString text = platform::text::decode(platform::text::Cp1250, bytes);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        mEdit->setPlainText(text);
    }
    mFolder = QFileInfo(path).absolutePath();
    mModified = false;
}

void TStdtxtForm::askAndOpen()
{
    try {
        if (mModified && interaction().askYesNo(SaveQuestion))
            askAndSave();
        const QString path = interaction().chooseOpenFile(windowTitle(), mFolder, FileFilter);
        if (!path.isEmpty())
            openFrom(path);
    } catch (const std::exception &error) {
        interaction().error(QString::fromUtf8(error.what()));
    }
}

void TStdtxtForm::askAndSave()
{
    try {
        const QString path = interaction().chooseSaveFile(windowTitle(), mFolder, FileFilter);
        if (!path.isEmpty())
            saveTo(path);
    } catch (const std::exception &error) {
        interaction().error(QString::fromUtf8(error.what()));
    }
}

void TStdtxtForm::askAndFind()
{
    bool ok = false;
    const QString text = QInputDialog::getText(this, QStringLiteral("Najít text"), QString(),
                                               QLineEdit::Normal, QString(), &ok);
    if (ok && !text.isEmpty())
        findText(text);
}

void TStdtxtForm::chooseFont()
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, mEdit->font(), this, QStringLiteral("Změna písma"));
    if (ok)
        mEdit->setFont(font);
}

void TStdtxtForm::closeEvent(QCloseEvent *event)
{
    if (mClosing) {
        event->accept();
        return;
    }
    QCoreApplication::processEvents();
    if (mBusy) {
        event->ignore();
        return;
    }
    if (mModified && interaction().askYesNo(SaveQuestion))
        askAndSave();
    mClosing = true;
    event->accept();
    notifyClosed();
    if (auto handler = mAfterClose)
        handler();
}

} // namespace platform::ui

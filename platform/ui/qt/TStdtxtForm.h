#pragma once

#include "platform/ui/TextViewer.h"

#include <QMainWindow>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTextEdit;
class QWidget;

namespace platform::ui {

/// The text viewer: a rich text window that text devices write into line by
/// line, with find, font, word wrap, open and save (".TXT" plain Windows-1250,
/// other names RTF) and the code-page tools "CP" and "česky" for text read
/// from old DOS files. It refuses to close while a writer is busy.
class TStdtxtForm final : public QMainWindow, public TextViewer
{
public:
    explicit TStdtxtForm(const QString &caption);
    ~TStdtxtForm() override;

    void appendText(const QString &text) override;
    void appendLine(const QString &text) override;
    void setTextColor(quint32 color) override;
    [[nodiscard]] quint32 textColor() const override { return mColor; }
    void clear() override;
    void setBusy(bool busy) override;
    void setCaption(const QString &caption) override;
    [[nodiscard]] QString caption() const override;
    void setVisible(bool visible) override;
    [[nodiscard]] QRect bounds() const override;
    void setBounds(const QRect &bounds) override;
    [[nodiscard]] bool isClosing() const override { return mClosing; }

    [[nodiscard]] bool isModified() const { return mModified; }
    void setModified(bool modified) { mModified = modified; }
    [[nodiscard]] QTextEdit *editor() const { return mEdit; }
    /// "line/col - pos/len" of the caret.
    [[nodiscard]] QString statusText() const;
    /// The result shown by the "CP" command.
    [[nodiscard]] QString codePageText() const;
    /// Whether "CP" looks at the selection only ("výběr").
    void setSelectionOnly(bool on);

    /// The "CP" command.
    void detectCodePage();
    /// The "česky" command: a Latin-2 selection becomes Windows-1250.
    void translateSelection();
    /// Searches from after the selection's start; a miss is reported.
    bool findText(const QString &text);
    /// Saves: ".TXT" names as plain Windows-1250 text, others as RTF.
    void saveTo(const QString &path);
    /// Loads an RTF or plain Windows-1250 file; the text counts as unmodified.
    void openFrom(const QString &path);

    /// Called after the window agreed to close (the service lets go of it).
    void setAfterClose(std::function<void()> handler) { mAfterClose = std::move(handler); }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildTools();
    void askAndOpen();
    void askAndSave();
    void askAndFind();
    void chooseFont();
    /// Writes the line being written over the text's last line.
    void writePendingLine();
    void updateStatus();

    QTextEdit *mEdit = nullptr;
    QLabel *mStatus = nullptr;
    QWidget *mCpTools = nullptr;
    QLineEdit *mCpResult = nullptr;
    QCheckBox *mSelectionOnly = nullptr;
    std::function<void()> mAfterClose;
    QString mPending;
    QString mFolder;
    quint32 mColor = 0;
    bool mBusy = false;
    bool mClosing = false;
    bool mModified = false;
};

} // namespace platform::ui

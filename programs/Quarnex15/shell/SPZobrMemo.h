#pragma once

#include <QWidget>

class QPlainTextEdit;

/// The text window of the pipelines that report in lines: the memo Memo1
/// between two panels, and "Uložení textu", which writes every line of the
/// memo into "obsahMema.txt" of the work folder and opens that file with
/// the desktop's program for it.
class TFSPZobrMemo : public QWidget
{
public:
    explicit TFSPZobrMemo(QWidget *parent = nullptr);

    void PridejRadek(const QString &Radek);
    [[nodiscard]] QPlainTextEdit &Memo1() const { return *mMemo1; }
    /// Writes every line of the memo into `Soubor` (Windows-1250, whole or
    /// not at all); false, after the message, when it cannot be written.
    bool UlozText(const QString &Soubor) const;
    /// "Uložení textu": UlozText into the work folder, then the file opened.
    void Button1Click() const;

private:
    QPlainTextEdit *mMemo1;
};

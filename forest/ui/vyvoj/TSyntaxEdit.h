#pragma once

#include <QPlainTextEdit>

// The script editor: a plain-text editor that can show line numbers in a
// gutter on its left.

class TSyntaxEdit : public QPlainTextEdit
{
public:
    explicit TSyntaxEdit(QWidget *parent = nullptr);

    [[nodiscard]] bool CislaRadku() const { return mCislaRadku; }
    void NastavCislaRadku(bool ano);
    /// The gutter's width: room for the highest line number, 0 when hidden.
    [[nodiscard]] int SirkaOkraje() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    class TOkraj;
    void KresliOkraj(QPaintEvent *event);
    void PrizpusobOkraj();

    TOkraj *mOkraj = nullptr;
    bool mCislaRadku = false;
};

/*
 * Draws line numbers in a child widget laid over a margin to the left of the text. Changes of
 * size, line count or visibility lead to PrizpusobOkraj, which sets both margin and widget, while
 * scrolling and repaints are passed on from the editor's update requests.
 */
#include "forest/ui/vyvoj/TSyntaxEdit.h"

#include <QPainter>
#include <QTextBlock>

// Being nested, it may call the editor's private KresliOkraj, which needs protected geometry of
// QPlainTextEdit.
class TSyntaxEdit::TOkraj : public QWidget
{
public:
    explicit TOkraj(TSyntaxEdit &editor) : QWidget(&editor), mEditor(editor) {}

protected:
    void paintEvent(QPaintEvent *event) override { mEditor.KresliOkraj(event); }

private:
    TSyntaxEdit &mEditor;
};

TSyntaxEdit::TSyntaxEdit(QWidget *parent)
    : QPlainTextEdit(parent)
    , mOkraj(new TOkraj(*this))
{
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { PrizpusobOkraj(); });
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect &misto, int posun) {
        // A scroll moves the existing pixels by the same distance; otherwise just the changed band
        // is redrawn.
        if (posun)
            mOkraj->scroll(0, posun);
        else
            mOkraj->update(0, misto.y(), mOkraj->width(), misto.height());
    });
    PrizpusobOkraj();
}

void TSyntaxEdit::NastavCislaRadku(bool ano)
{
    mCislaRadku = ano;
    PrizpusobOkraj();
}

int TSyntaxEdit::SirkaOkraje() const
{
    if (!mCislaRadku)
        return 0;
    // Going from 99 to 100 lines raises this from 2 to 3 digits; with digits 8 pixels wide the
    // gutter grows from 22 to 30.
    const int cislic = static_cast<int>(QString::number(std::max(1, blockCount())).size());
    return 6 + fontMetrics().horizontalAdvance(u'9') * cislic;
}

void TSyntaxEdit::PrizpusobOkraj()
{
    setViewportMargins(SirkaOkraje(), 0, 0, 0);
    mOkraj->setVisible(mCislaRadku);
    const QRect plocha = contentsRect();
    mOkraj->setGeometry(plocha.left(), plocha.top(), SirkaOkraje(), plocha.height());
}

void TSyntaxEdit::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    PrizpusobOkraj();
}

void TSyntaxEdit::KresliOkraj(QPaintEvent *event)
{
    QPainter malir(mOkraj);
    malir.fillRect(event->rect(), palette().window());
    malir.setPen(palette().color(QPalette::PlaceholderText));
    QTextBlock blok = firstVisibleBlock();
    // Converts the block's top to viewport coordinates, which match the gutter's vertically.
    int nahore = qRound(blockBoundingGeometry(blok).translated(contentOffset()).top());
    while (blok.isValid() && nahore <= event->rect().bottom()) {
        const int vyska = qRound(blockBoundingRect(blok).height());
        if (blok.isVisible())
            malir.drawText(0, nahore, mOkraj->width() - 3, fontMetrics().height(), Qt::AlignRight,
                           QString::number(blok.blockNumber() + 1));
        // The height covers wrapped rows too, so a wrapped line gets one number at its top.
        nahore += vyska;
        blok = blok.next();
    }
}

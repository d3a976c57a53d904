/*
 * Walks a table with the table's own cursor, so the cursor's position is both the working state
 * and the outcome. Both public methods first turn the field name into an index with Pole and leave
 * at once when it is negative, before the cursor has moved. Afterwards a bookmark brings the
 * cursor back.
 */
#include "forest/database/ovr98/Kfindtab.h"

#include "platform/data/Table.h"

using platform::data::Bookmark;
using platform::data::Table;

int TKSekvenFind::Pole() const
{
    if (!mDataSource || mDataField.isEmpty() || !mDataSource->isOpen())
        return -1;
    return mDataSource->fieldIndex(mDataField);
}

bool TKSekvenFind::Hledej(const QString &Text, bool Exact)
{
    const int pole = Pole();
    if (pole < 0)
        return false;
    Table &data = *mDataSource;
    Bookmark navrat;
    // With ToBack the bookmark has to be taken before the style moves the cursor; without it, it
    // is taken after the move below, so a failed search ends on the start row.
    if (mToBack)
        navrat = data.bookmark();
    switch (mFindStyle) {
    case TFindStyle::FromTop:
        data.first();
        break;
    case TFindStyle::FromNext:
        if (!data.bof())
            data.next();
        break;
    case TFindStyle::FromCurrent:
        break;
    }
    const QString hledany = Exact ? Text : Text.toUpper();
    if (!mToBack)
        navrat = data.bookmark();
    for (; !data.eof(); data.next()) {
        const QString hodnota = data.asString(pole);
        if ((Exact ? hodnota : hodnota.toUpper()) == hledany) {
            if (mToBack)
                data.gotoBookmark(navrat);
            return true;
        }
    }
    data.gotoBookmark(navrat);
    return false;
}

int TKSekvenFind::PocetVyskytu(const QString &Text)
{
    const int pole = Pole();
    if (pole < 0)
        return 0;
    Table &data = *mDataSource;
    const Bookmark navrat = data.bookmark();
    int pocet = 0;
    for (data.first(); !data.eof(); data.next())
        pocet += data.asString(pole) == Text ? 1 : 0;
    data.gotoBookmark(navrat);
    return pocet;
}

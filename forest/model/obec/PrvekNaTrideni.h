#pragma once

#include "forest/model/obec/ELesObec.h"

// An item of a text list being sorted through a forest set: the set's
// sorted-position search works on the key, the item keeps its text and its
// index before the sort.

class TPrvekNaTrideni : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TPrvekNaTrideni)
public:
    TPrvekNaTrideni() = default;

    [[nodiscard]] qint32 PuvIndex() const { return mPuvIndex; }
    void SetPuvIndex(qint32 value) { mPuvIndex = value; }
    [[nodiscard]] const QString &StrTrid() const { return mStrTrid; }
    void SetStrTrid(const QString &value) { mStrTrid = value; }
    [[nodiscard]] const QString &PuvStr() const { return mPuvStr; }
    void SetPuvStr(const QString &value) { mPuvStr = value; }

private:
    qint32 mPuvIndex = 0;
    QString mStrTrid;
    QString mPuvStr;
};

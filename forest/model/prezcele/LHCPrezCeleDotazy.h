#pragma once

#include "forest/model/obec/ELesObec.h"

// Stored descriptions of the output columns of a query over the flat stand
// row. Stored element files and scripts create them by class name.

/// One output column of a query: the row's column, its object, the
/// condition, whether it is exported, its value type and text length.
class TKolonkaDotazu : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TKolonkaDotazu)
public:
    TKolonkaDotazu() = default;

    [[nodiscard]] const QString &Exportovat() const { return mExportovat; }
    /// Trimmed and upper-cased: a value beginning with "A" stores "ANO", any other "NE".
    void SetExportovat(const QString &value);
    /// The name of the value type ("Unknown", "Integer", ... "DynArray").
    [[nodiscard]] QString TypeKind_nazev() const;
    /// A name of the list (exact case) sets the type; any other text keeps it.
    void SetTypeKind_nazev(const QString &value);

private:
    QString mKolonka, mObjekt, mPodminka, mExportovat;
    qint32 mTypeKind = 0;
    qint32 mDelkaFtString = 0;
};

/// The columns of one query; new ones are named "KOL_DOT " plus a name.
class TKolonkaDotazuMN : public TLesniMnozina
{
    NEXOR_CLASS(TKolonkaDotazuMN)
public:
    TKolonkaDotazuMN();

private:
    QString mNazev, mOdkudPochazi;
};

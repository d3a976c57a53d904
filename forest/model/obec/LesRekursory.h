#pragma once

#include "framework/tools/T_Recurs.h"

// Recursors of the forest model: each visits the input element and every
// element below it, parents before children, and sums, joins, collects,
// sets, counts or deletes along the way.

class TGroupper;

/// The base of the forest recursors: every element is processed before its children.
class TLesniRekursor : public TRecursor
{
    NEXOR_CLASS(TLesniRekursor)
public:
    TLesniRekursor() = default;
    [[nodiscard]] bool QGoInside(TElement *element) override;
    bool BeforeElement(TElement *element) override;
};

/// Sum of a numeric property.
class TSumaPodleProperty : public TLesniRekursor
{
    NEXOR_CLASS(TSumaPodleProperty)
public:
    TSumaPodleProperty() = default;
    void ProcessElement(TElement *element) override;
    [[nodiscard]] const QString &PropertaStr() const { return mPropertaStr; }
    void SetPropertaStr(const QString &value) { mPropertaStr = value; }
    [[nodiscard]] double Suma() const { return mSuma; }
    void SetSuma(double value) { mSuma = value; }

private:
    QString mPropertaStr;
    double mSuma = 0.0;
};

/// Tending areas (TV_P, PRO_P) of storeys aged 40 or less.
class TSumVychovaDo40LET : public TSumaPodleProperty
{
    NEXOR_CLASS(TSumVychovaDo40LET)
public:
    TSumVychovaDo40LET() = default;
    void ProcessElement(TElement *element) override;
};

/// The distinct texts of a property joined by Oddelovac.
class TSumRetezecPodleProperty : public TLesniRekursor
{
    NEXOR_CLASS(TSumRetezecPodleProperty)
public:
    TSumRetezecPodleProperty() = default;
    void ProcessElement(TElement *element) override;
    [[nodiscard]] const QString &PropertaStr() const { return mPropertaStr; }
    void SetPropertaStr(const QString &value) { mPropertaStr = value; }
    [[nodiscard]] const QString &Retezec() const { return mRetezec; }
    void SetRetezec(const QString &value) { mRetezec = value; }
    [[nodiscard]] const QString &Oddelovac() const { return mOddelovac; }
    void SetOddelovac(const QString &value) { mOddelovac = value; }

private:
    QString mPropertaStr;
    QString mRetezec;
    QString mOddelovac;
};

/// The distinct integer values of a property, into the output integer list
/// (TIntegerListElement); each new item is named by the property's text.
class TVytvorSeznamPodleProperty : public TLesniRekursor
{
    NEXOR_CLASS(TVytvorSeznamPodleProperty)
public:
    TVytvorSeznamPodleProperty() = default;
    void ProcessElement(TElement *element) override;
    [[nodiscard]] const QString &PropertaStr() const { return mPropertaStr; }
    void SetPropertaStr(const QString &value) { mPropertaStr = value; }

private:
    QString mPropertaStr;
};

/// Sets a property from text on every element that has it.
class TNastavHodnotuProperty : public TLesniRekursor
{
    NEXOR_CLASS(TNastavHodnotuProperty)
public:
    TNastavHodnotuProperty() = default;
    void ProcessElement(TElement *element) override;
    [[nodiscard]] const QString &PropertaStr() const { return mPropertaStr; }
    void SetPropertaStr(const QString &value) { mPropertaStr = value; }
    [[nodiscard]] const QString &HodnotaStr() const { return mHodnotaStr; }
    void SetHodnotaStr(const QString &value) { mHodnotaStr = value; }

private:
    QString mPropertaStr;
    QString mHodnotaStr;
};

/// Frees every element of a class in the tree.
class TMazacTridy : public TLesniRekursor
{
    NEXOR_CLASS(TMazacTridy)
public:
    TMazacTridy() = default;
    void ProcessElement(TElement *element) override;
    [[nodiscard]] const TElementClass *Trida() const { return mTrida; }
    void SetTrida(const TElementClass *cls) { mTrida = cls; }

private:
    const TElementClass *mTrida = nullptr;
};

/// Counts the elements of a class.
class TPocetPrvku : public TLesniRekursor
{
    NEXOR_CLASS(TPocetPrvku)
public:
    TPocetPrvku() = default;
    void ProcessElement(TElement *element) override;
    [[nodiscard]] qint32 pocetElement() const { return mPocet; }
    void SetpocetElement(qint32 value) { mPocet = value; }
    [[nodiscard]] const TElementClass *Trida() const { return mTrida; }
    void SetTrida(const TElementClass *cls) { mTrida = cls; }

protected:
    /// Whether the element of the class counts.
    [[nodiscard]] virtual bool Pocita(TElement *element);

private:
    qint32 mPocet = 0;
    const TElementClass *mTrida = nullptr;
};

/// Counts the elements of a class that have no children.
class TPocetHolin : public TPocetPrvku
{
    NEXOR_CLASS(TPocetHolin)
public:
    TPocetHolin() = default;

protected:
    [[nodiscard]] bool Pocita(TElement *element) override;
};

/// For each element of class A: each owner of class B counts 1; any other
/// owner counts its own owners of class B.
class TPocetPrvkuVEntite : public TLesniRekursor
{
    NEXOR_CLASS(TPocetPrvkuVEntite)
public:
    TPocetPrvkuVEntite() = default;
    void ProcessElement(TElement *element) override;
    [[nodiscard]] qint32 pocetElement() const { return mPocet; }
    void SetpocetElement(qint32 value) { mPocet = value; }
    void SetTridy(const TElementClass *element, const TElementClass *owner);

private:
    qint32 mPocet = 0;
    const TElementClass *mTridaPrvku = nullptr;
    const TElementClass *mTridaVlastnika = nullptr;
};

/// Runs a groupper with every entity of the tree as its input.
class TRecurursivniGroupper : public TLesniRekursor
{
    NEXOR_CLASS(TRecurursivniGroupper)
public:
    TRecurursivniGroupper() = default;
    void ProcessElement(TElement *element) override;
    [[nodiscard]] TGroupper *Groupper() const;
    void SetGroupper(TGroupper *groupper);

private:
    TWeakElement mGroupper;
};

/// Frees every element of `cls` anywhere in the tree of `root`.
void SmazTriduVeStromu(TElement *root, const TElementClass &cls);

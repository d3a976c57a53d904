#pragma once

#include "framework/elements/Elements.h"

#include <QStringList>

// A settings-file section as an element (name=value items with a current
// item), and small helpers for name lists.

class TStringListElement;

class TLesniStringListElement : public TOwnerEntity
{
    NEXOR_CLASS(TLesniStringListElement)
public:
    TLesniStringListElement() = default;

    [[nodiscard]] TStringListElement *StringListElement() const;
    /// Keeps the list and adds it as a child.
    void SetStringListElement(TStringListElement *list);
    [[nodiscard]] const QString &AktualniPolozka() const { return mAktualniPolozka; }
    void SetAktualniPolozka(const QString &value) { mAktualniPolozka = value; }
    /// The list has an item named AktualniPolozka (any case).
    [[nodiscard]] bool AktualniJeVSeznamu();
    /// Upper-cases and stores AktualniPolozka; true when the item of exactly
    /// that name has the value "ANO".
    [[nodiscard]] bool AktualniJeVSeznamuAMaAno();

private:
    TWeakElement mStringList;
    QString mAktualniPolozka;
};

/// A new element holding the name=value lines of the section (the caller
/// owns it); without the file or the section the message "Chybí soubor ..."
/// and an element without list.
[[nodiscard]] TLesniStringListElement *NactiSekciIni(const QString &fileName, const QString &section);
/// Number of items of `listA` whose name is the name of an item of
/// `listB`; with `debug` every item and match is shown.
[[nodiscard]] int PocetShodnychJmen(TStringListElement *listA, TStringListElement *listB, bool debug);
/// Adds the text unless the list holds it.
void PridejDoSeznamuJednou(QStringList &list, const QString &text);
/// Adds "name=value" with the name left-padded to 3 characters, unless an
/// entry of that name exists.
void PridejHodnotuJednou(QStringList &list, const QString &name, const QString &value);
/// A new list with one item per line (name and value both the line); nil for nil.
[[nodiscard]] TStringListElement *PrevedStringsNaElement(const QStringList *strings);
/// Every child's name in upper case, entities recursively.
void JmenaVelkymPismenyRekurz(TEntity *entity);
/// X to hundredths, halves to even.
[[nodiscard]] double Zaokrouhli2(double x);
/// Number of files and folders matching the mask (a path with wildcards
/// in its last component).
[[nodiscard]] int PocetSouboru(const QString &mask);

/*
 * Builds the list of category captions and picks the one category code that governs a stand. The
 * choice is made over a plain list of codes; the variant for a stand only collects the codes from
 * its records and hands them on, so the rules stand in one place.
 */
#include "programs/Rendal13/nastaveni/Kategorie.h"

#include "forest/model/lesodd/E_LesOdd.h"

QStringList NaplnNazvyKategorii(bool nemecky)
{
    const QString les = nemecky ? QStringLiteral("Wirtschaftswald") : QStringLiteral("Les hospodářský");
    const QString celkem = nemecky ? QStringLiteral("Gesamt") : QStringLiteral("Celkem");
    const QString odstavec = nemecky ? QStringLiteral("Abs.") : QStringLiteral("odst.");
    const QString pismeno = nemecky ? QStringLiteral("bst.") : QStringLiteral("písm.");
    // "§7 odst.1 písm.a)": paragraph, subsection and letter.
    const auto nazev = [&](int paragraf, int cislo, char16_t znak) {
        return QStringLiteral("§%1 %2%3 %4%5)").arg(paragraf).arg(odstavec).arg(cislo).arg(pismeno).arg(QChar(znak));
    };
    // Tables find a caption by its index, so the order of these appends is fixed: 1 + 3 + 1 + 3 +
    // 8 + 1 = 17.
    QStringList nazvy{les};
    for (char16_t znak = u'a'; znak <= u'c'; ++znak)
        nazvy.append(nazev(7, 1, znak));
    nazvy.append(celkem);
    for (char16_t znak = u'a'; znak <= u'c'; ++znak)
        nazvy.append(nazev(8, 1, znak));
    for (char16_t znak = u'a'; znak <= u'h'; ++znak)
        nazvy.append(nazev(8, 2, znak));
    nazvy.append(celkem);
    return nazvy;
}

QString UrciHlavniKategorii(const QStringList &kody, bool pravidlo31c)
{
    QString hlavni;
    for (qsizetype i = 0; i < kody.size(); ++i) {
        const QString kod = kody.at(i).trimmed().toLower();
        if (i == 0)
            hlavni = kod;
        if (kod.startsWith(u'2'))
            return kod;
        // Only the governing code is compared, not every earlier one: 31a, 31c gives 31c, but 10,
        // 31a, 31c stays 10.
        if (pravidlo31c && kod == QStringLiteral("31c")
            && (hlavni == QStringLiteral("31a") || hlavni == QStringLiteral("31b")))
            hlavni = kod;
    }
    return hlavni;
}

QString UrciHlavniKategorii(TLesniPrvek &porost, bool pravidlo31c)
{
    QStringList kody;
    // A stand without a category list gives no codes and so an empty result.
    if (TKategorie1MN *kategorie = porost.Kategorie1MN())
        for (int i = 0; i < kategorie->GetCount(); ++i)
            if (TElement *zaznam = kategorie->GetElement(i); zaznam && zaznam->InheritsFrom(*kategorie->TridaPrvku()))
                kody.append(zaznam->GetPropertyAsString(QStringLiteral("KATEGORIE")));
    return UrciHlavniKategorii(kody, pravidlo31c);
}

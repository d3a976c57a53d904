/*
 * Makes the texts of the findings from a table of messages keyed by check number and variant. The
 * first request for any message decodes this table and the rows of ZpravyKontrol2 into templates
 * split at their places, and later requests only look a template up. Zprava then builds a new
 * string from it, while ZpravaDo writes over the caller's string. Both paths end in
 * TSablona::Napis, which adds up the final length and then copies text and values straight into
 * the buffer. THodnotaZpravy writes its digits there itself, so a number needs no string of its
 * own.
 */
#include "programs/Sardek15/checks/ZpravyKontrol.h"

#include "programs/Sardek15/checks/kontroly2/ZpravyKontrol2.h"

#include <algorithm>
#include <iterator>

#include <stdexcept>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

using TZprava = TZpravaKontroly;

// clang-format off
constexpr TZprava Zpravy[] = {
    // Designations.
    {1, 'a', "Chybné označení dílce - počet znaků různý od jedné"},
    {1, 'b', "Chybné označení dílce - Dílec musí být označen velkým písmenem."},
    {2, ' ', "Chybí předcházející dílec \"%1\""},
    {3, 'a', "Chybné označení porostu - počet znaků různý od jedné"},
    {3, 'b', "Chybné označení porostu - Porost musí být označen malým písmenem."},
    {4, ' ', "Chybí předcházející porost \"%1\""},
    {5, ' ', "V dilci není jen jeden porost"},
    {6, ' ', "Porost je jiný než dílec"},
    {56, ' ', "Věk etáže %1 neodpovídá označení skupiny."},
    {82, ' ', " Označení etáže \"%1\" není správné."},
    {83, ' ', " Označení PSK \"%1\" neodpovídá označení etáží \"%2\"."},
    {84, 'a', "Chybné označení dílce - nesmí být použito I,CH,Q."},
    {84, 'b', "Chybné označení porostu - nesmí být použito i,ch,q."},
    {84, 'o', " V oddělení %1 chybí dílce"},
    {84, 'd', " V dílci %1 chybí porosty."},
    {85, ' ', "Etáž %1: Problém s indexem."},
    {86, ' ', "V porostu se vyskytují dvě etáže stejného názvu."},
    {86, 'p', "V %1 podivná chyba při kontrole jedinečnosti etáže."},
    {87, ' ', "Označení etáže je větší než 17."},
    {122, 'a', "Etáž %1 je bez indexu ,ale porost obsahuje i etáž s indexem."},
    {122, 'b', "Etáž %1 je s indexem ,ale porost obsahuje i etáž bez indexu"},
    {122, 'c', "Pokud je etáž %1 v porostu a věkovém stupni sama, nemá obsahovat index."},
    {122, 'k', "V etáži %1 krátké označení etáže.*%2*"},
    {130, ' ', " Porost nemá žádný prvek, tj. ani skupinu, ani bezlesí, ani jiný, ani ostatní."},
    {131, 'a', " Chybné označení etáže %1"},
    {131, 'b', "\"%1\" Porušená řada indexů v etážích"},
    {137, ' ', "Etáž %1 má index, ale porost obsahuje i mladší etáž s vyšším indexem."},
    // Code lists: %1 the value as stored, %2 the species of the row.
    {0, 'c', "Číselník kontroly %1 nelze otevřít, hodnoty podle něj se nekontrolují."},
    {7, ' ', "Označení kategorie \"%1\" neni v číselníku."},
    {7, 'p', "Není vyplněna kategorie"},
    {9, ' ', "Hospodářský soubor \"%1\" neni v číselníku."},
    {10, ' ', "Hospodářský soubor zadaný \"%1\" je různý od souboru vypočteného \"%2\" dle DEZ."},
    {11, ' ', "Označení pasmo ohrožení\"%1\" neni v číselníku."},
    {12, ' ', "Naléhavost prořezávky \"%1\" neni v číselníku."},
    {13, ' ', "Naléhavost těžby výchovné \"%1\" neni v číselníku."},
    {14, ' ', "Naléhavost těžby obnovní \"%1\" neni v číselníku."},
    {15, ' ', "Hospodářský tvar \"%1\" neni v číselníku."},
    {16, ' ', "Hospodářský způsob \"%1\" neni v číselníku."},
    {17, ' ', "Metoda zjištení zásoby \"%1\" neni v číselníku."},
    {18, ' ', "Označení druhu majitele\"%1\" neni v číselníku."},
    {19, ' ', "Označení zvlaštního statusu \"%1\" neni v číselníku."},
    {20, ' ', "Označení lesní oblasti\"%1\" neni v číselníku."},
    {21, ' ', "Označení v kolonce sdružený porost\"%1\" neni v číselníku."},
    {22, ' ', "Označení druhu pozemku\"%1\" není v číselníku."},
    {23, ' ', "Označení potencionálního vlastníka \"%1\" neni v číselníku."},
    {24, ' ', "Označení teréního typu \"%1\" není v číselníku."},
    {25, ' ', "Označení okresního úřadu \"%1\" není v číselníku."},
    {26, ' ', "Označení kvality plochy \"%1\" není v číselníku."},
    {27, ' ', "Důvod těžby \"%1\" neni v číselníku."},
    {28, ' ', "Druh zalesnění \"%1\" neni v číselníku."},
    {29, ' ', "Označení osvobození od daně \"%1\" není v číselníku."},
    {30, ' ', "Číslo majitele \"%1\" neni v číselníku."},
    {31, ' ', "Číslo katastru  \"%1\" není v číselníku."},
    {32, ' ', "Číslo odb.les.hospodáře \"%1\" neni v číselníku."},
    {33, ' ', "U dřeviny \"%2\" není genetická klasifikace \"%1\" v číselníku."},
    {34, ' ', "U dřeviny \"%2\" nejsou imise \"%1\" v číselníku."},
    {35, ' ', "U dřeviny \"%2\" není původ \"%1\" v číselníku."},
    {36, ' ', "Označení dřeviny \"%1\"není v číselníku."},
    {37, ' ', "U dřeviny \"%2\" není druh poškození \"%1\" v číselníku."},
    {38, ' ', "Označení dřeviny zalesnění \"%1\" není v číselníku."},
    {39, 'a', "Neexistuje 1.organizační úroveň."},
    {39, 'b', "Číslo 1.organizační úrovně \"%1\" neni v číselníku."},
    {40, 'a', "Neexistuje 2.organizační úroveň."},
    {40, 'b', "Číslo 2.organizační úrovně \"%1\" neni v číselníku."},
    {41, 'o', "Hospodářský soubor \"%1\" má v DEZ obmýtí %2 ,ale v zápisníku je %3"},
    {41, 'd', "Hospodářský soubor \"%1\" má v DEZ obnovní dobu %2 ,ale v zápisníku je %3"},
    {41, 'p', "Hospodářský soubor \"%1\" má v DEZ počet obnov %2 ,ale v zápisníku je %3"},
    {88, ' ', "U dřeviny \"%2\" je poškození \"%1\" různé od 26."},
    {97, ' ', "V porostu je  OLH=\"%1\" ,ale v tabulce majitelů je \"%2\"."},
    {101, ' ', "V bezlesí %1 chybná zkratka."},
    {102, ' ', "V jinem pozemku %1 chybná zkratka."},
    {105, ' ', "Označení obce s rozšířenou působností \"%1\" není v číselníku."},
    {106, ' ', "Označení 6-ti místného katastru \"%1\" není v číselníku."},
    {107, ' ', "Sopubor lesních typů \"%1\" se liší od lesního typu \"%2\"."},
    {108, ' ', "V datech je terenni skupina \"%1\" ale vypočtená je \"%2\"."},
    {123, ' ', "V ostatním pozemku %1 chybná zkratka."},
    // Categories, special statuses, nature protection, forest types.
    {8, 'a', "Kategorie z tabulky PorKTG.DB (zorvan\\číselníky DEZ\\ktg zvlst. a ochr prir\\kategorie):\"%1\" se liší od kategorie v porostu \"%2\""},
    {8, 'b', "Kategorie v tabulce  Kategorie porostů :\"%1\" se liší od kategorie v porostu \"%2\""},
    {120, 'a', "Není vyplněna kategorie"},
    {120, 'b', "Kategorie 10 nesmí mít žádný překryv."},
    {120, 'c', "Kategorie obsahují nevyplněný řádek"},
    {120, 'd', "Kategorie %1 nesmí být nadřazená katgorii%2"},
    {124, 's', "U por.sk. %1 %2"},
    {124, 'b', "U bezlesi %1 %2"},
    {124, 'j', "U jiného p. %1 %2"},
    {124, 'o', "U ostat.p. %1 %2"},
    {125, 's', "U por.sk. %1  je PLT= \"%2\" různý od PLT dle tabulky= %3."},
    {125, 'b', "U bezlesi %1  je PLT= \"%2\" různý od PLT dle tabulky= %3."},
    {127, 's', "U por.sk. %1 je ochrana prirody %2 je různý od ochrany prirody dle tabulky KategPor= %3."},
    {127, 'b', "U bezlesi %1 je ochrana prirody %2 je různý od ochrany prirody dle tabulky KategPor= %3."},
    {126, 'a', "Zvl.statut z tabulky PorZVLst.DB (zorvan\\číselníky DEZ\\ktg zvlst. a ochr prir\\zvláštní statut):\"%1\" se liší od zvl.statutu v porostu \"%2\""},
    {126, 'b', "Zvláštní statut \"%1\" je různý od Zvl.St. dle tabulky KategPor= \"%2\"."},
    {128, 'a', "U bezlesi %1  je chybně nebo chybí LT."},
    {128, 'b', "U bezlesi %1  je chybně nebo chybí SLT."},
    {135, ' ', " Další lesní typy nejsou v poznámce PSK_TEXT úplné."},
    // Text lengths: %1 the land's number, %2 the text (%1 the text above the land).
    {117, 'a', "V bezlesí %1 je BZL_VYUZ \"%2\" delší než 30 znaků."},
    {117, 'b', "V bezlesí %1 je BZL_DRUH \"%2\" delší než 2 znaky."},
    {117, 'c', "V jiném pozemku %1 je JP_VYUZ \"%2\" delší než 30 znaků."},
    {117, 'd', "V jiném pozemku %1 je JP_DRUH \"%2\" delší než 2 znaky."},
    {117, 'e', "V ostatním pozemku %1 je OP_VYUZ \"%2\" delší než 30 znaků."},
    {117, 'f', "V ostatním pozemku %1 je OP_DRUH \"%2\" delší než 2 znaky."},
    {117, 'g', "PSK \"%1\" je delší než 15 znaků."},
    {117, 'h', "SLT \"%1\" je delší než 2 znaky."},
    {117, 'i', "LT \"%1\" je delší než 3 znaky."},
    {117, 'j', "PSK_TEXT \"%1\" je delší než 255 znaků."},
    {117, 'k', "MAJ_NAZ \"%1\" je delší než 80 znaku."},
    {117, 'l', "OLH_LIC \"%1\" je delší než 30 znaku."},
    {117, 'm', "OLH \"%1\" je delší než 80 znaku."},
    {117, 'n', "POR_TEXT \"%1\" je delší než 255 znaku."},
};
// clang-format on

qsizetype Delka(const QString &hodnota)
{
    return hodnota.size();
}
// The Delka and Zapis overloads let the one Napis template take both QString and THodnotaZpravy
// values. For either type, Delka must give exactly the count of characters Zapis writes: the
// buffer is sized by the first and filled by the second without a bounds check.
qsizetype Delka(const THodnotaZpravy &hodnota)
{
    return hodnota.Delka();
}
// Writes the value at `kam` and returns the position after it, where the next piece of the message
// goes on.
QChar *Zapis(const QString &hodnota, QChar *kam)
{
    return std::copy(hodnota.begin(), hodnota.end(), kam);
}
QChar *Zapis(const THodnotaZpravy &hodnota, QChar *kam)
{
    return hodnota.Zapis(kam);
}

/// A message split at its places "%1" to "%9": the text between them and
/// the number of the value each takes.
class TSablona
{
public:
    // Splits the text in one pass from the left, so the places are kept in the order they stand in
    // the text, whatever their numbers.
    explicit TSablona(QString text) : mText(std::move(text))
    {
        // Start of the plain text not yet assigned to a place.
        qsizetype usek = 0;
        // Stops one character before the end because a place takes two; a lone "%" at the very end
        // stays plain text.
        for (qsizetype i = 0; i + 1 < mText.size(); ++i) {
            if (mText[i] != u'%')
                continue;
            // One digit only is read, so "%12" is place 1 followed by the letter "2".
            const int poradi = mText[i + 1].digitValue();
            // digitValue gives -1 for a character that is no digit, so "%" before a letter or a
            // space, and "%0" too, stays in the text as written.
            if (poradi < 1)
                continue;
            // For "U por.sk. %1 %2" this keeps {0, 10, 1} and then {12, 1, 2}: ten characters
            // before the first place, one space before the second.
            mMista.push_back({usek, i - usek, poradi});
            // Steps over the digit as well; the loop's own increment then goes to the character
            // after the place, which is where the next piece starts.
            usek = ++i + 1;
        }
        // What follows the last place. In a text without places this stays 0, so the whole text is
        // the rest.
        mZbytek = usek;
    }

    /// The text with its places filled; a place beyond the values given
    /// stays as it is.
    [[nodiscard]] QString Text(std::span<const QString> hodnoty) const
    {
        // Without values each place stays as it is, so the stored text is handed out as a shared
        // QString and nothing is built.
        if (hodnoty.empty())
            return mText;
        QString text;
        Napis(text, hodnoty);
        return text;
    }

    /// The same written over `text`.
    template <class H> void Napis(QString &text, std::span<const H> hodnoty) const
    {
        // The length first: the text is written in one allocation of it.
        qsizetype delka = mText.size();
        // Each filled place swaps its two characters for the value. "U por.sk. %1 %2" has 15
        // characters; with "12" and "abc" it becomes 15 + 0 + 1 = 16. With "12" alone it stays 15
        // and "%2" is copied unchanged.
        for (const TMisto &m : mMista)
            if (size_t(m.poradi) <= hodnoty.size())
                delka += Delka(hodnoty[size_t(m.poradi) - 1]) - 2;
        // The old content is lost from here on, so no value may be a view into `text` itself.
        text.resize(delka);
        QChar *kam = text.data();
        // Captures `kam` by reference, so that plain pieces and values move the same write
        // position.
        const auto pripis = [&kam](QStringView usek) { kam = std::copy(usek.begin(), usek.end(), kam); };
        // The condition on `poradi` must match the one in the length loop above, or the text
        // written would not fit the length set.
        for (const TMisto &m : mMista) {
            pripis(QStringView(mText).sliced(m.od, m.delka));
            if (size_t(m.poradi) <= hodnoty.size())
                kam = Zapis(hodnoty[size_t(m.poradi) - 1], kam);
            else
                pripis(QStringView(mText).sliced(m.od + m.delka, 2));
        }
        pripis(QStringView(mText).sliced(mZbytek));
    }

private:
    // Offsets into mText rather than views, so they hold when the template is moved or copied.
    struct TMisto
    {
        qsizetype od;
        qsizetype delka;
        // Number of the value from 1 to 9; the index into the values is one less.
        int poradi;
    };
    QString mText;
    std::vector<TMisto> mMista;
    qsizetype mZbytek = 0;
};

/// The messages of each check number, by variant: a check has a few.
using TSablonyCisla = std::vector<std::pair<char, TSablona>>;

// The reference returned stays valid for the rest of the run, since the templates are not changed
// once they are built. The static is initialized once, even when several threads ask first at the
// same time.
const TSablona &Sablona(int cislo, char varianta)
{
    // The texts decoded and split at their places once, found by number
    // and variant: a run writes over a million findings.
    static const std::vector<TSablonyCisla> sablony = [] {
        std::vector<TSablonyCisla> texty;
        // The order matters: when both tables have a row of the same number and variant, the one
        // from Zpravy is kept.
        for (const std::span<const TZprava> tabulka : {std::span<const TZprava>(Zpravy), ZpravyKontrol2()})
            for (const TZprava &z : tabulka) {
                // The check number is the index, so it must not be negative. The rows are not
                // sorted by number, hence the list grows only when a higher one comes; numbers
                // without a message keep an empty list.
                if (size_t(z.Cislo) >= texty.size())
                    texty.resize(size_t(z.Cislo) + 1);
                TSablonyCisla &cisla = texty[size_t(z.Cislo)];
                // The first row of a number and variant holds.
                if (std::none_of(cisla.begin(), cisla.end(), [&](const auto &s) { return s.first == z.Varianta; }))
                    cisla.emplace_back(z.Varianta, TSablona(QString::fromUtf8(z.Text)));
            }
        return texty;
    }();
    if (cislo >= 0 && size_t(cislo) < sablony.size())
        for (const auto &[v, sablona] : sablony[size_t(cislo)])
            if (v == varianta)
                return sablona;
    // Reached for a number outside the table, for one without rows and for an unknown variant of a
    // known number.
    throw std::logic_error("no message of check " + std::to_string(cislo) + " variant " + varianta);
}

} // namespace

QString Zprava(int cislo, char varianta, const QStringList &hodnoty)
{
    return Sablona(cislo, varianta).Text(std::span(hodnoty.constData(), size_t(hodnoty.size())));
}

QString Zprava(int cislo, char varianta, std::initializer_list<QString> hodnoty)
{
    return Sablona(cislo, varianta).Text(std::span(hodnoty.begin(), hodnoty.size()));
}

// The values view the caller's texts without copying them, so those texts must live until the call
// returns.
void ZpravaDo(QString &text, int cislo, char varianta, std::initializer_list<THodnotaZpravy> hodnoty)
{
    Sablona(cislo, varianta).Napis(text, std::span(hodnoty.begin(), hodnoty.size()));
}

qsizetype THodnotaZpravy::DelkaCisla() const
{
    // One character for the first digit, which 0 has too, and one for the minus sign. For -250 the
    // count starts at 2 and the loop adds two more, giving 4.
    qsizetype delka = mZaporne ? 2 : 1;
    for (quint64 zbytek = mVelikost; zbytek >= 10; zbytek /= 10)
        ++delka;
    return delka;
}

QChar *THodnotaZpravy::ZapisCisla(QChar *kam) const
{
    // Twenty digits hold the largest quint64, 18446744073709551615; the sign does not go through
    // this buffer.
    char16_t cislice[20];
    char16_t *od = std::end(cislice);
    quint64 zbytek = mVelikost;
    // Digits come lowest first, so the buffer is filled from its end backwards. The body runs at
    // least once, which writes "0" for zero, as DelkaCisla counts it.
    do {
        *--od = char16_t(u'0' + zbytek % 10);
        zbytek /= 10;
    } while (zbytek != 0);
    if (mZaporne)
        *kam++ = u'-';
    return std::copy(od, std::end(cislice), kam);
}

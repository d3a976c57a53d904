// The reader of one code-list file of the standard. Code lists are small:
// the file is read whole and taken character by character.

#include "forest/database/standard/PrenasecZeSouboru.h"

#include "forest/database/standard/HlavickaStandardu.h"
#include "forest/database/standard/PrenasecZeStandardu.h"
#include "forest/database/standard/PrevodyStandardu.h"
#include "framework/elements/E_type.h"
#include "platform/ui/Interaction.h"

#include <QFile>

namespace {

// Keeps the whole file in mObsah and moves one cursor, mPozice, through it: the constructor
// consumes the header, then NactiRadek takes the data lines. Both share the cursor, so nothing may
// be read out of file order.
class TPrenasecZeSouboruCiselnik final : public TPrenasecZeStandardu
{
public:
    explicit TPrenasecZeSouboruCiselnik(const QString &Soubor)
    {
        mNosic.SetName(QStringLiteral("NosicHlavicka"));
        QFile soubor(Soubor);
        if (!soubor.open(QIODevice::ReadOnly))
            throw EHlavickaStandardu(QStringLiteral("Soubor číselníku %1 nelze otevřít.").arg(Soubor));
        mObsah = soubor.readAll();
        (void)Radek(); // the code list's name
        const int pocetSloupcu = CeleCislo(Radek());
        // The order in which the columns are added is the index order by which NactiRadek stores
        // values.
        for (int i = 0; i < pocetSloupcu; ++i)
            mNosic.AddNameValue(Radek().toUpper(), QString());
        const QString oddelovac = Radek();
        if (oddelovac.isEmpty())
            throw EHlavickaStandardu(QStringLiteral("Soubor %1 nemá v hlavičce oddělovač hodnot.").arg(Soubor));
        mOddelovac = oddelovac.front().toLatin1();
        mPocetDatovychRadku = CeleCislo(Radek());
    }

    void NactiRadek() override
    {
        // Counted before the end test: with 3 lines announced, the fourth call makes mCislo 4,
        // Konec turns true and the carrier keeps the third line.
        ++mCislo;
        if (Konec())
            return;
        if (mPozice >= mObsah.size()) {
            // The header announced more lines than the file holds.
            mKonecSouboru = true;
            return;
        }
        char znak = 0;
        QByteArray hodnota;
        for (int i = 0; i < mNosic.GetCount(); ++i) {
            hodnota.clear();
            while (mPozice < mObsah.size()) {
                znak = mObsah[mPozice++];
                if (znak == mOddelovac || znak == '\r')
                    break;
                hodnota.append(znak);
            }
            mNosic.SetItemValue(i, QString::fromLatin1(hodnota));
            // A CR ends a value as the separator does; taking the LF after it leaves znak at LF,
            // the mark that the line was read to its end.
            if (znak == '\r' && mPozice < mObsah.size())
                znak = mObsah[mPozice++];
        }
        // With 2 columns, "1@A\r\n" leaves znak at LF and passes. In "1@A@x\r\n" the second value
        // stops at the separator, so the message shows "A" and Radek skips "x" with its CR LF.
        if (znak != '\n' && mPozice < mObsah.size()) {
            platform::ui::interaction().message(QStringLiteral("Chybná délka řádku \"%1\"").arg(QString::fromLatin1(hodnota)));
            (void)Radek();
        }
    }

    [[nodiscard]] bool Konec() const override { return mKonecSouboru || mCislo > mPocetDatovychRadku; }
    [[nodiscard]] int CisloNactenehoRadku() const override { return mCislo; }
    [[nodiscard]] TStringListElement &NosicHlavicka() override { return mNosic; }

private:
    /// The next line up to its CR LF (or the end of the file).
    QString Radek()
    {
        // For "ab\r\n" at the cursor the text is "ab" and the cursor moves by 4; without a CR LF
        // the rest of the file is the line.
        const qsizetype konec = mObsah.indexOf("\r\n", mPozice);
        const qsizetype delka = (konec < 0 ? mObsah.size() : konec) - mPozice;
        const QString radek = QString::fromLatin1(mObsah.mid(mPozice, delka));
        mPozice += delka + (konec < 0 ? 0 : 2);
        return radek;
    }

    QByteArray mObsah;
    qsizetype mPozice = 0;
    char mOddelovac = '@';
    int mPocetDatovychRadku = -1;
    int mCislo = 0;
    bool mKonecSouboru = false;
    TStringListElement mNosic;
};

} // namespace

std::unique_ptr<TPrenasecZeStandardu> OtevriPrenasecCiselnik(const QString &Soubor)
{
    return std::make_unique<TPrenasecZeSouboruCiselnik>(Soubor);
}

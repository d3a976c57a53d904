#include "forest/database/standard/HlavickaStandardu.h"

#include "forest/model/rutiny/LesRutiny.h"

#include <QFile>

namespace {

/// Header lines of a data file, read in blocks. A line ends at CR LF; a CR
/// followed by another character drops both, and a lone LF stays in the
/// line, as the readers of the standard take them.
class TRadkyHlavicky
{
public:
    explicit TRadkyHlavicky(QFile &Soubor) : mSoubor(Soubor) {}

    [[nodiscard]] bool Konec() { return !Znak().has_value(); }

    QString Radek()
    {
        QByteArray radek;
        while (const std::optional<char> znak = Dalsi()) {
            if (*znak != '\r') {
                radek.append(*znak);
                continue;
            }
            if (Dalsi() == '\n')
                break;
        }
        return QString::fromLatin1(radek);
    }

    /// The file offset of the next character.
    [[nodiscard]] qint64 Pozice() const { return mSoubor.pos() - (mBlok.size() - mPozice); }

private:
    std::optional<char> Znak()
    {
        if (mPozice == mBlok.size()) {
            mBlok = mSoubor.read(4096);
            mPozice = 0;
        }
        if (mPozice >= mBlok.size())
            return std::nullopt;
        return mBlok[mPozice];
    }
    std::optional<char> Dalsi()
    {
        const std::optional<char> znak = Znak();
        if (znak)
            ++mPozice;
        return znak;
    }

    QFile &mSoubor;
    QByteArray mBlok;
    qsizetype mPozice = 0;
};

} // namespace

EHlavickaStandardu::EHlavickaStandardu(const QString &Zprava)
    : std::runtime_error(Zprava.toStdString())
{
}

THlavickaStandardu NactiHlavickuStandardu(const QString &Soubor)
{
    THlavickaStandardu hlavicka;
    QFile soubor(Soubor);
    if (!soubor.open(QIODevice::ReadOnly))
        return hlavicka;
    TRadkyHlavicky radky(soubor);
    const auto oddelovac = [&](const char *coTo) {
        const QString radek = radky.Radek();
        if (radek.isEmpty())
            throw EHlavickaStandardu(QStringLiteral("Soubor %1 nemá v hlavičce %2.")
                                         .arg(Soubor, QString::fromUtf8(coTo)));
        return radek.front();
    };
    hlavicka.OddelovacPropert = oddelovac("oddělovač hodnot");
    hlavicka.OddelovacMeziNasobnymiHodnotami = oddelovac("oddělovač násobných hodnot");
    const int pocet = TextNaCislo(radky.Radek());
    for (int i = 0; i < pocet && !radky.Konec(); ++i)
        hlavicka.Sloupce.append(radky.Radek().toUpper());
    hlavicka.PocetDatovychRadku = TextNaCislo(radky.Radek());
    hlavicka.ZacatekDat = radky.Pozice();
    return hlavicka;
}

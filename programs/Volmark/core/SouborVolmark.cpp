/*
 * Reads and writes notebook files through byte blocks held wholly in memory. NactiSoubor decodes
 * the header first and lets its mark and generation choose between CtiGeneraci3 and CtiGeneraci12,
 * which fill the notebook species by species and collect messages in the result. ZapisSoubor lets
 * ObsahGenerace3 check and build the complete content before it opens the target. The field
 * offsets on the reading side and the order of appends on the writing side describe the same
 * layout and have to change together.
 */
#include "programs/Volmark/core/SouborVolmark.h"

#include "programs/Volmark/core/Real6.h"
#include "programs/Volmark/core/Texty.h"
#include "programs/Volmark/core/Zapisnik.h"
#include "platform/text/CodePage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>
#include <limits>

namespace {

// Also the sum of the header fields: 2 + 6 + 3 + 6 bytes, then three strings of 41, 21 and 21
// bytes with their length bytes.
constexpr qsizetype Hlavicka = 100;
constexpr qsizetype ZaznamDruhu = 35;
constexpr qsizetype TlStupenSouboru = 32;
constexpr int TridyStarychDruhu = 22;
const QByteArray Znacka = QByteArrayLiteral("VMK");

const QString NeobsahujeData = QStringLiteral("neobsahuje data Volmark ");
const QString NeniSoubor = QStringLiteral("není datový soubor Volmark ");
// Text for the end-of-data warnings; KonecNa adds the byte position to it.
const QString KonecSouboru = QStringLiteral(" Konec datového souboru ");

/// Little-endian fields of a byte block; reads past its end count as zeros.
class TCteni
{
public:
    // Keeps only a view, so the byte array has to outlive the reader.
    explicit TCteni(QByteArrayView data)
        : mData(data)
    {
    }

    // The bounds test here serves every other read, since all of them fetch their bytes through
    // this method. A file cut inside the header therefore still decodes, with zeros for what is
    // absent.
    [[nodiscard]] std::uint8_t Bajt(qsizetype i) const
    {
        return i < mData.size() ? static_cast<std::uint8_t>(mData[i]) : 0;
    }
    // The cast brings back the sign: bytes FF FF give -1, so counts read this way can be negative.
    [[nodiscard]] std::int16_t Int16(qsizetype i) const
    {
        return static_cast<std::int16_t>(Bajt(i) | (Bajt(i + 1) << 8));
    }
    [[nodiscard]] double Real6(qsizetype i) const
    {
        TReal6 b;
        for (int k = 0; k < 6; ++k)
            b[static_cast<std::size_t>(k)] = Bajt(i + k);
        return zReal6(b);
    }
    // The bits are gathered from the highest byte down and then copied, which gives the same value
    // on a machine of either byte order.
    [[nodiscard]] double Double(qsizetype i) const
    {
        std::uint64_t bity = 0;
        for (int k = 7; k >= 0; --k)
            bity = (bity << 8) | Bajt(i + k);
        double x;
        std::memcpy(&x, &bity, sizeof x);
        return x;
    }
    [[nodiscard]] QString Znaky(qsizetype i, qsizetype n) const
    {
        QByteArray b;
        for (qsizetype k = 0; k < n; ++k)
            b.append(static_cast<char>(Bajt(i + k)));
        return platform::text::decode(platform::text::Cp1250, b);
    }
    /// A short string: a length byte and `n` characters.
    [[nodiscard]] QString Retezec(qsizetype i, qsizetype n) const
    {
        return Znaky(i + 1, std::min<qsizetype>(Bajt(i), n));
    }

private:
    QByteArrayView mData;
};

struct THlavicka
{
    int Pocet;
    double Plocha;
    bool JeZnacka;
    double Generace;
    QString LHC_NAZ;
    QString POPIS;
    QString DATUM;

    // Each offset is the previous one plus that field's size; a string takes one byte more for its
    // length, so the name at 17 with 40 characters puts the next field at 58.
    explicit THlavicka(const TCteni &c)
        : Pocet(c.Int16(0))
        , Plocha(c.Real6(2))
        , JeZnacka(c.Znaky(8, 3) == QLatin1StringView(Znacka))
        , Generace(c.Real6(11))
        , LHC_NAZ(c.Retezec(17, 40))
        , POPIS(c.Retezec(58, 20))
        , DATUM(c.Retezec(79, 20))
    {
    }

    // Clear comes first, so that nothing it resets can undo the header values set after it.
    void Do(TManualy225 &m) const
    {
        m.Clear();
        m.LHC_NAZ = LHC_NAZ;
        m.POPIS = POPIS;
        m.DATUM = DATUM;
        m.PLOCHA = Plocha;
    }
};

QString Zprava(const QString &soubor, const QString &text)
{
    return QFileInfo(soubor).fileName() + QLatin1Char('\r') + text;
}

// Both readers pass the file's size, so the number tells where the data stops, not where the
// incomplete record begins.
QString KonecNa(const QString &soubor, qsizetype pozice)
{
    return Zprava(soubor, KonecSouboru + QStringLiteral("(bajt %1)").arg(pozice));
}

/// The fields every generation's species record opens with: the code, the
/// mean tree with its flags, the table stock and the curve number.
TManual225 ZacatekZaznamu(const TCteni &c, qsizetype z)
{
    TManual225 r;
    r.DR_ZKR = c.Znaky(z, 3);
    r.TLOUSTKA = c.Real6(z + 6);
    r.VYPOC_TL = c.Bajt(z + 12) != 0;
    r.VYSKA = c.Real6(z + 13);
    r.VYPOCTENO = c.Bajt(z + 19) != 0;
    r.TAB_ZAS = c.Real6(z + 20);
    r.VOLMARK = c.Int16(z + 26);
    return r;
}

/// The 35-byte species record of generation 3.
TManual225 ZaznamDruhuGen3(const TCteni &c, qsizetype z)
{
    TManual225 r = ZacatekZaznamu(c, z);
    r.DR_VYP = c.Znaky(z + 3, 3);
    r.DR_TAB = c.Znaky(z + 28, 3);
    r.TL_INTERVAL = c.Int16(z + 31);
    r.POCET_TL = c.Int16(z + 33);
    return r;
}

// Walks the stream with one running position, because the length of each species depends on its
// own class count. The result is marked as loaded before the loop: species added before an early
// end stay in the notebook.
void CtiGeneraci3(const QString &soubor, const QByteArray &data, const THlavicka &h, TZapisnik &z,
                  TCteniSouboru &vysledek)
{
    const TCteni c(data);
    z.Oznaceni = RozlozOznaceni(h.POPIS);
    TManualy225 &m = z.Manualy;
    h.Do(m);
    vysledek.Nacteno = true;
    qsizetype pozice = Hlavicka;
    for (int i = 0; i < h.Pocet; ++i) {
        if (pozice + ZaznamDruhu > data.size()) {
            vysledek.Zpravy.append({TZpravaSouboru::Varovani, KonecNa(soubor, data.size())});
            return;
        }
        TManual225 r = ZaznamDruhuGen3(c, pozice);
        pozice += ZaznamDruhu;
        const int sirka = r.TL_INTERVAL;
        const double prvni = PrvniStredProSirku(sirka);
        // The stored count includes the totals entry, hence the minus 1: width 4 from 10 up to 150
        // has 36 classes and needs a count of 37. The width range is tested first because
        // PocetTlStupnu throws for a width below 1.
        const bool sedi = sirka >= 1 && sirka <= 4 && r.POCET_TL >= 1
            && r.POCET_TL - 1 == PocetTlStupnu(sirka, prvni, z.TlStupne.Nejvetsi);
        // The end of this species' entries, 37 · 32 = 1184 bytes on for 37 of them. A negative
        // count is taken as 0 here, so the position never moves backwards.
        const qsizetype konec = pozice + qsizetype{std::max<std::int16_t>(r.POCET_TL, 0)} * TlStupenSouboru;
        if (!sedi) {
            vysledek.Zpravy.append({TZpravaSouboru::Chyba, Zprava(soubor, NeniSoubor)});
            z.NastavTlStupne(4, 10);
            // Its entries still follow it: the next species starts after them.
            if (r.POCET_TL < 0)
                return;
            // This may lie past the end of the data; the length test at the top of the next round
            // then reports it.
            pozice = konec;
            continue;
        }
        // The layout belongs to the whole notebook, so after several species the width of the last
        // one handled is in force.
        z.NastavTlStupne(sirka, prvni);
        // Tested before the entries are read, since reads past the end would silently give zeros;
        // the incomplete species is not added.
        if (konec > data.size()) {
            vysledek.Zpravy.append({TZpravaSouboru::Varovani, KonecNa(soubor, data.size())});
            return;
        }
        r.TL_MIN = prvni;
        r.TlStupne.resize(static_cast<std::size_t>(r.POCET_TL));
        for (TTlStupen &s : r.TlStupne) {
            s = {c.Double(pozice), c.Double(pozice + 8), c.Double(pozice + 16), c.Double(pozice + 24)};
            pozice += TlStupenSouboru;
        }
        m.Pridej(std::move(r));
    }
}

/// A species record of generations 1 and 2 with its 22 classes.
TManual225 ZaznamDruhuGen12(const TCteni &c, qsizetype z)
{
    TManual225 r = ZacatekZaznamu(c, z);
    r.TL_INTERVAL = 4;
    r.TL_MIN = 10;
    r.POCET_TL = TridyStarychDruhu + 1;
    // One element more than the classes, for the totals. The size is final before the reference to
    // element 0 is taken, as a later resize could leave it dangling.
    r.TlStupne.resize(TridyStarychDruhu + 1);
    TTlStupen &celkem = r.TlStupne[0];
    for (int k = 0; k < TridyStarychDruhu; ++k) {
        TTlStupen &s = r.TlStupne[static_cast<std::size_t>(k) + 1];
        // Three blocks of 22 six-byte reals, 132 bytes each, start at 28, 160 and 292 and end at
        // 424. The centres are not stored but computed: 10, 14 and so on up to 94.
        s = {10.0 + 4 * k, c.Real6(z + 28 + 6 * k), c.Real6(z + 160 + 6 * k), c.Real6(z + 292 + 6 * k)};
        celkem.CETNOST += s.CETNOST;
        celkem.OBJEMC += s.OBJEMC;
    }
    // The mean is the total volume over the total count, and 0 when there are no trees to divide
    // by.
    celkem.OBJEMJ = celkem.CETNOST != 0 ? celkem.OBJEMC / celkem.CETNOST : 0;
    return r;
}

void CtiGeneraci12(const QString &soubor, const QByteArray &data, const THlavicka &h, TZapisnik &z,
                   TCteniSouboru &vysledek)
{
    z.NastavTlStupne(4, 10);
    const qsizetype velikost = h.Generace == 1.0 ? 424 : 427;
    const TCteni c(data);
    h.Do(z.Manualy);
    vysledek.Nacteno = true;
    for (int i = 1; i <= h.Pocet; ++i) {
        // Record i starts at i · velikost, as the header takes up a whole record's length at the
        // front. Three species of generation 1 thus need 4 · 424 = 1696 bytes.
        if ((i + 1) * velikost > data.size()) {
            vysledek.Zpravy.append({TZpravaSouboru::Varovani, KonecNa(soubor, data.size())});
            break;
        }
        z.Manualy.Pridej(ZaznamDruhuGen12(c, i * velikost));
    }
    if (z.Manualy.Count() > 0)
        z.ZaznamDoStavu(z.Manualy[0]);
    z.Priznaky.Ulozeno = true;
}

// Writing.

void Int16(QByteArray &b, std::int16_t x)
{
    b.append(static_cast<char>(x & 0xFF));
    b.append(static_cast<char>((x >> 8) & 0xFF));
}

void Real6(QByteArray &b, double x)
{
    for (const std::uint8_t bajt : naReal6(x))
        b.append(static_cast<char>(bajt));
}

void Double(QByteArray &b, double x)
{
    std::uint64_t bity;
    std::memcpy(&bity, &x, sizeof x);
    for (int k = 0; k < 8; ++k)
        b.append(static_cast<char>((bity >> (8 * k)) & 0xFF));
}

/// Exactly `n` characters; a code is padded with blanks.
void Znaky(QByteArray &b, const QString &text)
{
    b.append(platform::text::encode(platform::text::Cp1250, TextNaKod(text)));
}

// The limit applies to the encoded bytes. The zero padding keeps the field at n + 1 bytes whatever
// the text, which the fixed header offsets rely on.
void Retezec(QByteArray &b, const QString &text, qsizetype n, const QString &pole)
{
    const QByteArray bajty = platform::text::encode(platform::text::Cp1250, text);
    if (bajty.size() > n)
        throw std::invalid_argument(QStringLiteral("%1 je delší než %2 znaků.").arg(pole).arg(n).toStdString());
    b.append(static_cast<char>(bajty.size()));
    b.append(bajty);
    b.append(QByteArray(n - bajty.size(), '\0'));
}

QByteArray ObsahGenerace3(const TZapisnik &z)
{
    const TManualy225 &m = z.Manualy;
    // A count below 1 would be refused by NactiSoubor, and one above 32767 would not fit the
    // two-byte field.
    if (m.Count() < 1)
        throw std::invalid_argument("Zápisník neobsahuje žádnou dřevinu.");
    if (m.Count() > std::numeric_limits<std::int16_t>::max())
        throw std::invalid_argument("Zápisník má příliš mnoho dřevin.");
    QByteArray b;
    Int16(b, static_cast<std::int16_t>(m.Count()));
    Real6(b, m.PLOCHA);
    b.append(Znacka);
    Real6(b, 3.0);
    Retezec(b, m.LHC_NAZ, 40, QStringLiteral("Název LHC"));
    Retezec(b, m.POPIS, 20, QStringLiteral("Označení porostu"));
    Retezec(b, m.DATUM, 20, QStringLiteral("Datum"));
    for (int i = 0; i < m.Count(); ++i) {
        const TManual225 &r = m[i];
        const int sirka = r.TL_INTERVAL;
        // The same rule that CtiGeneraci3 applies on reading, against the real number of entries.
        // The width comes first in the condition, so PocetTlStupnu is not called with a width it
        // throws for.
        if (sirka < 1 || sirka > 4
            || static_cast<qsizetype>(r.TlStupne.size())
                != PocetTlStupnu(sirka, PrvniStredProSirku(sirka), z.TlStupne.Nejvetsi) + 1)
            throw std::invalid_argument(
                QStringLiteral("Tloušťkové stupně dřeviny %1 neodpovídají jejich šířce.").arg(m.Nazev(i)).toStdString());
        // From here to the entry count exactly 35 bytes are appended, in the order of the offsets
        // in ZacatekZaznamu and ZaznamDruhuGen3.
        Znaky(b, r.DR_ZKR);
        Znaky(b, r.DR_VYP);
        Real6(b, r.TLOUSTKA);
        b.append(static_cast<char>(r.VYPOC_TL));
        Real6(b, r.VYSKA);
        b.append(static_cast<char>(r.VYPOCTENO));
        Real6(b, r.TAB_ZAS);
        Int16(b, r.VOLMARK);
        Znaky(b, r.DR_TAB);
        Int16(b, r.TL_INTERVAL);
        Int16(b, static_cast<std::int16_t>(r.TlStupne.size()));
        // Element 0, the totals, goes out first; each entry is four doubles, 32 bytes.
        for (const TTlStupen &s : r.TlStupne)
            for (const double x : {s.TLOUSTKA, s.CETNOST, s.OBJEMJ, s.OBJEMC})
                Double(b, x);
    }
    return b;
}

} // namespace

TCteniSouboru NactiSoubor(const QString &soubor, TZapisnik &zapisnik)
{
    TCteniSouboru vysledek;
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) {
        vysledek.Zpravy.append({TZpravaSouboru::Chyba, Zprava(soubor, f.errorString())});
        return vysledek;
    }
    const QByteArray data = f.readAll();
    const THlavicka h{TCteni(QByteArrayView(data).first(std::min(data.size(), Hlavicka)))};
    // Also catches an empty file, whose count decodes as 0. Up to here the notebook has not been
    // touched.
    if (h.Pocet < 1) {
        vysledek.Zpravy.append({TZpravaSouboru::Chyba, Zprava(soubor, NeobsahujeData)});
        return vysledek;
    }
    // Comparing with == is exact here, because small whole numbers have an exact six-byte form.
    if (h.JeZnacka && h.Generace == 3.0)
        CtiGeneraci3(soubor, data, h, zapisnik, vysledek);
    else if (h.JeZnacka && (h.Generace == 1.0 || h.Generace == 2.0))
        CtiGeneraci12(soubor, data, h, zapisnik, vysledek);
    else
        vysledek.Zpravy.append({TZpravaSouboru::Chyba, Zprava(soubor, NeniSoubor)});
    return vysledek;
}

bool ZapisSoubor(const QString &soubor, const TZapisnik &zapisnik, QString &chyba)
{
    QByteArray obsah;
    // Building the content first means that a refused notebook never gets as far as the file.
    // Besides the checks, naReal6 can throw here, for NaN or a value too large.
    try {
        obsah = ObsahGenerace3(zapisnik);
    } catch (const platform::text::EncodeError &) {
        chyba = QStringLiteral("Text zápisníku obsahuje znak, který nelze uložit do souboru Volmark.");
        return false;
    } catch (const std::exception &e) {
        chyba = QString::fromUtf8(e.what());
        return false;
    }
    QSaveFile f(soubor);
    // commit does the rename and is reached only after a complete write; without it QSaveFile
    // discards the temporary file.
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size() || !f.commit()) {
        chyba = QStringLiteral("Nepodařilo se uložení do souboru ") + soubor;
        return false;
    }
    return true;
}

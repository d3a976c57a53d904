/*
 * Finds, picks and reads stand-description files into one container. The picker supplies the file
 * names, the loader cuts each file into fixed-size records, and each record is decoded into one
 * description appended in reading order. The folder of the last confirmed choice is kept in
 * vqv.ini between runs.
 */
#include "forest/database/stare/PopisyTLH.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/text/CodePage.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

// With 88 characters of text a line takes 1 + 88 = 89 bytes, and nine lines make 9 * 89 = 801, the
// size of a record.
constexpr int DelkaRadkuPopisu = 1 + TOwPopisText::DelkaRetezce;

const QString SekceDatabaze = QStringLiteral("DATABASE");
const QString KlicPopisu = QStringLiteral("Popisy_TLH");

} // namespace

QString SouborPopisuTLH(const QString &SouborLHP)
{
    const QFileInfo soubor(SouborLHP);
    const QString jmeno = soubor.fileName();
    const qsizetype tecka = jmeno.indexOf(u'.');
    // A shorter extension gives what it has: PLAN.1 becomes PLAN1.tlh. A name without a dot only
    // gets the suffix.
    const QString popis = tecka < 0 ? jmeno + QStringLiteral(".tlh")
                                    : jmeno.left(tecka) + jmeno.mid(tecka + 1, 2) + QStringLiteral(".tlh");
    const QString slozka = soubor.path();
    return platform::text::PathResolver::entryPath(slozka, popis);
}

void NactiZaznamPopisu(TOwPopisText &Popis, QByteArrayView Zaznam)
{
    for (int i = 1; i <= TOwPopisText::PocetRetezcu; ++i) {
        const QByteArrayView radek = Zaznam.sliced((i - 1) * DelkaRadkuPopisu, DelkaRadkuPopisu);
        // The length byte is read as unsigned and capped, so a byte of 200 takes 88 characters and
        // never reaches into the next line.
        const int delka = std::min<int>(quint8(radek.front()), TOwPopisText::DelkaRetezce);
        Popis.SetRetezec(i, platform::text::decode(platform::text::Cp1250, radek.sliced(1, delka)));
    }
}

std::unique_ptr<TOwPopisTextMN> NactiPopisyTLH(const QStringList &Soubory, platform::ui::Progress *Prubeh)
{
    auto popisy = std::make_unique<TOwPopisTextMN>();
    for (const QString &jmeno : Soubory) {
        QFile soubor(jmeno);
        if (!soubor.open(QIODevice::ReadOnly))
            throw std::runtime_error(
                QStringLiteral("Nemohu otevřít soubor \"%1\": %2").arg(jmeno, soubor.errorString()).toStdString());
        for (;;) {
            const QByteArray zaznam = soubor.read(DelkaZaznamuPopisu);
            // An empty read ends the file only when no error is set; after a read error it falls
            // through to the size check and throws.
            if (zaznam.isEmpty() && soubor.error() == QFileDevice::NoError)
                break;
            if (zaznam.size() < DelkaZaznamuPopisu)
                throw std::runtime_error(QStringLiteral("Soubor \"%1\" končí neúplným záznamem popisu.")
                                             .arg(jmeno)
                                             .toStdString());
            auto *popis = new TOwPopisText;
            NactiZaznamPopisu(*popis, zaznam);
            ZobrazPrubeh(popis->Retezec(1), Prubeh);
            popisy->SetNextElement(popis);
        }
    }
    return popisy;
}

QStringList VyberSouboryTLH()
{
    const QString vqv = SouborNastaveni(QStringLiteral("vqv.ini"));
    QString slozka = CestaVyhledavani(CtiZIni(vqv, SekceDatabaze, KlicPopisu, QStringLiteral("C:\\")));
    // The remembered folder may be gone by now, so the dialog then starts at the default one.
    if (!QFileInfo(slozka).isDir())
        slozka = CestaVyhledavani(QStringLiteral("C:\\"));
    const QStringList soubory = platform::ui::interaction().chooseOpenFiles(
        QStringLiteral("Vyhledej a označ(vymodři) soubory textů v popisu porostů - TLH ."), slozka,
        QStringLiteral("TLH (*.tlh *.TLH)"));
    // A cancelled dialog leaves the remembered folder as it was.
    if (!soubory.isEmpty())
        ZapisDoIni(vqv, SekceDatabaze, KlicPopisu, QFileInfo(soubory.first()).absolutePath());
    return soubory;
}

std::unique_ptr<TOwPopisTextMN> NactiPopisyTLH(platform::ui::Progress *Prubeh)
{
    // A cancelled choice gives an empty container, not nil.
    return NactiPopisyTLH(VyberSouboryTLH(), Prubeh);
}

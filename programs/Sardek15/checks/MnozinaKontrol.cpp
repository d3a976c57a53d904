#include "programs/Sardek15/checks/MnozinaKontrol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace {

/// The numbers no check box carries: never written into a file.
constexpr int NeukladanaCisla[] = {0, 61, 99, 141, 142, 143};

} // namespace

TMnozinaKontrol TMnozinaKontrol::Plna()
{
    TMnozinaKontrol mnozina;
    for (int n = 0; n <= NejvyssiCisloMnoziny; ++n)
        mnozina.Nastav(n, true);
    return mnozina;
}

bool TMnozinaKontrol::Obsahuje(int n) const
{
    const int cislo = OmezCisloKontroly(n);
    return (mBajty[size_t(cislo / 8)] >> (cislo % 8)) & 1;
}

void TMnozinaKontrol::Nastav(int n, bool obsahuje)
{
    if (n < 0 || n >= PocetBituMnoziny)
        return;
    const auto bit = static_cast<unsigned char>(1u << (n % 8));
    unsigned char &bajt = mBajty[size_t(n / 8)];
    bajt = obsahuje ? bajt | bit : bajt & static_cast<unsigned char>(~bit);
}

TMnozinaKontrol::TBajty TMnozinaKontrol::BajtySouboru() const
{
    TMnozinaKontrol zapsana = *this;
    for (int n : NeukladanaCisla)
        zapsana.Nastav(n, false);
    return zapsana.mBajty;
}

TMnozinaKontrol NactiMnozinuKontrol(const TMnozinaKontrol &vychozi, const QString &soubor)
{
    QFile file(soubor);
    if (!file.open(QIODevice::ReadOnly))
        return vychozi;
    const QByteArray bajty = file.read(DelkaMnozinyKontrol);
    if (bajty.size() < DelkaMnozinyKontrol)
        return vychozi;
    TMnozinaKontrol mnozina;
    for (int n = 0; n < PocetBituMnoziny; ++n)
        mnozina.Nastav(n, (static_cast<unsigned char>(bajty[n / 8]) >> (n % 8)) & 1);
    return mnozina;
}

void UlozMnozinuKontrol(const TMnozinaKontrol &mnozina, const QString &soubor)
{
    QSaveFile file(soubor);
    const TMnozinaKontrol::TBajty bajty = mnozina.BajtySouboru();
    if (!file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char *>(bajty.data()), qint64(bajty.size())) != qint64(bajty.size())
        || !file.commit())
        throw std::runtime_error(
            QStringLiteral("Nelze zapsat soubor \"%1\": %2").arg(soubor, file.errorString()).toStdString());
}

QString SouborMnozinyZVyberu(const QString &vybrano)
{
    if (QFileInfo(vybrano).isDir() || !vybrano.endsWith(QStringLiteral(".VBK"), Qt::CaseInsensitive))
        return QDir(vybrano).filePath(QStringLiteral("Sardek.VBK"));
    return vybrano;
}

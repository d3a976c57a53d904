#include "programs/Volmark/prumerka/PortPrumerky.h"

#include "platform/text/IniFile.h"

#include <QRegularExpression>
#include <QSerialPort>

namespace {

const QString Sekce = QStringLiteral("Mantax_SerialPort");

class TSeriovyPort : public TPortPrumerky
{
public:
    QString Otevri(const TNastaveniPortu &n, TPrijem prijem) override
    {
        Zavri();
        static constexpr QSerialPort::Parity Parity[] = {QSerialPort::NoParity, QSerialPort::OddParity,
                                                         QSerialPort::EvenParity, QSerialPort::MarkParity,
                                                         QSerialPort::SpaceParity};
        // Linux cannot set one and a half stop bits.
        if (n.StopBits == 1)
            return QStringLiteral("Jeden a půl stop bitu port nastavit nedovoluje.");
        mPort.setPortName(n.CommPort);
        if (!mPort.open(QIODevice::ReadOnly))
            return mPort.errorString();
        const bool nastaveno = mPort.setBaudRate(n.BaudRate)
                            && mPort.setDataBits(static_cast<QSerialPort::DataBits>(n.DataBits))
                            && mPort.setStopBits(n.StopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop)
                            && mPort.setParity(Parity[n.ParityType]);
        if (!nastaveno) {
            const QString chyba = mPort.errorString();
            mPort.close();
            return chyba;
        }
        QObject::connect(&mPort, &QSerialPort::readyRead, &mPort,
                         [this, prijem = std::move(prijem)] { prijem(mPort.readAll()); });
        return {};
    }

    void Zavri() override
    {
        QObject::disconnect(&mPort, &QSerialPort::readyRead, nullptr, nullptr);
        if (mPort.isOpen())
            mPort.close();
    }

private:
    QSerialPort mPort;
};

int Cislo(const platform::text::IniFile &ini, const char *klic, int vychozi, int od, int po)
{
    bool ok = false;
    const int v = ini.readString(Sekce, QString::fromLatin1(klic), QString::number(vychozi)).trimmed().toInt(&ok);
    return ok && v >= od && v <= po ? v : vychozi;
}

} // namespace

TNastaveniPortu NactiNastaveniPortu(const QString &souborNastaveni)
{
    platform::text::IniFile ini(souborNastaveni);
    TNastaveniPortu n;
    n.CommPort = ini.readString(Sekce, QStringLiteral("CommPort"), n.CommPort).trimmed().left(255);
    static const QRegularExpression com(QStringLiteral("^COM(\\d+)$"), QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = com.match(n.CommPort); m.hasMatch() && m.captured(1).toInt() >= 1)
        n.CommPort = QStringLiteral("/dev/ttyS%1").arg(m.captured(1).toInt() - 1);
    n.BaudRate = Cislo(ini, "BaudRate", n.BaudRate, 1, std::numeric_limits<int>::max());
    n.DataBits = Cislo(ini, "DataBits", n.DataBits, 5, 8);
    n.StopBits = Cislo(ini, "StopBits", n.StopBits, 0, 2);
    n.ParityType = Cislo(ini, "ParityType", n.ParityType, 0, 4);
    ini.writeString(Sekce, QStringLiteral("CommPort"), n.CommPort);
    ini.writeInteger(Sekce, QStringLiteral("BaudRate"), n.BaudRate);
    ini.writeInteger(Sekce, QStringLiteral("DataBits"), n.DataBits);
    ini.writeInteger(Sekce, QStringLiteral("StopBits"), n.StopBits);
    ini.writeInteger(Sekce, QStringLiteral("ParityType"), n.ParityType);
    return n;
}

std::unique_ptr<TPortPrumerky> SeriovyPort()
{
    return std::make_unique<TSeriovyPort>();
}

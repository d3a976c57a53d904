#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

// The serial port the Mantax caliper sends its message through, behind a
// small interface: the program only listens, and gets every received byte,
// in order, on the main thread, in clusters as they arrive.

/// The port's settings, section "Mantax_SerialPort" of VOLMARK.INI.
struct TNastaveniPortu
{
    QString CommPort = QStringLiteral("/dev/ttyS0");
    int BaudRate = 9600;
    int DataBits = 8;
    int StopBits = 0;   ///< 0 one, 1 one and a half, 2 two
    int ParityType = 0; ///< 0 none, 1 odd, 2 even, 3 mark, 4 space

    bool operator==(const TNastaveniPortu &) const = default;
};

/// The five keys with their defaults (a value that is no whole number, or
/// no code, gives its default; a Windows name "COMn" becomes /dev/ttyS(n-1)),
/// all written back so that the section is complete.
[[nodiscard]] TNastaveniPortu NactiNastaveniPortu(const QString &souborNastaveni);

class TPortPrumerky
{
public:
    using TPrijem = std::function<void(const QByteArray &)>;

    virtual ~TPortPrumerky() = default;
    /// Opens the port and hands every cluster received to `prijem`; the
    /// reason when it cannot be opened, else an empty text.
    [[nodiscard]] virtual QString Otevri(const TNastaveniPortu &nastaveni, TPrijem prijem) = 0;
    virtual void Zavri() = 0;
};

/// The port of the machine (Qt Serial Port).
[[nodiscard]] std::unique_ptr<TPortPrumerky> SeriovyPort();

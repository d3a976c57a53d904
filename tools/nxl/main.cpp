// nxl: compiles a PROGRAM script and runs it on every compartment of a
// forest management unit; its messages are printed, questions answered no.

#include "tools/nxl/NxlRunner.h"

#include "platform/ui/ScriptedInteraction.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

/// Prints what the script and the unit say as they say it.
class ConsoleInteraction : public platform::ui::ScriptedInteraction
{
public:
    explicit ConsoleInteraction(QTextStream &out) : mOut(out)
    {
        setDefaultYesNo(false);
        setRecording(false);
    }
    void message(const QString &text) override { print(text); }
    void warning(const QString &text) override { print(text); }
    void error(const QString &text) override { print(text); }

private:
    void print(const QString &text) { mOut << text << Qt::endl; }
    QTextStream &mOut;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: nxl SCRIPT UNIT_FOLDER\n";
        return 2;
    }
    platform::ui::installInteraction(std::make_unique<ConsoleInteraction>(out));
    const int result = nxl::runScript(args.at(0), args.at(1), err);
    out.flush();
    return result;
}

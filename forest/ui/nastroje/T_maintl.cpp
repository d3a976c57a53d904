#include "forest/ui/nastroje/T_maintl.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/ui/nastroje/PlugIn.h"
#include "forest/ui/nastroje/ForestUiClasses.h"
#include "forest/ui/nastroje/SpustProgram.h"
#include "framework/utils/AppPaths.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/devices/E_TextDevices.h"
#include "framework/elements/E_type.h"
#include "framework/streams/T_loader.h"
#include "framework/elements/Worlds.h"
#include "framework/elements/e_SysReg.h"
#include "framework/tools/t_ProgressMonitor.h"
#include "platform/data/ErrorText.h"
#include "platform/text/IniFile.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/qt/Application.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPixmap>
#include <QPluginLoader>
#include <QWidget>

struct TOldMainTool::TCursors
{
    QHash<int, QCursor> byNumber;
};

namespace {

/// A path as a settings or list file names it, on this machine; a relative
/// one lies in `folder`.
QString CestaVeSlozce(const QString &cesta, const QString &folder)
{
    return platform::text::PathResolver(MistaVyhledavani().KorenDisku).resolve(cesta, folder);
}

} // namespace

QString FindIniArgument(const QStringList &arguments, const QString &extension)
{
    const QString wanted = extension.startsWith(u'.') ? extension.mid(1) : extension;
    for (const QString &argument : arguments) {
        if (QFileInfo(argument).suffix().compare(wanted, Qt::CaseInsensitive) == 0)
            return argument;
    }
    return {};
}

NEXOR_IMPLEMENT_CLASS(TOldMainTool, TTechnology, "T_maintl")

void TOldMainTool::DeclareProperties(TPropertyBuilder<TOldMainTool> &p)
{
    using T = TOldMainTool;
    p.Element<TMemoFormDevice>("Protocol", &T::Protocol, &T::SetProtocol).NotStored();
    p.Boolean("NoProtocol", &T::NoProtocol, &T::SetNoProtocol);
    p.Opaque("On_Progress_Event", TTypeKind::tkMethod);
    p.Opaque("On_SelectDirectory_Event", TTypeKind::tkMethod);
    p.Opaque("On_SelectFile_Event", TTypeKind::tkMethod);
}

TOldMainTool::TOldMainTool() : mWorld(new DEDEDirar), mCursors(std::make_unique<TCursors>())
{
    SetTheWorld(mWorld);
    mWorld->SetMainTool(this);
    if (platform::ui::Application *application = platform::ui::Application::instance()) {
        application->setExceptionHandler([](const std::exception &error) {
            if (DEDEDirar *world = TheWorld())
                world->ShowWorldError(error);
            else
                platform::ui::interaction().error(platform::data::errorText(error));
        });
    }
}

TOldMainTool::~TOldMainTool()
{
    delete mProtocol.Get();
    mMainForm.reset();
}

TMemoFormDevice *TOldMainTool::Protocol() const
{
    return static_cast<TMemoFormDevice *>(mProtocol.Get());
}

void TOldMainTool::SetProtocol(TMemoFormDevice *device)
{
    mProtocol = device;
}

TProgressMonitor *TOldMainTool::GetProgressMonitor()
{
    if (!ProgressMonitor()) {
        auto *monitor = new TProgressMonitor;
        AddTool(monitor);
        mProgressMonitor = monitor;
    }
    return ProgressMonitor();
}

TProgressMonitor *TOldMainTool::ProgressMonitor() const
{
    return static_cast<TProgressMonitor *>(mProgressMonitor.Get());
}

QWidget *TOldMainTool::MainForm() const
{
    return mMainForm.get();
}

const QCursor *TOldMainTool::Cursor(int number) const
{
    const auto it = mCursors->byNumber.constFind(number);
    return it == mCursors->byNumber.constEnd() ? nullptr : &*it;
}

// ---------------------------------------------------------------- messages

void TOldMainTool::HandleMessage(TNexorMessage &message, bool &handled)
{
    TTechnology::HandleMessage(message, handled);
    if (handled)
        return;
    switch (message.Message()) {
    case ToolMessage::SenderFinished:
        ForgetEndedElement(message);
        handled = true;
        break;
    case ToolMessage::ProtocolText:
        ShowProtocolText(message);
        handled = true;
        break;
    case ToolMessage::ProgressBegin:
    case ToolMessage::ProgressPosition:
    case ToolMessage::ProgressMaximum:
    case ToolMessage::ProgressEnd:
    case ToolMessage::ProgressText:
        handled = ForwardProgress(message);
        break;
    case MainToolMessage::Message31:
        HandleMessage31(message);
        handled = true;
        break;
    case MainToolMessage::StartInfoProgram:
        StartInfoProgram();
        handled = true;
        break;
    default:
        break;
    }
}

bool TOldMainTool::ForwardProgress(TNexorMessage &message)
{
    if (!mOnProgress) {
        bool handled = false;
        GetProgressMonitor()->HandleMessage(message, handled);
        return handled;
    }
    const qint32 id = ElementHandle(message.Sender());
    const qint32 code = message.Message();
    if (code == ToolMessage::ProgressEnd) {
        mOnProgress(id, code, {}, {}, 0, 0, 0);
    } else if (code == ToolMessage::ProgressText) {
        const QString text = message.InheritsFrom(TNexorTextMessage::StaticClass())
                                 ? static_cast<TNexorTextMessage &>(message).Text()
                                 : QString();
        mOnProgress(id, code, {}, text, 0, 0, 0);
    } else if (message.InheritsFrom(TProgressMessage::StaticClass())) {
        const auto &progress = static_cast<TProgressMessage &>(message);
        mOnProgress(id, code, progress.ProcessName(), {}, progress.MinProgress(), progress.MaxProgress(),
                    progress.Progress());
    } else {
        mOnProgress(id, code, {}, {}, 0, 0, 0);
    }
    return true;
}

void TOldMainTool::ShowProtocolText(TNexorMessage &message)
{
    if (mNoProtocol)
        return;
    TMemoFormDevice *protocol = Protocol();
    if (!protocol) {
        protocol = new TMemoFormDevice;
        mProtocol = protocol;
    }
    if (!message.InheritsFrom(TNexorTextMessage::StaticClass()))
        return;
    const QString &text = static_cast<TNexorTextMessage &>(message).Text();
    if (!text.isEmpty())
        protocol->AppendLine(text);
}

void TOldMainTool::ForgetEndedElement(TNexorMessage &message)
{
    const TElement *sender = message.Sender();
    if (sender == Protocol())
        mProtocol = nullptr;
    else if (sender == ProgressMonitor())
        mProgressMonitor = nullptr;
}

void TOldMainTool::HandleMessage31(TNexorMessage &) {}

void TOldMainTool::CloseTool()
{
    if (platform::ui::interaction().askYesNo(QStringLiteral("Opravdu ukončit aplikaci ?")))
        TerminateApplication();
}

void TOldMainTool::TerminateApplication()
{
    // The windows are asked to close, so that the main window's closing
    // (the last save) still runs.
    QCoreApplication::quit();
}

// ----------------------------------------------------------------- start-up

void TOldMainTool::Execute()
{
    TTechnology::Execute();
    BeforeCreateMainForm();
    mMainForm.reset(CreateMainForm());
    AfterCreateMainForm();
    BeforeLoadPlugins();
    LoadPlugins();
    LoadCursors();
}

void TOldMainTool::BeforeCreateMainForm() {}

void TOldMainTool::AfterCreateMainForm() {}

void TOldMainTool::BeforeLoadPlugins() {}

QString TOldMainTool::GetProgramFolder()
{
    return GetAppFolder();
}

QString TOldMainTool::GetPluginFolder()
{
    return GetProgramFolder() + QStringLiteral("plugins");
}

QString TOldMainTool::GetSettingsFileName()
{
    const QString argument = FindIniArgument(QCoreApplication::arguments().mid(1), QStringLiteral("INI"));
    if (!argument.isEmpty() && QFileInfo(argument).isFile())
        return argument;
    return GetAppIniFileName();
}

void TOldMainTool::LoadOptions()
{
    TElement *options = GetOptions();
    if (!options)
        return;
    const platform::text::IniFile ini(GetSettingsFileName());
    for (int i = IndexOfPropName(options, u"LastIndex") + 1; i < GetPropCount(options); ++i) {
        const QString name = GetPropNameByIndex(options, i);
        SetPropValueByIndex(options, i,
                            ini.readString(QStringLiteral("Options"), name, GetPropValueByIndex(options, i)));
    }
}

void TOldMainTool::SaveOptions()
{
    TElement *options = GetOptions();
    if (!options)
        return;
    platform::text::IniFile ini(GetSettingsFileName());
    for (int i = IndexOfPropName(options, u"LastIndex") + 1; i < GetPropCount(options); ++i)
        ini.writeString(QStringLiteral("Options"), GetPropNameByIndex(options, i), GetPropValueByIndex(options, i));
}

void TOldMainTool::Protokol(const QString &text)
{
    PostTextMessage(ToolMessage::ProtocolText, text, nullptr);
}

void TOldMainTool::LoadPlugins()
{
    PostTextMessage(MainToolMessage::PluginsInitialising, QStringLiteral("Inicializace Plug - Ins"), nullptr);
    const QString folder = GetProgramFolder();
    const QString list = platform::text::PathResolver::entryPath(folder, QStringLiteral("Plugin.NEX"));
    if (QFileInfo::exists(list)) {
        try {
            std::unique_ptr<TElement> loaded = LoadElementFile(list);
            if (loaded) {
                loaded->SetName(QStringLiteral("PLUGIN"));
                mWorld->SetNextElement(loaded.release());
            }
        } catch (const std::exception &) {
            platform::ui::interaction().message(QStringLiteral("Chyba inicializace Plug Ins: ") + list);
        }
    }
    TElement *plugins = mWorld->FindElementByName(QStringLiteral("PLUGIN"));
    if (!plugins || !plugins->InheritsFrom(TStringListElement::StaticClass()))
        return;
    auto &items = static_cast<TStringListElement &>(*plugins);
    for (int i = 0; i < items.GetCount(); ++i)
        LoadPlugin(GetItemAsString(items, i));
}

void TOldMainTool::LoadPlugin(const QString &item)
{
    const QFileInfo file(CestaVeSlozce(item, GetProgramFolder()));
    if (!file.exists()) {
        Protokol(QStringLiteral("Plug-In file: ") + item + QStringLiteral(" not found!"));
        return;
    }
    // Code runs only from the program's own plug-in folder, from files
    // that no other user may change, and only when it is a plug-in of
    // this suite: anything else is reported and start-up goes on.
    const QString pluginFolder = QDir(GetPluginFolder()).canonicalPath();
    const QFileInfo real(file.canonicalFilePath());
    if (pluginFolder.isEmpty() || real.absolutePath() != pluginFolder) {
        Protokol(QStringLiteral("Plug-In file: %1 is not in the plug-in folder %2, not loaded!")
                     .arg(item, QDir::toNativeSeparators(GetPluginFolder())));
        return;
    }
    if (!real.isFile() || (real.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther))) {
        Protokol(QStringLiteral("Plug-In file: %1 may be changed by other users, not loaded!").arg(item));
        return;
    }
    QPluginLoader loader(real.filePath());
    const QString iid = loader.metaData().value(QStringLiteral("IID")).toString();
    if (iid != QLatin1String(LESNISADA_PLUGIN_IID)) {
        Protokol(QStringLiteral("Plug-In file: %1 is no plug-in of this program, not loaded!").arg(item));
        return;
    }
    auto *plugin = qobject_cast<TPlugIn *>(loader.instance());
    if (!plugin) {
        Protokol(QStringLiteral("Plug-In file: %1 cannot be loaded: %2").arg(item, loader.errorString()));
        return;
    }
    try {
        plugin->Inicializuj(*mWorld);
    } catch (const std::exception &error) {
        Protokol(QStringLiteral("Plug-In file: %1 failed to start: %2").arg(item, QString::fromUtf8(error.what())));
        return;
    }
    Protokol(QStringLiteral("Plug-In file: %1 loaded.").arg(item));
}

void TOldMainTool::LoadCursors()
{
    TStringListElement *cursors = mWorld->GetSystemRegister()->Cursors();
    for (int i = 0; cursors && i < cursors->GetCount(); ++i) {
        const QString item = GetItemAsString(*cursors, i);
        const QString path = CestaVeSlozce(item, GetProgramFolder());
        if (!QFileInfo::exists(path)) {
            Protokol(QStringLiteral("Cursor file: ") + item + QStringLiteral(" not found"));
            continue;
        }
        const QPixmap picture(path);
        if (picture.isNull()) {
            Protokol(QStringLiteral("Cursor file: ") + item + QStringLiteral(" cannot be read"));
            continue;
        }
        mCursors->byNumber.insert(i + 1, QCursor(picture));
    }
}

QString TOldMainTool::GetInfoProgram()
{
    const QString configured = platform::text::IniFile(GetSettingsFileName())
                                   .readString(QStringLiteral("Statvel"), QStringLiteral("Program"),
                                               QStringLiteral("Statvel.exe"));
    return CestaVeSlozce(configured, GetProgramFolder());
}

void TOldMainTool::StartInfoProgram()
{
    // No shell: the program path and "1" reach it as two arguments.
    (void)SpustProgram(GetInfoProgram(), {ApplicationFilePath(), QStringLiteral("1")}, GetProgramFolder());
}

std::unique_ptr<DEDEDirar> SpustHlavniNastroj(const TElementClass &trida, const std::function<void()> &vytvor)
{
    RegisterForestUiClasses();
    RegisterElementClass(trida);
    vytvor();
    std::unique_ptr<DEDEDirar> world(TheWorld());
    static_cast<TOldMainTool *>(world->GetMainTool())->Execute();
    return world;
}

int SpustBlokProgramu(const TElementClass &trida, const std::function<void()> &vytvor,
                      const std::function<void(QWidget &)> &start)
{
    // The world owns the main tool; the program block owns the world.
    const std::unique_ptr<DEDEDirar> world = SpustHlavniNastroj(trida, vytvor);
    QWidget *okno = static_cast<TOldMainTool *>(world->GetMainTool())->MainForm();
    try {
        start(*okno);
    } catch (const EUkonceniAplikace &) {
        return 1;
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(platform::data::errorText(chyba));
        return 1;
    }
    okno->show();
    return QApplication::exec();
}

#pragma once

#include "framework/tools/Tools.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class DEDEDirar;
class TElementClass;

class DEDEDirar;
class QCursor;
class QWidget;
class TMemoFormDevice;
class TProgressMonitor;

// The main tool of every program with the shared model: the root technology
// of the world. It creates the program's one world, takes the framework
// messages that name no receiver, shows texts in its protocol window,
// forwards progress, loads plug-ins and cursor files at start and asks
// before the application ends.

/// Receives the progress messages instead of the progress monitor: the
/// sender's handle, the code (10 to 14), the process name, the text, the
/// minimum, the maximum and the position.
using TOnProgressEvent = std::function<void(qint32 _ID, qint32 _Event, const QString &_Name, const QString &_Text,
                                            qint32 _MinValue, qint32 _MaxValue, qint32 _Progress)>;
/// A folder chooser a program may install: caption, root, in-out folder.
using TOnSelectDirectoryEvent = std::function<bool(const QString &caption, const QString &root, QString &folder)>;
/// A file chooser a program may install: caption, folder, filter, in-out file name.
using TOnSelectFileEvent =
    std::function<bool(const QString &caption, const QString &folder, const QString &filter, QString &fileName)>;

/// The codes of the main tool's own messages.
namespace MainToolMessage {
constexpr qint32 Message31 = 31;
constexpr qint32 StartInfoProgram = 32;
constexpr qint32 PluginsInitialising = 47;
} // namespace MainToolMessage

/// The first argument whose extension equals `extension` without regard to
/// case ("INI" or ".INI"); empty when none.
[[nodiscard]] QString FindIniArgument(const QStringList &arguments, const QString &extension);

class TOldMainTool : public TTechnology
{
    NEXOR_CLASS(TOldMainTool)
public:
    /// Creates the program's one world (TheWorld), becomes its main tool
    /// (the world owns it) and has exceptions that reach the application
    /// shown by the world.
    TOldMainTool();
    ~TOldMainTool() override;

    /// The protocol window; created by the first text shown.
    [[nodiscard]] TMemoFormDevice *Protocol() const;
    void SetProtocol(TMemoFormDevice *device);
    /// Texts are dropped and no protocol window is made.
    [[nodiscard]] bool NoProtocol() const { return mNoProtocol; }
    void SetNoProtocol(bool value) { mNoProtocol = value; }
    [[nodiscard]] const TOnProgressEvent &On_Progress_Event() const { return mOnProgress; }
    void SetOn_Progress_Event(TOnProgressEvent handler) { mOnProgress = std::move(handler); }
    [[nodiscard]] const TOnSelectDirectoryEvent &On_SelectDirectory_Event() const { return mOnSelectDirectory; }
    void SetOn_SelectDirectory_Event(TOnSelectDirectoryEvent handler) { mOnSelectDirectory = std::move(handler); }
    [[nodiscard]] const TOnSelectFileEvent &On_SelectFile_Event() const { return mOnSelectFile; }
    void SetOn_SelectFile_Event(TOnSelectFileEvent handler) { mOnSelectFile = std::move(handler); }
    /// The progress monitor, created on first use as one of the tools.
    [[nodiscard]] TProgressMonitor *GetProgressMonitor();
    /// The monitor while it exists; nil otherwise.
    [[nodiscard]] TProgressMonitor *ProgressMonitor() const;
    /// The main window once Execute made it.
    [[nodiscard]] QWidget *MainForm() const;
    /// The cursor loaded as screen cursor `number` (from 1); nil when none.
    [[nodiscard]] const QCursor *Cursor(int number) const;

    /// The tool codes first; then 3 forgets an ended window, 8 shows a text,
    /// 10 to 14 are progress, 31 does nothing, 32 starts the info program.
    void HandleMessage(TNexorMessage &message, bool &handled) override;
    /// Creates the main window and loads plug-ins and cursors.
    void Execute() override;
    /// Asks "Opravdu ukončit aplikaci ?"; Yes ends the application.
    void CloseTool() override;

    /// The published properties of the options element after "LastIndex"
    /// from (or to) the section "Options" of the settings file.
    virtual void LoadOptions();
    virtual void SaveOptions();
    virtual void BeforeCreateMainForm();
    /// The first ".INI" argument naming a file, else the program's own
    /// settings file.
    [[nodiscard]] virtual QString GetSettingsFileName();
    /// The program's folder with a trailing separator.
    [[nodiscard]] virtual QString GetProgramFolder();
    /// The element whose published properties are the options; nil: none.
    [[nodiscard]] virtual TElement *GetOptions() = 0;
    /// Loads the cursor files of the system register's "Cursors" list.
    virtual void LoadCursors();
    /// Loads the plug-ins listed in "Plugin.NEX" of the program folder.
    virtual void LoadPlugins();
    virtual void BeforeLoadPlugins();
    /// Starts the outside information program (message 32).
    virtual void StartInfoProgram();
    /// Appends a text to the protocol window (message 8).
    virtual void ShowProtocolText(TNexorMessage &message);
    /// Forgets the protocol window or progress monitor that ended (message 3).
    virtual void ForgetEndedElement(TNexorMessage &message);
    virtual void HandleMessage31(TNexorMessage &message);
    virtual void AfterCreateMainForm();

protected:
    /// The program's main window, created by Execute.
    [[nodiscard]] virtual QWidget *CreateMainForm() = 0;
    /// The only folder plug-ins load from: "plugins" in the program folder.
    [[nodiscard]] virtual QString GetPluginFolder();
    /// The information program: the key "Program" of section "Statvel" in
    /// the settings file, a path relative to the program folder; by
    /// default "Statvel.exe" there.
    [[nodiscard]] virtual QString GetInfoProgram();
    /// Ends the event loop of the application.
    virtual void TerminateApplication();

private:
    struct TCursors;
    /// Progress to the handler or the monitor; whether it was handled.
    bool ForwardProgress(TNexorMessage &message);
    void LoadPlugin(const QString &item);
    void Protokol(const QString &text);

    DEDEDirar *mWorld;
    TWeakElement mProtocol;
    TWeakElement mProgressMonitor;
    bool mNoProtocol = false;
    TOnProgressEvent mOnProgress;
    TOnSelectDirectoryEvent mOnSelectDirectory;
    TOnSelectFileEvent mOnSelectFile;
    std::unique_ptr<QWidget> mMainForm;
    std::unique_ptr<TCursors> mCursors;
};

/// The start of a program block: registers the forest window classes and the
/// program's main tool class `trida`, makes the tool with `vytvor` (the new
/// world takes it) and runs it. The block owns the world returned.
[[nodiscard]] std::unique_ptr<DEDEDirar> SpustHlavniNastroj(const TElementClass &trida,
                                                            const std::function<void()> &vytvor);

/// A whole program block over SpustHlavniNastroj: runs `start` on the main
/// window (its first showing's start-up), shows the window and runs the
/// event loop. A start-up that throws ends the program with exit code 1,
/// after the error's message unless it was EUkonceniAplikace, whose reason
/// the user was shown. The loop's exit code otherwise.
int SpustBlokProgramu(const TElementClass &trida, const std::function<void()> &vytvor,
                      const std::function<void(QWidget &)> &start);

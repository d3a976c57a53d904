#pragma once

#include "framework/elements/ElementsMessages.h"

#include <exception>
#include <memory>

// The world: the root of the running program's element tree. It holds the
// class registry, the system register, the object model and the main tool,
// and delivers posted framework messages on the user-interface thread
// through Qt's event queue.

class TTechnology;
class TSystemRegister;
class TColorPalette;
class TNexorClasses;

/// A plain container that the programs fill with model elements.
class TObjectModel : public TOwnerEntity
{
    NEXOR_CLASS(TObjectModel)
public:
    TObjectModel() = default;
};

class TWorld : public TEntity, public TMessageDispatcher
{
    NEXOR_CLASS(TWorld)
public:
    /// Adopts the class registry and becomes the message dispatcher of the
    /// process, unless another world already is.
    TWorld();
    /// Frees its children; messages still queued are freed undelivered.
    ~TWorld() override;

    /// Called by the MainTool getter while no main tool is set; no effect here.
    virtual void CreateMainTool();
    /// Shows "World Level Error :" and the exception's text (an engine's
    /// error after a Czech sentence, platform::data::errorText) through the
    /// interaction service; the program goes on.
    virtual void ShowWorldError(const std::exception &error);

    /// Queues the message for delivery on the user-interface thread; the
    /// world frees it after delivery.
    void Post(TNexorMessage *message) override;
    /// Delivers the message now, then frees it.
    void Send(TNexorMessage *message) override;
    /// Delivers one message: to its receiver, or without one to the main
    /// tool (which becomes the receiver). A message whose receiver was freed
    /// is dropped. An exception of the handler is shown (ShowWorldError).
    /// The message is freed in every case.
    void Deliver(TNexorMessage *message);

    [[nodiscard]] TTechnology *GetMainTool();
    /// The previous main tool goes through FreeElement; the new one is appended.
    void SetMainTool(TTechnology *tool);
    /// Created, named "System register" and appended on first use.
    [[nodiscard]] TSystemRegister *GetSystemRegister();
    void SetSystemRegister(TSystemRegister *value);
    /// Created, named "Object model" and appended on first use.
    [[nodiscard]] TObjectModel *GetObjectModel();
    void SetObjectModel(TObjectModel *value);
    /// The global class registry, adopted (named "ObjectClasses" and appended) on first use.
    [[nodiscard]] TNexorClasses *GetObjectClasses();

    [[nodiscard]] QString ApplicExeName() const;
    /// The program's folder with a trailing separator.
    [[nodiscard]] QString ApplicDir() const;
    [[nodiscard]] const QString &ApplicHelpFile() const { return mHelpFile; }
    void SetApplicHelpFile(const QString &value) { mHelpFile = value; }
    [[nodiscard]] const QString &ApplicHint() const { return mHint; }
    void SetApplicHint(const QString &value) { mHint = value; }
    [[nodiscard]] bool ApplicShowHint() const { return mShowHint; }
    void SetApplicShowHint(bool value) { mShowHint = value; }
    [[nodiscard]] qint32 ApplicHintColor() const { return mHintColor; }
    void SetApplicHintColor(qint32 value) { mHintColor = value; }
    [[nodiscard]] qint32 ApplicHintPause() const { return mHintPause; }
    void SetApplicHintPause(qint32 value) { mHintPause = value; }
    [[nodiscard]] const QString &ApplicTitle() const { return mTitle; }
    void SetApplicTitle(const QString &value) { mTitle = value; }
    void SetTestElement(TOwnerElement *element) { mTestElement = element; }

private:
    class TEventPort;

    std::unique_ptr<TEventPort> mPort;
    bool mDispatching = false;
    TWeakElement mMainTool;
    TWeakElement mSystemRegister;
    TWeakElement mObjectModel;
    TWeakElement mTestElement;
    QString mHelpFile;
    QString mHint;
    QString mTitle;
    bool mShowHint = true;
    qint32 mHintColor = qint32(0x80000018); // the system's tooltip background
    qint32 mHintPause = 500;
};

/// The world of the programs: adds the colour palette.
class DEDEDirar : public TWorld
{
    NEXOR_CLASS(DEDEDirar)
public:
    /// Starts with the default palette of sixteen colours.
    DEDEDirar();
    [[nodiscard]] TColorPalette *ColorPalette() const;
    /// The previous palette goes through FreeElement; the new one is appended.
    void SetColorPalette(TColorPalette *palette);

private:
    TWeakElement mColorPalette;
};

/// The one world of the program; nil before the main tool creates it.
[[nodiscard]] DEDEDirar *TheWorld();
/// Set by the main tool that creates the world (and by tests); a world
/// that is freed clears it.
void SetTheWorld(DEDEDirar *world);

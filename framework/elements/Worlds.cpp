/*
 * Implements the root element of the program and its message traffic. A posted message travels
 * inside a Qt event to the world's port, which takes it out and hands it to Deliver; a sent one
 * goes to Deliver directly, and Deliver owns it from then on. Main tool, system register, object
 * model and palette are children of the world, with weak slots through which getters find them and
 * setters replace them. Destruction keeps a fixed order: dispatcher, children, port.
 */
#include "framework/elements/Worlds.h"

#include "framework/utils/AppPaths.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/system/E_Colors.h"
#include "framework/tools/Tools.h"
#include "framework/elements/ElementsSubLists.h"
#include "framework/elements/e_SysReg.h"
#include "platform/data/ErrorText.h"
#include "platform/ui/Interaction.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QObject>

namespace {

// Process-wide: the one world of the program, as the main tool sets it.
TWeakElement gTheWorld;

// Registered on the first call and kept, since the event's constructor and TEventPort::event must
// use the same number; another registerEventType call would return a different one.
QEvent::Type MessageEventType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

/// A queued framework message; it owns the message until the world takes
/// it. The reference is weak: a message posted twice, sent after posting or
/// freed by a container that holds it is gone when its turn comes.
class TMessageEvent : public QEvent
{
public:
    explicit TMessageEvent(TNexorMessage *message) : QEvent(MessageEventType()), mMessage(message) {}
    ~TMessageEvent() override { delete Take(); }
    TMessageEvent(const TMessageEvent &) = delete;
    TMessageEvent &operator=(const TMessageEvent &) = delete;
    // Hands over ownership and clears the reference, so that the destructor, which Qt runs after
    // delivery, finds nil and deletes nothing.
    [[nodiscard]] TNexorMessage *Take()
    {
        auto *message = static_cast<TNexorMessage *>(mMessage.Get());
        mMessage = nullptr;
        return message;
    }

private:
    TWeakElement mMessage;
};

} // namespace

/// The world's receiver of queued messages on the user-interface thread.
class TWorld::TEventPort : public QObject
{
public:
    explicit TEventPort(TWorld &world) : mWorld(world) {}

    bool event(QEvent *event) override
    {
        if (event->type() != MessageEventType())
            return QObject::event(event);
        mWorld.Deliver(static_cast<TMessageEvent *>(event)->Take());
        return true;
    }

private:
    TWorld &mWorld;
};

// ------------------------------------------------------------- TObjectModel

NEXOR_IMPLEMENT_CLASS(TObjectModel, TOwnerEntity, "Worlds")

void TObjectModel::DeclareProperties(TPropertyBuilder<TObjectModel> &) {}

// ------------------------------------------------------------------- TWorld

NEXOR_IMPLEMENT_CLASS(TWorld, TEntity, "Worlds")

void TWorld::DeclareProperties(TPropertyBuilder<TWorld> &p)
{
    using W = TWorld;
    p.Opaque("Application", TTypeKind::tkClass);
    p.String("ApplicExeName", &W::ApplicExeName);
    p.String("ApplicDir", &W::ApplicDir);
    p.String("ApplicHelpFile", &W::ApplicHelpFile, &W::SetApplicHelpFile);
    p.String("ApplicHint", &W::ApplicHint, &W::SetApplicHint);
    p.Boolean("ApplicShowHint", &W::ApplicShowHint, &W::SetApplicShowHint);
    p.Integer("ApplicHintColor", &W::ApplicHintColor, &W::SetApplicHintColor);
    p.Integer("ApplicHintPause", &W::ApplicHintPause, &W::SetApplicHintPause);
    p.Opaque("ApplicMainForm", TTypeKind::tkClass);
    p.String("ApplicTitle", &W::ApplicTitle, &W::SetApplicTitle);
    p.Element<TOwnerElement>("TestElement", nullptr, &W::SetTestElement).NotStored();
    p.Element<TTechnology>("MainTool", &W::GetMainTool, &W::SetMainTool);
    p.Element<TSystemRegister>("SystemRegister", &W::GetSystemRegister, &W::SetSystemRegister);
    // The setter ignores its argument: the registry is the process-wide one and cannot be
    // exchanged through this property.
    p.Element<TOwnerEntity>("ObjectClasses", &W::GetObjectClasses, [](W &, TOwnerEntity *) {});
    p.Element<TObjectModel>("ObjectModel", &W::GetObjectModel, &W::SetObjectModel);
}

// The port belongs to the thread that constructs the world, and Qt delivers its posted events
// there, so the world must be made on the user-interface thread.
TWorld::TWorld() : mPort(std::make_unique<TEventPort>(*this))
{
    // The program has one world: a further one (a script creating the
    // class by name) must not take the messages of the first.
    TMessageDispatcher *current = SetMessageDispatcher(this);
    // SetMessageDispatcher hands back the dispatcher it replaces, so the place has to be taken to
    // learn whether it was free. A further world puts the former one back and leaves mDispatching
    // false, which keeps its destructor from clearing the first world's entry.
    if (current) {
        SetMessageDispatcher(current);
    } else {
        mDispatching = true;
    }
    (void)GetObjectClasses();
}

TWorld::~TWorld()
{
    // Messages posted while the children go are freed at once, and those
    // still queued are freed with the port.
    if (mDispatching)
        SetMessageDispatcher(nullptr);
    FreeAll();
    // Qt deletes the events still posted to a destroyed object, and each event deletes the message
    // it has not handed over.
    mPort.reset();
}

void TWorld::CreateMainTool() {}

void TWorld::ShowWorldError(const std::exception &error)
{
    platform::ui::interaction().message(QStringLiteral("World Level Error :") + platform::data::errorText(error));
}

void TWorld::Post(TNexorMessage *message)
{
    if (message)
        QCoreApplication::postEvent(mPort.get(), new TMessageEvent(message));
}

void TWorld::Send(TNexorMessage *message)
{
    Deliver(message);
}

void TWorld::Deliver(TNexorMessage *message)
{
    // Ownership is taken before the tests, so that the early return and an exception free the
    // message too.
    const std::unique_ptr<TNexorMessage> owned(message);
    // Without the ReceiverFreed test, a message whose receiver is gone could pass for one sent
    // without a receiver and reach the main tool.
    if (!message || message->ReceiverFreed())
        return;
    // Qt does not support exceptions that leave an event handler, so they end here. GetMainTool is
    // inside as well, because an override of CreateMainTool may throw.
    try {
        bool handled = false;
        if (TElement *receiver = message->Receiver()) {
            receiver->HandleMessage(*message, handled);
        } else if (TTechnology *mainTool = GetMainTool()) {
            message->SetReceiver(mainTool);
            mainTool->HandleMessage(*message, handled);
        }
    } catch (const std::exception &error) {
        ShowWorldError(error);
    } catch (...) {
        ShowWorldError(std::runtime_error("Unknown exception"));
    }
}

TTechnology *TWorld::GetMainTool()
{
    // Tried again on each call while the slot is empty. The slot is read anew afterwards, as an
    // override may have filled it through SetMainTool; it can still be nil, and Deliver then frees
    // the message unhandled.
    if (!mMainTool.Get())
        CreateMainTool();
    return static_cast<TTechnology *>(mMainTool.Get());
}

void TWorld::SetMainTool(TTechnology *tool)
{
    ReplaceChild(*this, mMainTool, tool);
}

TSystemRegister *TWorld::GetSystemRegister()
{
    // The slot is weak: if the register is freed through the tree, it reads nil and the next call
    // creates a new one.
    if (!mSystemRegister.Get()) {
        auto *systemRegister = new TSystemRegister;
        systemRegister->SetName(QStringLiteral("System register"));
        SetNextElement(systemRegister);
        mSystemRegister = systemRegister;
    }
    return static_cast<TSystemRegister *>(mSystemRegister.Get());
}

void TWorld::SetSystemRegister(TSystemRegister *value)
{
    ReplaceChild(*this, mSystemRegister, value);
}

TObjectModel *TWorld::GetObjectModel()
{
    if (!mObjectModel.Get()) {
        auto *model = new TObjectModel;
        model->SetName(QStringLiteral("Object model"));
        SetNextElement(model);
        mObjectModel = model;
    }
    return static_cast<TObjectModel *>(mObjectModel.Get());
}

void TWorld::SetObjectModel(TObjectModel *value)
{
    ReplaceChild(*this, mObjectModel, value);
}

TNexorClasses *TWorld::GetObjectClasses()
{
    TNexorClasses &registry = ElementClassRegistry();
    if (IndexOfElement(&registry) < 0) {
        registry.SetName(QStringLiteral("ObjectClasses"));
        SetNextElement(&registry);
    }
    return &registry;
}

QString TWorld::ApplicExeName() const
{
    return ApplicationFilePath();
}

QString TWorld::ApplicDir() const
{
    QString folder = QFileInfo(ApplicExeName()).absolutePath();
    return AddTrailingBackslash(folder);
}

// ---------------------------------------------------------------- DEDEDirar

NEXOR_IMPLEMENT_CLASS(DEDEDirar, TWorld, "Worlds")

void DEDEDirar::DeclareProperties(TPropertyBuilder<DEDEDirar> &p)
{
    p.Element<TColorPalette>("ColorPalette", &DEDEDirar::ColorPalette, &DEDEDirar::SetColorPalette);
}

DEDEDirar::DEDEDirar()
{
    // The palette comes first among the children, as the world's own
    // children are added after it in the programs' trees.
    TColorPalette *palette = CreateDefaultPalette();
    // The TWorld constructor has already run and appended the class registry, so appending would
    // put the palette second. Inserting at 0 turns the children from registry into palette,
    // registry.
    InsertElement(0, palette);
    mColorPalette = palette;
}

TColorPalette *DEDEDirar::ColorPalette() const
{
    return static_cast<TColorPalette *>(mColorPalette.Get());
}

void DEDEDirar::SetColorPalette(TColorPalette *palette)
{
    // The replacement is appended, so it does not keep the first place: palette, registry becomes
    // registry, new palette.
    ReplaceChild(*this, mColorPalette, palette);
}

DEDEDirar *TheWorld()
{
    // The cast holds because SetTheWorld is the one place that fills the slot, and it accepts only
    // a DEDEDirar.
    return static_cast<DEDEDirar *>(gTheWorld.Get());
}

void SetTheWorld(DEDEDirar *world)
{
    gTheWorld = world;
}

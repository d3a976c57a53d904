#pragma once

#include "forest/ui/nastroje/T_maintl.h"

/// The main tool of the data-entry program: its main window is TMainForm;
/// it keeps no options element. It opens the developer tools on their
/// framework messages: the model explorer (39, 40), the property editor (63)
/// and the script dialog (87), each over the message's element.
class TMainTool : public TOldMainTool
{
    NEXOR_CLASS(TMainTool)
public:
    TMainTool() = default;

    [[nodiscard]] TElement *GetOptions() override { return nullptr; }
    void HandleMessage(TNexorMessage &message, bool &handled) override;

    virtual void ExploreOwners(TNexorMessage &message);
    virtual void EditProperties(TNexorMessage &message, bool &handled);
    virtual void OpenScriptDialog(TNexorMessage &message);

protected:
    [[nodiscard]] QWidget *CreateMainForm() override;

private:
    void ExploreElement(TNexorMessage &message);
};

#pragma once

#include "forest/ui/vyvoj/NastrojSOknem.h"

#include <QPointer>

// The model explorer: the element world as a tree, from one element down
// its children or up its owners, with a list of the selected element's
// children (a column per registered property of their class) or owners.

class TExplorerForm;

namespace ExplorerMessage {
/// What the explorer's commands post about the selected element.
constexpr qint32 Show = 33;
constexpr qint32 Properties = 63;
constexpr qint32 ExploreFromHere = 39;
constexpr qint32 ExploreOwners = 40;
constexpr qint32 ScriptDialog = 87;
constexpr qint32 Load = 27;
constexpr qint32 Save = 26;
} // namespace ExplorerMessage

class TExplorer : public TNastrojSOknem
{
    NEXOR_CLASS(TExplorer)
public:
    TExplorer();
    /// Closes the window.
    ~TExplorer() override;

    /// The window, created on first use.
    [[nodiscard]] TExplorerForm *Form();
    [[nodiscard]] bool Modal() const { return mModal; }
    void SetModal(bool value) { mModal = value; }
    [[nodiscard]] bool ShowOwners() const { return mShowOwners; }
    void SetShowOwners(bool value) { mShowOwners = value; }
    [[nodiscard]] bool DontShowList() const { return mDontShowList; }
    void SetDontShowList(bool value) { mDontShowList = value; }

    /// Adds Input as a new root of the tree and shows the window.
    void Execute() override;

protected:
    [[nodiscard]] QWidget &Okno() override;

private:
    QPointer<TExplorerForm> mOkno;
    bool mModal = false;
    bool mShowOwners = false;
    bool mDontShowList = false;
};

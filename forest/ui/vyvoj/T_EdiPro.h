#pragma once

#include "forest/ui/vyvoj/NastrojSOknem.h"

#include <QPointer>

#include <memory>

// The property editor: a developer's window listing every published property
// of one element, where a typed text sets a property and a class-valued
// property opens an editor of its own for the element it holds.

class TFProp;
class TInstanceProperties;

namespace PropertyEditorMessage {
/// The window's request to apply a value cell (a mouse event naming the cell).
constexpr qint32 ApplyCell = 76;
/// What the window's buttons post to the main tool, with the input as data.
constexpr qint32 Show = 33;
constexpr qint32 ExploreModel = 39;
constexpr qint32 ExploreOwners = 40;
} // namespace PropertyEditorMessage

class TObjectPropertyEditor : public TNastrojSOknem
{
    NEXOR_CLASS(TObjectPropertyEditor)
public:
    TObjectPropertyEditor();
    /// Closes the window and frees the property list.
    ~TObjectPropertyEditor() override;

    /// The window, created on first use.
    [[nodiscard]] TFProp *Form();

    /// Builds and shows the window over Input.
    void Execute() override;
    /// Code ApplyCell: the typed text of the cell's row is applied.
    void HandleMessage(TNexorMessage &message, bool &handled) override;

protected:
    [[nodiscard]] QWidget &Okno() override;

private:
    /// Fills the grids; on the first fill rows are appended, later overwritten.
    void Napln();
    void PouzijBunku(int row);

    QPointer<TFProp> mOkno;
    std::unique_ptr<TInstanceProperties> mVlastnosti;
    bool mNaplneno = false;
};

#pragma once

#include "framework/tools/Tools.h"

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

class TObjectPropertyEditor : public TTool
{
    NEXOR_CLASS(TObjectPropertyEditor)
public:
    TObjectPropertyEditor();
    /// Closes the window and frees the property list.
    ~TObjectPropertyEditor() override;

    /// The window, created on first use.
    [[nodiscard]] TFProp *Form();
    [[nodiscard]] virtual qint32 GetLeft();
    [[nodiscard]] virtual qint32 GetTop();
    [[nodiscard]] virtual qint32 GetWidth();
    [[nodiscard]] virtual qint32 GetHeight();
    virtual void SetLeft(qint32 value);
    virtual void SetTop(qint32 value);
    virtual void SetWidth(qint32 value);
    virtual void SetHeight(qint32 value);
    [[nodiscard]] virtual QString GetCaption();
    virtual void SetCaption(const QString &value);

    /// Builds and shows the window over Input.
    void Execute() override;
    /// Code ApplyCell: the typed text of the cell's row is applied.
    void HandleMessage(TNexorMessage &message, bool &handled) override;

private:
    /// Fills the grids; on the first fill rows are appended, later overwritten.
    void Napln();
    void PouzijBunku(int row);

    QPointer<TFProp> mOkno;
    std::unique_ptr<TInstanceProperties> mVlastnosti;
    bool mNaplneno = false;
};

#pragma once

#include "framework/elements/Elements.h"

// Interpret scripts: which interpret renders which element in a universal
// interpret. A script is a tree per pass: class nodes (TISClass), each below
// the node of its nearest ancestor class, and element nodes (TISInstance);
// each node may carry an interpret. The script is itself the root class
// node (TElement) and takes commands through published properties, with an
// error code, so that scripts and stored element files can build it.

class TDevice;
class TInterpret;
class TISInstances;

/// A node for one element.
class TISInstance : public TOwnerEntity
{
    NEXOR_CLASS(TISInstance)
public:
    TISInstance() = default;

    [[nodiscard]] TElement *Element() const { return mElement.Get(); }
    /// Stores the element (not owned) and renames the node.
    void SetElement(TElement *element);

    /// The node's interpret, an owned child.
    [[nodiscard]] virtual TInterpret *GetInterpret() const;
    /// Frees the previous interpret, adds the new one as a child, renames the node.
    virtual void SetInterpret(TInterpret *interpret);
    /// The element is the node's element.
    [[nodiscard]] virtual bool Matches(TElement *element);
    /// The class is that of the node's element.
    [[nodiscard]] virtual bool MatchesClass(const TElementClass *cls);
    /// The node's interpret for its own element; nil for any other.
    [[nodiscard]] virtual TInterpret *FindInterpret(TElement *element);
    virtual void AttachDevice(TDevice *device);
    virtual void DetachDevice();
    /// element name + "(" + class + "):" + interpret name, the parts that
    /// can be read; nothing read leaves the name.
    virtual void RefreshName();

protected:
    /// The interpret's name; empty without one.
    [[nodiscard]] QString InterpretName() const;

private:
    TWeakElement mElement;
    TWeakElement mInterpret;
};

/// The nodes below a class node; in a script, one per pass.
class TISInstances : public TOwnerEntity
{
    NEXOR_CLASS(TISInstances)
public:
    TISInstances() = default;
};

/// A node for an element class: below it lie the nodes of its descendant
/// classes and of its elements.
class TISClass : public TISInstance
{
    NEXOR_CLASS(TISClass)
public:
    TISClass() = default;

    [[nodiscard]] const TElementClass *ElementClass() const { return mClass; }
    void SetElementClass(const TElementClass *cls);
    /// Empty without a class.
    [[nodiscard]] QString ElementClassName() const;
    /// Looked up in the class registry; an unknown name leaves no class.
    void SetElementClassName(const QString &name);
    /// No node list, or an empty one.
    [[nodiscard]] bool IsLeaf();

    /// The element is of the node's class or a descendant.
    [[nodiscard]] bool Matches(TElement *element) override;
    /// The class inherits from the node's class.
    [[nodiscard]] bool MatchesClass(const TElementClass *cls) override;
    /// The interpret of the most specific node on the element's path: an
    /// element node before its class node; a node without one gives nil.
    [[nodiscard]] TInterpret *FindInterpret(TElement *element) override;
    /// The node's own interpret, then every node of its list; a failing
    /// node is reported and the next one follows.
    void AttachDevice(TDevice *device) override;
    void DetachDevice() override;
    void RefreshName() override;

    /// The node list, created on first use as an owned child.
    [[nodiscard]] virtual TISInstances *GetInstances();
    /// Inserts an element node into the subtrees of the class nodes its
    /// element belongs to, or into this list.
    virtual void SetNextInstance(TISInstance *node);
    /// Inserts a class node below its nearest ancestor's node, taking the
    /// nodes of its descendants and elements below it.
    virtual void InsertClass(TISClass *node);
    /// InsertClass, for a class node.
    virtual void SetNextClass(TISInstance *node);

protected:
    /// The node list held, without creating it.
    [[nodiscard]] virtual TISInstances *ExistingInstances() const;

private:
    const TElementClass *mClass = nullptr;
    TWeakElement mInstances;
};

/// The root of a script: the class node of TElement whose children are the
/// pass lists ("Pass " + index); its node list is that of the current pass.
class TInterpretScript : public TISClass
{
    NEXOR_CLASS(TInterpretScript)
public:
    /// The results of the commands.
    enum TError : qint32 {
        NoError = 0,
        NotFound = 1,
        UnknownClass = 2,
        NoCurrentNode = 3,
        NilElement = 4,
        NoInterpret = 5,
        PassOutOfRange = 8,
    };

    TInterpretScript();

    [[nodiscard]] qint32 PassesCount();
    /// Appends pass lists or frees the last ones down to `count`; a negative count does nothing.
    void SetPassesCount(qint32 count);
    [[nodiscard]] qint32 Pass() const { return mPass; }
    /// Selects the pass (making one when there is none); out of range: Error 8 and pass 0.
    void SetPass(qint32 pass);
    [[nodiscard]] qint32 Error() const { return mError; }
    void SetError(qint32 value) { mError = value; }
    [[nodiscard]] bool IsError() const { return mError > 0; }
    [[nodiscard]] bool NoRect() const { return mNoRect; }
    void SetNoRect(bool value) { mNoRect = value; }
    /// The current node; the script itself when there is none.
    [[nodiscard]] TISInstance *ActualItem() const;

    // The commands.
    void SetNewElement(TElement *element);
    void SetNewClassName(const QString &name);
    void SetFindElement(TElement *element);
    void SetFindClassName(const QString &name);
    void SetFindInterpretName(const QString &name);
    [[nodiscard]] TElement *ActualElement();
    void SetActualElement(TElement *element);
    [[nodiscard]] QString ActualClassName();
    void SetActualClassName(const QString &name);
    [[nodiscard]] TInterpret *ActualInterpret();
    void SetActualInterpret(TInterpret *interpret);
    [[nodiscard]] QString ActualInterpretName();
    void SetActualInterpretName(const QString &name);
    /// Frees the current node, unless it is the script; Error 3 then.
    void SetDeleteActualItem(bool value);

    /// The list of the current pass; pass 0 is made when there is none.
    [[nodiscard]] TISInstances *GetInstances() override;
    /// The script's name stays "Interpret Script".
    void RefreshName() override;

protected:
    [[nodiscard]] TISInstances *ExistingInstances() const override;

private:
    [[nodiscard]] QList<TISInstances *> PassLists();
    void SetActualItem(TISInstance *node);
    /// Whether a node other than the script is current; Error 3 when not.
    [[nodiscard]] bool HasActualNode();
    /// The node with its interpret's NoRect taken from the script.
    void GiveInterpret(TISInstance &node, TInterpret *interpret);

    qint32 mError = 0;
    qint32 mPass = 0;
    bool mNoRect = false;
    TWeakElement mActualItem;
    TWeakElement mPassList;
};

/// Registers TISInstance, TISClass and TInterpretScript; a second call does nothing.
void RegisterInterpretScriptClasses();

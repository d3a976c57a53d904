#pragma once

#include "framework/elements/E_Class.h"
#include "framework/tools/Tools.h"

#include <memory>
#include <vector>

// The loader of stored element files (.NEX): it reads the NEX0 stream into a
// new element tree. Classes and properties are matched by name against the
// classes as they are now; changed classes give warnings (code 8 to the main
// tool) and never stop the load. A damaged file stops it with EBadStream
// (NexStream.h) naming the file and the position; nothing read is kept then.

class TNexReader;

class TNexorLoader : public TTool
{
    NEXOR_CLASS(TNexorLoader)
public:
    TNexorLoader();
    /// Frees the elements that nothing holds after loading (see Execute).
    ~TNexorLoader() override;

    [[nodiscard]] const QString &FileName() const { return mFileName; }
    void SetFileName(const QString &value) { mFileName = value; }
    /// A file from a data folder: classes that only trusted code may create
    /// load as unknown classes (plain owner entities), and the values of
    /// trusted-only properties are skipped with a warning.
    void SetUntrustedSource(bool value) { mUntrusted = value; }
    [[nodiscard]] bool UntrustedSource() const { return mUntrusted; }

    /// "FileName" for every position.
    [[nodiscard]] QString GetArgumentName(int index) override;

protected:
    struct TState;

    /// Reads a tree from `stream` (the bytes after the four magic bytes);
    /// Output is its root. Elements that end up held by nothing but a
    /// reference (inline copies of elements outside the saved tree, further
    /// top-level records) live as long as the loader.
    void LoadFrom(TNexReader &stream);

    virtual void BeginLoad(qint64 streamSize);
    virtual void EndLoad();
    /// The stream's three header texts, ignored.
    virtual void ReadHeader();
    /// One list of items: class records and element records (nested for inline references).
    virtual void ReadElements();
    virtual void ReadClassRecord();
    /// Matches the class name against the registry.
    virtual void BeginClass(const QString &name);
    /// Matches one stored property against the current class.
    virtual void AddClassProperty(const QString &name, qint32 storedKind);
    virtual void BeginElement(qint32 classIndex);
    virtual void ReadProperties();
    virtual void ReadChildren();
    virtual void AddChild(qint32 number);
    virtual void ShowReadProgress();

    /// Posts a loader warning (code 8) to the main tool.
    void Warn(const QString &text);

private:
    void ReadElementRecord(qint32 classIndex);
    void ReadPropertyValue(int fileIndex);
    [[nodiscard]] TElement *ReadInlineElement();
    void ApplyValue(TElement *element, int fileIndex, const TPropValue &value);
    void ResolveForwardReferences();
    /// Fails the load when the loaded elements own each other in a circle.
    void CheckOwnershipCycles();
    void FreeLoadedElements();
    void KeepStrays(const TElement *output);

    QString mFileName;
    bool mUntrusted = false;
    std::unique_ptr<TState> mState;
    QList<TWeakElement> mStrays;
};

/// Reads the NEX0 stream from the file FileName; a "TPF0" file goes to LoadOldFormat.
class TStreamLoader : public TNexorLoader
{
    NEXOR_CLASS(TStreamLoader)
public:
    TStreamLoader() = default;
    /// EBadStreamName for an empty name, EBadStream for a missing, unreadable or damaged file.
    void Execute() override;

protected:
    /// The older TPF0 stream, read by TLoader under the same trust; its
    /// root becomes Output. A damaged file raises EBadStream.
    virtual void LoadOldFormat(const QByteArray &content);
};

/// The loader created by class name ("TLoad", positional argument: the file name).
class TLoad : public TStreamLoader
{
    NEXOR_CLASS(TLoad)
public:
    TLoad() = default;
    [[nodiscard]] static std::unique_ptr<TLoad> CreateForFile(const QString &fileName);
};

/// Loads the tree stored in the file; the caller owns it. Raises EBadStream
/// or EBadStreamName. Elements that nothing holds but a reference are freed
/// with the loader, so such references are nil afterwards.
[[nodiscard]] std::unique_ptr<TElement> LoadElementFile(const QString &fileName);

/// Frees what a failed load read: the elements that nothing holds first, so
/// that an owner frees what only it holds, then whatever is left.
void FreeElementsRead(const std::vector<TWeakElement> &elements);

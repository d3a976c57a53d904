#pragma once

#include "framework/tools/T_Recurs.h"

#include <QHash>

#include <memory>

// The saver of stored element files (.NEX): it writes an element tree as the
// NEX0 stream, children before their owner, each element once. Elements
// outside the tree that a property refers to are written inline at each
// reference. The file is replaced only once the new one is completely
// written; a failed save leaves the previous file as it was.

class TNexWriter;

class TNexorSaver : public TRecursor
{
    NEXOR_CLASS(TNexorSaver)
public:
    TNexorSaver();
    ~TNexorSaver() override;

    [[nodiscard]] const QString &FileName() const { return mFileName; }
    void SetFileName(const QString &value) { mFileName = value; }

    /// "FileName" for every position.
    [[nodiscard]] QString GetArgumentName(int index) override;
    /// True for every entity.
    [[nodiscard]] bool QGoInside(TElement *element) override;
    /// Always true: an element is written after its children.
    bool AfterElement(TElement *element) override;
    /// Writes one element (once per save).
    void ProcessElement(TElement *element) override;

protected:
    /// Writes the stream of Input into `writer`. The walk runs twice: the
    /// first, silent run numbers every element, so that a reference to an
    /// element written later (a child's reference to its owner) carries the
    /// number that element will have.
    void WriteTree(TNexWriter &writer);

    virtual void WriteHeader();
    virtual void WriteClassRecord(const TElementClass &cls, int index);
    virtual void WriteProperties();
    virtual void WriteChildren(TElement *element);
    virtual void WriteElementRef(TElement *element);

private:
    void RunPass(bool dryRun);
    /// The class's number in the file; its record is written on first use.
    int ListClass(const TElementClass &cls);
    void Warn(const QString &text);

    QString mFileName;
    TNexWriter *mWriter = nullptr;
    bool mDryRun = false;
    qint32 mTreeMark = 0;
    qint32 mWritten = 0;
    TElement *mCurrent = nullptr;
    QHash<QString, int> mClassIndex;
    QHash<const TElement *, qint32> mNumbers;
    QHash<const TElement *, qint32> mPlanned;
};

/// Writes the NEX0 stream to the file FileName.
class TStreamSaver : public TNexorSaver
{
    NEXOR_CLASS(TStreamSaver)
public:
    TStreamSaver() = default;
    /// Raises std::runtime_error without Input or when the file cannot be written.
    void Execute() override;
};

/// The saver created by class name ("TSave", positional argument: the file name).
class TSave : public TStreamSaver
{
    NEXOR_CLASS(TSave)
public:
    TSave() = default;
    [[nodiscard]] static std::unique_ptr<TSave> CreateForFile(const QString &fileName);
};

/// Saves the tree of `root` into the file; raises std::runtime_error on failure.
void SaveElementFile(TElement &root, const QString &fileName);

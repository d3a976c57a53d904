#pragma once

#include "framework/tools/T_Recurs.h"

#include <QHash>

#include <vector>

// The older TPF0 stream of stored element files: the signature "TPF0", then
// a list of element records, children before their owners and the saved
// root last. No class description is stored: every class writes and reads
// its own record (TElement::WriteToWriter, ReadFromReader) on the value
// codec of NexStream.h, and an element is referred to by its number, its
// position among the records. The NEX0 loader hands "TPF0" files to
// TLoader; TSaver still writes the format.

class TNexReader;
class TNexWriter;

/// What the records of one save are written with: the value codec and the
/// numbers given so far.
class TOldStreamWriter
{
public:
    explicit TOldStreamWriter(TNexWriter &values) : mValues(values) {}

    [[nodiscard]] TNexWriter &Values() { return mValues; }
    /// Raw little-endian values of the fixed fields.
    void WriteRawInt32(qint32 value);
    void WriteRawDouble(double value);
    /// The element's number in this save; -1 while it has not been written.
    [[nodiscard]] qint32 NumberOf(const TElement *element) const { return mNumbers.value(element, -1); }
    void SetNumber(const TElement *element, qint32 number) { mNumbers.insert(element, number); }

private:
    TNexWriter &mValues;
    QHash<const TElement *, qint32> mNumbers;
};

/// What the records of one load are read with: the value codec and the
/// elements read so far. Every number is checked against them.
class TOldStreamReader
{
public:
    explicit TOldStreamReader(TNexReader &values) : mValues(values) {}

    [[nodiscard]] TNexReader &Values() { return mValues; }
    [[nodiscard]] qint32 ReadRawInt32();
    [[nodiscard]] double ReadRawDouble();
    /// The element read before under that number; EBadStream for any other number.
    [[nodiscard]] TElement *Element(qint32 number);
    /// The same for a child of the record being read: the depth of the tree
    /// it builds is limited, so that freeing it cannot overrun the stack.
    [[nodiscard]] TElement *Child(qint32 number);
    /// Takes the element whose record was read as the next number.
    void Append(TElement *element);
    /// Every element read, in the order of their numbers.
    [[nodiscard]] const std::vector<TWeakElement> &Elements() const { return mElements; }
    /// Raises EBadStream naming the file and the position.
    [[noreturn]] void Fail(const QString &what) const;

private:
    TNexReader &mValues;
    std::vector<TWeakElement> mElements;
    /// Height of each element's subtree, by number.
    std::vector<int> mHeights;
    /// Height of the record being read.
    int mHeight = 1;
};

/// Loads a TPF0 file. The file name is the tool's Name ("NEXOR.NEX" when created).
class TLoader : public TTool
{
    NEXOR_CLASS(TLoader)
public:
    TLoader();

    /// A file from a data folder: a class that only trusted code may create
    /// loads as the plain class of its record (an owner entity or element),
    /// with a warning.
    void SetUntrustedSource(bool value) { mUntrusted = value; }
    [[nodiscard]] bool UntrustedSource() const { return mUntrusted; }

    /// Loads the file named by Name; Output is its root. EBadStreamName for
    /// an empty name and EBadStream for a file that cannot be read or lacks
    /// the signature reach the caller; a damaged record or an unregistered
    /// class is shown in an error box and leaves Output empty.
    void Execute() override;
    /// Reads the stream in `content`, the file `sourceName`; Output is its
    /// root. Raises EBadStream naming the file (and the class whose record
    /// failed); nothing read is kept then.
    void Load(const QByteArray &content, const QString &sourceName);

private:
    void ReadRecord(TOldStreamReader &reader, const QString &sourceName);
    /// The class to create for a record of `name`; EBadStream when none.
    [[nodiscard]] const TElementClass &RecordClass(const QString &name, const QString &sourceName);

    bool mUntrusted = false;
};

/// Saves the tree of its Input as a TPF0 file, each element once, children
/// before their owners. The file name is the tool's Name ("NEXOR.NEX" when
/// created); it is replaced only once the new one is completely written.
class TSaver : public TRecursor
{
    NEXOR_CLASS(TSaver)
public:
    TSaver();

    /// EBadStreamName for an empty name; std::runtime_error without Input or
    /// when the file cannot be written.
    void Execute() override;
    /// True for every entity.
    [[nodiscard]] bool QGoInside(TElement *element) override;
    /// Always true: an element is written after its children.
    bool AfterElement(TElement *element) override;
    /// Writes an element not written before in this save.
    void ProcessElement(TElement *element) override;

private:
    TOldStreamWriter *mWriter = nullptr;
    qint32 mMark = 0;
    qint32 mCount = 0;
};

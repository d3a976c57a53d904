/*
 * Joins shared polylines into longer lines and rings and keeps one direction bit per child.
 * TLineChain presents the lines as one run of vertices by overriding GetCoordsCount and
 * GetCoordinate, on which the inherited measuring code is built. Bit i belongs to child i, so
 * inserting or removing a child must go with the matching change in TLineOrigins, or the lines
 * behind it turn round. BuildArea turns a chain into a plain ring of copied vertices that no
 * longer depends on the lines.
 */
#include "framework/geometry/E_Geometry.h"

#include "framework/elements/E_ClassBuilder.h"
#include "framework/elements/ElementsMessages.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

// --------------------------------------------------------------- TLineOrigins

namespace {

// The lowest bit of a byte comes out first: 05 gives true, false, true and five times false. The
// result comes in whole bytes, so it can hold more bits than there are lines.
std::vector<bool> Unpack(const QByteArray &bytes)
{
    std::vector<bool> bits(size_t(bytes.size()) * 8);
    for (size_t i = 0; i < bits.size(); ++i)
        bits[i] = (quint8(bytes[qsizetype(i / 8)]) >> (i % 8)) & 1;
    return bits;
}

/// The bits of `lines` lines, in as many bytes as they need.
QByteArray Pack(std::vector<bool> bits, qint32 lines)
{
    // Drops bits beyond the last line and fills missing ones with false; 9 lines then take (9 + 7)
    // / 8 = 2 bytes.
    bits.resize(size_t(std::max(lines, 0)));
    QByteArray bytes((qsizetype(bits.size()) + 7) / 8, '\0');
    for (size_t i = 0; i < bits.size(); ++i) {
        if (bits[i])
            bytes[qsizetype(i / 8)] = char(quint8(bytes[qsizetype(i / 8)]) | (1u << (i % 8)));
    }
    return bytes;
}

} // namespace

bool TLineOrigins::Forward(qint32 line) const
{
    // A line beyond the stored bytes reads as backward, in keeping with the zero bytes SetForward
    // appends.
    if (line < 0 || line / 8 >= mBits.size())
        return false;
    return (quint8(mBits[line / 8]) >> (line % 8)) & 1;
}

void TLineOrigins::SetForward(qint32 line, bool forward)
{
    if (line < 0)
        return;
    if (line / 8 >= mBits.size())
        mBits.append(line / 8 + 1 - mBits.size(), '\0');
    const quint8 mask = quint8(1u << (line % 8));
    quint8 byte = quint8(mBits[line / 8]);
    byte = forward ? quint8(byte | mask) : quint8(byte & ~mask);
    mBits[line / 8] = char(byte);
}

void TLineOrigins::Insert(qint32 line, bool forward, qint32 lines)
{
    if (line < 0)
        return;
    std::vector<bool> bits = Unpack(mBits);
    // The insert position must lie within the vector; bits missing before it count as backward.
    if (size_t(line) > bits.size())
        bits.resize(size_t(line));
    // With 05 stored for three lines, inserting true at 1 gives 1, 1, 0, 1 for four lines, packed
    // as 0B.
    bits.insert(bits.begin() + line, forward);
    mBits = Pack(std::move(bits), lines);
}

void TLineOrigins::Remove(qint32 line, qint32 lines)
{
    std::vector<bool> bits = Unpack(mBits);
    // An index outside the bits erases nothing, but the string is still cut to `lines`.
    if (line >= 0 && size_t(line) < bits.size())
        bits.erase(bits.begin() + line);
    mBits = Pack(std::move(bits), lines);
}

QString TLineOrigins::Hex() const
{
    return QString::fromLatin1(mBits.toHex().toUpper());
}

void TLineOrigins::SetHex(const QString &text)
{
    QByteArray bits;
    for (qsizetype i = 0; i + 1 < text.size(); i += 2) {
        const QString pair = text.mid(i, 2);
        bool ok = false;
        const uint value = pair.toUInt(&ok, 16);
        if (!ok)
            throw std::invalid_argument(
                (QStringLiteral("'$") + pair + QStringLiteral("' is not a valid integer value")).toStdString());
        bits.append(char(value));
    }
    // Assigned after the whole text has been read, so a bad pair leaves the earlier bits
    // untouched.
    mBits = bits;
}

// ----------------------------------------------------------------- TLineChain

template <class Base> qint32 TLineChain<Base>::GetCoordsCount()
{
    qint32 count = 0;
    // The end vertex of a line is left out because the next line starts with it: lines of 3 and 4
    // vertices count 2 + 3 = 5. The lower bound keeps an empty line from counting -1.
    for (TPolyLineElement *line : ChildrenOfClass<TPolyLineElement>(*this))
        count += std::max(line->GetCoordsCount() - 1, 0);
    return count;
}

template <class Base> TCoordinate *TLineChain<Base>::GetCoordinate(qint32 index)
{
    if (index < 0)
        return nullptr;
    qint32 start = 0;
    // Runs over all children, not just the polylines, because `j` also selects the direction bit.
    for (int j = 0; j < this->GetCount(); ++j) {
        TElement *child = this->GetElement(j);
        if (!child || !child->InheritsFrom(TPolyLineElement::StaticClass()))
            continue;
        auto *line = static_cast<TPolyLineElement *>(child);
        const qint32 vertices = line->GetCoordsCount();
        const qint32 span = std::max(vertices - 1, 0);
        if (index < start + span) {
            const qint32 k = index - start;
            // A backward line of 4 vertices yields 3, 2, 1 for k = 0, 1, 2; its vertex 0 is the
            // end left to the next line.
            return line->GetCoordinate(mOrigins.Forward(j) ? k : vertices - 1 - k);
        }
        start += span;
    }
    return nullptr;
}

template <class Base> void TLineChain<Base>::AddLine(TPolyElement *line, bool forward)
{
    if (!line)
        return;
    this->AddChildWidening(line);
    // Must follow the adding, since the new child's index picks the bit.
    mOrigins.SetForward(this->GetCount() - 1, forward);
}

template <class Base> void TLineChain<Base>::HandleGeometryMessage(TNexorMessage &message, bool &handled)
{
    TElement *sender = message.Sender();
    TElement *data = message.Data();
    const TElementClass &lineClass = TPolyLineElement::StaticClass();
    if (!sender || !data || !sender->InheritsFrom(lineClass) || !data->InheritsFrom(lineClass))
        return;
    const int at = this->IndexOfElement(sender);
    // A sender that is not in this chain leaves the message unhandled.
    if (at < 0)
        return;
    const bool forward = mOrigins.Forward(at);
    // Either way the new line lands at the sender's first vertex: that is the sender's start in
    // the chain when it runs forward, its end when it runs backward.
    const int index = forward ? at : at + 1;
    const bool turned = static_cast<TPolyLineElement *>(sender)->Angle() != 0.0;
    this->UpdateByElement(data);
    this->InsertElement(index, data);
    // The inequality flips the sender's direction when `turned` is set. GetCount() already
    // includes the new line here, as Insert expects.
    mOrigins.Insert(index, forward != turned, this->GetCount());
    handled = true;
}

template <class Base> void TLineChain<Base>::SetElementToRemove(TElement *element)
{
    // The bit goes first, while the element can still be found by index; GetCount() - 1 is the
    // number of children left afterwards.
    if (const int index = this->IndexOfElement(element); index >= 0)
        mOrigins.Remove(index, this->GetCount() - 1);
    Base::SetElementToRemove(element);
}

template <class Base> void TLineChain<Base>::FreeElement(TElement *element)
{
    // Same order as in SetElementToRemove: the index is needed before the base class frees the
    // element.
    if (const int index = this->IndexOfElement(element); index >= 0)
        mOrigins.Remove(index, this->GetCount() - 1);
    Base::FreeElement(element);
}

// The template's members are defined in this file and the header declares these two instances
// extern, so a chain over another base needs a line in both places.
template class TLineChain<TPolyLineElement>;
template class TLineChain<TAreaElement>;

// ------------------------------------------------------ TMultiPolyLineElement

NEXOR_IMPLEMENT_CLASS(TMultiPolyLineElement, TPolyLineElement, "E_Geometry")

void TMultiPolyLineElement::DeclareProperties(TPropertyBuilder<TMultiPolyLineElement> &p)
{
    using T = TMultiPolyLineElement;
    p.String("LinesOriginesHex", &T::LinesOriginesHex, &T::SetLinesOriginesHex);
}

double TMultiPolyLineElement::GetLength()
{
    double length = 0.0;
    // Sums whole lines, so direction does not matter and the last line's end, which the chain's
    // vertex run leaves out, is included.
    for (TPolyElement *line : ChildrenOfClass<TPolyElement>(*this))
        length += line->GetLength();
    return length;
}

bool TMultiPolyLineElement::ContainsPoint(double x, double y, double tolerance)
{
    const QList<TGeometry *> parts = ChildrenOfClass<TGeometry>(*this);
    return std::any_of(parts.begin(), parts.end(),
                       [&](TGeometry *part) { return part->ContainsPoint(x, y, tolerance); });
}

TGeometry *TMultiPolyLineElement::FindHit(double x, double y, double tolerance)
{
    for (TGeometry *part : ChildrenOfClass<TGeometry>(*this)) {
        // Asking the part's own FindHit returns the innermost line when chains are nested.
        if (TGeometry *hit = part->FindHit(x, y, tolerance))
            return hit;
    }
    return nullptr;
}

// ------------------------------------------------------- TPolyLineAreaElement

NEXOR_IMPLEMENT_CLASS(TPolyLineAreaElement, TAreaElement, "E_Geometry")

void TPolyLineAreaElement::DeclareProperties(TPropertyBuilder<TPolyLineAreaElement> &p)
{
    using T = TPolyLineAreaElement;
    p.String("LinesOriginesHex", &T::LinesOriginesHex, &T::SetLinesOriginesHex);
}

TAreaElement *TPolyLineAreaElement::BuildArea()
{
    auto *area = new TAreaElement;
    bool first = true;
    for (int j = 0; j < GetCount(); ++j) {
        TElement *child = GetElement(j);
        if (!child || !child->InheritsFrom(TPolyLineElement::StaticClass()))
            continue;
        auto *line = static_cast<TPolyLineElement *>(child);
        const qint32 vertices = line->GetCoordsCount();
        const bool forward = mOrigins.Forward(j);
        // A line starts where the one before it ended: its first vertex is that end.
        for (qint32 k = first ? 0 : 1; k < vertices; ++k) {
            // Lines of 3 and 4 vertices give 3 + 3 = 6 copies; in a closed chain the last repeats
            // the first, which adds nothing to the area.
            if (const TCoordinate *vertex = line->GetCoordinate(forward ? k : vertices - 1 - k))
                area->SetNextElement(vertex->CloneCoordinate());
        }
        // Reached by polylines alone, so another child in front does not cost the ring its first
        // vertex.
        first = false;
    }
    // Copied after the vertices are in, so the chain's rectangle stands whatever adding them did.
    area->GetRectangle()->Assign(*GetRectangle());
    area->GetRefPoint()->SetX(GetRelRefX());
    area->GetRefPoint()->SetY(GetRelRefY());
    return area;
}

TAreaElement *TPolyLineAreaElement::BuildAreaWithHoles()
{
    TAreaElement *area = BuildArea();
    area->SetFixedArea(GetFixedArea());
    area->SetFixedAreaIndex(GetFixedAreaIndex());
    if (TRectEntity *holes = Holes()) {
        // Holes that are themselves chains of lines are converted; other children of the container
        // are passed over.
        for (TPolyLineAreaElement *hole : ChildrenOfClass<TPolyLineAreaElement>(*holes))
            area->AddHole(hole->BuildArea());
    }
    return area;
}

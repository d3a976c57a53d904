#pragma once

class TStringListElement;

/// A reader of one file of the national data-exchange standard, as the
/// loaders of code lists, owners and stand lines see it: it reads the file
/// line by line into its header carrier. The readers of the two file layouts
/// (code lists and data) implement it.
///
/// Calling order: read a line, stop when the reader is at its end, use the
/// carrier, read the next line.
class TPrenasecZeStandardu
{
public:
    virtual ~TPrenasecZeStandardu() = default;

    /// Reads the next data line into the carrier and counts it; at the end
    /// of the data the carrier keeps the line before.
    virtual void NactiRadek() = 0;
    /// Past the last data line (at once for a file that could not be opened).
    [[nodiscard]] virtual bool Konec() const = 0;
    /// Lines read so far, the last one included: the number of the line in
    /// the carrier, from 1.
    [[nodiscard]] virtual int CisloNactenehoRadku() const = 0;
    /// The line read last: one item per column of the file's header, named
    /// after the column in capitals, holding the line's value as the file
    /// holds it in code page 852, one character per byte (U+0000 to U+00FF);
    /// Latin2NaCp1250 turns it into text.
    [[nodiscard]] virtual TStringListElement &NosicHlavicka() = 0;
};

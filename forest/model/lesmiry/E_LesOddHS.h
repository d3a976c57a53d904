#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The management set (HS) of a storey from the unit's management-set tables:
// the share-weighted vote of its species lines by the current rule, the older
// rule that tries a series of category keys, and the small HS-derived values.

class TCiselNexor;
class TConditionCache;
class TEtaz;
template <class T> class TPropertyBuilder;

/// The answer of a per-species rule: a management set, or a failure text.
struct THSDreviny
{
    qint32 HS = 0;
    QString Text;
};

/// The management set of a species code as main (false) or supporting (true) species.
using TPravidloHS = std::function<THSDreviny(const QString &kod, bool podpurna)>;

/// One voting line: species code and its share.
struct THlasHS
{
    QString Kod;
    double Podil = 0;
};

/// The share-weighted vote over the lines. A line whose main answer is a
/// failure votes for -1 and adds its text (and a blank) to `text`; when -1
/// wins, the result is 0 and `text` holds the collected texts, else `text`
/// is emptied. At most 21 different sets take part; further ones are left out.
[[nodiscard]] qint32 HSHlasovanim(const QList<THlasHS> &radky, const TPravidloHS &pravidlo, QString &text);

/// The storey's voting lines: its species lines, else its afforestation lines.
[[nodiscard]] QList<THlasHS> HlasyEtaze(TEtaz &e);

/// A storey's full designation, made when a message first names it and then
/// kept: a failed derivation and its caller's report name the storey alike.
class TOznaceniEtaze
{
public:
    explicit TOznaceniEtaze(TEtaz &e) : mEtaz(e) {}
    [[nodiscard]] const QString &Text();

private:
    TEtaz &mEtaz;
    std::optional<QString> mText;
};

/// HSdleLumbraNas: the set by the current rule (the older one while the
/// model switch HSPostaru is on); a failure (0) is reported.
[[nodiscard]] qint32 HSdleLumbraNas(TEtaz &e);
/// The same with the storey's code lists already found (nil: none).
[[nodiscard]] qint32 HSdleLumbraNas(TEtaz &e, TCiselNexor *nexor);
/// The same, a failure's message naming the storey by `oznaceni`.
[[nodiscard]] qint32 HSdleLumbraNas(TEtaz &e, TOznaceniEtaze &oznaceni);
/// HSdleLumbraNasStary: the set by the older rule; a failure (0) is reported.
[[nodiscard]] qint32 HSdleLumbraNasStary(TEtaz &e);
/// The intervention the storey's set proposes at its age; "neni CiselNexor"
/// without code lists.
[[nodiscard]] QString zasahDleDEZ(TEtaz &e);

/// The compiled conditions of the management-set rules, kept for the whole
/// session so that each text is parsed once however many storeys ask for it.
[[nodiscard]] TConditionCache &PodminkyHS();

/// Publishes HSdleLumbraNas, HSdleLumbraNasStary, zasahDleDEZ, CIL_HSzHS and CIL_HSzHS_TVL.
void HSVlastnosti(TPropertyBuilder<TEtaz> &p);

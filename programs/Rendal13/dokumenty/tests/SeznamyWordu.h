#pragma once

// What the tests of the Word lists share: the work folder of KontextWordu
// with the scripted messages, work-table rows built in code, a progress
// window whose stop is pressed at a chosen row, and the XML of a written
// document.

#include "programs/Rendal13/dokumenty/tests/KontextWordu.h"

#include "platform/office/ZipArchive.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/ScopedInteraction.h"

#include <climits>

// A progress window that records its texts and asks to stop once it has
// shown `zastavPo` of them.
class TZastavovaciPrubeh : public platform::ui::Progress
{
public:
    explicit TZastavovaciPrubeh(int zastavPo = INT_MAX) : mZastavPo(zastavPo) {}
    void setMaximum(int) override {}
    void setValue(int) override {}
    void setText(const QString &text) override { mTexty << text; }
    [[nodiscard]] bool cancelRequested() const override { return mTexty.size() >= mZastavPo; }

    QStringList mTexty;

private:
    int mZastavPo;
};

class SeznamyWordu : public KontextWordu
{
protected:
    /// Rows of a work table: its fields, then one list of values per row.
    static platform::canvas::ReportRows Radky(const QStringList &pole, const QList<QVariantList> &radky)
    {
        return {pole, radky};
    }

    /// The document's body XML.
    [[nodiscard]] QString Xml(int polozka) const
    {
        return QString::fromUtf8(platform::office::zipMember(
            platform::office::readZip(CestaDokumentuWordu(mKontext, polozka)), QStringLiteral("word/document.xml")));
    }

    [[nodiscard]] int ZlomyStranky(int polozka) const { return int(Xml(polozka).count(u"w:type=\"page\"")); }

    [[nodiscard]] QStringList Zpravy() const
    {
        return mUi->texts({platform::ui::ScriptedInteraction::Kind::Message});
    }

    platform::ui::ScopedInteraction mUi;
    TZastavovaciPrubeh mPrubeh;
};

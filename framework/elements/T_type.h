#pragma once

#include "framework/tools/Tools.h"

#include <utility>

// Settings-file access as a tool: reads and writes one key, or a whole
// section as a name/value list.

class TStringListElement;

class TIniFileTool : public TTool
{
    NEXOR_CLASS(TIniFileTool)
public:
    TIniFileTool() = default;

    [[nodiscard]] const QString &FileName() const { return mFileName; }
    /// A bare name of a missing file becomes the file of that name in the
    /// per-user configuration folder when one is there.
    void SetFileName(const QString &name);
    [[nodiscard]] const QString &Section() const { return mSection; }
    void SetSection(const QString &value) { mSection = value; }
    [[nodiscard]] const QString &Ident() const { return mIdent; }
    void SetIdent(const QString &value) { mIdent = value; }
    [[nodiscard]] const QString &DefaultValue() const { return mDefaultValue; }
    void SetDefaultValue(const QString &value) { mDefaultValue = value; }
    [[nodiscard]] TStringListElement *PreSetStringListElement() const;
    void SetPreSetStringListElement(TStringListElement *list);

    /// Ident's value in Section (DefaultValue when missing); empty without the file.
    [[nodiscard]] QString Value() const;
    /// Writes Ident in Section, only into an existing file.
    void SetValue(const QString &value);
    /// One item per key of Section, named by the key and holding its value;
    /// nil without the file or keys. The items go to PreSetStringListElement
    /// when set, else to a new list that the tool keeps until the next read.
    [[nodiscard]] TStringListElement *IdentsElement();
    /// The section's values read as list lines ("name=value" or a bare name);
    /// nil and the list as for IdentsElement.
    [[nodiscard]] TStringListElement *ValuesElement();
    /// Writes every item as key = item name, value = item value into
    /// Section, creating the file when needed.
    void SetValuesElement(TStringListElement *list);

private:
    [[nodiscard]] bool FileExists() const;
    /// The keys of Section with their values, in the file's order; none
    /// without the file.
    [[nodiscard]] QList<std::pair<QString, QString>> SectionEntries() const;
    /// The list that receives read items: the preset one, or a fresh child.
    TStringListElement *ResultList();

    QString mFileName;
    QString mSection;
    QString mIdent;
    QString mDefaultValue;
    TWeakElement mPreSet;
    TWeakElement mResult;
};

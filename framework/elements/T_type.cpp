/*
 * Gives access to a settings file through the properties of a tool. File name, section and key are
 * plain state set beforehand; each read or write opens the file anew from that state, so the tool
 * caches no file content. Both list getters collect the section through SectionEntries and fill
 * the list from ResultList, so without a preset list they share one result, and reading either
 * frees what the other returned.
 */
#include "framework/elements/T_type.h"

#include "framework/utils/AppPaths.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/elements/E_type.h"
#include "framework/elements/RealIniFile.h"

#include <QFileInfo>

NEXOR_IMPLEMENT_CLASS(TIniFileTool, TTool, "T_type")

void TIniFileTool::DeclareProperties(TPropertyBuilder<TIniFileTool> &p)
{
    using T = TIniFileTool;
    // FileName looks for the file; Value and the lists read and write it.
    p.String("FileName", &T::FileName, &T::SetFileName).TrustedOnly();
    // This property and the next two touch only fields of the tool, not the disk, and so carry no
    // TrustedOnly mark.
    p.String("Section", &T::Section, &T::SetSection);
    p.String("Ident", &T::Ident, &T::SetIdent);
    p.String("DefaultValue", &T::DefaultValue, &T::SetDefaultValue);
    // Views of the file: a stored tree must not write settings when it is read back.
    p.String("Value", &T::Value, &T::SetValue).NotStored().TrustedOnly();
    p.Element<TStringListElement>("IdentsElement", &T::IdentsElement).NotStored().TrustedOnly();
    p.Element<TStringListElement>("ValuesElement", &T::ValuesElement, &T::SetValuesElement).NotStored().TrustedOnly();
    p.Element<TStringListElement>("PreSetStringListElement", &T::PreSetStringListElement,
                                  &T::SetPreSetStringListElement);
}

// The folder is searched once, when the name is set. A bare "app.ini" that is not in the working
// directory is replaced by the folder's copy if that exists now; otherwise the bare name stays,
// and FileExists tests it at each later read. Folder and name are joined as they are, so the
// folder must end with a separator.
void TIniFileTool::SetFileName(const QString &name)
{
    mFileName = name;
    if (name.isEmpty() || QFileInfo::exists(name) || name.contains(u'/') || name.contains(u'\\'))
        return;
    const QString inConfigFolder = GetWindowsFolder() + name;
    if (QFileInfo::exists(inConfigFolder))
        mFileName = inConfigFolder;
}

TStringListElement *TIniFileTool::PreSetStringListElement() const
{
    return static_cast<TStringListElement *>(mPreSet.Get());
}

void TIniFileTool::SetPreSetStringListElement(TStringListElement *list)
{
    mPreSet = list;
}

bool TIniFileTool::FileExists() const
{
    return !mFileName.isEmpty() && QFileInfo(mFileName).isFile();
}

QString TIniFileTool::Value() const
{
    if (!FileExists())
        return {};
    return TRealIniFile(mFileName).readString(mSection, mIdent, mDefaultValue);
}

void TIniFileTool::SetValue(const QString &value)
{
    if (FileExists())
        TRealIniFile(mFileName).writeString(mSection, mIdent, value);
}

TStringListElement *TIniFileTool::ResultList()
{
    // A preset list is returned as it stands, without being emptied here, and an earlier result of
    // the tool's own stays its child.
    if (TStringListElement *preset = PreSetStringListElement())
        return preset;
    // The tool owns what it creates, so a read through the property system
    // leaves nothing behind; the previous result goes.
    FreeElement(mResult.Get());
    auto *list = new TStringListElement;
    SetNextElement(list);
    mResult = list;
    return list;
}

QList<std::pair<QString, QString>> TIniFileTool::SectionEntries() const
{
    QList<std::pair<QString, QString>> entries;
    if (!FileExists())
        return entries;
    const TRealIniFile file(mFileName);
    for (const QString &key : file.readSection(mSection))
        entries.append({key, file.readString(mSection, key, QString())});
    return entries;
}

TStringListElement *TIniFileTool::IdentsElement()
{
    const QList<std::pair<QString, QString>> entries = SectionEntries();
    // Tested before ResultList is called, so a missing file or an empty section leaves the
    // previous result alive.
    if (entries.isEmpty())
        return nullptr;
    TStringListElement *list = ResultList();
    for (const auto &[key, value] : entries)
        list->AddNameValue(key, value);
    return list;
}

TStringListElement *TIniFileTool::ValuesElement()
{
    const QList<std::pair<QString, QString>> entries = SectionEntries();
    if (entries.isEmpty())
        return nullptr;
    // Only the values go on and the keys are dropped: for a key 1 holding "Color=red",
    // IdentsElement adds an item named 1, whereas this passes on the line "Color=red".
    QStringList values;
    for (const auto &[key, value] : entries)
        values.append(value);
    TStringListElement *list = ResultList();
    list->SetNextStringList(values);
    return list;
}

void TIniFileTool::SetValuesElement(TStringListElement *list)
{
    if (!list)
        return;
    TRealIniFile file(mFileName);
    for (int i = 0; i < list->GetCount(); ++i) {
        if (TStringElement *item = list->GetItem(i))
            file.writeString(mSection, item->GetName(), item->GetAsString());
    }
}

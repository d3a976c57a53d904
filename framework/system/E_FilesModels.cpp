/*
 * Declares the properties of several file-related element classes and does the work behind them. A
 * unit's header values are fetched from its file when they are read, and the catalogue makes a
 * list when it is first asked for. The file-based entity turns a write of FileName into a load:
 * the name is stored, resolved to its spelling on disk, checked and handed to the virtual
 * LoadFromFile, and the outcome is left in Error.
 */
#include "framework/system/E_Files.h"

#include "framework/utils/AppPaths.h"
#include "framework/elements/E_ClassBuilder.h"
#include "platform/text/IniFile.h"
#include "framework/elements/ElementsMessages.h"

#include <QFileInfo>

#include <exception>

NEXOR_IMPLEMENT_CLASS(TTextFileElement, TFileElement, "E_Files")

void TTextFileElement::DeclareProperties(TPropertyBuilder<TTextFileElement> &) {}

// ------------------------------------------------------------ source units

NEXOR_IMPLEMENT_CLASS(TTavricUnitElement, TFileElement, "E_Files")

void TTavricUnitElement::DeclareProperties(TPropertyBuilder<TTavricUnitElement> &p)
{
    using T = TTavricUnitElement;
    // Reading them reads the file; writing them does nothing: the header belongs to the file.
    const auto key = [](const char *name) {
        // The returned lambda keeps the bare pointer, so name must outlive the declared property;
        // the string literals passed below do.
        return [name](T &e) { return e.DescriptionValue(QLatin1String(name)); };
    };
    const auto ignore = [](T &, const QString &) {};
    p.String("Description", key("Description"), ignore).TrustedOnly();
    p.String("Version", key("Version"), ignore).TrustedOnly();
    p.String("Admin", key("Admin")).NotStored().TrustedOnly();
    p.String("TechTopic", key("TechTopic")).NotStored().TrustedOnly();
    p.String("Topic", key("Topic")).NotStored().TrustedOnly();
}

QString TTavricUnitElement::DescriptionValue(const QString &key) const
{
    if (FileName().isEmpty())
        return QString();
    try {
        // The IniFile lives for this one call and nothing is kept, so two properties read one
        // after the other open the file twice.
        const platform::text::IniFile file(FileNameOnDisk(FileName()));
        return file.readString(QStringLiteral("Unit_Description"), key, QString());
    } catch (const std::exception &error) {
        // A file that cannot be read has no header.
        ReportFailure(FileName(), error, const_cast<TTavricUnitElement *>(this));
        return QString();
    }
}

NEXOR_IMPLEMENT_CLASS(TTavricUnits, TOwnerEntity, "E_Files")

void TTavricUnits::DeclareProperties(TPropertyBuilder<TTavricUnits> &p)
{
    using T = TTavricUnits;
    const auto list = [](const char *name) {
        return [name](T &e) -> TOwnerEntity * { return e.List(QLatin1String(name)); };
    };
    p.Element<TOwnerEntity>("Admins", list("Admins")).NotStored();
    p.Element<TOwnerEntity>("TechTopics", list("Tech topics")).NotStored();
    p.Element<TOwnerEntity>("Topics", list("Topics")).NotStored();
    p.Element<TOwnerEntity>("Units", list("Units")).NotStored();
    p.Element<TElement>("NextUnit", nullptr, [](T &, TElement *) {}).NotStored();
}

TOwnerEntity *TTavricUnits::List(const QString &name)
{
    // The cast is unchecked and relies on the found or added element being of the class asked for.
    return static_cast<TOwnerEntity *>(FindOrAddElement(TOwnerEntity::StaticClass(), name));
}

// ------------------------------------------------------------ file models

NEXOR_IMPLEMENT_CLASS(TFileModel, TOwnerEntity, "E_Files")

void TFileModel::DeclareProperties(TPropertyBuilder<TFileModel> &p)
{
    using T = TFileModel;
    p.String("FileName", &T::GetFileName, &T::SetFileName);
    p.String("Path", &T::GetPath, &T::SetPath);
}

QString TFileModel::GetPath() const
{
    return FileFolderPart(GetFileName());
}

void TFileModel::SetPath(const QString &value)
{
    QString folder = value;
    // An empty value stays empty, which leaves the bare file name. Otherwise "/gis" written over
    // "/data/P0110.DBF" becomes "/gis/" and the result is "/gis/P0110.DBF".
    if (!folder.isEmpty())
        AddTrailingBackslash(folder);
    SetFileName(folder + FileNamePart(GetFileName()));
}

NEXOR_IMPLEMENT_CLASS(TFilePathModel, TFileModel, "E_Files")

void TFilePathModel::DeclareProperties(TPropertyBuilder<TFilePathModel> &p)
{
    p.String("Path1", FieldOf(&TFilePathModel::mPath1));
}

// ----------------------------------------------------- file-based entity

NEXOR_IMPLEMENT_CLASS(TFileBasedEntity, TOwnerEntity, "E_Files")

void TFileBasedEntity::DeclareProperties(TPropertyBuilder<TFileBasedEntity> &p)
{
    using T = TFileBasedEntity;
    // Writing it loads the file.
    p.String("FileName", &T::GetFileName, &T::SetFileName).TrustedOnly();
    p.Integer("Error", &T::Error, &T::SetError);
}

void TFileBasedEntity::SetFileName(const QString &value)
{
    // Stored before the checks, so the name reads back as written even when the load fails.
    mFileName = value;
    if (value.isEmpty()) {
        mError = 11;
        return;
    }
    const QString disk = FileNameOnDisk(value);
    // isFile is false for a folder as well as for a missing path, so both give 12.
    if (!QFileInfo(disk).isFile()) {
        mError = 12;
        return;
    }
    try {
        // Error becomes 0 only after the load returns; an override reports failure by throwing a
        // type derived from std::exception.
        LoadFromFile(disk);
        mError = 0;
    } catch (const std::exception &) {
        // Reported through Error, as the callers expect.
        mError = 13;
    }
}

// Does nothing by default, so without an override an existing file gives Error 0.
void TFileBasedEntity::LoadFromFile(const QString &) {}

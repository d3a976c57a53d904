#pragma once

#include "framework/tools/e_InhMdl.h"

// The system register: one per program, held by the world. It keeps the
// lists of images and cursor files and the class models that the developer
// tools present classes by.

class TStringListElement;

class TRegisterPropertyModel : public TOwnerEntity
{
    NEXOR_CLASS(TRegisterPropertyModel)
public:
    TRegisterPropertyModel() = default;
    [[nodiscard]] const QString &Alias() const { return mAlias; }
    void SetAlias(const QString &value) { mAlias = value; }
    [[nodiscard]] qint32 ImageIndex() const { return mImageIndex; }
    void SetImageIndex(qint32 value) { mImageIndex = value; }
    [[nodiscard]] const QString &Editor() const { return mEditor; }
    void SetEditor(const QString &value) { mEditor = value; }

private:
    QString mAlias;
    qint32 mImageIndex = 0;
    QString mEditor;
};

/// How the developer tools present one class.
class TRegisterClassModel : public TInheritanceModel
{
    NEXOR_CLASS(TRegisterClassModel)
public:
    TRegisterClassModel() = default;
    [[nodiscard]] const QString &Alias() const { return mAlias; }
    void SetAlias(const QString &value) { mAlias = value; }
    [[nodiscard]] qint32 ImageIndex() const { return mImageIndex; }
    void SetImageIndex(qint32 value) { mImageIndex = value; }
    [[nodiscard]] qint32 ImageSelectedIndex() const { return mImageSelectedIndex; }
    void SetImageSelectedIndex(qint32 value) { mImageSelectedIndex = value; }
    [[nodiscard]] const QString &Editor() const { return mEditor; }
    void SetEditor(const QString &value) { mEditor = value; }
    [[nodiscard]] const QString &Interpret() const { return mInterpret; }
    void SetInterpret(const QString &value) { mInterpret = value; }
    [[nodiscard]] const QString &SubClass() const { return mSubClass; }
    void SetSubClass(const QString &value) { mSubClass = value; }
    /// The "PROPERTY MODELS" child, created on first use.
    [[nodiscard]] TOwnerEntity *PropertyModels();
    /// The "SHELL" child, created on first use.
    [[nodiscard]] TOwnerEntity *Shell();

private:
    QString mAlias;
    qint32 mImageIndex = 0;
    qint32 mImageSelectedIndex = 0;
    QString mEditor;
    QString mInterpret;
    QString mSubClass;
};

/// The class models of the system register.
class TRegisterClassModels : public TInheritanceModelEntity
{
    NEXOR_CLASS(TRegisterClassModels)
public:
    TRegisterClassModels() = default;
    [[nodiscard]] TRegisterClassModel *ActualClassModel() const;

protected:
    [[nodiscard]] const TElementClass &GetDefaultItemClass() const override;
};

class TSystemRegister : public TOwnerEntity
{
    NEXOR_CLASS(TSystemRegister)
public:
    TSystemRegister() = default;
    /// The "IMAGES" child, created on first use.
    [[nodiscard]] TStringListElement *Images();
    /// The "CURSORS" child, created on first use.
    [[nodiscard]] TStringListElement *Cursors();
    /// The "CLASS MODELS" child, created on first use.
    [[nodiscard]] TRegisterClassModels *ClassModels();
};

/*
 * Walks dotted paths from one element to another and checks the value, element or list found at
 * the end, or the text of the exception thrown on the way. Steps are property names, searches such
 * as FINDELEMENTBYNAME(N), or ELEMENT, which spreads over the children. The fixture rebuilds a
 * small tree before each test, and ErrorOf turns the two expected exception types into text so
 * that failures compare like values.
 */
#include "framework/elements/Elements.h"

#include "framework/tests/TestElements.h"
#include "framework/elements/E_Class.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

/// Holder --Link--> list entity with the children "N" (Number 7) and an
/// unnamed TParameters.
class Paths : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The check leaves a registration made earlier in the same process alone.
        if (!FindElementClass(QStringLiteral("TTestElement")))
            RegisterElementClass(TTestElement::StaticClass());
    }

    void SetUp() override
    {
        auto *named = new TTestElement;
        named->SetName(QStringLiteral("N"));
        named->SetNumber(7);
        mList.SetNextElement(named);
        mList.SetNextElement(new TestParameters);
        mHolder.SetLink(&mList);
    }

    static QString ErrorOf(const std::function<void()> &call)
    {
        try {
            call();
        } catch (const EPathError &e) {
            return QString::fromStdString(e.what());
        } catch (const EClassNotFound &e) {
            return QString::fromStdString(e.what());
        }
        return QStringLiteral("(no error)");
    }

    // Declared before mHolder so that it is destroyed after the holder that links to it.
    TOwnerEntity mList;
    TTestElement mHolder;
};

TEST_F(Paths, ValuesAlongPaths)
{
    struct Case
    {
        const char16_t *path;
        const char16_t *expected;
    };
    // Keywords, names and properties match without regard to case or to blanks around them, and
    // characters between the closing bracket and the next dot are skipped, as in N)junk.Number.
    for (const Case &c : {Case{u"Link.FINDELEMENTBYNAME(N).Number", u"7"},
                          Case{u"link . findelementbyname( n ) . number", u"7"},
                          Case{u"Link.FINDELEMENTBYCLASS(TTestElement).Name", u"N"},
                          Case{u"Link.Count", u"2"}, Case{u"Number", u"0"}, Case{u"", u""},
                          Case{u"Link.FINDELEMENTBYNAME(N)junk.Number", u"7"}}) {
        EXPECT_EQ(mHolder.GetValueByPath(QString::fromUtf16(c.path)), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.path).toStdString();
    }
}

TEST_F(Paths, Errors)
{
    TElement plain;
    struct Case
    {
        const char16_t *path;
        TElement *start;
        const char16_t *error;
    };
    // The first path is 25 characters long (5 + 17 + 3) and ends where the dot should be, hence
    // 25. In FINDELEMENTBYNAME(N the missing bracket is reported at 20, one past its 19
    // characters, and a dot standing there gives the same position. Label leads to no object and
    // involves no search, so its message carries no name.
    for (const Case &c :
         {Case{u"Link.FINDELEMENTBYNAME(N)", &mHolder, u"Chyba syntaxe. .. na pozici 25 očekávám \".\""},
          Case{u"Link.FINDELEMENTBYNAME(X).Number", &mHolder, u"Chyba ... nenalezl jsem objekt X"},
          Case{u"Label.Number", &mHolder, u"Chyba ... nenalezl jsem objekt "},
          Case{u"FINDELEMENTBYNAME(N", &mList, u"Chyba syntaxe. .. na pozici 20 očekávám \")\""},
          Case{u"FINDELEMENTBYNAME(N.Q", &mList, u"Chyba syntaxe. .. na pozici 20 očekávám \")\""},
          Case{u"FINDELEMENTBYNAME(x).ID", &plain, u"Objekt na pozici 17 není Entita ... nelze prohledávat"},
          Case{u"FINDELEMENTBYCLASS(TNeznama).ID", &mList, u"Nexor nenašel třídu TNeznama"}}) {
        const QString path = QString::fromUtf16(c.path);
        EXPECT_EQ(ErrorOf([&] { (void)c.start->GetValueByPath(path); }), QString::fromUtf16(c.error))
            << path.toStdString();
    }
}

TEST_F(Paths, FindElementByPath)
{
    TElement *named = mList.GetElement(0);
    EXPECT_EQ(mHolder.FindElementByPath(QStringLiteral("Link.FINDELEMENTBYNAME(N)")), named);
    EXPECT_EQ(mHolder.FindElementByPath(QStringLiteral("Link")), &mList);
    EXPECT_EQ(mHolder.FindElementByPath(QStringLiteral("Link.FINDELEMENTBYNAME(N).Link")), nullptr)
        << "a nil at the end is returned";
    // A failed search as the last step gives nullptr; with a further step after it, the same
    // failure throws.
    EXPECT_EQ(mHolder.FindElementByPath(QStringLiteral("Link.FINDELEMENTBYNAME(Z)")), nullptr);
    EXPECT_EQ(mHolder.FindElementByPath(QString()), nullptr);
    EXPECT_EQ(ErrorOf([&] { (void)mHolder.FindElementByPath(QStringLiteral("Link.FINDELEMENTBYNAME(Z).Link")); }),
              QStringLiteral("Chyba ... nenalezl jsem objekt Z"));
}

TEST_F(Paths, Lists)
{
    // ELEMENT yields one value for each child in order; the unnamed child answers Name with its
    // class name.
    EXPECT_EQ(mHolder.GetValueListByPath(QStringLiteral("Link.ELEMENT.Name")),
              (QStringList{QStringLiteral("N"), QStringLiteral("TParameters")}));
    EXPECT_EQ(mHolder.GetValueListByPath(QStringLiteral("Link.FINDELEMENTBYNAME(N).Number")),
              QStringList{QStringLiteral("7")});
    EXPECT_EQ(ErrorOf([&] { (void)mHolder.GetValueListByPath(QStringLiteral("Link.ELEMENT.Name.X")); }),
              QStringLiteral("Chybné zakončení příkazu: ."));
    TElement plain;
    EXPECT_EQ(ErrorOf([&] { (void)plain.GetValueListByPath(QStringLiteral("ELEMENT.Name")); }),
              QStringLiteral("Poslední objekt není Entita - nelze vytvořit seznam !"));
}

} // namespace

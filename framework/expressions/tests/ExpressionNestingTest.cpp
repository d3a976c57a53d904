#include <gtest/gtest.h>

#include "framework/expressions/E_Expression.h"
#include "framework/expressions/E_Operators.h"

#include <QElapsedTimer>

#include <memory>

// Deeply nested expressions and conditions: refused quickly with a syntax
// error instead of taking the parser minutes or the stack.

namespace {

QString Repeated(const char *part, int count)
{
    return QString::fromLatin1(part).repeated(count);
}

/// `count` nested brackets around `inner`.
QString Bracketed(const QString &inner, int count)
{
    return Repeated("(", count) + inner + Repeated(")", count);
}

std::unique_ptr<TOperator> Parse(const QString &text)
{
    TExpressionCreator creator;
    return std::unique_ptr<TOperator>(creator.ParseExpression(text));
}

/// The value of an expression without variables.
qint32 Value(const QString &text)
{
    TExpressionCreator creator;
    creator.SetCommand(text);
    creator.Execute();
    const std::unique_ptr<TOperator> root(static_cast<TOperator *>(creator.Output()));
    root->SetVar(0, nullptr);
    return root->Compute().Int();
}

TEST(ExpressionNesting, TooDeepIsRefusedQuickly)
{
    constexpr int Deep = 100000;
    const QString texts[] = {
        Bracketed(QStringLiteral("1"), Deep),
        QStringLiteral("A = ") + Bracketed(QStringLiteral("B"), Deep),
        Repeated("ABS(", Deep) + QStringLiteral("1") + Repeated(")", Deep),
        Repeated("NOT ", Deep) + QStringLiteral("A"),
        Repeated("- ", Deep) + QStringLiteral("1"),
        QStringLiteral("1") + Repeated(" + 1", Deep),
        QStringLiteral("A") + Repeated(" AND A", Deep),
        Repeated("(A AND ", Deep) + QStringLiteral("A") + Repeated(")", Deep),
    };
    for (const QString &text : texts) {
        SCOPED_TRACE(text.left(40).toStdString());
        QElapsedTimer timer;
        timer.start();
        try {
            (void)Parse(text);
            ADD_FAILURE() << "no error";
        } catch (const SyntaxExcept &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Prilis hluboke vnoreni vyrazu"));
            EXPECT_GT(e.Position(), 0);
        }
        // The parse of such a text used to take minutes.
        EXPECT_LT(timer.elapsed(), 10000);
    }
    // The condition engine refuses it in its own way, with the same error.
    EXPECT_THROW((void)std::unique_ptr<TCondition>(CompileCondition(Bracketed(QStringLiteral("A"), Deep))),
                 SyntaxExcept);
}

TEST(ExpressionNesting, UsualDepthsStillEvaluate)
{
    constexpr int Usual = 50;
    EXPECT_EQ(Value(Bracketed(QStringLiteral("1 + 1"), Usual) + Repeated(" + 1", Usual)), 2 + Usual);
    EXPECT_EQ(Value(Repeated("- ", Usual) + Repeated("ABS(", Usual) + QStringLiteral("-3") + Repeated(")", Usual)), 3);

    const std::unique_ptr<TCondition> condition(
        CompileCondition(Bracketed(QStringLiteral("1 = 1"), Usual) + Repeated(" AND NOT (1 = 2)", Usual)));
    condition->SetVar(0, nullptr);
    EXPECT_TRUE(condition->Evaluate());
}

} // namespace

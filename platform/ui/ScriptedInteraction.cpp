#include "platform/ui/ScriptedInteraction.h"

#include "platform/ui/ScriptedTextViewer.h"

#include <QAbstractItemModel>

#include <algorithm>
#include <optional>
#include <variant>

namespace platform::ui {

UnscriptedQuestion::UnscriptedQuestion(const QString &question)
    : std::runtime_error(
          QStringLiteral("Na otázku není připravena odpověď: %1").arg(question).toStdString())
    , mQuestion(question)
{
}

using Kind = ScriptedInteraction::Kind;

struct ScriptedInteraction::Script
{
    using ScriptedAnswer = std::variant<bool, Answer, QString, std::optional<Login>, TextAnswer,
                                        std::optional<PrintSetup>>;

    QList<Record> records;
    QList<ScriptedAnswer> answers;
    std::optional<bool> defaultYesNo;
    std::optional<int> cancelAt;
    bool recording = true;
    QList<std::shared_ptr<ScriptedTextViewer>> viewers;

    void record(Kind kind, const QString &caption, const QString &text,
                const QString &detail = {}, int value = 0, const QString &noButton = {})
    {
        if (recording)
            records.append(Record{kind, caption, text, detail, value, noButton});
    }

    /// The next scripted answer, which must be a T; nothing when none is left.
    template <class T> std::optional<T> take(const QString &question)
    {
        if (answers.isEmpty())
            return std::nullopt;
        const T *answer = std::get_if<T>(&answers.first());
        if (!answer)
            throw std::logic_error(
                QStringLiteral("The next scripted answer is of another kind than the question "
                               "\"%1\" needs")
                    .arg(question)
                    .toStdString());
        const T value = *answer;
        answers.removeFirst();
        return value;
    }

    QString chooseFile(Kind kind, const QString &caption, const QString &folder,
                       const QString &filter)
    {
        record(kind, caption, folder, filter);
        if (auto path = take<QString>(caption))
            return *path;
        if (defaultYesNo)
            return {};
        throw UnscriptedQuestion(caption);
    }
};

class ScriptedInteraction::ScriptedProgress final : public Progress
{
public:
    ScriptedProgress(std::shared_ptr<Script> script, const QString &caption, int maximum)
        : mScript(std::move(script))
        , mCaption(caption)
        , mMaximum(maximum)
        , mCancelAt(mScript->cancelAt)
    {
        mScript->record(Kind::ProgressBegin, caption, {}, {}, maximum);
    }
    ~ScriptedProgress() override { mScript->record(Kind::ProgressEnd, mCaption, {}); }

    void setMaximum(int maximum) override
    {
        mMaximum = maximum;
        mScript->record(Kind::ProgressMaximum, mCaption, {}, {}, maximum);
    }
    void setValue(int value) override
    {
        if (mMaximum <= 0)
            return;
        mScript->record(Kind::ProgressValue, mCaption, {}, {}, value);
        if (mCancelAt && value >= *mCancelAt)
            mCancelled = true;
    }
    void setText(const QString &text) override
    {
        mScript->record(Kind::ProgressText, mCaption, text);
    }
    [[nodiscard]] bool cancelRequested() const override { return mCancelled; }

private:
    std::shared_ptr<Script> mScript;
    QString mCaption;
    int mMaximum;
    std::optional<int> mCancelAt;
    bool mCancelled = false;
};

ScriptedInteraction::ScriptedInteraction() : mScript(std::make_shared<Script>()) {}

ScriptedInteraction::~ScriptedInteraction() = default;

void ScriptedInteraction::pushYesNo(bool yes)
{
    mScript->answers.append(yes);
}

void ScriptedInteraction::pushAnswer(Answer answer)
{
    mScript->answers.append(answer);
}

void ScriptedInteraction::pushFileName(const QString &path)
{
    mScript->answers.append(path);
}

void ScriptedInteraction::pushLogin(const std::optional<Login> &login)
{
    mScript->answers.append(login);
}

void ScriptedInteraction::pushText(const QString &text, bool confirmed)
{
    mScript->answers.append(TextAnswer{confirmed, text});
}

void ScriptedInteraction::pushPrintSetup(const std::optional<PrintSetup> &setup)
{
    mScript->answers.append(setup);
}

void ScriptedInteraction::setDefaultYesNo(bool yes)
{
    mScript->defaultYesNo = yes;
}

void ScriptedInteraction::cancelProgressAt(int value)
{
    mScript->cancelAt = value;
}

void ScriptedInteraction::setRecording(bool on)
{
    mScript->recording = on;
}

const QList<ScriptedInteraction::Record> &ScriptedInteraction::records() const
{
    return mScript->records;
}

namespace {

/// One field of the recorded calls of these kinds, in order.
QStringList Fields(const QList<ScriptedInteraction::Record> &records,
                   std::initializer_list<ScriptedInteraction::Kind> kinds, QString ScriptedInteraction::Record::*field)
{
    QStringList result;
    for (const ScriptedInteraction::Record &r : records)
        if (std::find(kinds.begin(), kinds.end(), r.kind) != kinds.end())
            result.append(r.*field);
    return result;
}

} // namespace

QStringList ScriptedInteraction::texts(std::initializer_list<Kind> kinds) const
{
    return Fields(mScript->records, kinds, &Record::text);
}

QStringList ScriptedInteraction::captions(std::initializer_list<Kind> kinds) const
{
    return Fields(mScript->records, kinds, &Record::caption);
}

int ScriptedInteraction::count(Kind kind) const
{
    return int(std::count_if(mScript->records.cbegin(), mScript->records.cend(),
                             [kind](const Record &r) { return r.kind == kind; }));
}

int ScriptedInteraction::pendingAnswers() const
{
    return static_cast<int>(mScript->answers.size());
}

void ScriptedInteraction::message(const QString &text)
{
    mScript->record(Kind::Message, {}, text);
}

void ScriptedInteraction::warning(const QString &text)
{
    mScript->record(Kind::Warning, {}, text);
}

void ScriptedInteraction::error(const QString &text)
{
    mScript->record(Kind::Error, {}, text);
}

void ScriptedInteraction::beep()
{
    mScript->record(Kind::Beep, {}, {});
}

bool ScriptedInteraction::askYesNo(const QString &question)
{
    mScript->record(Kind::YesNo, {}, question);
    if (const auto yes = mScript->take<bool>(question))
        return *yes;
    if (mScript->defaultYesNo)
        return *mScript->defaultYesNo;
    throw UnscriptedQuestion(question);
}

std::optional<Login> ScriptedInteraction::askLogin(const QString &caption, const QString &user)
{
    mScript->record(Kind::Login, caption, user);
    if (const auto login = mScript->take<std::optional<Login>>(caption))
        return *login;
    if (mScript->defaultYesNo)
        return std::nullopt;
    throw UnscriptedQuestion(caption);
}

TextAnswer ScriptedInteraction::askText(const QString &caption, const QStringList &lines,
                                        const QString &preset)
{
    const QString question = lines.join(QLatin1Char('\n'));
    mScript->record(Kind::Text, caption, question, preset);
    if (const auto answer = mScript->take<TextAnswer>(question))
        return *answer;
    if (mScript->defaultYesNo)
        return TextAnswer{false, preset};
    throw UnscriptedQuestion(question);
}

Answer ScriptedInteraction::showRepeatedQuestion(const QString &caption, const QStringList &lines,
                                                 bool offerToAll, bool yesFocused, const QString &noCaption)
{
    const QString question = lines.join(QLatin1Char('\n'));
    mScript->record(Kind::Repeated, caption, question, yesFocused ? QStringLiteral("Ano") : QString(),
                    offerToAll ? 1 : 0, noCaption);
    if (const auto answer = mScript->take<Answer>(question)) {
        if (!offerToAll && *answer != Answer::Yes && *answer != Answer::No)
            throw std::logic_error(
                QStringLiteral("A \"to all\" answer was scripted for the question \"%1\", "
                               "which offers only yes and no")
                    .arg(question)
                    .toStdString());
        return *answer;
    }
    if (mScript->defaultYesNo)
        return *mScript->defaultYesNo ? Answer::Yes : Answer::No;
    throw UnscriptedQuestion(question);
}

QString ScriptedInteraction::chooseOpenFile(const QString &caption, const QString &folder,
                                            const QString &filter)
{
    return mScript->chooseFile(Kind::OpenFile, caption, folder, filter);
}

QString ScriptedInteraction::chooseSaveFile(const QString &caption, const QString &folder,
                                            const QString &filter)
{
    return mScript->chooseFile(Kind::SaveFile, caption, folder, filter);
}

QString ScriptedInteraction::chooseFolder(const QString &caption, const QString &folder)
{
    return mScript->chooseFile(Kind::Folder, caption, folder, {});
}

std::unique_ptr<Progress> ScriptedInteraction::beginProgress(const QString &caption, int maximum)
{
    return std::make_unique<ScriptedProgress>(mScript, caption, maximum);
}

std::shared_ptr<TextViewer> ScriptedInteraction::openTextViewer(const QString &caption)
{
    auto viewer = std::make_shared<ScriptedTextViewer>(caption);
    mScript->viewers.append(viewer);
    return viewer;
}

const QList<std::shared_ptr<ScriptedTextViewer>> &ScriptedInteraction::textViewers() const
{
    return mScript->viewers;
}

void ScriptedInteraction::showTable(const QString &title, QAbstractItemModel &model)
{
    mScript->record(Kind::Table, QStringLiteral("Tabulka"), title, {}, model.rowCount());
}

void ScriptedInteraction::openDocument(const QString &path)
{
    mScript->record(Kind::OpenDocument, {}, path, {}, 0);
}

void ScriptedInteraction::processEvents() {}

std::optional<PrintSetup> ScriptedInteraction::askPrintSetup(const PrintSetup &current)
{
    const QString question = QStringLiteral("print setup");
    mScript->record(Kind::PrintSetup, {}, current.printerName);
    if (const auto setup = mScript->take<std::optional<PrintSetup>>(question))
        return *setup;
    if (mScript->defaultYesNo)
        return std::nullopt;
    throw UnscriptedQuestion(question);
}

void ScriptedInteraction::showPrintPreview(const QString &caption, const PreviewPages &pages)
{
    mScript->record(Kind::PrintPreview, caption, pages.duplex() ? QStringLiteral("duplex") : QString(), {},
                    pages.pageCount());
}

} // namespace platform::ui

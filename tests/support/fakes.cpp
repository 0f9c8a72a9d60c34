#include "support/fakes.h"

#include <QTest>

namespace vornik::test {

void FakeDialogs::failUnscripted(const QString &question)
{
    // The flag is never cleared, so `hasUnscripted` still reports the failure after later
    // questions are answered normally.
    m_unscripted = true;
    // "UNSCRIPTED" always follows the question's own record, because every caller records the
    // question before calling here.
    asked << QStringLiteral("UNSCRIPTED");
    // The failure is recorded at once, in the test that is running, so a question nobody
    // expected shows up even in a test that never looks at what was asked.
    QTest::qFail(qPrintable(QStringLiteral("Unscripted question: ") + question), __FILE__, __LINE__);
}

bool FakeDialogs::askYesNo(const QString &text)
{
    asked << QStringLiteral("yesno:") + text;
    if (yesNoAnswers.empty()) {
        // `constLast` is the record just made, "yesno:" followed by the text. The fallback answer
        // is No.
        failUnscripted(asked.constLast());
        return false;
    }
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

QString FakeDialogs::inputText(const QString &title, const QString &prompt, const QString &defaultText)
{
    asked << QStringLiteral("input:%1|%2|%3").arg(title, prompt, defaultText);
    if (inputAnswers.empty()) {
        failUnscripted(asked.constLast());
        // Returning the default text is how a cancelled input looks under the queue's convention.
        return defaultText;
    }
    const QString answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

QString FakeDialogs::nextFile(const QString &kind, const QString &filter)
{
    // The record is the prefix joined directly to the filter; for example, "open:" with "*.bmp"
    // gives "open:*.bmp".
    asked << kind + filter;
    if (fileAnswers.empty()) {
        failUnscripted(asked.constLast());
        return {};
    }
    const QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

QString FakeDialogs::chooseOpenFile(const QString &filter)
{
    return nextFile(QStringLiteral("open:"), filter);
}

QString FakeDialogs::chooseSaveFile(const QString &filter)
{
    return nextFile(QStringLiteral("save:"), filter);
}

QString FakeDialogs::choosePictureToOpen(const QString &filter)
{
    return nextFile(QStringLiteral("openpicture:"), filter);
}

QString FakeDialogs::choosePictureSaveName(const QString &filter, const QImage &)
{
    return nextFile(QStringLiteral("savepicture:"), filter);
}

std::optional<QColor> FakeDialogs::chooseColour(const QColor &initial)
{
    // The initial colour is recorded in its `name()` form, "#rrggbb".
    asked << QStringLiteral("colour:") + initial.name();
    if (colourAnswers.empty()) {
        failUnscripted(asked.constLast());
        return std::nullopt;
    }
    const std::optional<QColor> answer = colourAnswers.front();
    colourAnswers.pop_front();
    return answer;
}

void FakeDialogs::showMessage(const QString &text)
{
    // Messages need no answer, so they are only recorded and never fail the test.
    asked << QStringLiteral("message:") + text;
}

void FakeProgress::setText(const QString &text)
{
    calls << QStringLiteral("text:") + text;
}

void FakeProgress::show()
{
    visible = true;
    calls << QStringLiteral("show");
}

void FakeProgress::hide()
{
    visible = false;
    calls << QStringLiteral("hide");
}

bool FakeShell::startProgram(const QString &program, const QString &workingFolder, const QStringList &arguments)
{
    started.push_back({program, workingFolder, arguments});
    // The call is recorded even when it is refused, so tests can still see what was attempted.
    return !startFails;
}

void FakeShell::openFolder(const QString &folder)
{
    openedFolders << folder;
}

void FakeShell::openAddress(const QString &address)
{
    openedAddresses << address;
}

} // namespace vornik::test

// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The expression history of the main window: Up and Down in the expression field, over the
// history file it shares with sumwright-eval's sessions.
#include "tests/support/BoxPresser.h"
#include "tests/support/FakeStore.h"
#include "tests/support/GuiTestMain.h"
#include "windows/common/Translation.h"
#include "windows/frmEval.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using sw::frmEval;

namespace {

// Drives the main window's expression field with simulated keys and checks what Up and Down
// recall, what reaches the history file and what is written on standard error. A Fixture owns a
// temporary folder and the window in it. The path in SUMWRIGHT_HISTORY ties the window to the
// sumwright-eval processes that Terminal runs, so a test has to settle that variable before it
// calls open(). StderrCapture watches this process's own standard error, while a session's output
// comes back through its pseudo-terminal. The file helpers prepare and read the history behind the
// programs' backs; FileLines gives an empty list for a file it cannot open and drops the empty
// piece after a final newline.
QStringList FileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

// Replaces the whole content with the bytes as given, with no newline translation. The file closes
// on return, so the content is on disk before the caller starts a program on it. A failed check
// leaves only this helper; the calling test runs on, marked as failed.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// What the program writes on standard error while it lives.
class StderrCapture {
public:
    // Works on the descriptor, so text that bypasses stdio is caught too. The duplicate keeps the
    // real standard error for Restore(), and the flush sends text buffered earlier there and not
    // into the capture.
    StderrCapture() : saved_(::dup(STDERR_FILENO)) {
        std::fflush(stderr);
        if (file_.open()) ::dup2(file_.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { Restore(); }
    // The file and descriptor 2 share one file offset after dup2. Seeking to 0 moves the place of
    // the next write as well, and reading to the end puts it back behind the captured text.
    QString Text() {
        std::fflush(stderr);
        file_.seek(0);
        return QString::fromUtf8(file_.readAll());
    }
    // Runs once: saved_ becomes -1, so the destructor's call does nothing after a test has
    // restored by hand. Tests restore before their checks, so that later output reaches the real
    // standard error again.
    void Restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }

private:
    QTemporaryFile file_;
    int saved_;
};

// The main window with a history file of its own, in a private folder: SUMWRIGHT_HISTORY
// names it unless the test sets the variable itself.
struct Fixture {
    // The order of these three members matters: history is computed from folder, and destruction
    // in reverse closes the window before the folder is removed.
    QTemporaryDir folder;
    QString history = folder.filePath("history");
    std::unique_ptr<frmEval> window;

    explicit Fixture(bool chooseHistory = true) {
        if (chooseHistory) qputenv("SUMWRIGHT_HISTORY", history.toLocal8Bit());
    }
    // Unsets the variable also when the test set it itself, so that no name leaks into the next
    // test.
    ~Fixture() { qunsetenv("SUMWRIGHT_HISTORY"); }
    void open() {
        // Each window gets a fake store with a new state, so nothing stored by one test reaches
        // another.
        window = std::make_unique<frmEval>(std::make_unique<FakeStore>(std::make_shared<FakeStoreState>()));
        window->Start();
        // Qt gives keyboard focus only to widgets of the active window.
        QApplication::setActiveWindow(window.get());
    }
    QLineEdit* text1() const { return window->findChild<QLineEdit*>("Text1"); }
    QLineEdit* text2() const { return window->findChild<QLineEdit*>("Text2"); }
    void evaluate(const QString& text) {
        // With everything selected, the first key typed replaces the old text.
        text1()->selectAll();
        QTest::keyClicks(text1(), text);
        QTest::keyClick(text1(), Qt::Key_Return);
    }
    // The field's text after Up from an empty field, n times.
    QString up(int n = 1) {
        // Emptying the field makes each call start at the newest expression again, so up(2) after
        // up() gives the second newest and not the third.
        text1()->clear();
        for (int i = 0; i < n; ++i) QTest::keyClick(text1(), Qt::Key_Up);
        return text1()->text();
    }
    // One step of a row: a key by its name, "=text" typed, or "clear" (all selected, Delete).
    void press(const QString& step) {
        QLineEdit* field = text1();
        static const QMap<QString, QPair<Qt::Key, Qt::KeyboardModifiers>> keys = {
            {"Up", {Qt::Key_Up, Qt::NoModifier}},
            {"Down", {Qt::Key_Down, Qt::NoModifier}},
            {"KeypadUp", {Qt::Key_Up, Qt::KeypadModifier}},
            {"KeypadDown", {Qt::Key_Down, Qt::KeypadModifier}},
            {"Ctrl+Up", {Qt::Key_Up, Qt::ControlModifier}},
            {"Shift+Up", {Qt::Key_Up, Qt::ShiftModifier}},
            {"Home", {Qt::Key_Home, Qt::NoModifier}},
            {"End", {Qt::Key_End, Qt::NoModifier}},
            {"Left", {Qt::Key_Left, Qt::NoModifier}},
            {"Backspace", {Qt::Key_Backspace, Qt::NoModifier}},
            {"Return", {Qt::Key_Return, Qt::NoModifier}},
        };
        // Deletes with a key as a user would, unlike up(), which empties the field from code.
        if (step == "clear") {
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Delete);
        } else if (step.startsWith('=')) {
            // Types at the caret without clearing first: "=0" while "3*4" is shown with the caret
            // at its end gives "3*40".
            QTest::keyClicks(field, step.mid(1));
        } else {
            // Without this check a misspelt step would press a default-constructed key, and the
            // row would fail later with a misleading text.
            QVERIFY2(keys.contains(step), qPrintable("no key " + step));
            QTest::keyClick(field, keys[step].first, keys[step].second);
        }
    }
};

// sumwright-eval at a pseudo-terminal, in the fixture's folder, with its history file.
class Terminal {
public:
    Terminal(const QTemporaryDir& folder, const QString& history, std::string locale = "LC_ALL=C.UTF-8") {
        // GNU Readline reads this file through INPUTRC. Bracketed paste would put escape sequences
        // around the prompt and break the exact matches of output and prompt, such as "99\r\ndeg>
        // ".
        WriteFile(folder.filePath("inputrc"), "set enable-bracketed-paste off\n");
        // This list is the session's entire environment, as execve passes on nothing else. HOME
        // and XDG_CONFIG_HOME point into the private folder, which keeps the user's own settings
        // out.
        std::vector<std::string> env = {"HOME=" + folder.path().toStdString(),
                                        "XDG_CONFIG_HOME=" + folder.path().toStdString(),
                                        "INPUTRC=" + folder.filePath("inputrc").toStdString(),
                                        "SUMWRIGHT_HISTORY=" + history.toStdString(), "TERM=vt100", locale};
        // Sanitizer options have to be copied by hand, or an instrumented sumwright-eval would run
        // without the settings given to the test.
        for (const char* inherited : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
            if (const char* value = std::getenv(inherited)) env.push_back(std::string(inherited) + "=" + value);
        // The pointers lead into the strings of env, so env must not change from here on. The list
        // ends with the null pointer that execve requires.
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        // argv wants writable characters, so the literal is copied into an array.
        char program[] = SUMWRIGHT_EVAL;
        char* argv[] = {program, nullptr};
        winsize size{.ws_row = 24, .ws_col = 80, .ws_xpixel = 0, .ws_ypixel = 0};
        // The child has the pseudo-terminal as standard input, output and error, so Expect() sees
        // error lines as well. Everything is allocated before the fork, which leaves the child
        // only execve and, if that fails, _exit with 127.
        pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
        if (pid_ == 0) {
            ::execve(SUMWRIGHT_EVAL, argv, envp.data());
            ::_exit(127);
        }
    }
    // Ends a session that a failed check left running. The test for a positive pid_ is essential:
    // it is -1 after End() or a failed fork, and kill(-1) would signal every process the user may
    // signal.
    ~Terminal() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) ::close(master_);
    }
    bool Started() const { return pid_ > 0; }
    // Sends raw bytes as a keyboard would, so Enter is "\r" and not "\n".
    void Type(const std::string& keys) { QCOMPARE(::write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size())); }
    // Waits (at most a minute) for text after everything awaited before.
    bool Expect(const std::string& text) {
        QElapsedTimer waited;
        waited.start();
        while (seen_.find(text) == std::string::npos) {
            pollfd p{.fd = master_, .events = POLLIN, .revents = 0};
            // Each poll waits a second at most, so the one-minute limit is looked at even when the
            // session stays silent.
            if (waited.elapsed() > 60000 || ::poll(&p, 1, 1000) < 0) return false;
            if (!(p.revents & POLLIN)) continue;
            char buffer[4096];
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            // Once the session has closed its side, read fails or returns 0, and the text can no
            // longer come.
            if (n <= 0) return false;
            seen_.append(buffer, static_cast<std::size_t>(n));
        }
        // Drops everything up to the end of the match, so the next call finds only later output.
        // What was read beyond the match stays: after "42\r\n" a prompt that came in the same read
        // can still be awaited.
        seen_.erase(0, seen_.find(text) + text.size());
        return true;
    }
    const std::string& Seen() const { return seen_; }
    // Ends the session with Ctrl+D: its exit status.
    int End() {
        // Ctrl+D ends the input only on an empty line, so callers first wait for the output of the
        // last line they typed.
        Type("\x04");
        int status = 0;
        // Looks 6,000 times, 10 ms apart, which bounds the wait at about a minute where a blocking
        // waitpid could hang the test run.
        for (int i = 0; i < 6000 && ::waitpid(pid_, &status, WNOHANG) == 0; ++i) ::usleep(10000);
        pid_ = -1;
        // A session killed by a signal has no exit status; -1 makes the callers' comparison with 0
        // fail.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int master_ = -1;
    std::string seen_;
};

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data", if there is one. Every test builds its own Fixture, so no history carries over.
class ExpressionHistoryTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the expressions to evaluate first, then the keys and the text expected after
    // each of them. The column names and types must match the QFETCH lines of the test.
    void upAndDownWalkThroughTheExpressionsEvaluatedBefore_data() {
        QTest::addColumn<QStringList>("evaluated");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("shown"); // Text1 after each step

        const QStringList three = {"1+2", "3*4", "5-6"};
        QTest::newRow("from an empty field newest first, the oldest stays, Down back to the empty text")
            << three << QStringList{"clear", "Up", "Up", "Up", "Up", "Down", "Down", "Down", "Down"}
            << QStringList{"", "5-6", "3*4", "1+2", "1+2", "3*4", "5-6", "", ""};
        QTest::newRow("Down past the newest gives back the text being typed")
            << three << QStringList{"clear", "=sqr(2", "Up", "Up", "Down", "Down", "Down"}
            << QStringList{"", "sqr(2", "5-6", "3*4", "5-6", "sqr(2", "sqr(2"};
        // The field still shows 5-6, the newest entry, so recalling that would seem to do nothing;
        // the walk goes straight on to 3*4.
        QTest::newRow("right after Evaluate the first Up shows the expression before")
            << three << QStringList{"Up", "Down", "Down"} << QStringList{"3*4", "5-6", "5-6"};
        // Left puts the caret at 4 of 5, where neither arrow walks. Home allows Up, and the
        // recalled 5-6 has its caret at the end. Left blocks Down again until End, and then 12345
        // comes back.
        QTest::newRow("only with the caret at the start or the end")
            << three << QStringList{"clear", "=12345", "Left", "Up", "Down", "Home", "Up", "Left", "Down", "End", "Down"}
            << QStringList{"", "12345", "12345", "12345", "12345", "12345", "5-6", "5-6", "5-6", "5-6", "12345"};
        // Typing 0 turns the recalled 3*4 into 3*40, which takes the place of the remembered text:
        // two Ups lead to 5-6 and 3*4, and two Downs return to 3*40, not to the empty field.
        QTest::newRow("an edited recall is the text being typed, and Up starts at the newest again")
            << three << QStringList{"clear", "Up", "Up", "=0", "Up", "Up", "Down", "Down"}
            << QStringList{"", "5-6", "3*4", "3*40", "5-6", "3*4", "5-6", "3*40"};
        QTest::newRow("an expression evaluated again at once is kept once")
            << QStringList{"1+2", "3*4", "3*4", "3*4"} << QStringList{"clear", "Up", "Up", "Up"}
            << QStringList{"", "3*4", "1+2", "1+2"};
        // Return adds 1+2 behind 5-6 and leaves it in the field, so the next Up shows 5-6. From an
        // emptied field the first Up shows 1+2.
        QTest::newRow("a recalled expression evaluated again is the newest")
            << three << QStringList{"clear", "Up", "Up", "Up", "Return", "Up", "clear", "Up", "Up"}
            << QStringList{"", "5-6", "3*4", "1+2", "1+2", "5-6", "", "1+2", "5-6"};
        QTest::newRow("the keypad's arrows walk too, not with Ctrl or Shift")
            << three << QStringList{"clear", "KeypadUp", "KeypadUp", "KeypadDown", "Ctrl+Up", "Shift+Up"}
            << QStringList{"", "5-6", "3*4", "5-6", "5-6", "5-6"};
        QTest::newRow("nothing evaluated: Up and Down leave the text")
            << QStringList{} << QStringList{"=7", "Up", "Down"} << QStringList{"7", "7", "7"};
        QTest::newRow("an empty or blank field is no expression")
            << QStringList{"1+2", "", "  "} << QStringList{"clear", "Up", "Up"} << QStringList{"", "1+2", "1+2"};
    }

    void upAndDownWalkThroughTheExpressionsEvaluatedBefore() {
        QFETCH(QStringList, evaluated);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, shown);
        // The loop indexes both lists with one counter, so a row with unequal lists must stop
        // here.
        QCOMPARE(steps.size(), shown.size());
        Fixture f;
        f.open();
        for (const QString& text : evaluated) f.evaluate(text);
        for (qsizetype i = 0; i < steps.size(); ++i) {
            f.press(steps[i]);
            // The last arg call fills %2 to %4 in one pass, so a percent sign in an expression is
            // not taken for a placeholder.
            QVERIFY2(f.text1()->text() == shown[i],
                     qPrintable(QString("after step %1 (%2): \"%3\", not \"%4\"")
                                    .arg(i + 1)
                                    .arg(steps[i], f.text1()->text(), shown[i])));
        }
    }

    // A recalled expression is evaluated as typed, and the caret stands at its end.
    void aRecalledExpressionEvaluatesAndLeavesTheCaretAtItsEnd() {
        Fixture f;
        f.open();
        f.evaluate("2^10");
        f.evaluate("ans+1");
        QCOMPARE(f.text2()->text(), QStringLiteral("1025"));
        QTest::keyClick(f.text1(), Qt::Key_Up);
        QCOMPARE(f.text1()->text(), QStringLiteral("2^10"));
        QCOMPARE(f.text1()->cursorPosition(), 4);
        QTest::keyClick(f.text1(), Qt::Key_Down);
        // ans is 1025 by now, so evaluating ans+1 again gives 1026. Had the walk evaluated the
        // recalled 2^10, ans would be 1024 and the result 1025 once more.
        QTest::keyClick(f.text1(), Qt::Key_Return);
        QCOMPARE(f.text2()->text(), QStringLiteral("1026"));
    }

    // The file's lines as they stand, but for blank ones and the terminal session's commands;
    // its newest 1,000 at most, and an expression evaluated again at once is written once.
    void recallsTheFilesExpressionsAndWritesWhatItEvaluates() {
        Fixture f;
        QByteArray lines;
        for (int i = 1; i <= 1200; ++i) lines += QByteArray::number(i) + "+0\n";
        lines += "  x=3; 2*x \n:vars\n:rad\nQUIT\n help \nexit\n\n   \nsqr(2)\n";
        WriteFile(f.history, lines);
        f.open();
        QCOMPARE(f.up(), QStringLiteral("sqr(2)"));
        // Spaces around an expression are kept, and the blank lines and commands between it and
        // sqr(2) are passed over. QUIT and " help " show that neither case nor surrounding spaces
        // hide a command.
        QCOMPARE(f.up(2), QStringLiteral("  x=3; 2*x "));
        QCOMPARE(f.up(3), QStringLiteral("1200+0"));
        // The newest 1,000 lines, from 210+0 on, hold 5 commands and 2 blank ones.
        QCOMPARE(f.up(1000 - 7), QStringLiteral("210+0"));
        // Seven presses more than there are expressions: the walk stays at the oldest and does not
        // go on to lines before the newest 1,000.
        QCOMPARE(f.up(1000), QStringLiteral("210+0"));

        f.evaluate("sqr(2)"); // the file's newest already
        f.evaluate("1+1");
        f.evaluate("1+1");
        // Only one 1+1 is added, which makes 1,210 lines. Cut to the newest 1,000 they start at
        // 211+0. The blank line before sqr(2) survives in the file although Up never shows it.
        const QStringList written = FileLines(f.history);
        QCOMPARE(written.size(), 1000);
        QCOMPARE(written.first(), QStringLiteral("211+0"));
        QCOMPARE(written.mid(997), (QStringList{"   ", "sqr(2)", "1+1"}));
    }

    // A terminal session's lines come up in the window, also those typed while it is open,
    // and what the window evaluated is in the file when Evaluate returns, for the next
    // session to recall.
    void sharesTheHistoryWithSessionsOfSumwrightEval() {
        Fixture f;
        {
            Terminal first(f.folder, f.history);
            QVERIFY(first.Started());
            first.Type("7*6\r");
            QVERIFY2(first.Expect("42\r\n"), first.Seen().c_str());
            first.Type(":rad\r");
            QVERIFY2(first.Expect("rad> "), first.Seen().c_str());
            // The first session has to be over before the window opens, so that this part tests a
            // history left by a finished program.
            QCOMPARE(first.End(), 0);
        }
        f.open();
        // The newest line in the file is :rad, a command, so Up passes over it to 7*6.
        QCOMPARE(f.up(), QStringLiteral("7*6"));
        f.evaluate("2^5");
        QCOMPARE(FileLines(f.history), (QStringList{"7*6", ":rad", "2^5"}));

        Terminal second(f.folder, f.history);
        QVERIFY(second.Started());
        // Waits for the prompt before sending Up, so that the key meets a session that is ready to
        // edit a line.
        QVERIFY2(second.Expect("deg> "), second.Seen().c_str());
        second.Type("\x1b[A\r"); // Up, Enter
        // The first line is the recalled expression as the terminal shows it, the second its
        // value.
        QVERIFY2(second.Expect("2^5\r\n32\r\n"), second.Seen().c_str());
        second.Type("100-1\r");
        QVERIFY2(second.Expect("99\r\ndeg> "), second.Seen().c_str());
        // The session is still running and the window was opened before 100-1 was typed, so the
        // window must pick up lines added to the file since.
        QCOMPARE(f.up(), QStringLiteral("100-1"));
        QTest::keyClick(f.text1(), Qt::Key_Up);
        QCOMPARE(f.text1()->text(), QStringLiteral("2^5"));
        QCOMPARE(second.End(), 0);
    }

    // A history file that cannot be used safely is left alone: one line on standard error,
    // no message box, and the walk keeps what the window evaluated. Turned off, it is not
    // even looked for.
    void anUnusableHistoryFileIsLeftAloneWithOneLineOnStandardError_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said"); // on standard error; empty: nothing
        for (const char* kind : {"link", "fifo", "folder others may write", "relative name", "held lock"})
            QTest::newRow(kind) << kind << "sumwright: the history file";
        // Only root may give a file to another user, so the row exists only when the tests run as
        // root.
        if (::geteuid() == 0) QTest::newRow("another user's file") << "another user's file" << "sumwright: the history file";
        QTest::newRow("turned off with /dev/null") << "/dev/null" << "";
        QTest::newRow("turned off with an empty name") << "empty" << "";
    }

    void anUnusableHistoryFileIsLeftAloneWithOneLineOnStandardError() {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        Fixture f(false);
        // The target of the link row. In every row it must still hold its two lines at the end.
        const QString other = f.folder.filePath("records");
        const QByteArray records = "record 1\nrecord 2\n";
        WriteFile(other, records);
        QString history = f.history;
        int holder = -1;
        if (kind == "link") QVERIFY(QFile::link(other, history));
        // Opening a fifo for reading normally blocks until a writer comes, so a careless open
        // would hang the window here.
        if (kind == "fifo") QCOMPARE(::mkfifo(history.toLocal8Bit().constData(), 0600), 0);
        if (kind == "folder others may write") {
            QVERIFY(QDir(f.folder.path()).mkdir("open"));
            history = f.folder.filePath("open/history");
            // chmod sets the mode exactly, whereas the mode of a newly made folder is reduced by
            // the umask.
            QCOMPARE(::chmod(f.folder.filePath("open").toLocal8Bit().constData(), 0777), 0);
        }
        if (kind == "relative name") history = "history";
        if (kind == "another user's file") {
            WriteFile(history, records);
            QCOMPARE(::chown(history.toLocal8Bit().constData(), 65534, 65534), 0);
        }
        if (kind == "held lock") {
            WriteFile(history, records);
            // A flock lock belongs to the open file and not to the process, so it also holds off a
            // separate open of the same file in this very process.
            holder = ::open(history.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
            QCOMPARE(::flock(holder, LOCK_EX), 0);
        }
        if (kind == "/dev/null") history = "/dev/null";
        if (kind == "empty") history.clear();
        qputenv("SUMWRIGHT_HISTORY", history.toLocal8Bit());
        BoxPresser presser;
        // Starts before the window exists, so a line written while it opens is caught as well as
        // one written at the first Evaluate.
        StderrCapture errors;
        f.open();
        f.evaluate("6*7");
        QCOMPARE(f.text2()->text(), QStringLiteral("42"));
        f.evaluate("1+1");
        QCOMPARE(f.up(2), QStringLiteral("6*7"));
        if (holder >= 0) ::close(holder); // given up: not taken again when it is free
        f.evaluate("2+2");
        // All three expressions are still there, 2+2, 1+1 and 6*7 from the newest back, so the
        // walk works from memory without the file.
        QCOMPARE(f.up(3), QStringLiteral("6*7"));
        const QString stderrText = errors.Text();
        errors.Restore();

        QVERIFY(presser.seen.isEmpty());
        if (said.isEmpty()) {
            QVERIFY2(stderrText.isEmpty(), qPrintable(stderrText));
        } else {
            // Three evaluations and two walks have gone by, yet the complaint may appear only
            // once.
            QCOMPARE(stderrText.count('\n'), 1);
            QVERIFY2(stderrText.startsWith(said), qPrintable(stderrText));
        }
        QCOMPARE(FileLines(other), (QStringList{"record 1", "record 2"}));
        if (kind == "another user's file" || kind == "held lock") QCOMPARE(FileLines(history), (QStringList{"record 1", "record 2"}));
        if (kind == "folder others may write") QVERIFY(!QFile::exists(history));
        if (kind == "relative name") QVERIFY(!QFile::exists(QDir::current().filePath("history")));
        // Refusing the named file must not make the window fall back to a history under
        // XDG_STATE_HOME.
        QVERIFY(!QFile::exists(QDir(qEnvironmentVariable("XDG_STATE_HOME")).filePath("sumwright/history")));
    }

    // The line on standard error is the user's language in both programs.
    void bothProgramsSayWhyInTheUsersLanguage() {
        Fixture f(false);
        // A relative name is refused whatever is on the disk, which gives both programs the same
        // reason to report.
        qputenv("SUMWRIGHT_HISTORY", "history");
        {
            Terminal terminal(f.folder, "history", "LC_ALL=fr_FR.UTF-8");
            QVERIFY(terminal.Started());
            QVERIFY2(terminal.Expect("sumwright-eval: le fichier d’historique history n’est pas utilisé : son nom n’est pas "
                                     "un chemin absolu\r\ndeg> "),
                     terminal.Seen().c_str());
            QCOMPARE(terminal.End(), 0);
        }
        // The window runs in this process, so its language comes from translators installed here
        // before it opens; the session above took its language from LC_ALL.
        QCOMPARE(sw::InstallTranslators(*qApp, {"de"}), QStringLiteral("de"));
        StderrCapture errors;
        f.open();
        f.evaluate("1+1");
        const QString said = errors.Text();
        errors.Restore();
        // Translators stay installed in the application, and the tests that follow expect English.
        // This comes before the comparison because a failed QCOMPARE returns at once.
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QCOMPARE(said, QStringLiteral("sumwright: die Verlaufsdatei history wird nicht benutzt: ihr Name ist kein absoluter Pfad\n"));
    }

    // The history's name comes from the environment: both programs show a control character
    // in it in caret form, so that the line cannot set the terminal's title or colours.
    void bothProgramsShowControlCharactersOfTheHistorysNameInCaretForm() {
        Fixture f(false);
        // Caret form adds 64 to the code: 0x1b is 27 and gives 91, "[", and 0x07 gives 71, "G". A
        // hex escape takes in all hex digits after it, so the character following it in the
        // literal must not be one.
        const QString name = QStringLiteral("his\x1b]0;owned\x07tory"); // relative, so refused
        const std::string shown = "the history file his^[]0;owned^Gtory is not used: its name is not an absolute path";
        qputenv("SUMWRIGHT_HISTORY", name.toUtf8());
        {
            Terminal terminal(f.folder, name);
            QVERIFY(terminal.Started());
            QVERIFY2(terminal.Expect("sumwright-eval: " + shown + "\r\ndeg> "), terminal.Seen().c_str());
            QVERIFY2(terminal.Seen().find("\x1b]0;owned") == std::string::npos, terminal.Seen().c_str());
            QCOMPARE(terminal.End(), 0);
        }
        StderrCapture errors;
        f.open();
        f.evaluate("1+1");
        const QString said = errors.Text();
        errors.Restore();
        QCOMPARE(said, QString::fromStdString("sumwright: " + shown + "\n"));
    }

    // A text too long to be evaluated is kept neither in the file nor for Up.
    void anExpressionTooLongToBeEvaluatedIsNotKept() {
        Fixture f;
        f.open();
        f.evaluate("1+1");
        // That makes 32,769 characters, two over the limit. The text is set from code, as typing
        // it would take as many key clicks.
        f.text1()->setText("1" + QString(32767, u'+') + "1");
        QTest::keyClick(f.text1(), Qt::Key_Return);
        QCOMPARE(f.text2()->text(), QStringLiteral("Error: expression over 32,767 characters"));
        // The refused text must not push out or follow 1+1, neither in the file nor, as the next
        // check shows, in the walk.
        QCOMPARE(FileLines(f.history), QStringList{"1+1"});
        QCOMPARE(f.up(), QStringLiteral("1+1"));
    }
};

SW_GUI_TEST_MAIN(ExpressionHistoryTest)
#include "ExpressionHistoryTest.moc"

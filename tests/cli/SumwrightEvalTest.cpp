// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/RewriteExamples.h"
#include "command/PrepareExpression.h"
#include "engine/RandomGenerator.h"
#include "engine/Utf8.h"
#include "Version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

// What one run of the program left behind, gathered by Run after the process has ended. The two
// streams are kept apart so that a test can show that a warning never slipped in among the
// answers.
struct Outcome {
    std::string out;
    std::string err;
    int status = -1;
};

// Runs sumwright-eval under a fresh config directory and the given locale.
class SumwrightEval : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
    // folder of its own.
    void SetUp() override { ASSERT_TRUE(config_.isValid()); }

    // Replaces the whole settings file, since opening with WriteOnly truncates it. The QFile is
    // closed as it goes out of scope, so the text is on disk before a following Run starts the
    // child. Each entry in the argument brings its own line end.
    void StoreVariables(const QByteArray& variablesGroup) {
        QFile file(config_.filePath(QStringLiteral("QM_Sumwright.conf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Variables]\n" + variablesGroup);
    }

    // The caller's environment with a fresh config directory, in the given locale whatever
    // the caller's own is.
    QProcessEnvironment Environment(const QString& locale = "C") const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config_.path());
        env.insert(QStringLiteral("HOME"), config_.path());
        env.insert(QStringLiteral("LC_ALL"), locale);
        env.remove(QStringLiteral("LANGUAGE")); // the messages' language is the locale's
        return env;
    }

    Outcome Run(const QStringList& arguments, const QByteArray& input = {}, const QString& locale = "C") {
        return RunIn(Environment(locale), arguments, input);
    }
    Outcome RunIn(const QProcessEnvironment& env, const QStringList& arguments, const QByteArray& input = {}) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(SUMWRIGHT_EVAL), arguments);
        EXPECT_TRUE(process.waitForStarted());
        process.write(input);
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString(),
                process.exitCode()};
    }

    // A new fixture object is made for each test, so each test starts with an empty folder, which
    // is deleted with its contents when the fixture goes.
    QTemporaryDir config_;
};

TEST_F(SumwrightEval, UsesStoredVariablesInExpressions) {
    StoreVariables("a=2.5\nx=4\n");
    // With a=2.5 and x=4 the answers are 2.5*2=5 and 16+2.5=18.5. The letter b is not stored and
    // counts as 0 without an error or a warning.
    const Outcome r = Run({"a*2", "x^2+a", "b"});
    EXPECT_EQ(r.out, "5\n18.5\n0\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

TEST_F(SumwrightEval, ReadsAndWritesNumbersWithTheLocaleSeparator) {
    StoreVariables("a=\"0,5\"\n");
    // The stored 0,5 is read as one half, so a+1 gives 1,5. Typed numbers may have a point or a
    // comma here, and both come out with the comma of the locale.
    const Outcome r = Run({"a+1", "1.25", "1,25"}, {}, "de_DE.UTF-8");
    EXPECT_EQ(r.out, "1,5\n1,25\n1,25\n");
    EXPECT_EQ(r.status, 0);
}

// The warning goes to standard error and the answers stay as they are; only an expression
// that uses the unreadable variable ends the run with status 1.
TEST_F(SumwrightEval, ReportsANonNumericStoredValueAndFailsOnlyWhereItIsUsed) {
    StoreVariables("a=1.5\nc=abc\n");
    // The unreadable c counts as 0, so a+c shows 1.5 but ends with status 1. The c in cos and acos
    // is part of a name and not a use of the variable, so that row ends with 0, whereas 2*C and
    // [c] do use it, in capitals or in brackets.
    const struct {
        QStringList expressions;
        std::string out;
        int status;
    } rows[] = {{{"a+c", "2"}, "1.5\n2\n", 1},  {{"2", "a*2"}, "2\n3\n", 0},       {{"abs(c)"}, "0\n", 1},
                {{"cos(0)+acos(1)"}, "1\n", 0}, {{"2*C"}, "0\n", 1},             {{"[c]"}, "0\n", 1},
                {{"e+0*a"}, "2.71828182845905\n", 0}};
    for (const auto& row : rows) {
        const Outcome r = Run(row.expressions);
        const std::string name = row.expressions.join(u' ').toStdString();
        EXPECT_EQ(r.out, row.out) << name;
        // The expected warning is the same for all rows, including those that never mention c: it
        // comes from loading the store, not from evaluating.
        EXPECT_EQ(r.err, "sumwright-eval: " + config_.filePath(QStringLiteral("QM_Sumwright.conf")).toStdString() +
                             ": Non-numeric input has been detected in one of the user-defined variables!\n")
            << name;
        EXPECT_EQ(r.status, row.status) << name;
    }
}

// A settings file that cannot be loaded at all gave no variable its value: an expression
// that uses one fails, as one that uses a stored text that is no number does; one that uses
// none succeeds, and an assignment makes the variable good again.
// Only a variable itself uses it: a letter inside a name (the N of SIN, the X of EXP) does
// not, and a line that assigns an unreadable variable makes it usable from then on.
TEST_F(SumwrightEval, OnlyAVariableItselfCountsAsUsingAnUnreadableOne) {
    StoreVariables("n=abc\nx=zz\n");
    const struct {
        QStringList arguments;
        QByteArray input;
        std::string out;
        int status;
    } rows[] = {{{"sin(0)", "tan(0)+exp(0)", "asin(0)+2"}, {}, "0\n1\n2\n", 0},
                {{"n"}, {}, "0\n", 1},
                {{"2*x+1"}, {}, "1\n", 1},
                {{}, "x=3\nx+1\n", "3\n4\n", 0},
                {{}, "x+1\nx=3\nx\n", "1\n3\n3\n", 1}};
    for (const auto& row : rows) {
        const Outcome r = Run(row.arguments, row.input);
        const std::string name = row.arguments.join(u' ').toStdString() + row.input.toStdString();
        EXPECT_EQ(r.out, row.out) << name;
        EXPECT_EQ(r.status, row.status) << name;
    }
}

TEST_F(SumwrightEval, ReportsAnUnreadableStoreInOneLineAndGoesOn) {
    const QString path = config_.filePath(QStringLiteral("QM_Sumwright.conf"));
    ASSERT_TRUE(QDir(config_.path()).mkdir(QStringLiteral("QM_Sumwright.conf"))); // a directory, no file
    Outcome r = Run({"a+1"});
    EXPECT_EQ(r.out, "1\n");
    EXPECT_EQ(r.err.rfind("sumwright-eval: ", 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(Run({"2+3"}).status, 0);
    r = Run({}, "a=2\na+1\n");
    EXPECT_EQ(r.out, "2\n3\n");
    EXPECT_EQ(r.status, 0);

    // A FIFO nobody writes to: reported at once instead of waiting for a writer.
    ASSERT_TRUE(QDir(config_.path()).rmdir(QStringLiteral("QM_Sumwright.conf")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    r = Run({"a+1"});
    EXPECT_EQ(r.out, "1\n");
    EXPECT_NE(r.err.find(path.toStdString()), std::string::npos) << r.err;
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(Run({"pi-pi"}).status, 0);
}

// The settings file's problems are messages too: in the user's language, with the path.
TEST_F(SumwrightEval, ReportsTheStoresProblemInTheUsersLanguage) {
    const std::string path = config_.filePath(QStringLiteral("QM_Sumwright.conf")).toStdString();
    ASSERT_TRUE(QDir(config_.path()).mkdir(QStringLiteral("QM_Sumwright.conf")));
    const std::pair<const char*, std::string> cases[] = {
        {"C", "The variables could not be loaded: the settings file \"" + path + "\" is not a regular file."},
        {"de_DE.UTF-8", "Die Variablen konnten nicht geladen werden: die Einstellungsdatei „" + path +
                            "“ ist keine normale Datei."},
        {"fr_FR.UTF-8", "Les variables n’ont pas pu être chargées : le fichier de paramètres « " + path +
                            " » n’est pas un fichier ordinaire."},
    };
    // The directory made above stays in place for all three runs, so only the locale differs
    // between them. The answer stays 1 because a, which could not be loaded, counts as 0.
    for (const auto& [locale, sentence] : cases) {
        const Outcome r = Run({"a+1"}, {}, QString::fromLatin1(locale));
        EXPECT_EQ(r.err, "sumwright-eval: " + sentence + "\n") << locale;
        EXPECT_EQ(r.out, "1\n") << locale;
    }
}

TEST_F(SumwrightEval, RewriteReadsNoVariables) {
    StoreVariables("a=1.5\nc=abc\n");
    // The stored c=abc would bring a warning if the file were read, so the empty error stream
    // checked below is what shows that rewriting leaves the store alone.
    const Outcome r = Run({"--rewrite", "a+c"});
    EXPECT_EQ(r.out, "A(0)+C(0)\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

TEST_F(SumwrightEval, NeverWritesTheStore) {
    Run({"1+1"});
    EXPECT_FALSE(QFile::exists(config_.filePath(QStringLiteral("QM_Sumwright.conf"))));
}

TEST_F(SumwrightEval, TakesAnglesInDegreesUnlessRadiansAreAsked) {
    EXPECT_EQ(Run({"cos(180)"}).out, "-1\n");
    EXPECT_EQ(Run({"--rad", "cos(pi)"}).out, "-1\n");
    // An option counts for the whole run, even when it follows the expression: this is the cosine
    // of 180 radians, not of 180 degrees.
    EXPECT_EQ(Run({"cos(180)", "--rad"}).out, "-0.598460069057858\n");
}

TEST_F(SumwrightEval, RewriteShowsTheTextHandedToTheEngineForEveryFormTheRewritingKnows) {
    QByteArray input;
    std::string expected;
    // All examples go through a single run, one per line, and the output is compared as a whole,
    // so a missing or additional line shows up as well. The CR before each line end must not reach
    // the rewritten text.
    for (const sw::test::RewriteExample& e : sw::test::RewriteExamples()) {
        input += QString::fromStdU16String(e.field).toUtf8() + "\r\n";
        expected += QString::fromStdU16String(e.handedOn).toStdString() + "\n";
    }
    const Outcome r = Run({"--rewrite"}, input);
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.status, 0);
}

// The engine takes texts of up to 32,767 characters; a longer line says so.
TEST_F(SumwrightEval, SaysWhenALineIsTooLongToEvaluate) {
    const struct {
        int length;
        std::string shown;
    } rows[] = {
        {32767, "0.111111111111111"},
        {32768, "Error: expression over 32,767 characters"},
    };
    for (const auto& row : rows) {
        // The leading "0." counts towards the length, hence the 2 taken off: 32767 becomes 32765
        // ones and is the longest text still evaluated, while one more character gives the error
        // line.
        const Outcome r = Run({}, "0." + QByteArray(row.length - 2, '1') + "\n");
        EXPECT_EQ(r.out, row.shown + "\n") << row.length << " characters";
    }
}

TEST_F(SumwrightEval, GivesOneLineForEachInputLineWhateverItsEnd) {
    // Six input lines give six output lines: CR LF and LF both end a line, an empty line gives an
    // empty one, and 7/2 is answered although no line end follows. The status is 1 because of the
    // 40,000 digits, even though the last line succeeds.
    const Outcome r = Run({}, "1+1\r\n\r\n2*3\n\n" + QByteArray(40000, '1') + "\n" + "7/2");
    EXPECT_EQ(r.out, "2\n\n6\n\nError: expression over 32,767 characters\n3.5\n");
    EXPECT_EQ(r.status, 1);
    // No input at all is no line, so not even an empty line is printed.
    EXPECT_EQ(Run({}, "").out, "");
    EXPECT_EQ(Run({}, "5").out, "5\n");
}

TEST_F(SumwrightEval, ExitStatusSaysWhetherEveryExpressionShowedAValue) {
    const Outcome ok = Run({"1", "-2+3", "-a"});
    EXPECT_EQ(ok.out, "1\n1\n0\n");
    EXPECT_EQ(ok.status, 0);

    // An error does not stop the run: the 2 after it is still answered, and the later success does
    // not bring the status back to 0.
    const Outcome failed = Run({"1", "1/0", "2"});
    EXPECT_EQ(failed.out, "1\nError\n2\n");
    EXPECT_EQ(failed.status, 1);

    const Outcome afterDoubleDash = Run({"--", "--rad"}); // an expression, not the option
    EXPECT_EQ(afterDoubleDash.out, "Error: wrong syntax\n");
    EXPECT_EQ(afterDoubleDash.status, 1);

    EXPECT_EQ(Run({}, "1\n2\n").status, 0);
    EXPECT_EQ(Run({}, "1\n(\n").status, 1);
}

// "quit" and "exit" end standard input as in bc; the status is what the lines before made.
TEST_F(SumwrightEval, QuitAndExitEndStandardInput) {
    const struct {
        const char* input;
        const char* out;
        int status;
    } rows[] = {
        {"1\nquit\n2\n", "1\n", 0},
        {"1/0\nexit\n2\n", "Error\n", 1},
        {"1\r\n QUIT \r\n1/0\n", "1\n", 0},
        {"quit", "", 0},
        {"2;quit\nexit(1)\nexit\n3\n", "2; Error: wrong syntax\nError: wrong syntax\n", 1}, // words only on a line alone
    };
    for (const auto& row : rows) {
        const Outcome r = Run({}, row.input);
        EXPECT_EQ(r.out, row.out) << row.input;
        EXPECT_EQ(r.status, row.status) << row.input;
    }
}

TEST_F(SumwrightEval, RejectsAnUnknownOptionWithStatusTwo) {
    // The empty output checked below shows that a wrong option ends the run before 1+1 is
    // answered. Status 2 tells a wrong call from an expression that failed, which gives 1.
    const Outcome r = Run({"--radians", "1+1"});
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("unknown option '--radians'"), std::string::npos);
    EXPECT_NE(r.err.find("Usage: sumwright-eval [--rad] [--rewrite] [--explain] [EXPRESSION ...]"), std::string::npos);
    EXPECT_EQ(r.status, 2);
}

TEST_F(SumwrightEval, PrintsUsageAndVersion) {
    const Outcome help = Run({"--help"});
    EXPECT_EQ(help.out.rfind("Usage: sumwright-eval [--rad] [--rewrite] [--explain] [EXPRESSION ...]\n", 0), 0u);
    EXPECT_EQ(help.status, 0);
    const Outcome version = Run({"--version"});
    EXPECT_EQ(version.out, "sumwright-eval " SW_VERSION "\n");
    EXPECT_EQ(version.status, 0);
}

// The help and the messages on standard error follow the user's language; the answer
// lines never do, so that scripts read the same texts everywhere. C, POSIX and English
// show the English texts byte for byte.
TEST_F(SumwrightEval, SpeaksTheUsersLanguageButAnswersAsInAnyOther) {
    // The texts under C serve as the reference that the other English locales are compared with
    // further down.
    const std::string englishHelp = Run({"--help"}, {}, "C").out;
    const std::string englishError = Run({"--bad"}, {}, "C").err;
    struct Case {
        const char* locale;
        const char* usage;       // how the help begins
        const char* unknownOption;
        const char* why; // the explanation of 1/0
    };
    const Case cases[] = {
        {"de_DE.UTF-8", "Aufruf: sumwright-eval [--rad] [--rewrite] [--explain] [AUSDRUCK ...]\n", "unbekannte Option '--bad'",
         "Division durch null"},
        {"fr_FR.UTF-8", "Utilisation : sumwright-eval [--rad] [--rewrite] [--explain] [EXPRESSION ...]\n", "option inconnue « --bad »",
         "division par zéro"},
        {"C", "Usage: sumwright-eval [--rad] [--rewrite] [--explain] [EXPRESSION ...]\n", "unknown option '--bad'", "division by zero"},
        {"POSIX", "Usage: ", "unknown option '--bad'", "division by zero"},
        {"en_US.UTF-8", "Usage: ", "unknown option '--bad'", "division by zero"},
        {"C.UTF-8", "Usage: ", "unknown option '--bad'", "division by zero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const QString locale = QString::fromLatin1(c.locale);
        const Outcome help = Run({"--help"}, {}, locale);
        EXPECT_EQ(help.out.rfind(c.usage, 0), 0u) << help.out;
        const Outcome error = Run({"--bad"}, {}, locale);
        EXPECT_NE(error.err.find(c.unknownOption), std::string::npos) << error.err;
        // The rows expected in English must match the C texts exactly; for the translated ones it
        // is enough that the help differs, as their wording was checked above.
        if (std::string(c.usage).starts_with("Usage: ")) {
            EXPECT_EQ(help.out, englishHelp);
            EXPECT_EQ(error.err, englishError);
        } else {
            EXPECT_NE(help.out, englishHelp);
        }
        const Outcome answers = Run({"--explain", "3^", "1/0", "(1", "2"}, {}, locale);
        EXPECT_EQ(answers.out, "Error: wrong syntax\nError\nError: sign or bracket placement\n2\n");
        // The explanation repeats the expression after two blanks and sets the caret below the
        // character at fault. In 1/0 that is the slash, the second character, so three blanks come
        // before the caret.
        EXPECT_NE(answers.err.find(std::string("  1/0\n   ^ ") + c.why + "\n"), std::string::npos) << answers.err;
    }
}

TEST_F(SumwrightEval, HelpAndVersionOnAFullDeviceExitWithOne) {
    for (const char* option : {"--help", "--version"}) {
        QProcess process;
        process.setProcessEnvironment(Environment());
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(SUMWRIGHT_EVAL), {QString::fromLatin1(option)});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 1) << option;
        EXPECT_EQ(process.readAllStandardError(), "sumwright-eval: cannot write standard output\n") << option;
    }
}

TEST_F(SumwrightEval, ReportsAStandardInputThatCannotBeRead) {
    QProcess process;
    process.setProcessEnvironment(Environment());
    process.setStandardInputFile(config_.path()); // a directory
    process.start(QStringLiteral(SUMWRIGHT_EVAL), {});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(process.readAllStandardOutput(), "");
    EXPECT_EQ(process.readAllStandardError(), "sumwright-eval: cannot read standard input\n");
}

// Lines of standard input beyond a single expression: each row is one input line and the
// one output line it gives, read in order, so ans and assignments carry over.
TEST_F(SumwrightEval, RunsTheLinesOfAScript) {
    StoreVariables("x=10\n");
    struct Row {
        const char* input;
        const char* output;
    };
    // The order matters, since each row builds on those before. For example x=3 leaves ans at 3;
    // then x^2 gives 9 and becomes the new ans within the same line, so ans+x is 12. In the last
    // row the 15 digits shown for a would give a tiny negative number instead of 0.
    const Row rows[] = {
        {"ans", "Error: wrong syntax"}, // no value yet
        {"2+3", "5"},
        {"ans*2", "10"},
        {"1/0", "Error"},
        {"ANS+1", "11"}, // an error keeps the value before it
        {"", ""},
        {"   \t ", ""},
        {"# a comment: 1/0", ""},
        {"2;3", "2; 3"},
        {"1;1/0; 4 ;", "1; Error; 4"},
        {";", ""},
        {"x=3", "3"},
        {"x^2;ans+x", "9; 12"},
        {"X = 2*x", "6"},
        {"e=1", "Error: sign or bracket placement"}, // e is the constant, no variable
        {"x", "6"},
        {"ans/3", "2"},
        {"a=1/3", "0.333333333333333"},
        {"a*3-1", "0"}, // the value is kept whole, not as the digits shown
    };
    QByteArray input;
    std::string expected;
    for (const Row& row : rows) {
        input += QByteArray(row.input) + "\n";
        expected += std::string(row.output) + "\n";
    }
    const Outcome r = Run({}, input);
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 1);
    // Assignments last for the run only: the settings file keeps its value.
    QFile stored(config_.filePath(QStringLiteral("QM_Sumwright.conf")));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), "[Variables]\nx=10\n");
    // Empty lines and comments are no failures, so a script made of them and of valid expressions
    // ends with 0.
    EXPECT_EQ(Run({}, "2;3\n\n# none\n").status, 0);
}

TEST_F(SumwrightEval, ExplainsEachErrorOnStandardErrorWithExplain) {
    const Outcome r = Run({"--explain"}, "1 + 2*(3\nsqr(-1);1/0\n2+3\nfoo(1)\na=1;a/0\n2+pi/0\npi+(1\n|x|+1e5/0\n.5/0\nans/0\n");
    EXPECT_EQ(r.out, "Error: sign or bracket placement\nError; Error\n5\nError: wrong syntax\n1; Error\nError\n"
                     "Error: sign or bracket placement\nError\nError\nError\n");
    EXPECT_EQ(r.err, "  1+2*(3\n"
                     "      ^ this bracket is not closed\n"
                     "  sqr(-1)\n"
                     "  ^ outside the function's domain\n"
                     "  1/0\n"
                     "   ^ division by zero\n"
                     "  foo(1)\n"
                     "  ^ a name that is not known\n"
                     // The typed text where the rewriting changed it, the caret under the
                     // typed character the engine's position came from.
                     "  a/0\n"
                     "   ^ division by zero\n"
                     "  2+pi/0\n"
                     "      ^ division by zero\n"
                     "  pi+(1\n"
                     "     ^ this bracket is not closed\n"
                     "  |x|+1e5/0\n"
                     "         ^ division by zero\n"
                     "  .5/0\n"
                     "    ^ division by zero\n"
                     "  (1)/0\n" // ANS as the value it stood for
                     "     ^ division by zero\n");
    EXPECT_EQ(Run({}, "1/0\n").err, ""); // only when asked
    const Outcome tooLong = Run({"--explain"}, QByteArray(40000, '1') + "\n");
    EXPECT_EQ(tooLong.out, "Error: expression over 32,767 characters\n");
    EXPECT_EQ(tooLong.err, "  the text is longer than 32,767 characters\n");
}

// A line read from a file may hold escape sequences that would set the terminal's title,
// colours or keys: the explanation and every message that repeats input show control
// characters in caret notation, with the caret still under the character meant.
TEST_F(SumwrightEval, ShowsTheInputsControlCharactersVisibly) {
    const std::string input("\x1b)\n|\x1b\x07|)\n\xc2\x9b\x00)\n\x7f)\n", 17);
    const Outcome r = Run({"--explain"}, QByteArray::fromStdString(input));
    EXPECT_EQ(r.err, "  ^[)\n"
                     "    ^ this bracket closes none\n"
                     "  |^[^G|)\n"
                     "        ^ this bracket closes none\n"
                     "  M-^[^@)\n"
                     "        ^ this bracket closes none\n"
                     "  ^?)\n"
                     "    ^ this bracket closes none\n");
    const Outcome option = Run({"--r\x1b]0;title\x07"});
    EXPECT_EQ(option.err.substr(0, option.err.find('\n')), "sumwright-eval: unknown option '--r^[]0;title^G'");
    EXPECT_EQ(option.status, 2);
}

// The value ANS stood for is explained as its answer line showed it, with the locale's
// separator, whether or not the system has the locale's data.
TEST_F(SumwrightEval, ExplainsAnAnswerAsItsLineShowedIt) {
    const struct {
        const char* locale;
        const char* third;
    } locales[] = {{"C.UTF-8", "0.333333333333333"}, {"de_DE.UTF-8", "0,333333333333333"}, {"ps_AF.UTF-8", "0\u066b333333333333333"}};
    for (const auto& l : locales) {
        const Outcome r = Run({"--explain"}, "1/3\nans/0\n2 * ans + sqr(-1)\n", l.locale);
        EXPECT_EQ(r.out, std::string(l.third) + "\nError\nError\n") << l.locale;
        EXPECT_NE(r.err.find(std::string("  (") + l.third + ")/0\n                     ^ "), std::string::npos) << l.locale << "\n" << r.err;
        EXPECT_NE(r.err.find(std::string("  2*(") + l.third + ")+sqr(-1)\n                        ^ "), std::string::npos) << l.locale << "\n" << r.err;
    }
}

// The caret stands under the character the error is at: one column for each character,
// also for one outside the Basic Multilingual Plane (two UTF-16 units), and for ")" that
// close no bracket, under the first of them.
TEST_F(SumwrightEval, PlacesTheCaretUnderTheCharacterTheErrorIsAt) {
    const struct {
        const char* line;
        const char* caret; // the explanation's second line
    } rows[] = {{"1+2))", "     ^ this bracket closes none"},
                {"(1))+2)", "     ^ this bracket closes none"},
                {"1+2)\xf0\x9f\x98\x80)", "     ^ this bracket closes none"},
                {"\xf0\x9f\x98\x80+1)", "     ^ this bracket closes none"},
                {"\xf0\x9f\x98\x80\xf0\x9f\x98\x80)", "    ^ this bracket closes none"},
                {"\xc3\xa9\xf0\x9f\x98\x80)", "    ^ this bracket closes none"}};
    for (const auto& row : rows) {
        const Outcome r = Run({"--explain"}, QByteArray(row.line) + "\n", "C.UTF-8");
        EXPECT_EQ(r.err, std::string("  ") + row.line + "\n" + row.caret + "\n") << row.line;
    }
}

// Of several mistakes on the command line the first is the one reported.
TEST_F(SumwrightEval, ReportsTheFirstOfSeveralCommandLineErrors) {
    const struct {
        QStringList arguments;
        const char* said;
        const char* notSaid;
    } rows[] = {{{"--bad1", "--bad2", "1"}, "'--bad1'", "--bad2"},
                {{"-h", "--bad", "1"}, "'-h'", "--bad"},
                {{"--bad", "-h"}, "'--bad'", "'-h'"},
                {{"--list", "nothing", "--bad"}, "--list wants", "--bad"}};
    for (const auto& row : rows) {
        const Outcome r = Run(row.arguments);
        const std::string name = row.arguments.join(u' ').toStdString();
        EXPECT_EQ(r.status, 2) << name;
        EXPECT_NE(r.err.find(row.said), std::string::npos) << name << ": " << r.err;
        EXPECT_EQ(r.err.find(row.notSaid), std::string::npos) << name << ": " << r.err;
    }
}

// The messages' language is chosen as gettext chooses it: LC_ALL before LC_MESSAGES before
// LANG; LANGUAGE, a list of languages tried in turn, only when that locale is not C, and
// English in the list ends the search untranslated.
TEST_F(SumwrightEval, ChoosesTheMessagesLanguageAsGettextDoes) {
    const std::string english = "Usage: ", german = "Aufruf: ", french = "Utilisation : ";
    const struct {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const std::string& expected;
    } rows[] = {{"", "fr_FR.UTF-8", "de_DE.UTF-8", "", french},
                {"", "", "de_DE.UTF-8", "fr_FR.UTF-8", german},
                {"", "", "", "de_DE.UTF-8", german},
                {"de", "", "", "C", english},
                {"de", "C.UTF-8", "", "fr_FR.UTF-8", english},
                {"en:de", "", "", "de_DE.UTF-8", english},
                {"fr:de", "", "", "de_DE.UTF-8", french},
                {"vo:de", "", "", "fr_FR.UTF-8", german}};
    for (const auto& row : rows) {
        QProcessEnvironment env = Environment();
        const std::pair<const char*, const char*> variables[] = {
            {"LANGUAGE", row.language}, {"LC_ALL", row.lcAll}, {"LC_MESSAGES", row.lcMessages}, {"LANG", row.lang}};
        for (const auto& [name, value] : variables) {
            if (*value) env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
            else env.remove(QString::fromLatin1(name));
        }
        const Outcome help = RunIn(env, {"--help"});
        EXPECT_EQ(help.out.rfind(row.expected, 0), 0u) << "LANGUAGE=" << row.language << " LC_ALL=" << row.lcAll
                                                     << " LC_MESSAGES=" << row.lcMessages << " LANG=" << row.lang
                                                     << ": " << help.out.substr(0, 40);
    }
}

TEST_F(SumwrightEval, TakesSingleDashOptionWordsAsUsageErrors) {
    // Long option names are matched with their case, so --Rad is unknown. Words with one dash that
    // look like an option are refused rather than evaluated, although -h could be read as minus
    // the variable h.
    const char* const usageErrors[] = {"-h", "-v", "-r", "-e", "-l", "-rad", "-Rad", "-HELP", "-version",
                                       "--Rad", "--HELP", "--radians"};
    for (const char* word : usageErrors) {
        const Outcome r = Run({word, "cos(pi)"});
        EXPECT_EQ(r.status, 2) << word;
        EXPECT_EQ(r.out, "") << word;
        // The second character tells the two kinds apart: the hint about '--' is expected just for
        // words with a single dash.
        if (word[1] != '-') {
            EXPECT_NE(r.err.find("write '--' before an expression that begins with '-'"), std::string::npos) << r.err;
        }
    }
    // Expressions that begin with "-" stay expressions, and "--" makes any word one.
    const Outcome r = Run({"-2+3", "-a", "-ab", "-x^2", "--", "-h", "-rad"});
    // After "--" the same -h that was refused above is an expression and gives 0, as h has no
    // value. The status is 1 because -ab and -rad are wrong syntax.
    EXPECT_EQ(r.out, "1\n0\nError: wrong syntax\n0\n0\nError: wrong syntax\n");
    EXPECT_EQ(r.status, 1);
}

TEST_F(SumwrightEval, RewritesALineLongerThanTheEngineTakesWhole) {
    // Beyond 32,767 characters the text is not evaluated, but --rewrite shows all of it,
    // rewritten to its end.
    std::string line, expected;
    for (int i = 0; i < 20000; ++i) line += "1+";
    // The 40,000 characters so far hold nothing to rewrite, so they are expected unchanged. What
    // must change stands at the very end, where a rewriting that stopped at the limit would miss
    // it.
    expected = line;
    line += "pi*[2]";
    expected += "PI(0)*(2)";
    const Outcome r = Run({"--rewrite"}, QByteArray::fromStdString(line) + "\n");
    // EXPECT_TRUE keeps a failure from printing two texts of 40,000 characters; the size and the
    // last 20 bytes are shown instead. The minimum keeps the start position from wrapping around
    // when the output is shorter than that.
    EXPECT_TRUE(r.out == expected + "\n") << "got " << r.out.size() << " bytes ending in " << r.out.substr(r.out.size() - std::min<std::size_t>(r.out.size(), 20));
    EXPECT_EQ(r.status, 0);
}

TEST_F(SumwrightEval, RewritesLongLinesByteForByteAsTheRewritingOfEachPart) {
    // Parts that grow past each scan's reach (names, bars, variables), short parts between
    // them, a leading point, a character of two units, a byte-order mark and CR LF; a long
    // comment line, and a short line after the long ones.
    std::u16string grown, bars, variables;
    for (int i = 0; i < 20000; ++i) grown += u"pi+\U0001F600";
    for (int i = 0; i < 20000; ++i) bars += u"|1|";
    for (int i = 0; i < 20000; ++i) variables += u"a*x-";
    const std::vector<std::u16string> parts = {u"." + grown, u"1e5", bars, u"", variables + u"[2]"};
    std::u16string line = u"\uFEFF";
    std::string expected;
    for (const std::u16string& part : parts) {
        // A semicolon follows each part, the last one too. Neither the empty part nor the end of
        // the line may add a separator to the output, which is why empty parts are left out of the
        // expected text.
        line += part + u";";
        if (part.empty()) continue;
        sw::RandomGenerator random;
        // The expected text comes from the rewriting function itself, applied to one part at a
        // time. The test thus compares the program's handling of a whole long line with that of
        // its parts, and would not notice a change made to both.
        expected += (expected.empty() ? "" : "; ") + sw::ToUtf8(sw::PrepareFieldText(part, random));
    }
    const std::string input = sw::ToUtf8(line) + "\r\n#" + std::string(50000, '|') + "\n2 +pi\n";
    const Outcome r = Run({"--rewrite"}, QByteArray::fromStdString(input));
    // The byte-order mark is absent from the expected text, and the comment line leaves an empty
    // line. The 10 added to the expected size are two line ends, the seven characters of 2+PI(0)
    // and its own line end.
    EXPECT_TRUE(r.out == expected + "\n\n2+PI(0)\n") << "got " << r.out.size() << " bytes, expected " << expected.size() + 10;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

TEST_F(SumwrightEval, ListsTheFunctionsAndTheConstants) {
    const Outcome functions = Run({"--list", "functions"});
    EXPECT_EQ(functions.status, 0);
    EXPECT_NE(functions.out.find("Sqr()"), std::string::npos) << functions.out;
    EXPECT_NE(functions.out.find("Square Root"), std::string::npos);
    // The list's name may follow as a separate word or after an equals sign. An unknown name or
    // none at all is a usage error with status 2, as checked below.
    const Outcome constants = Run({"--list=constants"});
    EXPECT_EQ(constants.status, 0);
    EXPECT_NE(constants.out.find("Const(1)"), std::string::npos) << constants.out;
    EXPECT_NE(constants.out.find("Const(41)"), std::string::npos);
    EXPECT_EQ(Run({"--list", "names"}).status, 2);
    EXPECT_EQ(Run({"--list"}).status, 2);
}

} // namespace

// The tests bring their own main because the application object has to exist before the first
// QProcess and outlive the last one; it stays in scope until RUN_ALL_TESTS has returned.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv); // QProcess wants an application object
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

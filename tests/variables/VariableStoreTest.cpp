// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/NumberToText.h"
#include "variables/FracToDec.h"
#include "tests/variables/StoreFixture.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

using sw::UserVariables;

// No file exists yet, so the load has to leave zeros without reporting non-numeric text or a store
// problem. The save must then write a key for each variable although none was assigned, because a
// key absent from the file is always filled in.
TEST_F(StoreTest, FirstRunLoadsZerosSilentlyAndSaveWritesAll25Keys) {
    UserVariables vars;
    const auto load = Load(vars);
    EXPECT_FALSE(load.nonNumeric);
    EXPECT_TRUE(Fine(load.storeProblem)) << Text(load.storeProblem).toStdString();
    EXPECT_EQ(vars.values, UserVariables{}.values);

    const auto save = Save(vars);
    EXPECT_TRUE(Fine(save.storeProblem)) << Text(save.storeProblem).toStdString();
    // The whole file is compared byte for byte, so the section header, the key order of
    // VariableLetters, the bare "0" and the lack of any extra line are all part of the expected
    // format.
    QByteArray expected = "[Variables]\n";
    for (char letter : sw::VariableLetters) expected += QByteArray(1, letter) + "=0\n";
    EXPECT_EQ(ReadFile(), expected);
}

TEST_F(StoreTest, MissingKeyReadsAsZeroWithoutAMessage) {
    QByteArray file = "[Variables]\n";
    for (char letter : sw::VariableLetters)
        if (letter != 'k') file += QByteArray(1, letter) + "=2.5\n";
    WriteFile(file);
    // Starting from non-zero values shows that the missing k is really set to 0 by the load; from
    // a fresh UserVariables a load that skipped k would give the same result.
    UserVariables vars = Filled(9);
    const auto load = Load(vars);
    EXPECT_FALSE(load.nonNumeric);
    EXPECT_TRUE(Fine(load.storeProblem));
    for (char letter : sw::VariableLetters) EXPECT_EQ(vars.Get(letter), letter == 'k' ? 0.0 : 2.5) << letter;
}

TEST_F(StoreTest, BadTextsReportOnceAndKeepTheirVariablesWhileTheOthersLoad) {
    struct Case {
        const char* name;
        QByteArray cText;
    } cases[] = {{"letters", "abc"}, {"empty", ""}, {"two separators of no rule", "1.234,5.6"}};
    for (const auto& c : cases) {
        // The bad c sits between good keys and z adds a second bad text, so one load meets two of
        // them and still answers with the single nonNumeric flag. Under the German locale "1,5" is
        // 1.5.
        WriteFile("[Variables]\na=1,5\nb=-2\nc=" + c.cText + "\nd=3\nz=x\n");
        UserVariables vars;
        const auto load = Reload(vars, GermanLocale());
        EXPECT_TRUE(load.nonNumeric) << c.name;
        EXPECT_TRUE(Fine(load.storeProblem)) << c.name;
        EXPECT_EQ(vars.Get('a'), 1.5) << c.name;
        EXPECT_EQ(vars.Get('b'), -2) << c.name;
        EXPECT_EQ(vars.Get('c'), 0) << c.name;
        EXPECT_EQ(vars.Get('d'), 3) << c.name << ": keys after the bad one are still read";
        EXPECT_EQ(vars.Get('z'), 0) << c.name;
    }
}

TEST_F(StoreTest, CommaLocaleReadsGroupedAndHandTypedValues) {
    // Two separators in c can only be grouping, so it reads as 1234567, while in a the last
    // separator is the decimal one. A comma outside quotes separates list items in Qt's INI
    // format, which is why b checks that 0,25 arrives as one value.
    WriteFile("[Variables]\na=\"1.234,5\"\nb=0,25\nc=1.234.567\n");
    UserVariables vars;
    const auto load = Load(vars, GermanLocale());
    EXPECT_FALSE(load.nonNumeric);
    EXPECT_EQ(vars.Get('a'), 1234.5);
    EXPECT_EQ(vars.Get('b'), 0.25) << "unquoted comma values come back whole";
    EXPECT_EQ(vars.Get('c'), 1234567);
}

TEST_F(StoreTest, SavedTextsFollowTheNumberToTextRuleAndComeBackUnchanged) {
    struct Case {
        Loc loc;
        // Expected raw texts as they stand in the file: a value with a decimal comma is quoted,
        // one without a separator is the same under both locales.
        QByteArray dText, fText, gText, hText;
    } cases[] = {
        {Loc::C, "0.333333333333333", "-2.5", "1E+20", "1E-05"},
        {Loc::German, "\"0,333333333333333\"", "\"-2,5\"", "1E+20", "1E-05"},
    };
    for (const auto& c : cases) {
        const sw::NumberFormat locale = LocaleOf(c.loc);
        UserVariables vars;
        // The double nearest to 1/3 is not the one that 0.333333333333333 reads back as. The exact
        // comparison after the reload therefore holds only because the assigned value already
        // carries no more digits than the saved text.
        const auto third = sw::AssignValue(u"1/3", locale);
        ASSERT_TRUE(third.ok);
        vars.Set('d', third.value);
        vars.Set('f', -2.5);
        vars.Set('g', 1e20);
        vars.Set('h', 1e-5);
        const auto save = Save(vars, locale);
        ASSERT_TRUE(Fine(save.storeProblem)) << Text(save.storeProblem).toStdString();

        const QByteArray file = ReadFile();
        // The line breaks on both sides pin the complete line, so extra digits or missing quotes
        // fail the check.
        EXPECT_TRUE(file.contains("\nd=" + c.dText + "\n")) << NameOf(c.loc) << ":\n" << file.toStdString();
        EXPECT_TRUE(file.contains("\nf=" + c.fText + "\n")) << NameOf(c.loc);
        EXPECT_TRUE(file.contains("\ng=" + c.gText + "\n")) << NameOf(c.loc);
        EXPECT_TRUE(file.contains("\nh=" + c.hText + "\n")) << NameOf(c.loc);

        UserVariables back = Filled(7);
        const auto load = Reload(back, locale);
        EXPECT_FALSE(load.nonNumeric) << NameOf(c.loc);
        EXPECT_EQ(back.values, vars.values) << NameOf(c.loc);

        // A second save of the reloaded values writes the very same file.
        const QByteArray first = ReadFile();
        ASSERT_TRUE(Fine(Save(back, locale).storeProblem));
        EXPECT_EQ(ReadFile(), first) << NameOf(c.loc);
    }
}

TEST_F(StoreTest, SaveReplacesOnlyOurKeys) {
    WriteFile("[Other]\nkeep=yes\n\n[Variables]\na=abc\ne=2\n");
    // The values are saved without a load before, and the assigned a replaces the unreadable
    // "abc". There is no variable e, so its key must survive just like the foreign section.
    ASSERT_TRUE(Fine(Save(Filled(1)).storeProblem));
    const QByteArray file = ReadFile();
    EXPECT_TRUE(file.contains("keep=yes"));
    EXPECT_TRUE(file.contains("\na=1\n"));
    EXPECT_TRUE(file.contains("\ne=2\n")) << "nothing is deleted";
}

TEST_F(StoreTest, ValuesSavedUnderOneLocaleComeBackUnderTheOther) {
    const struct {
        Loc from, to;
    } cases[] = {{Loc::C, Loc::German}, {Loc::German, Loc::C}, {Loc::English, Loc::German}, {Loc::German, Loc::English}};
    for (const auto& c : cases) {
        // A save leaves the stored text of unassigned variables alone, so without the removal,
        // text written under the previous case's locale could remain in the file.
        QFile::remove(FilePath());
        UserVariables vars;
        vars.Set('a', 0.333333333333333);
        vars.Set('b', -2.5);
        vars.Set('c', 1.5e20);
        // If 1234 were written with a group separator, German "1.234" would come back under C as
        // 1.234.
        vars.Set('d', 1234);
        ASSERT_TRUE(Fine(Save(vars, LocaleOf(c.from)).storeProblem));
        UserVariables back;
        const auto load = Reload(back, LocaleOf(c.to));
        EXPECT_FALSE(load.nonNumeric) << NameOf(c.from) << " to " << NameOf(c.to) << ":\n" << ReadFile().toStdString();
        EXPECT_EQ(back.values, vars.values) << NameOf(c.from) << " to " << NameOf(c.to);

    }
}

// Whatever locale wrote a value, every other reads it as the same number: the store never
// writes group separators, so one "." or "," is always the decimal separator.
TEST_F(StoreTest, EveryValueWrittenUnderOneLocaleReadsBackUnderEachOther) {
    // Written with 15 digits, the largest double would round up to 1.79769313486232E+308, which is
    // beyond the range of double. It must still come back as the maximum and not as infinity.
    const double values[] = {0.001, 0.125, 2.718, 999.999, 1234.5, -2.5e-5, 0.333333333333333,
                             std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min()};
    const Loc locales[] = {Loc::C, Loc::English, Loc::German, Loc::Pashto};
    for (const Loc from : locales) {
        for (const Loc to : locales) {
            QFile::remove(FilePath());
            UserVariables vars;
            for (std::size_t i = 0; i < std::size(values); ++i)
                vars.Set(static_cast<char16_t>(sw::VariableLetters[i]), values[i]);
            ASSERT_TRUE(Fine(Save(vars, LocaleOf(from)).storeProblem));
            UserVariables back;
            const auto load = Reload(back, LocaleOf(to));
            const std::string name = std::string(NameOf(from)) + " to " + NameOf(to) + ":\n" + ReadFile().toStdString();
            EXPECT_FALSE(load.nonNumeric) << name;
            // Only "." or "," as the separator, and ASCII digits.
            const QByteArray file = ReadFile();
            // Where char is signed, bytes from 0x80 up are negative, and without the cast they
            // would all pass the comparison.
            EXPECT_TRUE(std::all_of(file.begin(), file.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) << name;
            // Only German writes a decimal comma, and so quotes; Pashto has to give the same "."
            // text as C.
            EXPECT_TRUE(file.contains(from == Loc::German ? "\na=\"0,001\"\n" : "\na=0.001\n")) << name;
            // The expected value is the number after one trip through its text under C, not the
            // original, as the text need not hold every digit. Any difference left comes from the
            // change of locale.
            for (std::size_t i = 0; i < std::size(values); ++i)
                EXPECT_EQ(back.values[i], sw::ReadStoredNumberText(sw::NumberToText(values[i], u"."), CLocale()))
                    << name << " value " << values[i];
            EXPECT_EQ(back.Get(u'a'), 0.001) << name;
            // There is no variable e, so index 7 of the values, the maximum, belongs to i.
            EXPECT_EQ(back.Get(u'i'), std::numeric_limits<double>::max()) << name;
        }
    }
}

// A file that holds the Arabic decimal separator (as earlier versions wrote it under some
// locales) reads back as its values under every locale, and is rewritten with ".".
TEST_F(StoreTest, StoredArabicDecimalSeparatorsReadAsTheirValuesEverywhere) {
    for (const Loc reader : {Loc::C, Loc::English, Loc::German, Loc::Pashto}) {
        WriteFile(QString::fromUtf16(u"[Variables]\na=0\u066b25\nb=-1\u066b5E+20\nc=3\n").toUtf8());
        UserVariables back;
        const auto load = Reload(back, LocaleOf(reader));
        EXPECT_FALSE(load.nonNumeric) << NameOf(reader);
        EXPECT_EQ(back.Get(u'a'), 0.25) << NameOf(reader);
        EXPECT_EQ(back.Get(u'b'), -1.5e20) << NameOf(reader);
        // Setting the same value marks a as assigned; otherwise the save would keep the stored
        // text with its Arabic separator.
        back.Set(u'a', back.Get(u'a'));
        ASSERT_TRUE(Fine(Save(back, LocaleOf(Loc::Pashto)).storeProblem));
        EXPECT_TRUE(ReadFile().contains("\na=0.25\n")) << ReadFile().toStdString();
    }
}

// Of the values k/1000 written with three decimals, none is lost under another locale.
TEST_F(StoreTest, ThreeDecimalValuesSurviveAChangeOfLocale) {
    for (const auto& [from, to] : {std::pair{Loc::German, Loc::C}, std::pair{Loc::C, Loc::German}}) {
        // The third step, k = 1995, gives "1,995" under German, which could pass for a grouped
        // 1995 under C but must read as 1.995. The step of 997 samples about a thousand values in
        // each direction.
        for (int k = 1; k < 1'000'000; k += 997) {
            const std::u16string text = sw::NumberToText(k / 1000.0, LocaleOf(from).decimal);
            const auto read = sw::ReadStoredNumberText(text, LocaleOf(to));
            ASSERT_TRUE(read.has_value()) << Narrow(text) << " from " << NameOf(from) << " under " << NameOf(to);
            ASSERT_EQ(*read, k / 1000.0) << Narrow(text);
        }
    }
}

TEST_F(StoreTest, StoredTextThatIsNoNumberStaysUntilItsVariableIsAssigned) {
    const QByteArray stored = "[Variables]\na=1.5\nc=abc\nd=\"1,234\"\n";
    WriteFile(stored);
    UserVariables vars;
    ASSERT_TRUE(Load(vars).nonNumeric);
    EXPECT_EQ(vars.Get(u'd'), 1.234);
    vars.Set('b', 2);
    ASSERT_TRUE(Fine(Save(vars).storeProblem));
    // Only b was assigned since the load. So c keeps "abc", d keeps its comma although it was read
    // as 1.234, and f is added as 0 because its key was absent.
    EXPECT_TRUE(ReadFile().startsWith("[Variables]\na=1.5\nb=2\nc=abc\nd=\"1,234\"\nf=0\n")) << ReadFile().toStdString();

    // Assigning 0, the value the variable already holds, still replaces the text.
    vars.Set('c', 0);
    ASSERT_TRUE(Fine(Save(vars).storeProblem));
    EXPECT_TRUE(ReadFile().startsWith("[Variables]\na=1.5\nb=2\nc=0\nd=\"1,234\"\nf=0\n")) << ReadFile().toStdString();
}

TEST_F(StoreTest, ASaveKeepsWhatAnotherProgramStoredInTheVariablesThisRunOnlyRead) {
    WriteFile("[Variables]\na=5\nb=1\n");
    // One store object serves both the load and the later save, as in a program that stays open,
    // so the save has to respect a change made to the file in between.
    auto store = sw::OpenSettingsFileStore(FilePath().toStdString());
    UserVariables vars;
    ASSERT_TRUE(Fine(sw::LoadVariables(vars, *store, CLocale()).storeProblem));
    EXPECT_EQ(vars.Get('a'), 5);

    // A second program assigns a=7 and closes while this one is still open.
    QProcess other;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The helper process must resolve the same settings directory as this test, or its write would
    // land in another file. The fixed LC_ALL keeps its number format independent of the machine.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), Dir());
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    other.setProcessEnvironment(env);
    other.start(QStringLiteral(SW_STORE_HELPER), {"assign", "a", "7"});
    // A helper that cannot start also makes this wait return false, so the exit code is looked at
    // only after a real run.
    ASSERT_TRUE(other.waitForFinished(30000));
    ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();

    // Assigning b alone leaves a as merely read: this run still holds 5 for it, and the save must
    // not write that over the 7.
    vars.Set('b', 2);
    ASSERT_TRUE(Fine(sw::SaveVariables(vars, *store, CLocale()).storeProblem));
    UserVariables back;
    Reload(back);
    EXPECT_EQ(back.Get('a'), 7) << "the value this run only read overwrote the other program's";
    EXPECT_EQ(back.Get('b'), 2);
}

} // namespace

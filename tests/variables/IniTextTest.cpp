// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Utf8.h"
#include "variables/IniText.h"
#include "windows/common/QtText.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <random>

namespace {

// The store's reading of bytes, in Qt's types for comparing with QSettings.
class IniText {
public:
    explicit IniText(const QByteArray& bytes) : ini_(bytes.toStdString()) {}
    bool Damaged() const { return ini_.Damaged(); }
    std::optional<QString> Value(const QString& section, const QString& key) const {
        const auto value = ini_.Value(sw::Utf16View(section), sw::Utf16View(key));
        if (!value) return std::nullopt;
        return sw::ToQString(*value);
    }
    // The same through the section's one-letter keys, read in their own pass over bytes.
    static std::optional<QString> FromLetterKeys(const QByteArray& bytes, const QString& section, char letter) {
        const std::string data = bytes.toStdString();
        const std::u16string name = section.toStdU16String();
        std::u16string value;
        if (!sw::IniLetterKeys(data, name).Find(static_cast<char16_t>(letter), value)) return std::nullopt;
        return sw::ToQString(value);
    }
    using Entries = QList<std::pair<QString, QString>>;
    QByteArray Edited(const QString& section, const Entries& writes) const {
        return QByteArray::fromStdString(ini_.Edited(sw::Utf16View(section), Convert(writes)));
    }
    QByteArray Rewritten(const QString& section, const Entries& writes) const {
        return QByteArray::fromStdString(ini_.Rewritten(sw::Utf16View(section), Convert(writes)));
    }

private:
    // Copies each key and text into strings of their own and keeps the order of the writes.
    static sw::SettingsEntries Convert(const Entries& writes) {
        sw::SettingsEntries entries;
        for (const auto& [key, text] : writes) entries.emplace_back(key.toStdU16String(), text.toStdU16String());
        return entries;
    }
    sw::IniText ini_;
};

// What QSettings reads from bytes: the text under Variables/key (a list joined by ","), or
// nothing; only for texts without @-forms, which QSettings would decode.
struct QtReading {
    // Empty when QSettings has no such key, which differs from a key with empty text.
    std::optional<QString> value;
    bool formatError = false;
};
// Goes through a real file, because QSettings reads from a path. The folder is new for each call
// and is removed on return, so no reading sees another's bytes.
QtReading ReadWithQSettings(const QByteArray& bytes, const QString& section, const QString& key) {
    QTemporaryDir dir;
    const QString path = dir.filePath("f.conf");
    QFile file(path);
    // EXPECT and not ASSERT: a failed ASSERT returns without a value, which a function with a
    // result does not allow.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing flushes the buffered bytes, so that QSettings finds them all when it opens the path
    // itself.
    file.close();
    QSettings settings(path, QSettings::IniFormat);
    // QSettings parses sections lazily; listing all keys makes it parse each of them, so that the
    // status read next covers damage anywhere in the file.
    settings.allKeys();
    QtReading reading;
    reading.formatError = settings.status() == QSettings::FormatError;
    // A key outside any group is asked for by its bare name, without a leading slash.
    const QString full = section.isEmpty() ? key : section + u'/' + key;
    if (settings.contains(full)) {
        const QVariant v = settings.value(full);
        // QSettings splits an unquoted value at its commas: a=0,25 arrives as the list "0" and
        // "25" and is joined to "0,25" again. A quoted "0,5" arrives as one string.
        reading.value = v.typeId() == QMetaType::QStringList ? v.toStringList().join(u',') : v.toString();
    }
    return reading;
}

const QByteArray kFiles[] = {
    "[Variables]\na=1.5\n",
    "[Variables]\n  a  =  1.5  \n",
    "[Variables]\na=\"0,5\"\n",
    "[Variables]\na=0,25\n",
    "[Variables]\na = 1, 2 , 3\n",
    "[Variables]\na=\"  x  \" \n",
    "[Variables]\na=\"2.5  \"\nb = \"1 \"  \n",
    "[Variables]\na=\"1 \", \"2  \"\nb=x\" \"\n",
    "[Variables]\na=1 ; comment\nb=2\n",
    "; comment\n[Variables]\na=1\n",
    "[Variables]\na=x\\ny\\tz\\\\\n",
    "[Variables]\na=\\x41\\102c\\?\n",
    "[Variables]\na=1\\\n2\n",
    "[Variables]\na=\"multi\nline\"\nb=3\n",
    "[Variables]\na=1\na=2\n",
    "\xef\xbb\xbf[Variables]\na=3\n",
    "[ Variables ]\na=4\n",
    "[variables]\na=5\n",
    "[Variables]\n%61=6\n",
    "[Variables]\na=1\n[Other]\na=2\n",
    "[Other]\na=2\n\n[Variables]\nb=1\n\n[Variables]\na=3\n",
    "[Variables]\r\na=1\r\nb=2\r\n",
    "[Variables]\na=\"\"\nb=\n",
    "[Variables]\na=caf\xc3\xa9\n",
    "[Variables]\na=\"x\"y, \"1,2\"\n",
    "[Variables]\na=1\njunk\nb=2\n",
    "[Variables\na=1\n",
    "a=1\n[Variables]\nb=1 ; x = 2\n",
    "[Variables]\n%+61=1\n%U0x62=2\n",
    "[Variables]\n% 61=1\n%6 2=2\n",
    "[Variables]\na=\xef\xbb\xbf" "1\nb=\\t\xef\xbb\xbf" "2\xef\xbb\xbf\n",
    "[Variables]\n\xef\xbb\xbf" "a=1\n",
    "[\f\fVariables\v]\n\fa\v=1\nb=\f2\v\n",
};

TEST(IniText, ReadsEachValueAsQSettingsReadsIt) {
    for (const QByteArray& bytes : kFiles) {
        const IniText ini(bytes);
        // Both keys are asked of each file, also where one is missing; then both readers must find
        // nothing.
        for (const char* key : {"a", "b"}) {
            const QtReading qt = ReadWithQSettings(bytes, "Variables", key);
            EXPECT_EQ(ini.Value("Variables", key), qt.value) << "key " << key << " of:\n" << bytes.toStdString();
        }
        // QSettings calls a file with a byte-order mark damaged, though it reads it whole.
        if (!bytes.startsWith("\xef\xbb\xbf")) {
            // Only the format error is used here, so the key asked for makes no difference.
            EXPECT_EQ(ini.Damaged(), ReadWithQSettings(bytes, "Variables", "a").formatError) << bytes.toStdString();
        }
    }
}

// A section's one-letter keys give the text that Value gives, whichever line wins: later
// lines, [General] keys naming the section, escaped names, deeper sections and look-alike
// names; and they find the same damage.
TEST(IniText, ASectionsLetterKeysFindWhatValueFinds) {
    std::vector<QByteArray> files(std::begin(kFiles), std::end(kFiles));
    files.insert(files.end(), {
        "Variables/a=1\n[Variables]\na=2\n",
        "[Variables]\na=2\n[General]\nVariables/a=1\nVariables/b=3\n",
        "[Variables]\nsub/a=1\n[Variables/sub]\na=2\n[Variables/sub]\na=3\n",
        "[Variable]\na=1\n[Variablesx]\na=2\n[Variables]\nb=1\nb=2\nb=\n",
        "[Variables]\n=1\na=1\n[]\na=4\n",
        "[%56ariables]\na=1\n[Variables]\nb=2\n[Variables\\]\nz=3\n",
        "Variables\\a=1\nVariables%2Fb=2\n[general]\nVariables/c=3\n[%General]\nd=4\n",
        "[Variables]\n%U0061=1\nA=2\n%62=3\n\\=4\nz\\=5\n",
        "[Variables]\na=1\nb\n[Other]\nc=2\n",
        "[Variables\na=1\n[Variables]\nb=\"open\n",
        "[Other]\nVariables/a=1\n[]\nVariables/b=2\n[ ]\nVariables/c=3\n",
        "[Variables]\na=1, 2 ,3\nb=x\\ty\nc= caf\xc3\xa9 \nd=\"q\" \ne=1;2\nf=1\\\n2\ng=\t\r\nh=2=3\nj= 1.5\t\nk=2 \ni=\\",
    });
    for (const QByteArray& bytes : files) {
        const IniText ini(bytes);
        for (const char* section : {"Variables", "", "General", "Variables/sub", "Other"}) {
            for (char letter = 'a'; letter <= 'z'; ++letter)
                EXPECT_EQ(IniText::FromLetterKeys(bytes, section, letter), ini.Value(section, QChar(letter)))
                    << "[" << section << "] " << letter << " of:\n" << bytes.toStdString();
        }
        const std::string data = bytes.toStdString();
        EXPECT_EQ(sw::IniLetterKeys(data, u"Variables").Damaged(), ini.Damaged()) << bytes.toStdString();
    }
}

TEST(IniText, ADamagedLastLineIsOneThatWouldSwallowWhatFollows) {
    // The quote is still open at the end of the text, so a line added after it would become part
    // of the value of a.
    EXPECT_TRUE(IniText("[Variables]\na=\"open").Damaged());
    EXPECT_FALSE(IniText("[Variables]\na=\"closed\"").Damaged());
    // A final backslash without a line end takes nothing with it, as in QSettings.
    for (const QByteArray bytes : {"[Variables]\na=1\\", "[Variables]\na=1\\\n", "[Variables]\nb=2\na=\"1\"\\"}) {
        EXPECT_FALSE(IniText(bytes).Damaged()) << bytes.toStdString();
        // Not being damaged is not enough: the value must also be the one QSettings gets from the
        // same ending.
        EXPECT_EQ(IniText(bytes).Value("Variables", "a"), ReadWithQSettings(bytes, "Variables", "a").value)
            << bytes.toStdString();
    }
}

// Files QSettings wrote with a group called "General" and keys of a group kept in [General].
TEST(IniText, ReadsAndRewritesTheGeneralSectionsAsQSettingsDoes) {
    QTemporaryDir dir;
    const QString path = dir.filePath("f.conf");
    {
        // QSettings writes its file at the latest when it is destroyed, so the inner block must
        // end before the file is opened below.
        QSettings settings(path, QSettings::IniFormat);
        // The group General and the keys without a group need different headers, since QSettings
        // keeps keys such as top under [General].
        settings.setValue("General/x", "1");
        settings.setValue("top", "2");
        settings.setValue("Variables/a", "3");
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    const IniText ini(written);
    EXPECT_EQ(ini.Value("General", "x"), "1") << written.toStdString();
    EXPECT_EQ(ini.Value("", "top"), "2");
    EXPECT_EQ(ini.Value("", "x"), std::nullopt) << "General/x is no top-level x";
    // Written afresh, each stays where QSettings put it.
    const QByteArray rewritten = ini.Rewritten("Variables", {{"b", "4"}});
    // Only Variables/b was passed to Rewritten; the other three must come through from the file
    // that was read.
    for (const auto& [key, text] : {std::pair{"General/x", "1"}, std::pair{"top", "2"}, std::pair{"Variables/a", "3"},
                                    std::pair{"Variables/b", "4"}}) {
        // Splits at the last slash: "Variables/a" has it at 9, giving "Variables" and "a". "top"
        // has none, so the index is -1, the section is empty and mid(0) is the whole key.
        const qsizetype slash = QString(key).lastIndexOf(u'/');
        const QString section = slash < 0 ? QString() : QString(key).left(slash);
        const QString name = QString(key).mid(slash + 1);
        EXPECT_EQ(ReadWithQSettings(rewritten, section, name).value, text) << key << " in\n" << rewritten.toStdString();
        EXPECT_EQ(IniText(rewritten).Value(section, name), text) << key;
    }
    // If the two general sections were merged in writing, x would turn up here as a top-level key.
    EXPECT_EQ(ReadWithQSettings(rewritten, "", "x").value, std::nullopt) << rewritten.toStdString();

    // Variables\a under [General] is the key a of Variables; a line of [Variables] wins.
    for (const QByteArray bytes : {"[General]\nVariables\\a=5\n", "Variables\\a=5\n[Variables]\nb=1\n",
                                   "[Variables]\na=6\n[General]\nVariables\\a=5\n"}) {
        // In the second file the line stands before any header and still has to be found as the
        // key a of Variables.
        EXPECT_EQ(IniText(bytes).Value("Variables", "a"), ReadWithQSettings(bytes, "Variables", "a").value)
            << bytes.toStdString();
    }
}

// A NUL or a control character before a hex or an octal digit is written so that the digit
// is not read as part of its escape.
TEST(IniText, EscapesOfControlCharactersKeepTheDigitsThatFollow) {
    // The NUL is built from a QChar because a C string would end at it. Written plainly, NUL and
    // "1" would be \01 and read back as U+0001, and U+0001 with "f" would be \x1f and read back as
    // U+001F.
    const QString texts[] = {QString(QChar(0)) + "1", QString(QChar(0)) + "7a", QString(QChar(1)) + "f",
                             QString(QChar(0x1f)) + "0x", QString(QChar(0)) + "8", "\t9"};
    for (const QString& text : texts) {
        const QByteArray edited = IniText({}).Edited("Other", {{"k", text}});
        EXPECT_EQ(IniText(edited).Value("Other", "k"), text) << edited.toStdString();
        // QSettings must get the same text, or the escape would suit only the store's own reader.
        EXPECT_EQ(ReadWithQSettings(edited, "Other", "k").value, text) << edited.toStdString();
    }
}

TEST(IniText, EditedTextReadsBackWithTheWrittenValuesAndEverythingElseAsItWas) {
    // The text for d has what needs quoting or escaping: outer spaces, a semicolon, an equals
    // sign, quotes and a backslash. The key b and the section Other are not written, so the last
    // two checks can compare them with the file before the edit.
    const IniText::Entries writes = {{"a", "2,5"}, {"c", "-1E-05"}, {"d", " x;y=\"z\"\\ "}, {"f", "0"}};
    for (const QByteArray& bytes : kFiles) {
        const IniText ini(bytes);
        const QByteArray edited = ini.Edited("Variables", writes);
        const IniText back(edited);
        // This holds for each file in the table, also for the one whose line "junk" has no equals
        // sign.
        EXPECT_FALSE(back.Damaged()) << edited.toStdString();
        for (const auto& [key, text] : writes) {
            EXPECT_EQ(back.Value("Variables", key), text) << "key " << key.toStdString() << " in:\n" << edited.toStdString();
            EXPECT_EQ(ReadWithQSettings(edited, "Variables", key).value, text) << edited.toStdString();
        }
        // Both sides come from the same reader, so a key that was missing before the edit must
        // still be missing after it.
        EXPECT_EQ(back.Value("Variables", "b"), ini.Value("Variables", "b")) << edited.toStdString();
        EXPECT_EQ(back.Value("Other", "a"), ini.Value("Other", "a")) << edited.toStdString();
    }
}

// A last line that ends in an escape (a backslash at the very end, or a line continuation
// to nothing) is no damage: what is added after it starts a line of its own, every other
// byte stays, and each value reads as before, another program's list staying a list.
TEST(IniText, ALastLineEndingInAnEscapeIsEditedInPlace) {
    const QByteArray start = "; kept by hand\n[Variables]\na=1\nlist=x, y \\";
    for (const QByteArray ending : {"", "\\", "\n", "\r\n", "\r", "\n\r"}) {
        const QByteArray bytes = start + ending;
        SCOPED_TRACE(bytes.toStdString());
        const IniText ini(bytes);
        ASSERT_FALSE(ini.Damaged());
        const QByteArray edited = ini.Edited("Variables", {{"a", "2"}, {"m", "3"}});
        EXPECT_TRUE(edited.startsWith("; kept by hand\n[Variables]\na=2\nlist=x, y \\" + ending)) << edited.toStdString();
        const IniText back(edited);
        EXPECT_FALSE(back.Damaged()) << edited.toStdString();
        EXPECT_EQ(back.Value("Variables", "m"), "3") << edited.toStdString();
        EXPECT_EQ(back.Value("Variables", "list"), ini.Value("Variables", "list")) << edited.toStdString();
        EXPECT_EQ(ReadWithQSettings(edited, "Variables", "m").value, "3") << edited.toStdString();
        EXPECT_EQ(ReadWithQSettings(edited, "Variables", "list").value, ReadWithQSettings(bytes, "Variables", "list").value)
            << edited.toStdString();
        // A new section after such a last line, too.
        const QByteArray other = ini.Edited("Zeta", {{"k", "v"}});
        EXPECT_EQ(ReadWithQSettings(other, "Zeta", "k").value, "v") << other.toStdString();
        EXPECT_EQ(ReadWithQSettings(other, "Variables", "list").value, ReadWithQSettings(bytes, "Variables", "list").value)
            << other.toStdString();
    }
}

// The same writes go to QSettings and to Edited, both starting from one file, and the results must
// agree byte for byte, including order, quoting and blank lines.
TEST(IniText, EditingAFileQSettingsWroteGivesWhatQSettingsWouldWrite) {
    QTemporaryDir dir;
    const QString path = dir.filePath("f.conf");
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue("Other/keep", "yes");
        settings.setValue("Variables/a", "1,5");
        settings.setValue("Variables/e", "2");
        settings.setValue("Zeta/x", "1");
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    // A QFile that is already open cannot be opened again, and the second opening is what gets at
    // the contents QSettings writes in between.
    file.close();
    const IniText::Entries writes = {{"a", "0,25"}, {"b", "-2"}, {"z", "1E+20"}};
    {
        // The block ends before the file is read again, so that these changes have reached the
        // disk.
        QSettings settings(path, QSettings::IniFormat);
        for (const auto& [key, text] : writes) settings.setValue("Variables/" + key, text);
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(IniText(before).Edited("Variables", writes), file.readAll());
    // An empty file gets the header without a blank line before it. Only the text with a comma is
    // quoted.
    EXPECT_EQ(IniText({}).Edited("Variables", writes), "[Variables]\na=\"0,25\"\nb=-2\nz=1E+20\n");
    // A missing section is put between Other and Zeta with a blank line on either side, not added
    // at the end.
    EXPECT_EQ(IniText("[Other]\nx=1\n\n[Zeta]\ny=2\n").Edited("Variables", {{"b", "1"}}),
              "[Other]\nx=1\n\n[Variables]\nb=1\n\n[Zeta]\ny=2\n");
}

TEST(IniText, RewrittenKeepsEveryReadableEntryOnce) {
    // The key a comes twice and its later value 2 is kept; the quote of b never closes, so b
    // cannot be read and is left out.
    const IniText ini("[Other]\nx=1\n[Variables]\na=1\na=2\nb=\"open");
    const QByteArray rewritten = ini.Rewritten("Variables", {{"c", "3"}});
    EXPECT_EQ(rewritten, "[Other]\nx=1\n\n[Variables]\na=2\nc=3\n");
}

// A backslash and a line break just before the "=" continue the line and leave the key
// ending in "/"; written back as "\\" in front of the "=", that backslash would take the "="
// with it and the line would read as damaged. (Found by the settings-file fuzz target.)
TEST(IniText, RewrittenKeysEndingInASlashReadBack) {
    const IniText ini("[Variables]\nx\\\n=1\n");
    // Makes sure that the key really ends in "/", without which the rest of the test would prove
    // nothing.
    ASSERT_EQ(ini.Value("Variables", "x/"), "1");
    const QByteArray rewritten = ini.Rewritten("Variables", {{"a", "3"}});
    const IniText back(rewritten);
    EXPECT_FALSE(back.Damaged()) << rewritten.toStdString();
    EXPECT_EQ(back.Value("Variables", "x/"), "1") << rewritten.toStdString();
    EXPECT_EQ(back.Value("Variables", "a"), "3") << rewritten.toStdString();
}

} // namespace

namespace {

// The store decodes a file's bytes as QSettings does: random bytes, weighted towards the
// starts and continuations of multi-byte sequences, decode the same here and in Qt.
TEST(Utf8, DecodesAndEncodesAsQtDoes) {
    // The seed is fixed and the standard defines this generator's sequence, so a failure comes
    // back on the next run.
    std::mt19937 gen(20261226);
    // A value listed more than once is drawn more often: 0x80 stands here three times and 0xa0
    // twice.
    const unsigned char pool[] = {'a', 0x7f, 0x80, 0xbf, 0xc0, 0xc2, 0xdf, 0xe0, 0xa0, 0xed, 0x9f,
                                  0xef, 0xf0, 0x90, 0xf4, 0x8f, 0xf5, 0xff, 0xa0, 0x80, 0x80};
    for (int round = 0; round < 20000; ++round) {
        // Lengths run from 0 to 8, so the empty text is tried too.
        std::string bytes(gen() % 9, '\0');
        for (char& c : bytes) c = static_cast<char>(pool[gen() % std::size(pool)]);
        const QByteArray qbytes = QByteArray::fromStdString(bytes);
        // ASSERT ends the test at the first mismatch instead of reporting thousands. The bytes are
        // printed in hex since they need not be readable text.
        ASSERT_EQ(sw::ToQString(sw::FromUtf8(bytes)), QString::fromUtf8(qbytes)) << qbytes.toHex().toStdString();
        const QString text = QString::fromUtf8(qbytes);
        // This text comes from Qt's decoder and so holds no lone surrogates; encoding those is
        // tried at the end of the test.
        ASSERT_EQ(QByteArray::fromStdString(sw::ToUtf8(sw::Utf16View(text))), text.toUtf8()) << qbytes.toHex().toStdString();
    }
    // The pool has no 0xbb, so the random rounds never form a byte-order mark. Here it stands at
    // the start, after a letter, and cut off after two bytes.
    for (const char* bytes : {"\xef\xbb\xbf" "a", "a\xef\xbb\xbf", "\xef\xbb"})
        EXPECT_EQ(sw::ToQString(sw::FromUtf8(bytes)), QString::fromUtf8(bytes)) << bytes;
    // Neither surrogate has its partner beside it. The closing 0 is needed because both
    // conversions take the array without a length.
    const char16_t lone[] = {u'a', 0xD800, u'b', 0xDC00, 0};
    EXPECT_EQ(QByteArray::fromStdString(sw::ToUtf8(lone)), QString::fromUtf16(lone).toUtf8());
}

} // namespace

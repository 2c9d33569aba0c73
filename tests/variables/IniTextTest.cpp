// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "variables/IniText.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

namespace {

using sw::IniText;

// What QSettings reads from bytes: the text under Variables/key (a list joined by ","), or
// nothing; only for texts without @-forms, which QSettings would decode.
struct QtReading {
    std::optional<QString> value;
    bool formatError = false;
};
QtReading ReadWithQSettings(const QByteArray& bytes, const QString& section, const QString& key) {
    QTemporaryDir dir;
    const QString path = dir.filePath("f.conf");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QSettings settings(path, QSettings::IniFormat);
    settings.allKeys();
    QtReading reading;
    reading.formatError = settings.status() == QSettings::FormatError;
    const QString full = section.isEmpty() ? key : section + u'/' + key;
    if (settings.contains(full)) {
        const QVariant v = settings.value(full);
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
};

TEST(IniText, ReadsEachValueAsQSettingsReadsIt) {
    for (const QByteArray& bytes : kFiles) {
        const IniText ini(bytes);
        for (const char* key : {"a", "b"}) {
            const QtReading qt = ReadWithQSettings(bytes, "Variables", key);
            EXPECT_EQ(ini.Value("Variables", key), qt.value) << "key " << key << " of:\n" << bytes.toStdString();
        }
        // QSettings calls a file with a byte-order mark damaged, though it reads it whole.
        if (!bytes.startsWith("\xef\xbb\xbf")) {
            EXPECT_EQ(ini.Damaged(), ReadWithQSettings(bytes, "Variables", "a").formatError) << bytes.toStdString();
        }
    }
}

TEST(IniText, ADamagedLastLineIsOneThatWouldSwallowWhatFollows) {
    EXPECT_TRUE(IniText("[Variables]\na=\"open").Damaged());
    EXPECT_TRUE(IniText("[Variables]\na=1\\").Damaged());
    EXPECT_FALSE(IniText("[Variables]\na=\"closed\"").Damaged());
}

TEST(IniText, EditedTextReadsBackWithTheWrittenValuesAndEverythingElseAsItWas) {
    const IniText::Entries writes = {{"a", "2,5"}, {"c", "-1E-05"}, {"d", " x;y=\"z\"\\ "}, {"f", "0"}};
    for (const QByteArray& bytes : kFiles) {
        const IniText ini(bytes);
        const QByteArray edited = ini.Edited("Variables", writes);
        const IniText back(edited);
        EXPECT_FALSE(back.Damaged()) << edited.toStdString();
        for (const auto& [key, text] : writes) {
            EXPECT_EQ(back.Value("Variables", key), text) << "key " << key.toStdString() << " in:\n" << edited.toStdString();
            EXPECT_EQ(ReadWithQSettings(edited, "Variables", key).value, text) << edited.toStdString();
        }
        EXPECT_EQ(back.Value("Variables", "b"), ini.Value("Variables", "b")) << edited.toStdString();
        EXPECT_EQ(back.Value("Other", "a"), ini.Value("Other", "a")) << edited.toStdString();
    }
}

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
    file.close();
    const IniText::Entries writes = {{"a", "0,25"}, {"b", "-2"}, {"z", "1E+20"}};
    {
        QSettings settings(path, QSettings::IniFormat);
        for (const auto& [key, text] : writes) settings.setValue("Variables/" + key, text);
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(IniText(before).Edited("Variables", writes), file.readAll());
    EXPECT_EQ(IniText({}).Edited("Variables", writes), "[Variables]\na=\"0,25\"\nb=-2\nz=1E+20\n");
    EXPECT_EQ(IniText("[Other]\nx=1\n\n[Zeta]\ny=2\n").Edited("Variables", {{"b", "1"}}),
              "[Other]\nx=1\n\n[Variables]\nb=1\n\n[Zeta]\ny=2\n");
}

TEST(IniText, RewrittenKeepsEveryReadableEntryOnce) {
    const IniText ini("[Other]\nx=1\n[Variables]\na=1\na=2\nb=\"open");
    const QByteArray rewritten = ini.Rewritten("Variables", {{"c", "3"}});
    EXPECT_EQ(rewritten, "[Other]\nx=1\n\n[Variables]\na=2\nc=3\n");
}

// A backslash and a line break just before the "=" continue the line and leave the key
// ending in "/"; written back as "\\" in front of the "=", that backslash would take the "="
// with it and the line would read as damaged. (Found by the settings-file fuzz target.)
TEST(IniText, RewrittenKeysEndingInASlashReadBack) {
    const IniText ini("[Variables]\nx\\\n=1\n");
    ASSERT_EQ(ini.Value("Variables", "x/"), "1");
    const QByteArray rewritten = ini.Rewritten("Variables", {{"a", "3"}});
    const IniText back(rewritten);
    EXPECT_FALSE(back.Damaged()) << rewritten.toStdString();
    EXPECT_EQ(back.Value("Variables", "x/"), "1") << rewritten.toStdString();
    EXPECT_EQ(back.Value("Variables", "a"), "3") << rewritten.toStdString();
}

} // namespace

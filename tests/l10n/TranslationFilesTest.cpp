// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every shipped translation is complete for the sources as they are now: lupdate is run
// over a copy of each .ts, as a translator would run it, and the copy must then hold no
// unfinished, vanished or obsolete message and no translation that drops an access key, a
// placeholder or the line end of its source text.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <string>
#include <vector>

namespace {

// Checks each shipped translation against the current sources by letting lupdate refresh a
// temporary copy and then testing what the copy holds. ReadMessages turns the updated XML into
// Message records, and the main test compares every translation in them with its source text.
// AccessKeys and Placeholders reduce both texts to comparable values, so wording and word order
// may differ freely. The order matters: a copy read before lupdate has finished would not show
// texts that were added or removed in the sources.
struct Message {
    QString context;
    QString source;
    QString type; // the translation's type attribute: empty when finished
    QStringList translations; // one, or one per plural form
};

// Walks the XML once as a stream. A context name stays in force for all messages after it until
// the next one, and a message is stored only at its end tag, when its source and translations are
// known.
std::vector<Message> ReadMessages(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    bool inTranslation = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"name" && !inTranslation) {
                context = xml.readElementText();
            } else if (name == u"message") {
                // Starting afresh keeps the type and translations of the previous message from
                // leaking into this one.
                current = Message{context, {}, {}, {}};
            } else if (name == u"source") {
                current.source = xml.readElementText();
            } else if (name == u"translation") {
                current.type = xml.attributes().value(QStringLiteral("type")).toString();
                inTranslation = true;
            } else if (name == u"numerusform") {
                current.translations << xml.readElementText();
            }
        } else if (xml.isCharacters() && inTranslation && !xml.isWhitespace()) {
            // Plain translations arrive here as text. The whitespace check skips the indentation
            // between plural forms, which would otherwise count as translations; a translation of
            // blanks alone therefore leaves the list empty.
            current.translations << xml.text().toString();
        } else if (xml.isEndElement()) {
            if (xml.name() == u"translation") inTranslation = false;
            if (xml.name() == u"message") messages.push_back(current);
        }
    }
    // The loop also ends at malformed XML, so only this check tells a broken file from one read to
    // its end.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// "&Evaluate" has the access key E; "&&" is a literal ampersand.
int AccessKeys(const QString& text) {
    // Stepping over the character after an ampersand reads pairs from the left: "&&&Open" is one
    // literal ampersand and then the key O, giving 1. An ampersand at the very end counts for
    // nothing.
    int keys = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') ++keys;
        ++i;
    }
    return keys;
}

// Being a set, the result ignores order and repetition: "%1 of %2" and "%2: %1, %1" both give %1
// and %2.
QSet<QString> Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) found << match.captured();
    return found;
}

std::string Where(const Message& message) {
    return (message.context + QStringLiteral(": \"") + message.source + u'"').toStdString();
}

QStringList ShippedTsFiles() {
    return QDir(QStringLiteral(SW_TS_FOLDER)).entryList({QStringLiteral("sumwright_*.ts")}, QDir::Files, QDir::Name);
}

// The next test loops over the files found and would pass with none, so this one pins two that
// must be there.
TEST(TranslationFiles, GermanAndFrenchAreShipped) {
    const QStringList files = ShippedTsFiles();
    EXPECT_TRUE(files.contains(QStringLiteral("sumwright_de.ts")));
    EXPECT_TRUE(files.contains(QStringLiteral("sumwright_fr.ts")));
}

TEST(TranslationFiles, EveryMessageIsTranslatedForTheCurrentSources) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    for (const QString& name : ShippedTsFiles()) {
        SCOPED_TRACE(name.toStdString());
        const QString copy = work.filePath(name);
        ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(SW_TS_FOLDER)).filePath(name), copy));
        // QFile::copy takes over the permissions, so a copy from a read-only source tree could not
        // be updated by lupdate.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(SW_LUPDATE),
                      {QStringLiteral("-I"), QStringLiteral(SW_SOURCE_ROOT), QStringLiteral("-tr-function-alias"),
                       QStringLiteral(SW_LUPDATE_ALIASES), QStringLiteral("@" SW_SOURCE_LIST),
                       QStringLiteral("-ts"), copy});
        // Also false when lupdate cannot be started, not only after 60 seconds.
        ASSERT_TRUE(lupdate.waitForFinished(60000));
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();

        const std::vector<Message> messages = ReadMessages(copy);
        EXPECT_FALSE(messages.empty());
        for (const Message& message : messages) {
            EXPECT_TRUE(message.type.isEmpty()) << Where(message) << " is " << message.type.toStdString();
            EXPECT_FALSE(message.translations.isEmpty()) << Where(message) << " has no translation";
            for (const QString& translation : message.translations) {
                EXPECT_FALSE(translation.trimmed().isEmpty()) << Where(message) << " has an empty translation";
                // Only the number of keys must agree; the letter may change with the language.
                EXPECT_EQ(AccessKeys(translation), AccessKeys(message.source))
                    << Where(message) << " -> \"" << translation.toStdString() << "\": access keys differ";
                // A message that ends a line ends it in every language.
                EXPECT_EQ(translation.endsWith(u'\n'), message.source.endsWith(u'\n'))
                    << Where(message) << " -> \"" << translation.toStdString() << "\": line ends differ";
                EXPECT_EQ(Placeholders(translation), Placeholders(message.source))
                    << Where(message) << " -> \"" << translation.toStdString() << "\": placeholders differ";
            }
        }
    }
}

} // namespace

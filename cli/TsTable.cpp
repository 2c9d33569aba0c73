// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A build tool: writes sumwright-eval's message tables (cli/MessageTables.h) as C++ from
// the messages of the given contexts in Qt Linguist .ts files, so that the terminal program
// carries its translations without Qt and without reading a file at start-up.
// Usage: TsTable CONTEXT[,CONTEXT...] OUTPUT.cpp FILE_xx.ts...

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QXmlStreamReader>

#include <cstdio>
#include <map>
#include <string>

namespace {

// A C string literal of the UTF-8 bytes: printable ASCII as it is, the rest in octal.
std::string Literal(const QString& text) {
    std::string literal = "\"";
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '"' || byte == '\\') {
            literal += '\\';
            literal += c;
        } else if (byte >= 0x20 && byte < 0x7f && byte != '?') { // '?' could start a trigraph
            literal += c;
        } else {
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", byte);
            literal += octal;
        }
    }
    return literal + '"';
}

// The finished translations of the contexts in a .ts file, by source text.
bool Read(const QString& path, const QStringList& contexts, std::map<QByteArray, QString>& pairs) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QXmlStreamReader xml(&file);
    QString current, source, translation;
    bool finished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QStringLiteral("name")) {
                current = xml.readElementText();
            } else if (name == QStringLiteral("message")) {
                source.clear();
                translation.clear();
            } else if (name == QStringLiteral("source")) {
                source = xml.readElementText();
            } else if (name == QStringLiteral("translation")) {
                finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
                translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == QStringLiteral("message")) {
            if (contexts.contains(current) && finished && !translation.isEmpty())
                pairs.emplace(source.toUtf8(), translation);
        }
    }
    if (xml.hasError()) std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(xml.errorString()));
    return !xml.hasError();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: TsTable CONTEXT[,CONTEXT...] OUTPUT.cpp FILE_xx.ts...\n", stderr);
        return 2;
    }
    const QStringList contexts = QString::fromUtf8(argv[1]).split(u',');
    // Every text once in one block, each ended by its NUL; the pairs name them by offset.
    std::string texts;
    std::map<QByteArray, std::size_t> offsets;
    const auto offsetOf = [&](const QByteArray& text) {
        const auto [at, added] = offsets.emplace(text, texts.size());
        if (added) {
            texts.append(text.constData(), static_cast<std::size_t>(text.size()));
            texts += '\0';
        }
        return std::to_string(at->second);
    };
    std::string pairLines, tableLines;
    std::size_t pairCount = 0;
    int tableCount = 0;
    for (int i = 3; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        // sumwright_de.ts is the language "de".
        const QString language = QFileInfo(path).completeBaseName().section(u'_', 1);
        std::map<QByteArray, QString> pairs;
        if (!Read(path, contexts, pairs)) return 1;
        tableLines += "    {" + Literal(language) + ", " + std::to_string(pairCount) + ", " +
                      std::to_string(pairs.size()) + "},\n";
        for (const auto& [source, translation] : pairs)
            pairLines += "    {" + offsetOf(source) + ", " + offsetOf(translation.toUtf8()) + "},\n";
        pairCount += pairs.size();
        ++tableCount;
    }
    std::string out = "// Made by TsTable from the .ts files; edit those, not this.\n"
                      "#include \"cli/MessageTables.h\"\n\nnamespace sw::cli {\n\n";
    out += "const char kMessageTexts[] = " + (texts.empty() ? std::string("\"\"") : std::string()) + ";\n";
    if (!texts.empty()) {
        out.erase(out.size() - 2);
        // One literal a text, so that the file stays readable.
        std::size_t start = 0;
        while (start < texts.size()) {
            const std::size_t end = texts.find('\0', start);
            out += "\n    " + Literal(QString::fromUtf8(texts.substr(start, end - start))) + " \"\\0\"";
            start = end + 1;
        }
        out += ";\n";
    }
    out += "const MessagePair kMessagePairs[] = {\n" + (pairCount ? pairLines : std::string("    {0, 0},\n")) + "};\n";
    out += "const MessageTable kMessageTables[] = {\n" + (tableCount ? tableLines : std::string("    {\"\", 0, 0},\n")) +
           "};\nconst std::size_t kMessageTableCount = " + std::to_string(tableCount) + ";\n\n} // namespace sw::cli\n";
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    file.write(out.data(), static_cast<qint64>(out.size()));
    return file.error() == QFile::NoError ? 0 : 1;
}

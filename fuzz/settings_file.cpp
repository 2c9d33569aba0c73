// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any settings file contents through LoadVariables, read by the real settings store and
// compared with the whole file's reading and with what QSettings reads from the same
// bytes; then through the edit a save makes, which must read back with the written values,
// and through a real save, whose file must load again with the saved values, for the store
// and for QSettings.
#include "engine/NumberToText.h"
#include "engine/Utf8.h"
#include "variables/DiskCalls.h"
#include "variables/IniText.h"
#include "variables/VariableStore.h"
#include "windows/common/QtText.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const sw::NumberFormat kC{u".", u","};

std::optional<QString> ReadWithQSettings(QSettings& settings, const QString& key) {
    if (!settings.contains(key)) return std::nullopt;
    const QVariant v = settings.value(key);
    return v.typeId() == QMetaType::QStringList ? v.toStringList().join(u',') : v.toString();
}

// Reads every section of the file, which also sets its status. QSettings otherwise parses
// sections only as keys are looked up, and a foreign section whose name ends in a backslash
// ("[Variables\]") then hides the [Variables] section from a direct lookup, though both are
// in the file and allKeys() lists them.
void ReadWhole(QSettings& settings) { (void)settings.allKeys(); }

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) __builtin_trap();
    file.write(bytes);
}

// QSettings keeps what it read of a file while its time and size stay, so each comparison
// reads a copy under a name of its own.
QString FreshCopy(const QString& folder, const QByteArray& bytes) {
    static unsigned long long count = 0;
    const QString path = folder + QStringLiteral("/compare-%1.conf").arg(++count);
    WriteFile(path, bytes);
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir home;
    static const bool configured = [] {
        setenv("XDG_CONFIG_HOME", home.path().toLocal8Bit().constData(), 1);
        // Waiting for the disk tests nothing here and would leave time for few inputs.
        sw::Disk().fsync = [](int) { return 0; };
        return true;
    }();
    (void)configured;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = QDir(home.path()).filePath(QStringLiteral("QM_Sumwright.conf"));
    QFile::remove(path + QStringLiteral(".bak"));
    WriteFile(path, bytes);

    const auto store = sw::OpenUserSettingsStore();
    sw::UserVariables vars;
    sw::LoadVariables(vars, *store, kC);
    for (double v : vars.values) {
        if (!std::isfinite(v)) __builtin_trap();
    }

    const std::string text = bytes.toStdString();
    const sw::IniText ini(text);
    // The loading's one pass over the bytes finds what the whole reading finds, in the
    // variables' section and in any other.
    for (const char16_t* section : {u"Variables", u"", u"Other"}) {
        const sw::IniLetterKeys letters(text, section);
        if (letters.Damaged() != ini.Damaged()) __builtin_trap();
        for (char16_t letter = u'a'; letter <= u'z'; ++letter) {
            const char16_t key[] = {letter, 0};
            std::u16string found;
            const auto value = ini.Value(section, key);
            if (letters.Find(letter, found) != value.has_value() || (value && found != *value)) __builtin_trap();
        }
    }
    // QSettings decodes its @-forms into objects, which the store never does, and reports a
    // byte-order mark as a format error though it reads the file whole. Bytes that are no
    // UTF-8 are compared only where both read them whole: each bad byte is U+FFFD for the
    // store, while QSettings' decoder also drops the byte after a cut-off sequence.
    std::u16string decoded;
    sw::AppendFromUtf8(bytes.toStdString(), decoded);
    const bool utf8 = sw::ToUtf8(decoded) == bytes.toStdString();
    // Whether QSettings can be held to the store's reading, here and after the real save.
    bool comparable = !bytes.contains('@') && utf8;
    if (comparable) {
        const QString copy = FreshCopy(home.path(), bytes);
        QSettings settings(copy, QSettings::IniFormat);
        ReadWhole(settings);
        // What QSettings calls damaged the store does too. The store is stricter about a
        // quote left open, which QSettings lets run to the end of the file; a damaged file's
        // values are reported as such, so only undamaged ones must read alike.
        if (!bytes.startsWith("\xef\xbb\xbf") && settings.status() == QSettings::FormatError && !ini.Damaged())
            __builtin_trap();
        if (!ini.Damaged()) {
            for (char letter = 'a'; letter <= 'z'; ++letter) {
                const char16_t key[] = {static_cast<char16_t>(letter), 0};
                const auto ours = ini.Value(u"Variables", key);
                const auto theirs = ReadWithQSettings(settings, QStringLiteral("Variables/") + QChar(letter));
                if (ours.has_value() != theirs.has_value()) __builtin_trap();
                // An "@" that an escape makes (\x40, \100) is one of QSettings' value forms
                // to it, as a written "@" is.
                if (ours && ours->find(u'@') != std::u16string::npos) {
                    comparable = false;
                    continue;
                }
                if (ours && sw::ToQString(*ours) != *theirs) __builtin_trap();
            }
        }
        QFile::remove(copy);
    }

    const sw::SettingsEntries writes = {{u"a", u"0.25"}, {u"k", u"\"1,5\"; x=y"}, {u"z", u" -1E-05 "}};
    const auto readsBack = [&](const std::string& edited) {
        const sw::IniText back(edited);
        if (back.Damaged()) return false;
        for (const auto& [key, text] : writes)
            if (back.Value(u"Variables", key) != text) return false;
        return true;
    };
    // The save falls back to a fresh text when the file's own lines cannot take the edit;
    // that one must always read back.
    if (!readsBack(ini.Edited(u"Variables", writes)) && !readsBack(ini.Rewritten(u"Variables", writes)))
        __builtin_trap();

    // A real save: what it writes loads again, here and in QSettings.
    sw::UserVariables assigned;
    for (std::size_t i = 0; i < sw::VariableLetters.size(); ++i)
        assigned.Set(static_cast<char16_t>(sw::VariableLetters[i]), static_cast<double>(i) / 8 - 1);
    const sw::UserVariables expected = assigned;
    const auto saved = sw::SaveVariables(assigned, *sw::OpenUserSettingsStore(), kC);
    if (saved.storeProblem) {
        // Only a file too large to load or to grow may refuse the save, and it stays as it was.
        const auto code = saved.storeProblem.code;
        if (code != sw::StoreProblemCode::TooLarge && code != sw::StoreProblemCode::WouldBeTooLarge) __builtin_trap();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != bytes) __builtin_trap();
        return 0;
    }
    sw::UserVariables back;
    const auto reload = sw::LoadVariables(back, *sw::OpenUserSettingsStore(), kC);
    if (reload.storeProblem || reload.nonNumeric || back.values != expected.values) __builtin_trap();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) __builtin_trap();
    if (!comparable) return 0;
    const QString copy = FreshCopy(home.path(), file.readAll());
    QSettings settings(copy, QSettings::IniFormat);
    ReadWhole(settings);
    for (std::size_t i = 0; i < sw::VariableLetters.size(); ++i) {
        const auto text = ReadWithQSettings(settings, QStringLiteral("Variables/") + QChar(sw::VariableLetters[i]));
        if (!text || *text != sw::ToQString(sw::NumberToText(expected.values[i], u"."))) __builtin_trap();
    }
    QFile::remove(copy);
    return 0;
}

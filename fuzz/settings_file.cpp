// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any settings file contents through LoadVariables, read by the real settings store and
// compared with what QSettings reads from the same bytes; then through the edit a save
// makes, which must read back with the written values, and through a real save, whose file
// must load again with the saved values, for the store and for QSettings.
#include "engine/NumberToText.h"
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

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) __builtin_trap();
    file.write(bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir home;
    static const bool configured = [] {
        setenv("XDG_CONFIG_HOME", home.path().toLocal8Bit().constData(), 1);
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

    const sw::IniText ini(bytes.toStdString());
    // QSettings decodes its @-forms into objects, which the store never does, and reports a
    // byte-order mark as a format error though it reads the file whole. The store is the
    // stricter reader: it also takes a file that ends inside quotes as damaged (cut off on
    // the way), so values are compared only where it found no damage, and every format
    // error QSettings finds must be damage to the store. Bytes that are no UTF-8 are
    // compared only for damage: QSettings decodes a value piece by piece with one decoder,
    // so a broken sequence may vanish or move to the next piece, where the store reads each
    // broken sequence as one replacement character.
    if (!bytes.contains('@') && !bytes.startsWith("\xef\xbb\xbf")) {
        QSettings settings(path, QSettings::IniFormat);
        const bool utf8 = QString::fromUtf8(bytes).toUtf8() == bytes;
        if (utf8 && !ini.Damaged()) {
            for (char letter = 'a'; letter <= 'z'; ++letter) {
                const char16_t key[] = {static_cast<char16_t>(letter), 0};
                const auto ours = ini.Value(u"Variables", key);
                const auto theirs = ReadWithQSettings(settings, QStringLiteral("Variables/") + QChar(letter));
                if (ours.has_value() != theirs.has_value()) __builtin_trap();
                if (ours && sw::ToQString(*ours) != *theirs) __builtin_trap();
            }
        }
        // QSettings parses a section only when a key of it is asked for, and only then
        // finds its format errors: ask for every key first.
        (void)settings.allKeys();
        if (settings.status() == QSettings::FormatError && !ini.Damaged()) __builtin_trap();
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
    QSettings settings(path, QSettings::IniFormat);
    for (std::size_t i = 0; i < sw::VariableLetters.size(); ++i) {
        const auto text = ReadWithQSettings(settings, QStringLiteral("Variables/") + QChar(sw::VariableLetters[i]));
        if (!text || *text != sw::ToQString(sw::NumberToText(expected.values[i], u"."))) __builtin_trap();
    }
    return 0;
}

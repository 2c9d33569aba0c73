// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any settings file contents through LoadVariables, read by the real settings store, and
// through the edit a save makes, which must read back with the written values.
#include "variables/IniText.h"
#include "variables/VariableStore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir home;
    static const bool configured = [] {
        setenv("XDG_CONFIG_HOME", home.path().toLocal8Bit().constData(), 1);
        return true;
    }();
    (void)configured;

    {
        QFile file(QDir(home.path()).filePath(QStringLiteral("QM_Sumwright.conf")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const auto store = sw::OpenUserSettingsStore();
    sw::UserVariables vars;
    sw::LoadVariables(vars, *store, QLocale::c());
    for (double v : vars.values) {
        if (!std::isfinite(v)) __builtin_trap();
    }

    const sw::IniText ini(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const sw::IniText::Entries writes = {{"a", "0.25"}, {"k", "\"1,5\"; x=y"}, {"z", " -1E-05 "}};
    const auto readsBack = [&](const QByteArray& bytes) {
        const sw::IniText back(bytes);
        if (back.Damaged()) return false;
        for (const auto& [key, text] : writes)
            if (back.Value("Variables", key) != text) return false;
        return true;
    };
    // The save falls back to a fresh text when the file's own lines cannot take the edit;
    // that one must always read back.
    if (!readsBack(ini.Edited("Variables", writes)) && !readsBack(ini.Rewritten("Variables", writes))) __builtin_trap();
    return 0;
}

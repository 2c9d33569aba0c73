// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryFile>

#include <cstdio>

namespace sw {
namespace {

// Whether the section "Variables" of an INI text has a line for every key and the text ends
// with a whole line: an empty or cut-off file fails this.
bool HoldsEveryKey(const QByteArray& ini, const QList<std::pair<QString, QString>>& entries) {
    if (!ini.endsWith('\n')) return false;
    const QByteArray header = "[Variables]\n";
    const qsizetype begin = ini.startsWith(header) ? 0 : ini.indexOf("\n" + header);
    if (begin < 0) return false;
    qsizetype end = ini.indexOf("\n[", begin + 1);
    if (end < 0) end = ini.size();
    const QByteArray section = "\n" + ini.mid(begin, end - begin);
    for (const auto& entry : entries)
        if (!section.contains("\n" + entry.first.toUtf8() + "=")) return false;
    return true;
}

QString CannotWrite(const QString& path, const char* why) {
    return QStringLiteral("The variables could not be saved: the settings file \"%1\" cannot be written (%2).")
        .arg(path, QString::fromLatin1(why));
}

} // namespace

QString SaveSettingsFile(const QString& path, const QList<std::pair<QString, QString>>& entries) {
    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath())) return CannotWrite(path, "its folder cannot be created");

    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.lock()) return CannotWrite(path, "the folder is not writable or the disk is full");

    QTemporaryFile copy(path + QStringLiteral(".XXXXXX"));
    if (!copy.open()) return CannotWrite(path, "the folder is not writable or the disk is full");
    if (target.exists()) {
        QFile original(path);
        if (!original.open(QIODevice::ReadOnly)) return CannotWrite(path, "it cannot be read");
        const QByteArray bytes = original.readAll();
        if (original.error() != QFileDevice::NoError) return CannotWrite(path, "it cannot be read");
        if (copy.write(bytes) != bytes.size() || !copy.flush()) return CannotWrite(path, "the disk is full");
        copy.setPermissions(original.permissions());
    } else {
        copy.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    copy.close();

    QSettings::Status status;
    {
        QSettings settings(copy.fileName(), QSettings::NativeFormat);
        settings.setAtomicSyncRequired(true);
        for (const auto& [key, text] : entries) settings.setValue(QStringLiteral("Variables/") + key, text);
        settings.sync();
        status = settings.status();
    }
    if (status == QSettings::AccessError) return CannotWrite(path, "the folder is not writable or the disk is full");

    QFile written(copy.fileName());
    if (!written.open(QIODevice::ReadOnly) || !HoldsEveryKey(written.readAll(), entries))
        return CannotWrite(path, "the disk is full");
    written.close();

    // rename(2) replaces the original in one step; QFile::rename refuses an existing target.
    if (std::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return CannotWrite(path, "the new file cannot replace the old one");
    copy.setAutoRemove(false);
    return {};
}

} // namespace sw

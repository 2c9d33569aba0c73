// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace sw {

// Writes entries (key, text) into section "Variables" of the INI file at path without ever
// putting a bad file in its place: the file is copied, the copy is updated by QSettings and
// checked, and only then renamed over the original, all under the lock QSettings uses.
// QSettings' own save can replace the file with an empty one when the disk fills up, as its
// final flush error goes unnoticed. Returns an empty text on success, else a sentence.
QString SaveSettingsFile(const QString& path, const QList<std::pair<QString, QString>>& entries);

} // namespace sw

// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

namespace sw {

// What a screen reader needs beyond Qt's own descriptions: top-level windows are announced
// as windows (Qt calls a plain QWidget window a "client" area, a "filler" on the desktop's
// accessibility bus), and a ReadOnlyField as read-only text that cannot be edited. Every
// window calls it; it installs once.
void InstallAccessibility();

// A one-line field whose text can be selected and copied but not changed. Qt announces a
// read-only QLineEdit as editable and read-only at once; this one is read-only only.
class ReadOnlyField : public QLineEdit {
    Q_OBJECT
public:
    explicit ReadOnlyField(QWidget* parent = nullptr);
};

} // namespace sw

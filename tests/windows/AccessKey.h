// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QSignalSpy>
#include <QtTest>

// Presses Alt+key where the focus is and waits until button has been clicked: an access
// key clicks its button through Qt's short press animation, not at once.
inline void PressAccessKey(QWidget* focus, Qt::Key key, QAbstractButton* button) {
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::keyClick(focus, key, Qt::AltModifier);
    QVERIFY(clicked.count() == 1 || clicked.wait(2000));
    QCOMPARE(clicked.count(), 1);
}

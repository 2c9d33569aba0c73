// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <functional>

// Presses OK on every message box that opens while it lives, noting what each showed.
// Its zero-interval timer runs inside the box's own event loop, so no test waits.
class BoxPresser : public QObject {
public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        qsizetype buttons; // how many buttons the box offered
    };

    explicit BoxPresser(std::function<void()> onBox = {}) : onBox_(std::move(onBox)) {
        connect(&timer_, &QTimer::timeout, this, &BoxPresser::Check);
        timer_.start(0);
    }

    QList<Seen> seen;

    QStringList Titles() const {
        QStringList titles;
        for (const Seen& box : seen) titles << box.title;
        return titles;
    }
    QStringList Texts() const {
        QStringList texts;
        for (const Seen& box : seen) texts << box.text;
        return texts;
    }

private:
    void Check() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        seen.append({box->windowTitle(), box->text(), box->icon(), box->buttons().size()});
        if (onBox_) onBox_();
        box->button(QMessageBox::Ok)->click();
    }

    QTimer timer_;
    std::function<void()> onBox_;
};

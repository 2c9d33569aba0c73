// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up floor of a Qt 6 Widgets program on this machine: one small window with an
// expression field, a result field and a few buttons, close to what a one-line calculator
// shows, and nothing else (no settings, no engine, no translations). The start-up scripts
// in bench/ measure it beside the calculator and quote the ratio.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle("qt6-floor");
    auto *grid = new QGridLayout(&w);
    auto *expr = new QLineEdit;
    auto *result = new QLineEdit;
    result->setReadOnly(true);
    grid->addWidget(new QLabel("Expression:"), 0, 0);
    grid->addWidget(expr, 0, 1, 1, 3);
    grid->addWidget(new QLabel("Result:"), 1, 0);
    grid->addWidget(result, 1, 1, 1, 3);
    grid->addWidget(new QRadioButton("Deg"), 2, 1);
    grid->addWidget(new QRadioButton("Rad"), 2, 2);
    auto *eval = new QPushButton("&Evaluate");
    grid->addWidget(eval, 3, 1);
    grid->addWidget(new QPushButton("&Variables..."), 3, 2);
    grid->addWidget(new QPushButton("E&xit"), 3, 3);
    QObject::connect(eval, &QPushButton::clicked, [&] { result->setText(expr->text()); });
    w.show();
    return app.exec();
}

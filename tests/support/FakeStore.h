// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "variables/VariableStore.h"

#include <QMap>
#include <QString>

#include <memory>

// An in-memory settings store that counts what is written; the test keeps the shared
// state, the window owns the store.
struct FakeStoreState {
    QMap<QString, QString> values;
    int writes = 0;
    QString readProblem;
    QString writeProblem;
};

class FakeStore : public sw::SettingsStore {
public:
    explicit FakeStore(std::shared_ptr<FakeStoreState> state) : state_(std::move(state)) {}

    QString Read(const QString& key, const QString& defaultText) override {
        return state_->values.value(key, defaultText);
    }
    void Write(const QString& key, const QString& text) override {
        ++state_->writes;
        state_->values.insert(key, text);
    }
    QString Sync() override { return state_->writeProblem; }
    QString ReadProblem() override { return state_->readProblem; }

private:
    std::shared_ptr<FakeStoreState> state_;
};

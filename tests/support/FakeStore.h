// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "variables/VariableStore.h"
#include "windows/common/QtText.h"

#include <QMap>
#include <QString>

#include <memory>

// An in-memory settings store that counts what is written; the test keeps the shared
// state, the window owns the store.
struct FakeStoreState {
    QMap<QString, QString> values;
    int writes = 0;
    int syncs = 0;
    sw::StoreProblem readProblem;
    sw::StoreProblem writeProblem;
};

class FakeStore : public sw::SettingsStore {
public:
    explicit FakeStore(std::shared_ptr<FakeStoreState> state) : state_(std::move(state)) {}

    std::u16string Read(std::u16string_view key, std::u16string_view defaultText) override {
        const auto found = state_->values.constFind(sw::ToQString(key));
        return found == state_->values.cend() ? std::u16string(defaultText) : found->toStdU16String();
    }
    void Write(std::u16string_view key, std::u16string_view text) override {
        ++state_->writes;
        state_->values.insert(sw::ToQString(key), sw::ToQString(text));
    }
    sw::StoreProblem Sync() override {
        ++state_->syncs;
        return state_->writeProblem;
    }
    sw::StoreProblem ReadProblem() override { return state_->readProblem; }

private:
    std::shared_ptr<FakeStoreState> state_;
};

// A problem with the file at path, as the settings file reports one.
inline sw::StoreProblem FakeProblem(sw::StoreProblemCode code, const char* path, bool saving) {
    sw::StoreProblem problem;
    problem.code = code;
    problem.path = path;
    problem.saving = saving;
    return problem;
}

// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "variables/SettingsStore.h"

#include "variables/IniText.h"
#include "variables/SettingsFile.h"

#include <optional>
#include <utility>

namespace sw {
namespace {

// The file is read once, when first needed, and its variables' section gathered into a
// table; the values are raw texts, never decoded.
class SettingsFileStore final : public SettingsStore {
public:
    explicit SettingsFileStore(std::string path) : path_(std::move(path)) {}

    std::u16string Read(std::u16string_view key, std::u16string_view defaultText) override {
        const std::u16string* value = Variables().Find(key);
        return value ? *value : std::u16string(defaultText);
    }
    bool Contains(std::u16string_view key) override { return Variables().Find(key) != nullptr; }
    StoreProblem ReadProblem() override {
        const IniText& ini = Ini();
        return DescribeReadProblem(contents_, path_, ini.Damaged());
    }
    std::string Location() override { return path_; }

    void Write(std::u16string_view key, std::u16string_view text) override { writes_.emplace_back(key, text); }
    void Add(std::u16string_view key, std::u16string_view text) override { adds_.emplace_back(key, text); }
    StoreProblem Sync() override {
        return SaveSettingsFile(path_, std::exchange(writes_, {}), std::exchange(adds_, {}), lockWait_);
    }
    void SetLockWait(std::chrono::milliseconds wait) override { lockWait_ = wait; }

private:
    const IniText& Ini() {
        if (!ini_) {
            contents_ = ReadSettingsFile(path_);
            ini_.emplace(contents_.bytes);
        }
        return *ini_;
    }
    // The variables' section, gathered once for the lookups of all letters.
    const IniSection& Variables() {
        if (!variables_) variables_ = Ini().Section(settings::kVariablesSection);
        return *variables_;
    }

    std::string path_;
    SettingsFileContents contents_;
    std::optional<IniText> ini_;
    std::optional<IniSection> variables_;
    SettingsEntries writes_;
    SettingsEntries adds_;
    std::chrono::milliseconds lockWait_ = kLockWait;
};

} // namespace

std::unique_ptr<SettingsStore> OpenUserSettingsStore() { return OpenSettingsFileStore(VariablesFilePath()); }

std::unique_ptr<SettingsStore> OpenSettingsFileStore(const std::string& path) {
    return std::make_unique<SettingsFileStore>(path);
}

} // namespace sw

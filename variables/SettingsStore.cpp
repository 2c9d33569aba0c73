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

// The file is read once, when first needed, and the one-letter keys of its variables'
// section found in one pass; a value is decoded when it is read, and is a raw text, never
// an object.
class SettingsFileStore final : public SettingsStore {
public:
    explicit SettingsFileStore(std::string path) : path_(std::move(path)) {}

    std::u16string Read(std::u16string_view key, std::u16string_view defaultText) override {
        std::u16string text;
        if (!Find(key, text)) text = defaultText;
        return text;
    }
    bool Contains(std::u16string_view key) override {
        std::u16string text;
        return Find(key, text);
    }
    StoreProblem ReadProblem() override { return DescribeReadProblem(contents_, path_, Letters().Damaged()); }
    std::string Location() override { return path_; }

    void Write(std::u16string_view key, std::u16string_view text) override { writes_.emplace_back(key, text); }
    void Add(std::u16string_view key, std::u16string_view text) override { adds_.emplace_back(key, text); }
    StoreProblem Sync() override {
        return SaveSettingsFile(path_, std::exchange(writes_, {}), std::exchange(adds_, {}), lockWait_);
    }
    void SetLockWait(std::chrono::milliseconds wait) override { lockWait_ = wait; }

private:
    const IniLetterKeys& Letters() {
        if (!letters_) {
            contents_ = ReadSettingsFile(path_);
            letters_.emplace(contents_.bytes, settings::kVariablesSection);
        }
        return *letters_;
    }
    bool Find(std::u16string_view key, std::u16string& text) {
        const IniLetterKeys& letters = Letters();
        if (key.size() == 1 && key[0] >= u'a' && key[0] <= u'z') return letters.Find(key[0], text);
        return FindInWholeFile(key, text);
    }
    // The variables are all one letter; any other key is looked up in the whole file.
    bool FindInWholeFile(std::u16string_view key, std::u16string& text) const {
        auto value = IniText(contents_.bytes).Value(settings::kVariablesSection, key);
        if (value) text = std::move(*value);
        return value.has_value();
    }

    std::string path_;
    SettingsFileContents contents_;       // never changed once read: the keys view its bytes
    std::optional<IniLetterKeys> letters_;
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

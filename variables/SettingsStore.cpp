// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "variables/SettingsStore.h"

#include "variables/IniText.h"
#include "variables/SettingsFile.h"

#include <QList>
#include <QStandardPaths>

#include <optional>
#include <utility>

namespace sw {
namespace {

constexpr auto kFileName = "QM_Sumwright.conf";
constexpr auto kSection = "Variables";

// The file is read once, when first needed; the values are raw texts, never decoded.
class SettingsFileStore final : public SettingsStore {
public:
    explicit SettingsFileStore(QString path) : path_(std::move(path)) {}

    QString Read(const QString& key, const QString& defaultText) override {
        return Ini().Value(QString::fromLatin1(kSection), key).value_or(defaultText);
    }
    bool Contains(const QString& key) override { return Ini().Value(QString::fromLatin1(kSection), key).has_value(); }
    QString ReadProblem() override {
        const IniText& ini = Ini();
        return DescribeReadProblem(contents_, path_, ini.Damaged());
    }
    QString Location() override { return path_; }

    void Write(const QString& key, const QString& text) override { writes_.append({key, text}); }
    void Add(const QString& key, const QString& text) override { adds_.append({key, text}); }
    QString Sync() override { return SaveSettingsFile(path_, std::exchange(writes_, {}), std::exchange(adds_, {})); }

private:
    const IniText& Ini() {
        if (!ini_) {
            contents_ = ReadSettingsFile(path_);
            ini_.emplace(contents_.bytes);
        }
        return *ini_;
    }

    QString path_;
    SettingsFileContents contents_;
    std::optional<IniText> ini_;
    QList<std::pair<QString, QString>> writes_;
    QList<std::pair<QString, QString>> adds_;
};

} // namespace

std::unique_ptr<SettingsStore> OpenUserSettingsStore() {
    // The folder QSettings uses for its per-user files on this platform.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return OpenSettingsFileStore(folder + u'/' + QString::fromLatin1(kFileName));
}

std::unique_ptr<SettingsStore> OpenSettingsFileStore(const QString& path) {
    return std::make_unique<SettingsFileStore>(path);
}

} // namespace sw

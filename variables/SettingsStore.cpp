// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VariableStore.h"

#include "SettingsFile.h"

#include <QSettings>
#include <QStringList>

#include <utility>

namespace sw {
namespace {

constexpr auto kApplication = "QM_Sumwright";

// Organisation name only, no application name: QSettings then uses exactly one file,
// <user config dir>/QM_Sumwright.conf (one registry key on Windows).
std::unique_ptr<QSettings> OpenQSettings() {
    auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                QString::fromLatin1(kApplication));
    settings->setFallbacksEnabled(false); // the per-user store only, never a system-wide file
    settings->setAtomicSyncRequired(true); // write a temporary file and rename it, never in place
    return settings;
}

QString KeyPath(const QString& key) { return QStringLiteral("Variables/") + key; }

class QSettingsStore final : public SettingsStore {
public:
    QString Read(const QString& key, const QString& defaultText) override {
        const QVariant value = Reader().value(KeyPath(key), defaultText);
        // An unquoted "0,25" typed into the file by hand comes back split at the comma.
        if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u',');
        return value.toString();
    }

    bool Contains(const QString& key) override { return Reader().contains(KeyPath(key)); }
    QString Location() override { return Reader().fileName(); }

    QString ReadProblem() override {
        QSettings& settings = Reader();
        settings.allKeys(); // sections are parsed lazily; this makes a broken file show now
        return Describe(settings.status(), settings.fileName(), false);
    }

    void Write(const QString& key, const QString& text) override { pending_.append({key, text}); }

    QString Sync() override {
        auto entries = std::exchange(pending_, {});
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
        return SaveSettingsFile(Reader().fileName(), entries);
#else
        // A fresh QSettings: its status is the first error it met, and the reader's may
        // already hold one from loading.
        const auto writer = OpenQSettings();
        for (const auto& [key, text] : entries) writer->setValue(KeyPath(key), text);
        writer->sync();
        return Describe(writer->status(), writer->fileName(), true);
#endif
    }

private:
    QSettings& Reader() {
        if (!reader_) reader_ = OpenQSettings();
        return *reader_;
    }

    static QString Describe(QSettings::Status status, const QString& file, bool writing) {
        switch (status) {
        case QSettings::NoError:
            return {};
        case QSettings::AccessError:
            return writing ? QStringLiteral("The variables could not be saved: the settings file \"%1\" cannot be written.").arg(file)
                           : QStringLiteral("The variables could not be loaded: the settings file \"%1\" cannot be read.").arg(file);
        case QSettings::FormatError:
            return QStringLiteral("The settings file \"%1\" is damaged; only the values that could be read were loaded.").arg(file);
        }
        return QStringLiteral("The settings file \"%1\" cannot be used.").arg(file);
    }

    std::unique_ptr<QSettings> reader_;
    QList<std::pair<QString, QString>> pending_;
};

} // namespace

std::unique_ptr<SettingsStore> OpenUserSettingsStore() { return std::make_unique<QSettingsStore>(); }

} // namespace sw

// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/about/SystemInfo.h"

#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

namespace sw {
namespace {

class NativeSystemInfo final : public SystemInfoPlatform {
public:
    bool GetKeyValue(SysInfoLocation location, QString& KeyVal) override {
        KeyVal.clear();
        if (location == SysInfoLocation::ToolPath) {
            KeyVal = QStandardPaths::findExecutable(QStringLiteral("hardinfo"));
            return !KeyVal.isEmpty();
        }
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, AboutSettingsOrganization(),
                           AboutSettingsApplication());
        KeyVal = settings.value(QStringLiteral("About/SystemInfoFolder")).toString();
        return !KeyVal.isEmpty();
    }

    QString ToolFileName() const override { return QStringLiteral("/hardinfo"); }

    bool FileExists(const QString& path) const override { return QFileInfo(path).isFile(); }

    bool StartProgram(const QString& path) override {
        return !path.isEmpty() && QProcess::startDetached(path, {});
    }
};

} // namespace

std::unique_ptr<SystemInfoPlatform> CreateSystemInfoPlatform() { return std::make_unique<NativeSystemInfo>(); }

QString FindSystemInfoTool(SystemInfoPlatform& platform) {
    QString path;
    if (platform.GetKeyValue(SysInfoLocation::ToolPath, path)) return path;
    QString folder;
    if (!platform.GetKeyValue(SysInfoLocation::ToolFolder, folder)) return {};
    const QString candidate = folder + platform.ToolFileName();
    return platform.FileExists(candidate) ? candidate : QString();
}

QString AboutSettingsOrganization() { return QStringLiteral("QM_Sumwright"); }
QString AboutSettingsApplication() { return QStringLiteral("About"); }

} // namespace sw

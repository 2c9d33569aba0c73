// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SystemInfo.h"

#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

namespace sw {
namespace {

#ifdef Q_OS_WIN
// A value of more than 1024 bytes does not fit the lookup's buffer and counts as missing.
constexpr qsizetype MaxValueBytes = 1024;

bool ReadRegistryValue(const QString& KeyName, const QString& SubKeyRef, QString& KeyVal) {
    KeyVal.clear();
    QSettings key(QStringLiteral("HKEY_LOCAL_MACHINE\\") + KeyName, QSettings::NativeFormat);
    if (key.status() != QSettings::NoError || !key.contains(SubKeyRef)) return false;
    const QVariant value = key.value(SubKeyRef);
    // A value of another type is read but gives no usable path.
    if (value.typeId() != QMetaType::QString) return true;
    QString text = value.toString();
    if (text.toLocal8Bit().size() + 1 > MaxValueBytes) return false;
    if (text.endsWith(QChar(u'\0'))) text.chop(1);
    KeyVal = text;
    return true;
}
#endif

class NativeSystemInfo final : public SystemInfoPlatform {
public:
    bool GetKeyValue(SysInfoLocation location, QString& KeyVal) override {
        KeyVal.clear();
#ifdef Q_OS_WIN
        if (location == SysInfoLocation::ToolPath)
            return ReadRegistryValue(QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                                     QStringLiteral("PATH"), KeyVal);
        return ReadRegistryValue(QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                                 QStringLiteral("MSINFO"), KeyVal);
#else
        if (location == SysInfoLocation::ToolPath) {
            KeyVal = QStandardPaths::findExecutable(QStringLiteral("hardinfo"));
            return !KeyVal.isEmpty();
        }
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, AboutSettingsOrganization(),
                           AboutSettingsApplication());
        KeyVal = settings.value(QStringLiteral("About/SystemInfoFolder")).toString();
        return !KeyVal.isEmpty();
#endif
    }

    QString ToolFileName() const override {
#ifdef Q_OS_WIN
        return QStringLiteral("\\MSINFO32.EXE");
#else
        return QStringLiteral("/hardinfo");
#endif
    }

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

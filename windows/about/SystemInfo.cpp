// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/about/SystemInfo.h"

#include "variables/Settings.h"
#include "windows/common/QtText.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace sw {
namespace {

// Finds the system information tool and starts it, with the platform's part behind an interface so
// that the search itself runs against any implementation. The search asks for the tool on PATH
// first and turns to the configured folder only when that gives nothing. The path it returns is
// then handed to StartProgram by the caller.
class NativeSystemInfo final : public SystemInfoPlatform {
public:
    bool GetKeyValue(SysInfoLocation location, QString& KeyVal) override {
        KeyVal.clear();
        if (location == SysInfoLocation::ToolPath) {
            KeyVal = QStandardPaths::findExecutable(QStringLiteral("hardinfo"));
            return !KeyVal.isEmpty();
        }
        // A missing setting and an empty one both end as an empty text, and so as false.
        KeyVal = ToQString(
            ReadSetting(AboutSettingsPath(), settings::kAboutSection, settings::kSystemInfoFolderKey).value_or(u""));
        return !KeyVal.isEmpty();
    }

    QString ToolFileName() const override { return QStringLiteral("/hardinfo"); }

    bool FileExists(const QString& path) const override { return QFileInfo(path).isFile(); }

    bool StartProgram(const QString& path) override {
        // The path is passed as the program itself with an empty argument list, so blanks in it do
        // not split it.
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
    // Plain joining: the folder "/opt/tools" gives "/opt/tools/hardinfo". This candidate, unlike
    // the PATH result, is tested before it is returned.
    const QString candidate = folder + platform.ToolFileName();
    return platform.FileExists(candidate) ? candidate : QString();
}

QString AboutSettingsOrganization() { return QString::fromLatin1(settings::kApplication); }
QString AboutSettingsApplication() { return QString::fromLatin1(settings::kAboutApplication); }

} // namespace sw

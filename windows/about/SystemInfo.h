// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>

namespace sw {

// The two places where the system information tool is looked up, in the order tried.
// 1, the known tool found on PATH; 2, the folder set as "About/SystemInfoFolder" in the
// About settings.
enum class SysInfoLocation { ToolPath = 1, ToolFolder = 2 };

// What the About box needs of the platform to find and start the tool.
class SystemInfoPlatform {
public:
    virtual ~SystemInfoPlatform() = default;
    // Reads the location's text into KeyVal; false, with KeyVal empty, when it is not there.
    virtual bool GetKeyValue(SysInfoLocation location, QString& KeyVal) = 0;
    // The tool's file name as appended to the folder of location 2, separator included.
    virtual QString ToolFileName() const = 0;
    virtual bool FileExists(const QString& path) const = 0;
    // Starts the program as a process of its own, never through a shell; false when it
    // could not be started.
    virtual bool StartProgram(const QString& path) = 0;
};

std::unique_ptr<SystemInfoPlatform> CreateSystemInfoPlatform();

// The path of the tool by the two locations, or an empty text when neither gives one.
// A path from location 1 is taken without testing that the file exists.
QString FindSystemInfoTool(SystemInfoPlatform& platform);

// The About box's own settings file (not the variables' file) as QSettings addresses it:
// organisation and application; the box itself reads it through variables/Settings.h.
QString AboutSettingsOrganization();
QString AboutSettingsApplication();

} // namespace sw

// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;

namespace sw {

class EtchedLine;
class LinkLabel;
class SystemInfoPlatform;

// The About box: title, version, description and credits; starts the system information
// tool and opens a mail to the contact address.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
    // With the platform layer that finds and starts the system information tool.
    frmAbout(std::unique_ptr<SystemInfoPlatform> platform, QWidget* parent = nullptr);
    ~frmAbout() override;

    // The address behind the mail link: "About/ContactAddress" of the About settings, or
    // the project's default address.
    static QString ContactAddress();

    void StartSysInfo();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdOK_Click();
    void cmdSysInfo_Click();
    void lblEmail_Click();
    void lblEmail_MouseDown();
    void lblEmail_MouseUp();
    void SetEmailColour(const QColor& colour);

    std::unique_ptr<SystemInfoPlatform> platform_;
    QLabel* picIcon = nullptr; // the program's icon, beside the title
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    EtchedLine* Line1 = nullptr; // the etched rule below the description
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
    QLabel* Picture1 = nullptr; // the emblem
    QLabel* lblRights = nullptr;
    QLabel* lblCity = nullptr;
    QLabel* Label3 = nullptr; // "Programmed by"
    LinkLabel* lblEmail = nullptr;
    QPoint dragStart_;
};

} // namespace sw

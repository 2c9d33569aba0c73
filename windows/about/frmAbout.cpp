// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmAbout.h"

#include "LinkLabel.h"
#include "Pictures.h"
#include "SystemInfo.h"
#include "Twips.h"
#include "Version.h"
#include "WindowFonts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDrag>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

namespace sw {
namespace {

const QColor EmailBlue(0x00, 0x00, 0xFF);
const QColor EmailRed(0xFF, 0x00, 0x00);

QLabel* MakeLabel(QWidget* parent, const QString& text, const QFont& font, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->move(Px(x), Px(y));
    label->adjustSize();
    return label;
}

QFrame* MakeLine(QWidget* parent, const QColor& colour, int y, int height) {
    auto* line = new QFrame(parent);
    line->setGeometry(Px(105), y, Px(5790) - Px(105), height);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    return line;
}

} // namespace

frmAbout::frmAbout(QWidget* parent) : frmAbout(CreateSystemInfoPlatform(), parent) {}

frmAbout::frmAbout(std::unique_ptr<SystemInfoPlatform> platform, QWidget* parent)
    // Kept on top like the tool windows, which would otherwise cover the lower part of
    // the box below the main window while it waits for OK.
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      platform_(std::move(platform)) {
    setWindowTitle(QStringLiteral("About Quellmont Sumwright"));
    setFixedSize(Px(5895), Px(3285));
    setModal(true);

    const QString title = QStringLiteral("Quellmont Sumwright");
    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(Px(270), Px(240), Px(480), Px(480));
    picIcon->setPixmap(ProgramIcon().pixmap(QSize(Px(480), Px(480)), devicePixelRatio()));
    picIcon->setToolTip(title);
    picIcon->setAccessibleName(title);
    picIcon->setAccessibleDescription(QStringLiteral("Program icon"));

    lblTitle = MakeLabel(this, title, LayoutFont("Verdana", 8.25, true), 1080, 240);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblVersion = MakeLabel(this, QStringLiteral("version " SW_VERSION), LayoutFont("Verdana", 6.75, false, true), 1080, 495);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));

    lblDescription = new QLabel(
        QStringLiteral("Use Sumwright to evaluate any mathematical expression.        It supports all common "
                       "scientific, trigonometric, and date functions, as well as physical, chemical, and "
                       "mathematical constants. Its expression engine was written by the Sumwright team."),
        this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setFont(LayoutFont("Verdana", 6.75));
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDescription->setGeometry(Px(1080), Px(930), Px(4635), Px(1200));

    // An etched separator: a grey line with a white line of width 2 just below it.
    Line1[0] = MakeLine(this, QColor(0x80, 0x80, 0x80), Px(2090), 1);
    Line1[1] = MakeLine(this, Qt::white, Px(2090) + 1, 2);

    lblDisclaimer = new QLabel(QStringLiteral("The Sumwright team accepts no responsibility for the installed "
                                              "software or for any use made of its results."),
                               this);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    lblDisclaimer->setFont(LayoutFont("Arial", 6));
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDisclaimer->setGeometry(Px(285), Px(2265), Px(3870), Px(465));

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setFont(LayoutFont("Arial", 8.25, true));
    cmdOK->setGeometry(Px(4275), Px(2265), Px(1260), Px(345));
    cmdOK->setDefault(true);
    cmdOK->setAccessibleDescription(QStringLiteral("Closes the About box"));

    cmdSysInfo = new QPushButton(QStringLiteral("&System Info\u2026"), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setFont(LayoutFont("Arial", 8.25));
    cmdSysInfo->setGeometry(Px(4290), Px(2715), Px(1245), Px(345));
    // With the focus, System Info takes Enter; elsewhere OK stays the default.
    cmdSysInfo->setAutoDefault(true);
    cmdSysInfo->setAccessibleDescription(QStringLiteral("Starts the system information tool"));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(Px(2220), Px(2820), Px(480), Px(480));
    Picture1->setPixmap(AboutEmblemPicture());
    Picture1->setAccessibleName(QStringLiteral("Sumwright emblem"));
    Picture1->setAccessibleDescription(QStringLiteral("A small calculator; it can be dragged as a picture"));
    Picture1->installEventFilter(this);

    lblRights = MakeLabel(this, QStringLiteral("\u00A9 2026 Sumwright team \u00B7 GPLv3+"), LayoutFont("Arial", 6), 270, 2880);
    lblRights->setObjectName(QStringLiteral("lblRights"));
    lblCity = MakeLabel(this, QStringLiteral("Calcbridge"), LayoutFont("Arial", 6, false, true), 3030, 2880);
    lblCity->setObjectName(QStringLiteral("lblCity"));
    Label3 = MakeLabel(this, QStringLiteral("Programmed by"), LayoutFont("Arial", 6), 270, 3060);
    Label3->setObjectName(QStringLiteral("Label3"));

    lblEmail = new LinkLabel(QStringLiteral("Sumwright team"), this);
    lblEmail->setObjectName(QStringLiteral("lblEmail"));
    QFont emailFont = LayoutFont("Arial", 6);
    emailFont.setUnderline(true);
    lblEmail->setFont(emailFont);
    // "Programmed by" reaches right up to the name; a small indent keeps the two apart.
    lblEmail->setContentsMargins(3, 0, 0, 0);
    lblEmail->move(Px(1125), Px(3060));
    lblEmail->adjustSize();
    lblEmail->setToolTip(QStringLiteral("E-mail Author"));
    lblEmail->setAccessibleDescription(QStringLiteral("E-mail Author"));
    lblEmail->setCursor(Qt::UpArrowCursor);
    SetEmailColour(EmailBlue);

    setTabOrder(cmdOK, cmdSysInfo);
    setTabOrder(cmdSysInfo, lblEmail);

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
    connect(lblEmail, &LinkLabel::mouseDown, this, &frmAbout::lblEmail_MouseDown);
    connect(lblEmail, &LinkLabel::mouseUp, this, &frmAbout::lblEmail_MouseUp);
    connect(lblEmail, &LinkLabel::clicked, this, &frmAbout::lblEmail_Click);
    cmdOK->setFocus();
}

frmAbout::~frmAbout() = default;

QString frmAbout::ContactAddress() {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, AboutSettingsOrganization(),
                       AboutSettingsApplication());
    const QString address = settings.value(QStringLiteral("About/ContactAddress")).toString().trimmed();
    return address.isEmpty() ? QStringLiteral("sumwright@example.org") : address;
}

void frmAbout::StartSysInfo() {
    const QString path = FindSystemInfoTool(*platform_);
    if (!path.isEmpty() && platform_->StartProgram(path)) return;
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Sumwright"),
                    QStringLiteral("System Information Is Unavailable At This Time"), QMessageBox::Ok, this);
    box.exec();
}

void frmAbout::cmdOK_Click() { accept(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

// The address goes into the path of the link, so characters such as "?" in a configured
// address are escaped and cannot add fields to the message.
void frmAbout::lblEmail_Click() {
    QUrl link;
    link.setScheme(QStringLiteral("mailto"));
    link.setPath(ContactAddress());
    QDesktopServices::openUrl(link);
}

void frmAbout::lblEmail_MouseDown() { SetEmailColour(EmailRed); }

void frmAbout::lblEmail_MouseUp() { SetEmailColour(EmailBlue); }

void frmAbout::SetEmailColour(const QColor& colour) {
    QPalette palette = lblEmail->palette();
    palette.setColor(QPalette::WindowText, colour);
    lblEmail->setPalette(palette);
}

// The emblem can be dragged away as a picture; nothing here receives it.
bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Picture1) {
        if (event->type() == QEvent::MouseButtonPress) {
            dragStart_ = static_cast<QMouseEvent*>(event)->position().toPoint();
        } else if (event->type() == QEvent::MouseMove) {
            auto* move = static_cast<QMouseEvent*>(event);
            if ((move->buttons() & Qt::LeftButton) &&
                (move->position().toPoint() - dragStart_).manhattanLength() >= QApplication::startDragDistance()) {
                auto* drag = new QDrag(Picture1);
                auto* data = new QMimeData;
                data->setImageData(Picture1->pixmap().toImage());
                drag->setMimeData(data);
                drag->setPixmap(Picture1->pixmap());
                drag->exec(Qt::CopyAction);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace sw

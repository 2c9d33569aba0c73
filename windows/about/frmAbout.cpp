// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/about/frmAbout.h"

#include "windows/common/Controls.h"
#include "windows/common/FocusRing.h"
#include "windows/about/LinkLabel.h"
#include "windows/common/MessageBoxes.h"
#include "windows/common/QtText.h"
#include "variables/Settings.h"
#include "windows/about/Pictures.h"
#include "windows/about/SystemInfo.h"
#include "windows/common/Twips.h"
#include "Version.h"
#include "windows/common/WindowFonts.h"
#include "windows/common/WindowManagerStates.h"
#include "windows/common/WindowSetup.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDrag>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

namespace sw {
namespace {

const QColor EmailBlue(0x00, 0x00, 0xFF);
const QColor EmailRed(0xFF, 0x00, 0x00);

// A label sized to its text.
void SizeToText(QLabel* label, const QFont& font) {
    label->setFont(font);
    label->adjustSize();
}

} // namespace

frmAbout::frmAbout(QWidget* parent) : frmAbout(CreateSystemInfoPlatform(), parent) {}

frmAbout::frmAbout(std::unique_ptr<SystemInfoPlatform> platform, QWidget* parent)
    : QDialog(parent), platform_(std::move(platform)) {
    SetUpWindow(*this, WindowKind::Dialog, "frmAbout", tr("About Quellmont Sumwright"), {5895, 3285});
    setModal(true);
    // A fixed dialog: no minimize box and no taskbar entry of its own.
    SetOwnedWindowHints(*this, OwnedWindowKind::Dialog);

    const QString title = QStringLiteral("Quellmont Sumwright");
    picIcon = Place(new QLabel(this), "picIcon", {270, 240, 480, 480}, title);
    lblTitle = Place(new QLabel(title, this), "lblTitle", TwipsAt{1080, 240});
    lblVersion = Place(new QLabel(tr("version %1").arg(QStringLiteral(SW_VERSION)), this), "lblVersion", TwipsAt{1080, 495});
    lblDescription = Place(new QLabel(this), "lblDescription", {1080, 930, 4635, 1200});
    // An etched separator: a grey line with a white line of width 2 just below it, across
    // the box less its margins.
    Line1 = Place(new EtchedLine(this), "Line1", {105, 2090, 5685, 45});
    lblDisclaimer = Place(new QLabel(this), "lblDisclaimer", {285, 2265, 3870, 465});
    cmdOK = Place(new QPushButton(tr("OK"), this), "cmdOK", {4275, 2265, 1260, 345});
    cmdSysInfo = Place(new QPushButton(tr("&System Info…"), this), "cmdSysInfo", {4290, 2715, 1245, 345});
    Picture1 = Place(new QLabel(this), "Picture1", {2220, 2820, 480, 480}, tr("Sumwright emblem"));
    lblRights = Place(new QLabel(tr("© 2026 Sumwright team · GPLv3+"), this), "lblRights", TwipsAt{270, 2880});
    lblCity = Place(new QLabel(QStringLiteral("Calcbridge"), this), "lblCity", TwipsAt{3030, 2880});
    Label3 = Place(new QLabel(tr("Programmed by"), this), "Label3", TwipsAt{270, 3060});
    lblEmail = Place(new LinkLabel(tr("Sumwright team"), this), "lblEmail", TwipsAt{1125, 3060});

    picIcon->setPixmap(ProgramIcon().pixmap(QSize(Px(480), Px(480)), devicePixelRatio()));
    picIcon->setToolTip(title);
    picIcon->setAccessibleDescription(tr("Program icon"));
    SizeToText(lblTitle, LayoutFont("Verdana", 8.25, true));
    SizeToText(lblVersion, LayoutFont("Verdana", 6.75, false, true));

    lblDescription->setText(
        //: The eight blanks after the first sentence belong to the layout of the box.
        tr("Use Sumwright to evaluate any mathematical expression.        It supports all common "
           "scientific, trigonometric, and date functions, as well as physical, chemical, and "
           "mathematical constants. Its expression engine was written by the Sumwright team."));
    lblDisclaimer->setText(tr("The Sumwright team accepts no responsibility for the installed "
                              "software or for any use made of its results."));
    lblDescription->setFont(LayoutFont("Verdana", 6.75));
    lblDisclaimer->setFont(LayoutFont("Arial", 6));
    for (QLabel* label : {lblDescription, lblDisclaimer}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    cmdOK->setFont(LayoutFont("Arial", 8.25, true));
    cmdOK->setDefault(true);
    cmdOK->setAccessibleDescription(tr("Closes the About box"));
    cmdSysInfo->setFont(LayoutFont("Arial", 8.25));
    // With the focus, System Info takes Enter; elsewhere OK stays the default.
    cmdSysInfo->setAutoDefault(true);
    cmdSysInfo->setAccessibleDescription(tr("Starts the system information tool"));

    Picture1->setPixmap(AboutEmblemPicture());
    Picture1->setAccessibleDescription(tr("A small calculator; it can be dragged as a picture"));
    Picture1->installEventFilter(this);

    SizeToText(lblRights, LayoutFont("Arial", 6));
    SizeToText(lblCity, LayoutFont("Arial", 6, false, true));
    SizeToText(Label3, LayoutFont("Arial", 6));

    QFont emailFont = LayoutFont("Arial", 6);
    emailFont.setUnderline(true);
    // "Programmed by" reaches right up to the name; a small indent keeps the two apart. The
    // margins leave room for the focus ring around the name, which stays on the line of
    // "Programmed by".
    constexpr int ringRoom = 2;
    lblEmail->setContentsMargins(3, ringRoom, 1, ringRoom);
    SizeToText(lblEmail, emailFont);
    lblEmail->move(lblEmail->x(), lblEmail->y() - ringRoom);
    lblEmail->setToolTip(tr("E-mail Author"));
    lblEmail->setAccessibleDescription(tr("E-mail Author"));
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
    ShowFocusRings(*this);
}

frmAbout::~frmAbout() = default;

QString frmAbout::ContactAddress() {
    const QString address =
        ToQString(ReadSetting(AboutSettingsPath(), settings::kAboutSection, settings::kContactAddressKey).value_or(u""))
            .trimmed();
    return address.isEmpty() ? QStringLiteral("sumwright@example.org") : address;
}

void frmAbout::StartSysInfo() {
    const QString path = FindSystemInfoTool(*platform_);
    if (!path.isEmpty() && platform_->StartProgram(path)) return;
    ShowMessage(this, QMessageBox::NoIcon, QStringLiteral("Sumwright"),
                tr("System Information Is Unavailable At This Time"));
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

// The link keeps its blue and red where they read at 4.5:1 on the box's face, and is moved
// towards black on a light face or white on a dark one where they do not; again whenever the
// palette changes.
void frmAbout::SetEmailColour(const QColor& colour) {
    KeepColours(*lblEmail, [colour](QPalette& palette) {
        palette.setColor(QPalette::WindowText, ReadableOn(colour, palette.color(QPalette::Window)));
    });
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

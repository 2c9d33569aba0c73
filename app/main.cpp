// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/EndSignals.h"
#include "windows/DisplayChoice.h"
#include "windows/common/FrameStyle.h"
#include "windows/common/Translation.h"
#include "windows/frmEval.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    const std::unique_ptr<QApplication> app = sw::CreateApplication(argc, argv);
    if (!app) return 1;
    sw::UseFramePictureWithoutDetection(*app);
    sw::InstallTranslators(*app, sw::UiLanguages());
    sw::frmEval window;
    // A signal to end, and the session manager's request to quit, close the main window as
    // its close box does, which saves the variables.
    EndOnSignals([&window] { window.close(); });
    QObject::connect(app.get(), &QGuiApplication::commitDataRequest, &window, [&window] { window.close(); });
    window.Start();
    return QApplication::exec();
}

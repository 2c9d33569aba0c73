// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/EndSignals.h"
#include "windows/DisplayChoice.h"
#include "windows/common/FrameStyle.h"
#include "windows/common/Translation.h"
#include "windows/frmEval.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[]) {
    const std::unique_ptr<QApplication> app = sw::CreateApplication(argc, argv);
    if (!app) return 1;
    sw::UseFramePictureWithoutDetection(*app);
    sw::InstallTranslators(*app, sw::UiLanguages());
    sw::frmEval window;
    // A signal to end saves the variables as the close box does and ends the program at
    // once, whatever box or window is open (a box's own event loop, or one still to come,
    // would otherwise keep it running); a failure goes to standard error, as no one is
    // there to click. The session manager's request to quit closes the main window without
    // any box either.
    EndOnSignals([&window] { std::_Exit(window.SaveForEnding() ? 0 : 1); });
    QObject::connect(app.get(), &QGuiApplication::commitDataRequest, &window, [&window] {
        window.SaveForEnding();
        window.close();
    });
    window.Start();
    return QApplication::exec();
}

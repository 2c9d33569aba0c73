// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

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
    window.Start();
    return QApplication::exec();
}

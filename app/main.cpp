#include "frmEval.h"

#include <QApplication>

#include <cstdio>

namespace {

// A native Wayland session lets no program place its windows or keep them on top, and
// the tool windows rely on both; XWayland does, so run there unless a platform was chosen.
// Returns false when there is no display at all.
bool ChoosePlatform() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return true;
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (wayland && x11) qputenv("QT_QPA_PLATFORM", "xcb");
    return x11 || wayland;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!ChoosePlatform()) {
        std::fputs("sumwright: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                   "To run it without a display, start it under Xvfb:\n"
                   "    xvfb-run -a sumwright\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sumwright.Sumwright"));
    sw::frmEval window;
    window.Start();
    return QApplication::exec();
}

/*
 * Shows message boxes with a single OK button and words the two warnings about stored variables.
 * Both warnings pass their title and text through ShowMessage, which returns only after the box is
 * closed.
 */
#include "MessageBoxes.h"

namespace sw {

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    // exec runs its own event loop until then, so the box can live on the stack.
    box.exec();
}

void ShowStoreReadProblem(QWidget* parent, const QString& problem) {
    ShowMessage(parent, QMessageBox::Warning, QStringLiteral("Variables Not Read"),
                QStringLiteral("The stored user-defined variables could not be read.\n%1\n\n"
                               "Variables that could not be read start at 0.")
                    .arg(problem));
}

void ShowStoreWriteProblem(QWidget* parent, const QString& problem) {
    ShowMessage(parent, QMessageBox::Warning, QStringLiteral("Variables Not Saved"),
                QStringLiteral("The user-defined variables could not be saved.\n%1").arg(problem));
}

} // namespace sw

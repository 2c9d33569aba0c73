// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/common/Keys.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

namespace sw {
namespace {

// Sees key presses before the list does, and steps aside as long as an entry is selected.
class FirstEntryFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // SelectFirstEntryOnFirstKey installs the filter on nothing but a QListWidget, so the cast
        // holds.
        auto* list = static_cast<QListWidget*>(watched);
        if (event->type() == QEvent::KeyPress && list->selectedItems().isEmpty() && list->count() > 0) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Home || key == Qt::Key_PageUp) {
                list->setCurrentRow(0);
                // The key is used up here; passed on, Down would move straight from row 0 to row
                // 1.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

bool IsEnter(const QKeyEvent& event) { return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter; }

bool IsPlainEnter(const QKeyEvent& event) {
    // The keypad's Enter carries KeypadModifier itself, so that bit is masked out; Shift+Enter
    // still fails.
    return IsEnter(event) && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The list owns the filter, which goes when the list does.
void SelectFirstEntryOnFirstKey(QListWidget& list) { list.installEventFilter(new FirstEntryFilter(&list)); }

bool HasAccessKey(const QWidget& window, const QKeySequence& key) {
    // Searches nested children too. "&Copy" yields Alt+C; a text without a mnemonic yields an
    // empty sequence, so key must not be empty.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (QKeySequence::mnemonic(button->text()) == key) return true;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy() && QKeySequence::mnemonic(label->text()) == key) return true;
    return false;
}

} // namespace sw

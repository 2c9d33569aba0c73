// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/common/Accessibility.h"

#include "windows/common/Controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>

namespace sw {
namespace {

// A plain QWidget: a window while it is top-level, a client area inside another. Decided at
// each question, as a tool window becomes top-level only after it was created.
class PlainWidgetAccessible : public QAccessibleWidget {
public:
    explicit PlainWidgetAccessible(QWidget* widget) : QAccessibleWidget(widget) {}
    // Asked anew at each call, so a widget that gains or loses its parent changes role without a
    // new interface object.
    QAccessible::Role role() const override { return widget()->isWindow() ? QAccessible::Window : QAccessible::Client; }
};

// The text of a ReadOnlyField, readable and selectable, without the editing interface.
class ReadOnlyFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadOnlyFieldAccessible(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The result travels as a void pointer, so the cast must come first: with two base
        // classes, the text part of the object lies at another address than the object itself.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // The role given to the constructor is still EditableText; this flag is what tells a
        // reader that the text cannot be changed.
        state.readOnly = true;
        state.selectableText = true;
        return state;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? field()->text() : QAccessibleWidget::text(t);
    }

    // The end offset is exclusive: with "cde" selected in "abcdef" it yields 2 and 5. Both offsets
    // are zeroed first, so a wrong index or no selection gives an empty range.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !field()->hasSelectedText()) return;
        *startOffset = field()->selectionStart();
        *endOffset = *startOffset + field()->selectionLength();
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    // A line edit holds one selection, so adding one replaces the current one.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        // Qt's field wants a start and a length: offsets 2 and 5 become setSelection(2, 3).
        if (selectionIndex == 0) field()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        return field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(field()->text().size()); }
    // From the caret's rectangle, which knows how far the text is scrolled.
    QRect characterRect(int offset) const override {
        const QString text = field()->text();
        const QFontMetrics metrics(field()->font());
        const QRect caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // The caret's x, plus the width of the text before offset, minus that of the text before
        // the caret. With 8-pixel characters, the caret at position 3 and x 40, offset 1 gives 40
        // + 8 - 24 = 24. At the end of the text the rectangle has no width.
        const int x = caret.x() + metrics.horizontalAdvance(text.left(offset)) -
                      metrics.horizontalAdvance(text.left(field()->cursorPosition()));
        const QRect local(x, caret.y(), metrics.horizontalAdvance(text.mid(offset, 1)), caret.height());
        return QRect(field()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // The field scrolls to keep its caret visible. The start comes last, so it is the end in
        // view when the range is too long to fit, and the caret stays there.
        field()->setCursorPosition(endIndex);
        field()->setCursorPosition(startIndex);
    }
    // Reports the whole text as a single run without attributes, whatever offset is asked about.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    // The cast holds because the constructor accepts nothing but a QLineEdit.
    QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
};

// Qt asks with the object's own class name first, then with each base class in turn. A window
// class of the program that has no interface of its own therefore arrives here again as "QWidget".
QAccessibleInterface* WindowsAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(ReadOnlyField::staticMetaObject.className()))
        return new ReadOnlyFieldAccessible(static_cast<ReadOnlyField*>(object));
    if (className == QLatin1String(EtchedLine::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Separator);
    if (className == u"QWidget" && object->isWidgetType())
        return new PlainWidgetAccessible(static_cast<QWidget*>(object));
    // Null leaves the object to Qt's other factories.
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(WindowsAccessibleFactory);
        return true;
    }();
    (void)installed;
}

// Read-only stops the user's edits only; setText still works.
ReadOnlyField::ReadOnlyField(QWidget* parent) : QLineEdit(parent) { setReadOnly(true); }

} // namespace sw

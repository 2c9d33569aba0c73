// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/about/LinkLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>

namespace sw {
namespace {

// A screen reader's view of the label: a link, which its press action (a screen reader's
// "activate") follows as a click does.
class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            // An explicitly set accessible name wins; without one the label's visible text is
            // announced.
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? static_cast<const QLabel*>(widget())->text() : name;
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& action) override {
        // Emits clicked alone, without the mouseDown and mouseUp that a real click sends around
        // it.
        if (action == pressAction()) emit static_cast<LinkLabel*>(widget())->clicked();
        else QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* LinkLabelFactory(const QString& className, QObject* object) {
    // Qt asks with the class name of the object and then of its base classes, so a subclass of
    // LinkLabel gets this interface too; a null answer leaves the object to other factories.
    if (className == QLatin1String(LinkLabel::staticMetaObject.className()) && object->isWidgetType())
        return new LinkLabelAccessible(static_cast<LinkLabel*>(object));
    return nullptr;
}

} // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // The static's initializer runs once, when the first label is built, so the factory is in
    // place before a screen reader can ask about one.
    static const bool installed = [] {
        QAccessible::installFactory(LinkLabelFactory);
        return true;
    }();
    (void)installed;
    // Tab reaches the label, but a mouse click does not move the focus to it.
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftDown_ = true;
    emit mouseDown();
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Worked out before leftDown_ is cleared below. A left press dragged off the label and
    // released there gives mouseUp but no clicked.
    const bool click = leftDown_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) leftDown_ = false;
    emit mouseUp();
    event->accept();
    // Comes last, so listeners have handled mouseUp before the link is followed.
    if (click) emit clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        emit clicked();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

} // namespace sw

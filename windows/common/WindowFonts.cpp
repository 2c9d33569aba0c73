// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/common/WindowFonts.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QLineEdit>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace sw {
namespace {

// Qt does not follow fontconfig's metric aliases, so name the look-alikes itself: the
// captions fit the widths of Arial and Verdana, and a wider sans clips them.
QStringList LookAlikes(const char* family) {
    if (qstrcmp(family, "Verdana") == 0)
        return {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"), QStringLiteral("Bitstream Vera Sans")};
    return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
            QStringLiteral("Nimbus Sans"), QStringLiteral("Nimbus Sans L"), QStringLiteral("Helvetica")};
}

// The look-alikes from the first one installed on: asked for a family it does not have,
// Qt first sorts every font by its likeness to the name, a good part of a start-up.
QStringList InstalledFirst(const char* family) {
    QStringList names = LookAlikes(family);
    const QStringList installed = QFontDatabase::families();
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (installed.contains(names[i], Qt::CaseInsensitive)) return names.mid(i);
    }
    return names;
}

// Gives the fields the fixed font once the window has been painted for the first time.
class FixedFontAfterFirstPaint final : public QObject {
public:
    FixedFontAfterFirstPaint(QWidget& window, QList<QPointer<QLineEdit>> fields)
        : QObject(&window), fields_(std::move(fields)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == parent()) {
            watched->removeEventFilter(this);
            // After the paint has reached the screen, not in the middle of it.
            QTimer::singleShot(0, watched, [fields = fields_] {
                for (const QPointer<QLineEdit>& field : fields)
                    if (field) field->setFont(sw::FixedFieldFont());
            });
            deleteLater();
        }
        return false;
    }

private:
    QList<QPointer<QLineEdit>> fields_;
};

} // namespace

QFont FixedFieldFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(9);
    return font;
}

QFont LayoutFont(const char* family, qreal points, bool bold, bool italic) {
    static const QStringList arial = InstalledFirst("Arial");
    static const QStringList verdana = InstalledFirst("Verdana");
    QFont font;
    font.setFamilies(qstrcmp(family, "Verdana") == 0 ? verdana : arial);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont CaptionFont(bool bold) {
    QFont font = LabelFont(bold);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QFont UnshapedCaptionFont(bool bold) {
    QFont font = LabelFont(bold);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferNoShaping));
    return font;
}

FixedFields::FixedFields(QWidget& window) : window_(window), applicationFont_(QApplication::font()) {
    QApplication::setFont(UnshapedCaptionFont());
}

FixedFields::~FixedFields() {
    QApplication::setFont(applicationFont_);
    window_.installEventFilter(new FixedFontAfterFirstPaint(window_, fields_));
}

void FixedFields::AddField(QLineEdit* field) {
    field->setFont(UnshapedCaptionFont());
    fields_ << field;
}

} // namespace sw

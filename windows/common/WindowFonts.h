// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QList>
#include <QPointer>

class QLineEdit;
class QWidget;

namespace sw {

// The system's fixed-pitch font at 9 points, for the expression and result fields.
QFont FixedFieldFont();
// A font of the layout's family ("Arial" or "Verdana"), or a look-alike of the same widths
// where it is missing.
QFont LayoutFont(const char* family, qreal points, bool bold = false, bool italic = false);
// Arial 8.25 points, the windows' caption font.
inline QFont LabelFont(bool bold = false) { return LayoutFont("Arial", 8.25, bold); }
// The caption font for the program's own fixed captions (buttons, frame titles): every
// character of them and of their translations is in the face, so no other faces are looked
// up for characters it might lack.
QFont CaptionFont(bool bold = false);
// The caption font laid out glyph by glyph, without OpenType shaping (kerning, ligatures),
// for the main window: with no text of it shaped, the window opens without reading the
// shaping tables of its two faces. None of its captions, in any shipped language, has a
// ligature or a kerned pair that shaping would draw differently (the access key's underline
// already splits "&Variables..." between its "V" and "a"); the text-fit tests draw every
// control that uses this font both ways and compare.
QFont UnshapedCaptionFont(bool bold = false);

// Gives a window's fields, empty when the window opens, the fixed field font right after
// the window's first paint, so that the window shows as soon as its captions are drawn
// and the fixed face (with the search for other faces for what it lacks) is loaded after.
// Until then the fields have the unshaped caption font, which the window loads anyway. A
// line edit also lays its empty text out once in the application's font before it takes
// its own: while this lives, that font is the same caption font, rather than one more face.
class FixedFields {
public:
    explicit FixedFields(QWidget& window);
    ~FixedFields();
    FixedFields(const FixedFields&) = delete;
    FixedFields& operator=(const FixedFields&) = delete;

    template <class Field>
    Field* Add(Field* field) {
        AddField(field);
        return field;
    }

private:
    void AddField(QLineEdit* field);

    QWidget& window_;
    QFont applicationFont_;
    QList<QPointer<QLineEdit>> fields_;
};

} // namespace sw

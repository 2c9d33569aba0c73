// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListWidget>
#include <QPushButton>
#include <QString>

#include <functional>

class QGroupBox;
class QLineEdit;
class QWidget;

namespace sw {

// A control's place in its parent, in twips.
struct TwipsBox {
    int left, top, width, height;
};
// The top-left corner only, for a label sized to its text.
struct TwipsAt {
    int left, top;
};

// Names the control, puts it at its place and gives it the name a screen reader announces
// (when accessibleName is empty, Qt's own: a button's or a label's text).
void PlaceControl(QWidget& control, const char* name, TwipsBox box, const QString& accessibleName);
void PlaceControl(QWidget& control, const char* name, TwipsAt at, const QString& accessibleName);

// The same, returning the control, so that a window's layout reads as a table:
//     Text1 = Place(new QLineEdit(Frame1), "Text1", {45, 135, 5895, 330}, name);
template <class Control>
Control* Place(Control* control, const char* name, TwipsBox box, const QString& accessibleName = {}) {
    PlaceControl(*control, name, box, accessibleName);
    return control;
}
template <class Control>
Control* Place(Control* control, const char* name, TwipsAt at, const QString& accessibleName = {}) {
    PlaceControl(*control, name, at, accessibleName);
    return control;
}

// A frame at its place; with a caption in the layout's bold caption font.
QGroupBox* Frame(QWidget* parent, const char* name, TwipsBox box, const QString& caption = {});

// Colours a control forces on its palette, applied now and again after every change of the
// palette (a desktop switching its scheme while the program runs), from the palette then in
// use. force sets the forced roles on the palette it is given; every other role follows the
// inherited palette. A second call replaces the control's forced colours.
void KeepColours(QWidget& control, std::function<void(QPalette&)> force);

// The white face of a window's main button, with black text: the text colour of the
// palette in use (white in a dark one) would vanish on it.
void UseWhiteFace(QPushButton& button);
// A field that looks like part of the window: its background is the button face, and its
// text the colour that goes with that face.
void UseButtonFaceBackground(QLineEdit& field);

// An etched separator across a window: a line of the palette's dark shade with one of its
// light shade, twice as high, just below it; announced to screen readers as a separator.
class EtchedLine : public QWidget {
    Q_OBJECT
public:
    explicit EtchedLine(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Keeps a one-line field to one line however text comes in (typed, pasted, dropped or set):
// of an inserted text only what stands before its first line break is kept, and tabs
// become blanks.
void KeepToOneLine(QLineEdit& field);

// A push button that is one choice of a group (an option button): checkable, exclusive
// with the other checkable buttons of its parent, announced as a radio button, and drawn
// with the face and text colours swapped while it is the chosen one, so that the choice
// stands out in any palette (a pressed-in face alone is a shade apart from a raised one).
// Keyboard focus shows as a ring 2 pixels wide in the text colour of the face it is on.
// Enter on it is the window's (enterPressed), not a press of the button, whatever the
// platform theme makes of Enter on a button.
class OptionButton : public QPushButton {
    Q_OBJECT
public:
    OptionButton(const QString& text, QWidget* parent);

signals:
    void enterPressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A list whose Enter (or keypad Enter) on its current entry is entryActivated: the view's
// own activation, which no platform theme keeps from it, less the activations a mouse makes
// (a double-click, or a single click where the desktop activates on one), which stay
// itemDoubleClicked's.
class EntryList : public QListWidget {
    Q_OBJECT
public:
    explicit EntryList(QWidget* parent);

signals:
    void entryActivated();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool byMouse_ = false;
};

// A colour for text on background: colour itself where it reads at 4.5:1 or better, else
// colour mixed with black (on a background lighter than mid-grey) or white (on a darker one)
// until it does.
QColor ReadableOn(const QColor& colour, const QColor& background);

} // namespace sw

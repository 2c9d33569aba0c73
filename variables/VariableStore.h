// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EngineTypes.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

namespace sw {

// Where the variables are kept: application "QM_Sumwright", section "Variables",
// keys "a".."z" without "e", each a text value.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The text under key in section "Variables", or defaultText when the key is missing.
    virtual QString Read(const QString& key, const QString& defaultText) = 0;
    virtual void Write(const QString& key, const QString& text) = 0;
    // Flushes and reports whether the store could be read and written; empty when fine,
    // else a plain sentence for the user.
    virtual QString Sync() = 0;
    // Whether reading found the store unusable (unreadable file, broken format); the
    // sentence for the user, else empty.
    virtual QString ReadProblem() = 0;
    // Whether key holds a text at all. A missing key answers the default, so two different
    // defaults tell it apart; stores that can say it directly override this.
    virtual bool Contains(const QString& key) { return Read(key, QStringLiteral("0")) == Read(key, QStringLiteral("1")); }
    // The file (or other place) the store keeps its data in, for messages; empty if none.
    virtual QString Location() { return {}; }
};

// The per-user store: QSettings in native format (on Linux the file QM_Sumwright.conf
// under $XDG_CONFIG_HOME, default ~/.config; on Windows HKCU\Software\QM_Sumwright).
// Needs no QCoreApplication. Within one process the file's directory is fixed by the first
// QSettings use, so set XDG_CONFIG_HOME (or QSettings::setPath) before that.
std::unique_ptr<SettingsStore> OpenUserSettingsStore();

struct LoadReport {
    bool nonNumeric = false; // a stored text was no number (the "Input Error" message)
    QString storeProblem;    // a sentence when the store could not be read or is damaged, else empty
    QString location;        // the store's file, for messages that name it
};

struct SaveReport {
    QString storeProblem; // the store could not be written; empty when it was
};

// Reads the 25 keys in VariableLetters order into vars; a missing key reads as "0". A key
// that holds no number leaves its variable as it was and the rest are still read, so that
// one bad text does not cost the others (the next save writes all 25). When the store
// itself is unusable, only keys actually present are taken.
LoadReport LoadVariables(UserVariables& vars, SettingsStore& store, const QLocale& locale = QLocale::system());
// Writes all 25 keys in VariableLetters order by the number-to-text rule. A save that
// fails (read-only folder, unreadable file, full disk) leaves the previous file as it was.
SaveReport SaveVariables(const UserVariables& vars, SettingsStore& store, const QLocale& locale = QLocale::system());

// The number-reading rule: blanks around, optional sign, digits with at most one locale
// decimal separator (group separators only where they group the integer digits in
// threes), optional exponent; too large for a double is no number, too small reads as 0.
// Empty optional when the text is no number.
std::optional<double> ReadNumberText(QStringView text, const QLocale& locale = QLocale::system());

// FracToDec and the value steps of Assign in the Variables window, free of widgets.
// DivisionByZero is a failure to be preceded by the "Division by Zero" message.
struct FracResult {
    enum class Kind { Zero, Text, Quotient, Fail, DivisionByZero } kind = Kind::Fail;
    double quotient = 0; // for Quotient
};
FracResult FracToDec(QStringView FractionArg, const QLocale& locale = QLocale::system());

struct AssignOutcome {
    bool ok = false;
    bool divisionByZero = false; // show "Division by Zero" before the input error
    QString fieldText;           // the value field's new text when ok
    double value = 0;            // the number the variable takes when ok
};
AssignOutcome AssignValue(QStringView fieldText, const QLocale& locale = QLocale::system());

} // namespace sw

// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/ForTranslation.h" // marks a text that Translated shows later

#include <string>
#include <string_view>

namespace sw::cli {

// What sumwright-eval says to its user, as opposed to its answers: the help, the messages
// on standard error and the session's own lines, in the user's language. The answer lines
// never pass through here, so scripts read the same "Error: wrong syntax" in any locale.
// lupdate collects every Translated("sumwright-eval", "...") into translations/*.ts, and
// the build makes the program's tables from those files.
// Returns the translation of text, or text itself.
const char* Translated(const char* context, const char* text);

// The language of the messages ("de", "fr"), or "" for the English texts: the first of
// LANGUAGE's list (or else of LC_ALL, LC_MESSAGES, LANG, the first one set) that has a
// translation, none when English comes first or the messages locale is C or POSIX, as
// gettext chooses. Read from the environment once.
std::string_view MessageLanguage();

// Writes "sumwright-eval: " and the sentence, and a line end, to standard error. A sentence
// may repeat an argument or a path: its control characters are shown as VisibleUtf8 shows
// them.
void Complain(std::string_view sentence);

} // namespace sw::cli

// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Messages.h"

#include "cli/MessageTables.h"
#include "engine/VisibleText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace sw::cli {
namespace {

// Chooses one translation table from the locale variables of the environment and looks texts up in
// it, with the source text itself as the fallback. The choice is made at the first lookup or
// language query and kept for the whole run, so later changes to the environment have no effect.
// Complain doesn't translate: it only prints the sentence it is given.
std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

// "de_DE.UTF-8@euro" is the language "de".
std::string_view LanguageOf(std::string_view locale) {
    return locale.substr(0, std::min(locale.find_first_of("_.@"), locale.size()));
}

// An empty locale counts as plain C, and so does "C.UTF-8", since the encoding is cut off first.
bool IsPlainC(std::string_view locale) {
    const std::string_view base = locale.substr(0, std::min(locale.find_first_of(".@"), locale.size()));
    return base.empty() || base == "C" || base == "POSIX";
}

const MessageTable* TableFor(std::string_view language) {
    for (std::size_t i = 0; i < kMessageTableCount; ++i)
        if (language == kMessageTables[i].language) return &kMessageTables[i];
    return nullptr;
}

const MessageTable* ChooseTable() {
    std::string_view messages = Variable("LC_ALL");
    // A variable that is set but empty is passed over like an unset one.
    if (messages.empty()) messages = Variable("LC_MESSAGES");
    if (messages.empty()) messages = Variable("LANG");
    // Tested before LANGUAGE is read, so LANGUAGE=de has no effect under LANG=C.
    if (IsPlainC(messages)) return nullptr;
    std::string_view wanted = Variable("LANGUAGE");
    if (wanted.empty()) wanted = messages;
    while (!wanted.empty()) {
        const std::size_t end = std::min(wanted.find(':'), wanted.size());
        const std::string_view language = LanguageOf(wanted.substr(0, end));
        // The texts are written in English: wanting it ends the search untranslated.
        if (language == "en" || language == "C" || language == "POSIX") return nullptr;
        if (const MessageTable* table = TableFor(language)) return table;
        // With "xx:de_AT" and no table for "xx", this leaves "de_AT", which gives "de". The last
        // entry has no colon after it, so the count is capped at what remains.
        wanted.remove_prefix(std::min(end + 1, wanted.size()));
    }
    return nullptr;
}

const MessageTable* Table() {
    static const MessageTable* const table = ChooseTable();
    return table;
}

} // namespace

const char* Translated(const char*, const char* text) {
    const MessageTable* table = Table();
    if (!table) return text;
    const MessagePair* begin = kMessagePairs + table->first;
    const MessagePair* end = begin + table->count;
    // The binary search relies on the pairs being in strcmp order.
    const MessagePair* found = std::lower_bound(begin, end, text, [](const MessagePair& pair, const char* key) {
        return std::strcmp(kMessageTexts + pair.source, key) < 0;
    });
    // The search gives the first source not less than text, so equality is still to be checked.
    // Without a match the caller's own pointer comes back.
    return found != end && std::strcmp(kMessageTexts + found->source, text) == 0 ? kMessageTexts + found->translation
                                                                                    : text;
}

std::string_view MessageLanguage() {
    const MessageTable* table = Table();
    return table ? table->language : "";
}

void Complain(std::string_view sentence) {
    const std::string visible = VisibleUtf8(sentence);
    std::fprintf(stderr, "sumwright-eval: %s\n", visible.c_str());
}

} // namespace sw::cli

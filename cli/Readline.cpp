// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#define SW_READLINE_LOADER
#include "cli/Readline.h"

#include <dlfcn.h>

namespace sw::cli {
namespace {

// Holds the one set of Readline addresses that the whole program shares: LoadReadline fills it,
// and Readline() hands it out, with null pointers until a load has succeeded.
ReadlineLibrary library;
bool loaded = false;

} // namespace

bool LoadReadline(std::string* problem) {
    if (loaded) return true;
    // Kept loaded for the rest of the run.
    void* handle = ::dlopen(SW_READLINE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        *problem = ::dlerror();
        return false;
    }
    // Filled apart from the shared set, so a missing name, which returns from the middle of the
    // expansion below, leaves that set untouched.
    ReadlineLibrary found;
#define SW_READLINE_FIND(name)                                                                                          \
    found.name = reinterpret_cast<decltype(found.name)>(::dlsym(handle, #name));                                       \
    if (!found.name) {                                                                                                  \
        *problem = std::string(SW_READLINE_LIBRARY) + " has no " #name;                                                \
        return false;                                                                                                   \
    }
    SW_READLINE_NAMES(SW_READLINE_FIND)
#undef SW_READLINE_FIND
    library = found;
    // Set only after full success, so a failed load is tried again at the next call.
    loaded = true;
    return true;
}

const ReadlineLibrary& Readline() { return library; }

} // namespace sw::cli

// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/MathLibrary.h"

#include <dlfcn.h>
#include <gnu/lib-names.h>

#include <cstdio>
#include <cstdlib>

namespace sw::math {
namespace {

[[noreturn]] void CannotLoad(const char* reason) {
    std::fprintf(stderr, "cannot load the maths library %s: %s\n", LIBM_SO, reason);
    std::abort();
}

template <class Function> void Find(void* handle, const char* name, Function*& address) {
    address = reinterpret_cast<Function*>(::dlsym(handle, name));
    if (!address) CannotLoad(::dlerror());
}

MathLibrary Load() {
    // Kept loaded for the rest of the run. Where the program already has it (the desktop
    // program's libraries need it), this only finds the loaded copy.
    void* handle = ::dlopen(LIBM_SO, RTLD_NOW | RTLD_LOCAL);
    if (!handle) CannotLoad(::dlerror());
    MathLibrary found{};
#define SW_MATH_FIND(name, Name) Find(handle, #name, found.name);
    SW_MATH_UNARY(SW_MATH_FIND)
#undef SW_MATH_FIND
    Find(handle, "pow", found.pow);
    Find(handle, "fmod", found.fmod);
    Find(handle, "fegetround", found.fegetround);
    Find(handle, "fesetround", found.fesetround);
    return found;
}

} // namespace

const MathLibrary& Maths() {
    static const MathLibrary library = Load();
    return library;
}

} // namespace sw::math

// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace sw::test {

// The rewriting done the slow, obvious way: one text edited in place, positions from 1,
// every change rebuilding the text. Serves as the reference for the linear version.
std::u16string LiteralPrepareExpression(std::u16string text);
bool LiteralCheckIfVariable(const std::u16string& text, int position);

} // namespace sw::test

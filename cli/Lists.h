// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace sw::cli {

// The catalogue's functions, each with its description, in the catalogue's order; only
// those whose entry begins with prefix (in any letter case) when one is given. One line
// each, the descriptions in one column.
std::string FunctionList(std::string_view prefix = {});

// The constants: the physical ones as Const(n), then e, pi and phi, each with its value,
// its unit and its name, in columns.
std::string ConstantList();

} // namespace sw::cli

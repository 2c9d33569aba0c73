// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Lists.h"

#include "cli/Messages.h"
#include "engine/Chars.h"
#include "engine/Constants.h"
#include "engine/FunctionRegistry.h"
#include "engine/VisibleText.h"

#include <algorithm>
#include <vector>

namespace sw::cli {
namespace {

// Builds two plain-text listings, one of functions and one of constants, and returns each as a
// single string. Both builders turn an engine table into Rows, which Columns pads into aligned
// lines. Only the function list is filtered and sorted; the constants keep their table's order.
struct Row {
    std::string name;
    std::string middle; // empty when the row has two columns
    std::string last;
};

// The rows in columns two blanks apart.
std::string Columns(const std::vector<Row>& rows) {
    // Widths are counted in bytes, which equals columns for ASCII text.
    std::size_t nameWidth = 0, middleWidth = 0;
    for (const Row& row : rows) {
        nameWidth = std::max(nameWidth, row.name.size());
        middleWidth = std::max(middleWidth, row.middle.size());
    }
    std::string text;
    for (const Row& row : rows) {
        text += row.name;
        // With names of 3 and 5 bytes, the shorter gets 4 blanks after it and the longer 2.
        text.append(nameWidth - row.name.size() + 2, ' ');
        // When no row has a middle text, the column goes entirely, with its two blanks.
        if (middleWidth > 0) {
            text += row.middle;
            text.append(middleWidth - row.middle.size() + 2, ' ');
        }
        text += row.last;
        text += '\n';
    }
    return text;
}

bool LessIgnoringCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return AsciiUpper(x) < AsciiUpper(y); });
}

} // namespace

std::string FunctionList(std::string_view prefix) {
    std::vector<Row> rows;
    for (const FunctionRow& row : FunctionRows()) {
        if (row.listed != Listed::Functions) continue;
        // One row can give several lines with the same description; null entries are unused
        // places.
        for (const char* entry : row.catalogue)
            if (entry && StartsIgnoringAsciiCase(entry, prefix)) rows.push_back({entry, {}, row.description});
    }
    // Names that differ only in case compare equal, so the stable sort keeps them in table order.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return LessIgnoringCase(a.name, b.name); });
    //: %1 is the beginning of a name as typed.
    if (rows.empty()) return Filled(Translated("sumwright-eval", "No function begins with '%1'.\n"), {VisibleUtf8(prefix)});
    return Columns(rows);
}

std::string ConstantList() {
    std::vector<Row> rows;
    for (const Constant& c : kConstants) {
        std::string value = c.valueText;
        if (c.unit[0] != '\0') value.append(" ").append(c.unit);
        // A constant without a symbol is listed by its number, as in "Const(5)".
        const std::string name = c.symbol ? c.symbol : "Const(" + std::to_string(ConstNumber(c)) + ")";
        rows.push_back({name, value, c.name});
    }
    return Columns(rows);
}

} // namespace sw::cli

#pragma once

#include <string>
#include <string_view>

namespace sw {

// The Double nearest to a decimal text of the form [-]digits[.digits][E[+|-]digits].
// A value beyond the Double range raises ArithmeticFailure; one too small for a Double
// becomes 0 (or a denormal), with its sign.
double ParseDecimal(std::string_view text);

// True when the whole of text is one number: optional sign, digits, optionally a
// separator ("," or ".") with optional further digits, optionally "E" with an optional sign
// and digits. On success out holds the ASCII form for ParseDecimal (points, no "+").
bool ReadsAsSingleNumber(std::u16string_view text, std::string& out);

} // namespace sw

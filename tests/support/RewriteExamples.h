// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace sw::test {

struct RewriteExample {
    std::u16string field;    // the expression field's text
    std::u16string handedOn; // the text the Evaluate command hands to the engine
};

inline std::u16string JoinedProduct(std::u16string_view factor, int count) {
    std::u16string s;
    for (int i = 0; i < count; ++i) {
        if (i > 0) s += u'*';
        s += factor;
    }
    return s;
}

// Field texts and the text the Evaluate command hands to the engine for each: every form
// the rewriting knows, with its quirks, and letters that are and are not variables.
inline std::vector<RewriteExample> RewriteExamples() {
    return {
        {u"2 + 3", u"2+3"},
        {u"", u""},
        {u"2*sin(30)+a", u"2*SIN(30)+A(0)"},
        {u".5*2", u"0.5*2"},
        {u"2*.5", u"2*0.5"},
        {u"(.5)", u"(0.5)"},
        {u"[2](3)", u"(2)*(3)"},
        {u"(2)[3]", u"(2)(3)"},
        {u"[2][3]", u"(2)(3)"},
        {u"|-2|*|3|", u"ABS(-2)*ABS(3)"},
        {u"|2", u"|2"},
        {u"|2||3|", u"ABS(2)ABS(3)"},
        // A number in exponential notation becomes its exact value written out, one literal.
        {u"1.5E+10", u"(15000000000)"},
        {u"2e5", u"(200000)"},
        {u"2E-3+1", u"(0.002)+1"},
        {u"12E3", u"(12000)"},
        {u"1.15E2", u"(115)"},
        {u"1.5E-3", u"(0.0015)"},
        {u"6.02E23", u"(602000000000000000000000)"},
        {u"12.50E1", u"(125)"},
        {u"1,5E-3", u"(0.0015)"},
        {u"0E5", u"(0)"},
        {u"00012e-1", u"(1.2)"},
        {u"10e-1", u"(1)"},
        {u".5e1", u"(5)"},
        {u"1e-300", u"(0." + std::u16string(299, u'0') + u"1)"},
        {u"0.01e310", u"(1" + std::u16string(308, u'0') + u")"},
        // Where it stands: after "/", "^" and a sign, in brackets, between bars, at the end.
        {u"1e3/1e3", u"(1000)/(1000)"},
        {u"10/2.5E1", u"10/(25)"},
        {u"2^1e1", u"2^(10)"},
        {u"2^-1E1", u"2^-(10)"},
        {u"(1e3)", u"((1000))"},
        {u"1E2(3)", u"(100)*(3)"},
        {u"|1e3|", u"ABS((1000))"},
        {u"2*1e-2", u"2*(0.01)"},
        // The mantissa holds one separator: a second one ends it.
        {u"1,2,5e3", u"1,(2500)"},
        {u"1.2.5e3", u"1.(2500)"},
        // Exponent digits past the third stay after the bracket; no exponent, no number.
        {u"1E+1234", u"(1" + std::u16string(123, u'0') + u")4"},
        {u"2E+", u"2E+"},
        {u"pi", u"PI(0)"},
        {u"2*pi", u"2*PI(0)"},
        {u"PI(2)", u"PI(0)*(2)"},
        {u"year(0)", u"YEAR(0)*(0)"},
        {u"e", u"E(0)"},
        {u"2*e", u"2*E(0)"},
        {u"(2)e", u"(2)E(0)"},
        {u"2e", u"2E"},
        {u"exp(1)", u"EXP(1)"},
        {u"|e|", u"ABS(E)"},
        {u"rnd", u"RND(1)"},
        {u"2+rnd", u"2+RND(1)"},
        {u"2*rndn(5)", u"2*RNDN(5)"},
        {u"weekday", u"WEEKDAY(0)"},
        {u"day", u"DAY(0)"},
        {u"hour+minute", u"HOUR(0)+MINUTE(0)"},
        {u"a+b", u"A(0)+B(0)"},
        {u"a", u"A(0)"},
        {u"x^2", u"X(0)^2"},
        {u"2^a", u"2^A(0)"},
        {u"-a", u"-A(0)"},
        {u"(a+b)*c", u"(A(0)+B(0))*C(0)"},
        {u"sin(x)", u"SIN(X(0))"},
        {u"|a|", u"ABS(A(0))"},
        {u"(2)a", u"(2)A(0)"},
        {u"pi*a", u"PI(0)*A(0)"},
        {u"a(2)", u"A(0)(2)"},
        {u"a)", u"A)"},
        {u"(a)", u"(A(0))"},
        {u"2a", u"2A"},
        {u"a2", u"A2"},
        {u"ab", u"AB"},
        // The insertions carry the text more than 400 characters past its first length: the
        // scan follows them to the end, so the last PI gets its "(0)" too.
        {JoinedProduct(u"pi", 135), JoinedProduct(u"PI(0)", 135)},
    };
}

} // namespace sw::test

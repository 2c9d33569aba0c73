// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace swtest {

// The grammar of the engine in its plainest form: every level copies its pieces, builds
// the whole list of them before evaluating any, and counts brackets as it scans. The
// engine, which works on views of one text with its brackets matched in advance, must give
// the same code and the same value for every text.
// Functions: SQR (square root) and PI; every other name is unknown.
class ReferenceEvaluator {
public:
    // Zero means no error. Result clears it on entry, and a caller has to read it after the call,
    // because a failed text still returns a number.
    std::int32_t error = 0;

    // Failures inside a product or a function are caught there, so the handler here serves a sum
    // that overflows at the outermost level.
    double Result(const std::string& text) {
        error = 0;
        try {
            return EvalSum(text);
        } catch (const Failure&) {
            Set(16);
            return 0;
        }
    }

private:
    struct Failure {};
    // Turns overflow and NaN into a Failure right after the operation, so neither can spread into
    // later steps.
    static double Check(double v) {
        if (!std::isfinite(v)) throw Failure{};
        return v;
    }
    void Set(std::int32_t code) {
        // Code 1 sticks, while the others give way to a later one. In "1,2,3" the second comma
        // sets 1, and the 4 that EvalFactor then reports is ignored.
        if (error != 1) error = code;
    }

    double EvalSum(const std::string& text) {
        double sum = 0;
        // The split runs over the whole text first, so a stray bracket wins over arithmetic:
        // "1/0+2)" reports 8 and the division is never tried.
        for (const std::string& piece : SplitTopLevel(text, '+', '-')) sum = Check(EvalProduct(piece) + sum);
        return sum;
    }
    std::vector<std::string> SplitTopLevel(const std::string& text, char op1, char op2) {
        std::vector<std::string> pieces;
        std::string rest = text;
        // Positions count from 1 and 0 means none. The operator stays at the head of the next
        // piece, so "2-3" becomes "2" and "-3", and the sum only has to add.
        for (std::size_t p = FindOperator(rest, op1, op2); p > 0; p = FindOperator(rest, op1, op2)) {
            pieces.push_back(rest.substr(0, p - 1));
            rest = rest.substr(p - 1);
        }
        pieces.push_back(rest);
        return pieces;
    }
    std::size_t FindOperator(const std::string& text, char op1, char op2) {
        int depth = 0;
        for (std::size_t i = 1; i <= text.size(); ++i) {
            const char c = text[i - 1];
            if (c == op1 || c == op2) {
                // An operator in first place belongs to the piece itself. Accepting it would cut
                // off an empty piece and never shorten the rest.
                if (depth == 0 && i > 1) return i;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')') {
                if (--depth < 0) {
                    // EvalProduct returns at once when an error is set, so this 8 survives to the
                    // end for a text such as "1)".
                    Set(8);
                    return 0;
                }
            }
        }
        return 0;
    }
    double EvalProduct(const std::string& text) {
        if (error != 0) return 0;
        try {
            double acc = 0;
            char op = 0;
            for (const std::string& piece : SplitTopLevel(text, '*', '/')) {
                const double v = EvalFactor(piece, op);
                // EvalFactor reports + for a first piece without an operator, which loads its
                // value into acc.
                if (op == '+') acc = Check(acc + v);
                else if (op == '*') acc = Check(acc * v);
                else if (op == '/') {
                    if (v == 0) throw Failure{};
                    acc = Check(acc / v);
                }
            }
            return acc;
        } catch (const Failure&) {
            Set(16);
            return 0;
        }
    }
    static bool Digit(char c) { return c >= '0' && c <= '9'; }
    // Takes one operand off the front of rest and leaves the remainder for EvalFactor. What starts
    // with neither a bracket nor a digit is read as a function call.
    double Operand(std::string& rest) {
        if (!rest.empty() && rest[0] == '(') return EvalSum(ExtractBracket(rest));
        if (!rest.empty() && Digit(rest[0])) return ReadNumber(rest);
        std::string args;
        const std::string name = SplitFunction(rest, args);
        return EvalFunction(name, args);
    }
    double EvalFactor(const std::string& text, char& op) {
        // Returns before op is set, so the operator of the previous piece stays in force. In
        // "8/2^2^2/4" the second piece sets 2, the third then gives 0 under the old division sign,
        // and the final code is 16.
        if (error != 0) return 0;
        op = '+';
        std::string rest = text;
        bool negative = false;
        if (!rest.empty() && rest[0] == '-') {
            negative = true;
            rest.erase(0, 1);
        } else if (!rest.empty() && (rest[0] == '+' || rest[0] == '*' || rest[0] == '/')) {
            op = rest[0];
            rest.erase(0, 1);
        }
        const double base = Operand(rest);
        double value = base;
        // One operator is allowed after the operand, so "2^3^2" leaves "^2" over and ends with
        // code 2.
        if (!rest.empty()) {
            const char nextop = rest[0];
            rest.erase(0, 1);
            const double exponent = Operand(rest);
            if (nextop == '^') {
                const bool noReal = (base < 0 && std::trunc(exponent) != exponent) || (base == 0 && exponent < 0);
                value = std::pow(base, exponent);
                if (noReal || !std::isfinite(value)) {
                    // Leaves at once, so text that remains cannot replace 16 with 2; the unknown
                    // operator below goes on and can be overwritten that way.
                    Set(16);
                    return 0;
                }
            } else {
                Set(4);
                value = 0;
            }
        }
        if (!rest.empty()) Set(2);
        // The minus is applied after the power, so "-2^2" gives -4.
        return negative ? -value : value;
    }
    double ReadNumber(std::string& text) {
        std::string digits;
        bool seen = false;
        std::size_t i = 0;
        for (; i < text.size(); ++i) {
            if (Digit(text[i])) digits += text[i];
            else if (text[i] == ',' && !seen) {
                seen = true;
                digits += '.';
            } else {
                // A second comma ends the number and stays in the text. An E ends it as well, so
                // exponents are not read here.
                if (text[i] == ',') Set(1);
                break;
            }
        }
        text = text.substr(i);
        return Check(std::strtod(digits.c_str(), nullptr));
    }
    // Expects an opening bracket in front. For "(1+2)^3" the depth reaches 0 at i = 5, giving
    // "1+2" and leaving "^3".
    std::string ExtractBracket(std::string& text) {
        int depth = 1;
        for (std::size_t i = 2; i <= text.size(); ++i) {
            if (text[i - 1] == '(') ++depth;
            if (text[i - 1] == ')') --depth;
            if (depth == 0) {
                const std::string inside = text.substr(1, i - 2);
                text = text.substr(i);
                return inside;
            }
        }
        // The text is not shortened here, so EvalFactor next meets the bracket as an unknown
        // operator: "(1" sets 8 first and ends with 4.
        Set(8);
        return "";
    }
    std::string SplitFunction(std::string& text, std::string& args) {
        const std::size_t p = text.find('(');
        if (p == std::string::npos) {
            Set(2);
            return "";
        }
        // All text before the first bracket counts as the name, operators included, so "A^SQR(4)"
        // looks up "A^SQR" and finds nothing.
        const std::string name = text.substr(0, p);
        text = text.substr(p);
        args = ExtractBracket(text);
        return name;
    }
    // [+-]? digit+ ("," digit*)? ("E" [+-]? digit+)?, as a table of states.
    static bool IsNumber(const std::string& text) {
        enum { Start, Sign, Whole, Fraction, Exp, ExpSign, ExpDigits, Bad } state = Start;
        for (char c : text) {
            const bool digit = Digit(c), sign = c == '+' || c == '-';
            switch (state) {
            case Start: state = sign ? Sign : digit ? Whole : Bad; break;
            case Sign: state = digit ? Whole : Bad; break;
            case Whole: state = digit ? Whole : c == ',' ? Fraction : c == 'E' ? Exp : Bad; break;
            case Fraction: state = digit ? Fraction : c == 'E' ? Exp : Bad; break;
            case Exp: state = sign ? ExpSign : digit ? ExpDigits : Bad; break;
            case ExpSign: state = digit ? ExpDigits : Bad; break;
            case ExpDigits: state = digit ? ExpDigits : Bad; break;
            case Bad: return false;
            }
        }
        // The text must also end in a complete state: "5E" and "-" are refused, while "1," passes.
        return state == Whole || state == Fraction || state == ExpDigits;
    }
    double EvalFunction(const std::string& name, const std::string& args) {
        if (error != 0) return 0;
        try {
            double x;
            // A lone number may have an exponent here, unlike one in an expression: "SQR(1E4)"
            // gives 100, but "SQR(1E4+0)" goes through EvalSum and sets 4.
            if (IsNumber(args)) {
                std::string copy = args;
                for (char& c : copy) c = c == ',' ? '.' : c;
                x = Check(std::strtod(copy.c_str(), nullptr));
            } else {
                x = EvalSum(args);
            }
            if (name == "SQR") {
                if (x < 0) throw Failure{};
                return std::sqrt(x);
            }
            // The argument is evaluated before the name is looked at, so "PI(0)" works while
            // "PI()" sets code 2.
            if (name == "PI") return 3.14159265358979;
            Set(2);
            return 0;
        } catch (const Failure&) {
            Set(16);
            return 0;
        }
    }
};

} // namespace swtest

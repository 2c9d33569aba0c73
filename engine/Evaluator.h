#pragma once

#include "Clock.h"
#include "EngineTypes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace sw {

class RandomGenerator;

// What the owner of an Evaluator hands in; the engine reaches for nothing else.
struct EvaluatorContext {
    std::function<AngleUnit()> angleUnit;                  // read at every function application
    const UserVariables* variables = nullptr;              // read by the single-letter names
    Clock clock;                                           // date and time functions
    RandomGenerator* random = nullptr;                     // RND, RNDN
    std::function<void(std::u16string_view)> resultSink;   // receives Evaluate's text
    std::u16string decimalSeparator = u".";                // for the number-to-text rule
};

class Evaluator {
public:
    explicit Evaluator(EvaluatorContext context);

    // Stores the normalised form: spaces removed, upper case, every "." made ",".
    void Expression(std::u16string_view NewExpr);
    const std::u16string& Expression() const { return expression_; }
    std::int32_t Error() const { return error_; }
    // Evaluates the stored text; the value is meaningless when Error() is not 0.
    double Result();
    bool Assigned() const { return assigned_; }
    // Sets the expression, reads Result and, unless Silent, writes the value or the
    // error text to the result sink. Returns the last value whatever the error code.
    double Evaluate(std::u16string_view Expressn, bool Silent);

    static std::u16string ReplaceText(std::u16string_view SourceText, std::u16string_view StrToReplace,
                                      std::u16string_view StrToInsert);

    EvaluatorContext& Context() { return context_; }

private:
    EvaluatorContext context_;
    bool assigned_ = false;
    std::u16string expression_;
    double lastValue_ = 0.0;
    std::int32_t error_ = 0;
};

// The text Evaluate shows for an error code other than 0.
std::u16string_view ErrorText(std::int32_t code);

} // namespace sw

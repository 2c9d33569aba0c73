// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/FunctionNames.h"

#include <array>

namespace sw {
namespace {

// Turns the spelling of a function, a constant or a variable letter into its operation code, so
// that several spellings such as ATN, ATG and ARCTAN end in one operation. The table is the single
// source: FunctionTable hands it out in its written order, and FindFunction searches it through a
// hash index that holds pointers to its rows. The index is built from the table at the first
// lookup and is only read afterwards. Names are compared exactly, so a caller has to pass them in
// upper case. E is missing among the variable letters because it is already the constant.
const Function kTable[] = {
    {u"ABS", FunctionOp::Abs},
    {u"ATN", FunctionOp::Atn},
    {u"ATG", FunctionOp::Atn},
    {u"ATAN", FunctionOp::Atn},
    {u"ARCTAN", FunctionOp::Atn},
    {u"CIEL", FunctionOp::Ciel},
    {u"COS", FunctionOp::Cos},
    {u"EXP", FunctionOp::Exp},
    {u"FAC", FunctionOp::Fac},
    {u"FACT", FunctionOp::Fac},
    {u"FACTORIAL", FunctionOp::Fac},
    {u"FLOOR", FunctionOp::Floor},
    {u"INT", FunctionOp::Int},
    {u"INTEGER", FunctionOp::Int},
    {u"LOG", FunctionOp::Log},
    {u"LN", FunctionOp::Ln},
    {u"RND", FunctionOp::Rnd},
    {u"RAND", FunctionOp::Rnd},
    {u"RNDN", FunctionOp::Rndn},
    {u"RANDN", FunctionOp::Rndn},
    {u"SGN", FunctionOp::Sgn},
    {u"SIGN", FunctionOp::Sgn},
    {u"SIN", FunctionOp::Sin},
    {u"SQR", FunctionOp::Sqr},
    {u"SQRT", FunctionOp::Sqr},
    {u"TAN", FunctionOp::Tan},
    {u"TG", FunctionOp::Tan},
    {u"TANGENT", FunctionOp::Tan},
    {u"BASE2", FunctionOp::Base, 2},
    {u"BASE3", FunctionOp::Base, 3},
    {u"BASE4", FunctionOp::Base, 4},
    {u"BASE5", FunctionOp::Base, 5},
    {u"BASE6", FunctionOp::Base, 6},
    {u"BASE7", FunctionOp::Base, 7},
    {u"BASE8", FunctionOp::Base, 8},
    {u"BASE9", FunctionOp::Base, 9},
    {u"SEC", FunctionOp::Sec},
    {u"COSEC", FunctionOp::Cosec},
    {u"COSC", FunctionOp::Cosec},
    {u"CSC", FunctionOp::Cosec},
    {u"COTAN", FunctionOp::Cotan},
    {u"COTG", FunctionOp::Cotan},
    {u"CTG", FunctionOp::Cotan},
    {u"ARCSIN", FunctionOp::ArcSin},
    {u"ASIN", FunctionOp::ArcSin},
    {u"ARCCOS", FunctionOp::ArcCos},
    {u"ACOS", FunctionOp::ArcCos},
    {u"ARCSEC", FunctionOp::ArcSec},
    {u"ASEC", FunctionOp::ArcSec},
    {u"ASC", FunctionOp::ArcSec},
    {u"ARCCOSEC", FunctionOp::ArcCosec},
    {u"ACOSEC", FunctionOp::ArcCosec},
    {u"ACSC", FunctionOp::ArcCosec},
    {u"ACOSC", FunctionOp::ArcCosec},
    {u"ARCCOTAN", FunctionOp::ArcCotan},
    {u"ACOTAN", FunctionOp::ArcCotan},
    {u"ACOTG", FunctionOp::ArcCotan},
    {u"ACTG", FunctionOp::ArcCotan},
    {u"ACOT", FunctionOp::ArcCotan},
    {u"HSIN", FunctionOp::HSin},
    {u"SINH", FunctionOp::HSin},
    {u"HCOS", FunctionOp::HCos},
    {u"COSH", FunctionOp::HCos},
    {u"HTAN", FunctionOp::HTan},
    {u"TANH", FunctionOp::HTan},
    {u"HSEC", FunctionOp::HSec},
    {u"SECH", FunctionOp::HSec},
    {u"HCOSEC", FunctionOp::HCosec},
    {u"HCSC", FunctionOp::HCosec},
    {u"HCOSC", FunctionOp::HCosec},
    {u"COSECH", FunctionOp::HCosec},
    {u"CSCH", FunctionOp::HCosec},
    {u"COSCH", FunctionOp::HCosec},
    {u"HCOTAN", FunctionOp::HCotan},
    {u"HCOTG", FunctionOp::HCotan},
    {u"HCTG", FunctionOp::HCotan},
    {u"HCTAN", FunctionOp::HCotan},
    {u"COTANH", FunctionOp::HCotan},
    {u"COTGH", FunctionOp::HCotan},
    {u"CTGH", FunctionOp::HCotan},
    {u"CTANH", FunctionOp::HCotan},
    {u"HARCSIN", FunctionOp::HArcSin},
    {u"HASIN", FunctionOp::HArcSin},
    {u"ARCSINN", FunctionOp::HArcSin},
    {u"ASINN", FunctionOp::HArcSin},
    {u"HARCCOS", FunctionOp::HArcCos},
    {u"HACOS", FunctionOp::HArcCos},
    {u"ARCCOSH", FunctionOp::HArcCos},
    {u"ACOSH", FunctionOp::HArcCos},
    {u"HARCTAN", FunctionOp::HArcTan},
    {u"HATAN", FunctionOp::HArcTan},
    {u"HATG", FunctionOp::HArcTan},
    {u"HATN", FunctionOp::HArcTan},
    {u"ARCTANH", FunctionOp::HArcTan},
    {u"ATANH", FunctionOp::HArcTan},
    {u"ATGH", FunctionOp::HArcTan},
    {u"ATNH", FunctionOp::HArcTan},
    {u"HARCSEC", FunctionOp::HArcSec},
    {u"HASEC", FunctionOp::HArcSec},
    {u"HASC", FunctionOp::HArcSec},
    {u"HARCSC", FunctionOp::HArcSec},
    {u"ARCSECH", FunctionOp::HArcSec},
    {u"ASECH", FunctionOp::HArcSec},
    {u"ASCH", FunctionOp::HArcSec},
    {u"ARCSCH", FunctionOp::HArcSec},
    {u"HARCCOSEC", FunctionOp::HArcCosec},
    {u"HACOSEC", FunctionOp::HArcCosec},
    {u"HACSC", FunctionOp::HArcCosec},
    {u"HACOSC", FunctionOp::HArcCosec},
    {u"HARCCSC", FunctionOp::HArcCosec},
    {u"ACOSECH", FunctionOp::HArcCosec},
    {u"ACSCH", FunctionOp::HArcCosec},
    {u"ACOSCH", FunctionOp::HArcCosec},
    {u"ARCCSCH", FunctionOp::HArcCosec},
    {u"HARCCOTAN", FunctionOp::HArcCotan},
    {u"HACOTAN", FunctionOp::HArcCotan},
    {u"HACTG", FunctionOp::HArcCotan},
    {u"HACOTG", FunctionOp::HArcCotan},
    {u"HARCCTG", FunctionOp::HArcCotan},
    {u"ARCCOTANH", FunctionOp::HArcCotan},
    {u"ACOTANH", FunctionOp::HArcCotan},
    {u"ACTGH", FunctionOp::HArcCotan},
    {u"ACOTGH", FunctionOp::HArcCotan},
    {u"ARCCTGH", FunctionOp::HArcCotan},
    {u"TIMER", FunctionOp::Timer},
    {u"YEAR", FunctionOp::Year},
    {u"MONTH", FunctionOp::Month},
    {u"DAY", FunctionOp::Day},
    {u"WEEKDAY", FunctionOp::Weekday},
    {u"HOUR", FunctionOp::Hour},
    {u"MINUTE", FunctionOp::Minute},
    {u"SECOND", FunctionOp::Second},
    {u"PI", FunctionOp::Pi},
    {u"PHI", FunctionOp::Phi},
    {u"E", FunctionOp::E},
    {u"CONST", FunctionOp::Const},
    {u"A", FunctionOp::Variable},
    {u"B", FunctionOp::Variable},
    {u"C", FunctionOp::Variable},
    {u"D", FunctionOp::Variable},
    {u"F", FunctionOp::Variable},
    {u"G", FunctionOp::Variable},
    {u"H", FunctionOp::Variable},
    {u"I", FunctionOp::Variable},
    {u"J", FunctionOp::Variable},
    {u"K", FunctionOp::Variable},
    {u"L", FunctionOp::Variable},
    {u"M", FunctionOp::Variable},
    {u"N", FunctionOp::Variable},
    {u"O", FunctionOp::Variable},
    {u"P", FunctionOp::Variable},
    {u"Q", FunctionOp::Variable},
    {u"R", FunctionOp::Variable},
    {u"S", FunctionOp::Variable},
    {u"T", FunctionOp::Variable},
    {u"U", FunctionOp::Variable},
    {u"V", FunctionOp::Variable},
    {u"W", FunctionOp::Variable},
    {u"X", FunctionOp::Variable},
    {u"Y", FunctionOp::Variable},
    {u"Z", FunctionOp::Variable},
};

// An open-addressing hash of the names: the lookup runs at every function application.
class NameIndex {
public:
    // Places each row in the first free slot at or after the home slot its hash gives, wrapping
    // from 511 to 0. The search for a free slot ends only because the 161 names leave most of the
    // 512 slots empty. Had two rows the same name, the earlier one would be found, since it sits
    // first on their common path.
    NameIndex() {
        for (const Function& fn : kTable) {
            std::size_t i = Hash(fn.name) & kMask;
            while (slots_[i]) i = (i + 1) & kMask;
            // Only the address is kept, which stays good because kTable lives as long as the
            // program.
            slots_[i] = &fn;
        }
    }
    // Walks the same path as the constructor did, so a name is met before the first empty slot or
    // not at all. This holds because no entry is ever removed; a gap made later would hide the
    // names stored behind it.
    const Function* Find(std::u16string_view name) const {
        for (std::size_t i = Hash(name) & kMask; slots_[i]; i = (i + 1) & kMask) {
            if (slots_[i]->name == name) return slots_[i];
        }
        // An empty slot was reached, so the name is unknown. An empty name ends here too, as no
        // row has one.
        return nullptr;
    }

private:
    // One less than a power of two, so that "& kMask" is the remainder by 512. Another size must
    // keep that form.
    static constexpr std::size_t kMask = 511;
    // Starts from the length and takes in one character at a time. For "PI": 2 * 31 + 80 = 142,
    // then 142 * 31 + 73 = 4475; folding gives 4475 ^ 8 = 4467, whose low nine bits are slot 371.
    static std::size_t Hash(std::u16string_view name) {
        std::size_t h = name.size();
        for (char16_t c : name) h = h * 31 + c;
        // Mixes the higher bits into the nine that the mask keeps; without it they would have no
        // say in the slot.
        return h ^ (h >> 9);
    }
    // The braces set every slot to null, which both loops take as "free".
    std::array<const Function*, kMask + 1> slots_{};
};

} // namespace

std::span<const Function> FunctionTable() { return kTable; }

const Function* FindFunction(std::u16string_view name) {
    // Built once, at the first call; the language makes that safe when several threads arrive
    // together, and later calls only read.
    static const NameIndex index;
    return index.Find(name);
}

} // namespace sw

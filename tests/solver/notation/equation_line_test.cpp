/*
 * Feeds exact rational coefficients to WriteEquationLine and compares the whole line under both
 * decimal separators, covering dropped zero terms, unwritten coefficients of one and the sign
 * placed between terms.
 */
#include "solver/notation/equation_line.h"

#include <gtest/gtest.h>

namespace torvilek {
namespace {

struct LineRow {
    const char* a;
    const char* b;
    const char* c;
    const char* point;
    const char* comma;
};

// GMP leaves a fraction read from text unreduced, and its arithmetic expects lowest terms;
// 123456789012/100000000000, for one, still shares the factor 4.
mpq_class Q(const char* text) {
    mpq_class value(text);
    value.canonicalize();
    return value;
}

// Each term in school form, so the line reads as the exercise book states the equation.
TEST(WriteEquationLine, StatesTheEquationInSchoolForm) {
    // A coefficient with a finite decimal form is written as a decimal, so -1/2 becomes -0.5; 1/3
    // has none and stays a bracketed fraction, identical under both separators.
    const LineRow rows[] = {
        {"1", "-5", "6", "x² - 5x + 6 = 0", "x² - 5x + 6 = 0"},
        {"-1", "2", "8", "-x² + 2x + 8 = 0", "-x² + 2x + 8 = 0"},
        {"1", "3", "6", "x² + 3x + 6 = 0", "x² + 3x + 6 = 0"},
        {"0", "7", "12", "7x + 12 = 0", "7x + 12 = 0"},
        {"0", "-1", "0", "-x = 0", "-x = 0"},
        {"0", "0", "3", "3 = 0", "3 = 0"},
        {"0", "0", "0", "0 = 0", "0 = 0"},
        {"2", "0", "0", "2x² = 0", "2x² = 0"},
        {"-1/2", "0", "5/4", "-0.5x² + 1.25 = 0", "-0,5x² + 1,25 = 0"},
        {"1/3", "-1", "0", "(1/3)x² - x = 0", "(1/3)x² - x = 0"},
        {"123456789012/100000000000", "-987654321098/100000000000", "1/8",
         "1.23456789012x² - 9.87654321098x + 0.125 = 0",
         "1,23456789012x² - 9,87654321098x + 0,125 = 0"},
    };
    for (const LineRow& row : rows) {
        EXPECT_EQ(WriteEquationLine(Q(row.a), Q(row.b), Q(row.c), DecimalSeparator::Point),
                  row.point);
        EXPECT_EQ(WriteEquationLine(Q(row.a), Q(row.b), Q(row.c), DecimalSeparator::Comma),
                  row.comma);
    }
}

}  // namespace
}  // namespace torvilek

/*
 * Puts " = 0" after the polynomial's text; leaving out zero terms and laying out numbers is
 * WritePolynomial's work.
 */
#include "solver/notation/equation_line.h"

#include "solver/notation/school_form.h"

namespace torvilek {

std::string WriteEquationLine(const mpq_class& a, const mpq_class& b, const mpq_class& c,
                              DecimalSeparator separator) {
    return WritePolynomial(a, b, c, SchoolStyle::For(separator)).text + " = 0";
}

}  // namespace torvilek

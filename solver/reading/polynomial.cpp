/*
 * Adds, negates and scales polynomials term by term on a by-value copy, trimming where the
 * arithmetic can leave zeros at the end.
 */
#include "solver/reading/polynomial.h"

#include <algorithm>

namespace torvilek {

void Trim(Polynomial& p) {
    while (!p.empty() && sgn(p.back()) == 0) {
        p.pop_back();
    }
}

int Degree(const Polynomial& p) {
    return static_cast<int>(p.size()) - 1;
}

Polynomial Sum(Polynomial p, const Polynomial& q) {
    p.resize(std::max(p.size(), q.size()));
    for (std::size_t i = 0; i < q.size(); ++i) {
        p[i] += q[i];
    }
    // Leading terms may cancel: {1, 0, 1} plus {0, 0, -1} gives {1, 0, 0}, trimmed to {1}.
    Trim(p);
    return p;
}

Polynomial Negated(Polynomial p) {
    for (mpq_class& coefficient : p) {
        coefficient = -coefficient;
    }
    // A trimmed input stays trimmed, since negation makes no nonzero coefficient zero.
    return p;
}

Polynomial Scaled(Polynomial p, const mpq_class& factor) {
    for (mpq_class& coefficient : p) {
        coefficient *= factor;
    }
    // A zero factor leaves only zeros, which must become the empty polynomial.
    Trim(p);
    return p;
}

}  // namespace torvilek

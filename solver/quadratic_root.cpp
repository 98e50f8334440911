#include "quadratic_root.h"

#include "rounded_decimal.h"
#include "solve_failure.h"
#include "surd.h"

namespace torvilek {

mpq_class QuadraticRoot(RootSign sign, const mpq_class& a, const mpq_class& b,
                        const mpq_class& discriminant) {
    if (sgn(a) == 0) {
        throw SolveFailure("a is 0: no quadratic");
    }
    if (sgn(discriminant) < 0) {
        throw SolveFailure("no real root");
    }
    const int s = sign == RootSign::Plus ? 1 : -1;
    const mpz_class& top = discriminant.get_num();
    const mpz_class& bottom = discriminant.get_den();
    if (mpz_perfect_square_p(top.get_mpz_t()) != 0 &&
        mpz_perfect_square_p(bottom.get_mpz_t()) != 0) {
        // A square discriminant, as in every textbook equation, gives a rational root.
        const mpq_class root = (-b + s * mpq_class(sqrt(top), sqrt(bottom))) / (2 * a);
        if (BeyondDoubles(root)) {
            throw SolveFailure("root too large");
        }
        return RoundSignificant(Surd(root)).Value();
    }
    const Surd root(-b, s, discriminant, 2 * a);
    const RoundedDecimal rounded = RoundSignificant(root);
    // Only a root that rounds to the largest double's own order needs the exact comparison.
    if (rounded.exponent > 308 ||
        (rounded.exponent == 308 &&
         (root.Compare(LargestDouble()) > 0 || root.Compare(-LargestDouble()) < 0))) {
        throw SolveFailure("root too large");
    }
    return rounded.Value();
}

}  // namespace torvilek

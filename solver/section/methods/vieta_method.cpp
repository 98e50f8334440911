/*
 * Accepts equations whose roots and divided coefficients are whole, then writes the sum, the
 * product and the pair that fits. Nothing is searched for: the roots come from the solution and
 * are only put in ascending order.
 */
#include "solver/section/methods/vieta_method.h"

#include <cassert>

namespace torvilek {

namespace {

bool Whole(const mpq_class& value) {
    return value.get_den() == 1;
}

}  // namespace

bool VietaConverseApplies(const QuadraticSolution& s) {
    if (!s.IsQuadratic() || (s.kind != RootKind::Rational && s.kind != RootKind::Double)) {
        return false;
    }
    // The roots first: their test divides nothing.
    return Whole(s.roots[0].rational) && Whole(s.roots[1].rational) && WholeQuotient(s.b, s.a) &&
           WholeQuotient(s.c, s.a);
}

void WriteVietaConverse(MethodWriting& w) {
    const QuadraticSolution& s = w.solution;
    assert(VietaConverseApplies(s));
    const mpq_class p = s.b / s.a;
    const mpq_class q = s.c / s.a;
    w.Reduced();
    // Both values are whole by the precondition, so they print without a slash: (2, 4, -6) gives
    // sum -2 and product -3.
    w.lines.push_back(w.Root(1) + " + " + w.Root(2) + " = " + mpq_class(-p).get_str() + ", " +
                      w.Root(1) + " · " + w.Root(2) + " = " + q.get_str());
    const mpq_class& low =
        s.roots[0].rational < s.roots[1].rational ? s.roots[0].rational : s.roots[1].rational;
    const mpq_class& high =
        s.roots[0].rational < s.roots[1].rational ? s.roots[1].rational : s.roots[0].rational;
    std::string found = "по теореме, обратной теореме Виета, подбором: ";
    w.stated = {Surd(low), Surd(high)};
    // A double root would be stated twice, so one copy is dropped: (1, -6, 9) states 3 once.
    if (s.kind == RootKind::Double) {
        w.stated.pop_back();
        found += w.Root(1) + " = " + w.Root(2) + " = " + low.get_str();
    } else {
        found += w.Root(1) + " = " + low.get_str() + ", " + w.Root(2) + " = " + high.get_str();
    }
    w.lines.push_back(found);
    w.Close();
}

}  // namespace torvilek

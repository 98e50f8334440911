/*
 * Collects the methods that apply to a solution and picks the one to show. MethodsOf asks each
 * method's own test in turn, and the order of the pushes is the order of the list, so Shown can
 * take the front as its default.
 */
#include "solver/section/methods/method_block.h"

#include <algorithm>
#include <cassert>

#include "solver/section/methods/even_second_method.h"
#include "solver/section/methods/incomplete_method.h"
#include "solver/section/methods/square_method.h"
#include "solver/section/methods/vieta_method.h"

namespace torvilek {

Method MethodBlock::Shown(Method chosen) const {
    assert(!methods.empty());
    return Applies(chosen) ? chosen : methods.front();
}

bool MethodBlock::Applies(Method method) const {
    return std::find(methods.begin(), methods.end(), method) != methods.end();
}

MethodBlock MethodsOf(std::shared_ptr<const QuadraticSolution> solution, std::string unknown) {
    assert(solution != nullptr);
    const QuadraticSolution& s = *solution;
    assert(s.IsQuadratic() && s.verdict == Verdict::Shown);
    // The move empties the pointer but not the object: s stays valid because the block now owns
    // it.
    MethodBlock block{{}, std::move(solution), std::move(unknown)};
    // In the lesson's order: the first that applies opens the section.
    if (IncompleteApplies(s)) {
        block.methods.push_back(Method::Incomplete);
    }
    if (VietaConverseApplies(s)) {
        block.methods.push_back(Method::VietaConverse);
    }
    if (EvenSecondApplies(s)) {
        block.methods.push_back(Method::EvenSecond);
    }
    // Added without a test, which keeps the list from being empty, as Shown requires.
    block.methods.push_back(Method::General);
    if (CompletingSquareApplies(s)) {
        block.methods.push_back(Method::CompletingSquare);
    }
    return block;
}

MethodBlock MethodsOf(const QuadraticSolution& solution, std::string unknown) {
    return MethodsOf(std::make_shared<const QuadraticSolution>(solution), std::move(unknown));
}

}  // namespace torvilek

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

MethodBlock MethodsOf(const QuadraticSolution& s, std::string unknown) {
    assert(s.IsQuadratic() && s.verdict == Verdict::Shown);
    MethodBlock block{{}, s, std::move(unknown)};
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
    block.methods.push_back(Method::General);
    if (CompletingSquareApplies(s)) {
        block.methods.push_back(Method::CompletingSquare);
    }
    return block;
}

}  // namespace torvilek

/*
 * Puts the method's title first, then hands the same vector to the one writer the switch picks,
 * which appends its lines below it.
 */
#include "solver/section/methods/method_writer.h"

#include <cassert>

#include "solver/section/methods/even_second_method.h"
#include "solver/section/methods/general_method.h"
#include "solver/section/methods/incomplete_method.h"
#include "solver/section/methods/square_method.h"
#include "solver/section/methods/vieta_method.h"

namespace torvilek {

std::vector<Surd> WriteMethod(const MethodBlock& block, Method method, DecimalSeparator separator,
                              std::vector<std::string>& lines) {
    assert(block.Applies(method));
    lines.emplace_back(MethodTitle(method));
    // The solution and lines are held by reference, so the block must outlive the writing. The
    // list of stated roots starts empty and is filled as the lines are written, so it is read only
    // after the switch.
    MethodWriting writing{*block.solution, block.unknown, separator, lines, {}};
    switch (method) {
        case Method::Incomplete:
            WriteIncomplete(writing);
            break;
        case Method::VietaConverse:
            WriteVietaConverse(writing);
            break;
        case Method::EvenSecond:
            WriteEvenSecond(writing);
            break;
        case Method::General:
            WriteGeneral(writing);
            break;
        case Method::CompletingSquare:
            WriteCompletingSquare(writing);
            break;
    }
    return writing.stated;
}

}  // namespace torvilek

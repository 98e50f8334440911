// The marker an exhaustive switch ends in: every case returns, so reaching the end is a fault of
// the program, never a fallback. A debug build stops at the assertion; an optimised one throws
// std::logic_error, which no step of the working absorbs.
//   switch (kind) { case Kind::A: return "a"; case Kind::B: return "b"; }
//   Unreachable();
#pragma once

#include <cassert>
#include <stdexcept>

namespace torvilek {

[[noreturn]] inline void Unreachable() {
    assert(false && "an exhaustive switch fell through");
    throw std::logic_error("an exhaustive switch fell through");
}

}  // namespace torvilek

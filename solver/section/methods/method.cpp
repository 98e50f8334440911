/*
 * Gives each method its Russian wording, kept as pairs in one switch that both public functions
 * read, so a new method gets its name and title in one place.
 */
#include "solver/section/methods/method.h"

#include <stdexcept>

namespace torvilek {

namespace {

// The views point at string literals, so they stay valid after the pair is gone.
struct Words {
    std::string_view name, title;
};

Words WordsOf(Method method) {
    switch (method) {
        case Method::Incomplete:
            return {"Неполное квадратное уравнение", "Решим как неполное квадратное уравнение:"};
        case Method::VietaConverse:
            return {"По теореме, обратной теореме Виета",
                    "Решим по теореме, обратной теореме Виета:"};
        case Method::EvenSecond:
            return {"По формуле для чётного второго коэффициента",
                    "Решим по формуле для чётного второго коэффициента:"};
        case Method::General:
            return {"По формуле корней", "Решим по формуле корней квадратного уравнения:"};
        case Method::CompletingSquare:
            return {"Выделением квадрата двучлена", "Решим выделением квадрата двучлена:"};
    }
    // Reached when the value matches no case, for instance a method added to the enum but not
    // here.
    throw std::logic_error("a method without a name");
}

}  // namespace

std::string_view MethodName(Method method) {
    return WordsOf(method).name;
}

std::string_view MethodTitle(Method method) {
    return WordsOf(method).title;
}

}  // namespace torvilek

// The window's own properties: caption and client area in twips.
#pragma once

#include <string>

namespace torvilek {

struct Form {
    std::string name = "Form1";
    std::string caption = "Торвилек";
    int clientWidth = 3405;
    int clientHeight = 3135;
};

}  // namespace torvilek

// Writes the program's icon at build time:
//   make_icon ico OUT.ico         -> 16, 20, 32, 48 px in 16 colours and 32, 48 px in 256 colours
//   make_icon png SIZE OUT.png    -> one full-colour PNG of SIZE x SIZE pixels (1 to 256)
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string_view>
#include <vector>

#include "ico_file.h"
#include "icon_picture.h"
#include "png_file.h"

namespace {

int Usage() {
    std::cerr << "usage: make_icon ico OUT.ico | make_icon png SIZE OUT.png\n";
    return 2;
}

int Write(const char* path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::cerr << "make_icon: cannot write " << path << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    using torvilek::IconPicture;
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "ico") {
        torvilek::IcoFile ico;
        for (const int size : {16, 20, 32, 48}) {
            ico.Add(IconPicture::Render(size), 4);
        }
        for (const int size : {32, 48}) {
            ico.Add(IconPicture::Render(size), 8);
        }
        return Write(argv[2], ico.Bytes());
    }
    if (args.size() == 3 && args[0] == "png") {
        int size = 0;
        const auto [end, error] =
            std::from_chars(args[1].data(), args[1].data() + args[1].size(), size);
        if (error != std::errc() || end != args[1].data() + args[1].size() || size < 1 ||
            size > 256) {
            return Usage();
        }
        return Write(argv[3], torvilek::PngFile::Bytes(IconPicture::Render(size)));
    }
    return Usage();
}

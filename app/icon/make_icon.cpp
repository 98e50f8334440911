// Writes the program's icon at build time:
//   make_icon ico OUT.ico         -> 16, 20, 32, 48 px in 16 colours and 32, 48 px in 256 colours
//   make_icon png SIZE OUT.png    -> one full-colour PNG of SIZE x SIZE pixels (1 to 256)
#include <QFile>
#include <charconv>
#include <cstdio>
#include <string_view>
#include <vector>

#include "app/icon/ico_file.h"
#include "app/icon/icon_picture.h"

namespace {

// Returns 2 as the exit status, so that a build can tell a wrong call from a failed write, which
// ends with 1.
int Usage() {
    std::fputs("usage: make_icon ico OUT.ico | make_icon png SIZE OUT.png\n", stderr);
    return 2;
}

int CannotWrite(const char* path) {
    std::fprintf(stderr, "make_icon: cannot write %s\n", path);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    using torvilek::IconPicture;
    // The program's own name is left out, so args[0] is argv[1] and the indices below differ by
    // one.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "ico") {
        torvilek::IcoFile ico;
        for (const int size : {16, 20, 32, 48}) {
            ico.Add(IconPicture::Draw(size), 4);
        }
        for (const int size : {32, 48}) {
            ico.Add(IconPicture::Draw(size), 8);
        }
        const QByteArray bytes = ico.Bytes();
        QFile file(QFile::decodeName(argv[2]));
        // A short write counts as a failure. The flush is checked as well, since QFile buffers and
        // a full disk may show only when the buffer goes out.
        const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        return written && file.flush() ? 0 : CannotWrite(argv[2]);
    }
    if (args.size() == 3 && args[0] == "png") {
        int size = 0;
        const auto [end, error] =
            std::from_chars(args[1].data(), args[1].data() + args[1].size(), size);
        // The whole argument has to be the number: "48px" parses as 48 but leaves `end` before the
        // last character, "abc" sets `error`, and "0" and "257" miss the range.
        if (error != std::errc() || end != args[1].data() + args[1].size() || size < 1 ||
            size > 256) {
            return Usage();
        }
        const bool written = IconPicture::Draw(size).save(QFile::decodeName(argv[3]), "PNG");
        return written ? 0 : CannotWrite(argv[3]);
    }
    return Usage();
}

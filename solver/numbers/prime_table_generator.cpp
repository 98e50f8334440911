// Writes the odd primes below 10^6 and their inverses modulo 2^64 as two C++ initialiser lists,
// so that trial division costs the program nothing to set up:
//   prime_table_generator OUT.inc  ->  "#define TORVILEK_ODD_PRIMES 3u,5u,..." and the inverses
#include <cstdint>
#include <fstream>
#include <iostream>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: prime_table_generator OUT.inc\n";
        return 2;
    }
    constexpr std::uint32_t kLimit = 1000000;
    std::vector<bool> composite(kLimit, false);
    std::vector<std::uint32_t> primes;
    for (std::uint32_t n = 3; n < kLimit; n += 2) {
        if (composite[n]) {
            continue;
        }
        primes.push_back(n);
        for (std::uint64_t m = std::uint64_t{n} * n; m < kLimit; m += std::uint64_t{2} * n) {
            composite[m] = true;
        }
    }
    std::ofstream out(argv[1]);
    out << "// Written by prime_table_generator.\n#define TORVILEK_ODD_PRIMES \\\n";
    for (std::uint32_t p : primes) {
        out << p << "u, \\\n";
    }
    out << "\n#define TORVILEK_ODD_PRIME_INVERSES \\\n";
    for (std::uint32_t p : primes) {
        // Newton's iteration doubles the correct low bits: 3p xor 2 is right to 5 bits.
        std::uint64_t inverse = (3 * std::uint64_t{p}) ^ 2;
        for (int i = 0; i < 4; ++i) {
            inverse *= 2 - p * inverse;
        }
        out << inverse << "ull, \\\n";
    }
    out << "\n";
    return out ? 0 : 1;
}

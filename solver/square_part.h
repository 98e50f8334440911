// A positive whole number split into a square and the part that stays under the root, so that
// √n is written outside·√inside. Numbers below 10^18 are split completely (every square factor
// comes out); up to 2^128 the squares of primes below 10^6 and a square cofactor come out; beyond
// that, within the time a press may take, only the squares of primes below 10^4 and a square
// cofactor do.
//   12 -> {2, 3}    49 -> {7, 1}    1 -> {1, 1}    2·(999983)² -> {999983, 2}
//   (10^9 + 7)²·3 -> {10^9 + 7, 3}        999999999999999989 (a prime) -> {1, itself}
#pragma once

#include <gmpxx.h>

namespace torvilek {

inline constexpr unsigned long kTrialPrimesBelow = 1000000;
inline constexpr unsigned long kLargeTrialPrimesBelow = 10000;

struct SquarePart {
    mpz_class outside;
    mpz_class inside;
};

// n ≥ 1.
SquarePart SplitSquare(const mpz_class& n);

}  // namespace torvilek

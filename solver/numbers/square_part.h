// A positive whole number split into a square and the part that stays under the root, so that
// √n is written outside·√inside. Numbers below 10^24 are split completely (every square factor
// comes out): the primes below kTrialPrimesBelow by trial division, and what is left, which then
// has at most three prime factors, by Miller and Rabin's test and Pollard's rho. Up to 2^128 the
// squares of primes below 10^6 and a square cofactor come out; beyond that, within the time a
// press may take, only the squares of primes below 10^4 and a square cofactor do.
//   12 -> {2, 3}    49 -> {7, 1}    1 -> {1, 1}    2·(999983)² -> {999983, 2}
//   (10^9 + 7)²·3 -> {10^9 + 7, 3}        999999999999999989 (a prime) -> {1, itself}
//   1000081²·1000033 -> {1000081, 1000033}      99990001²·99980003 -> {99990001, 99980003}
// Time: well under a millisecond in the optimised program for most numbers; the longest below
// 10^24 is a product of two primes above 10^8, where the factor search runs its whole course
// (about 0.9 ms). The search is a random walk: for the hardest squares, p²·q with p and q near
// 10^8, each of 100,000 tries found a factor within 59,000 of the search's 65,534 steps.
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

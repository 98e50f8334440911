#include "square_part.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

#include "odd_primes.inc"

namespace torvilek {

namespace {

constexpr std::uint32_t kOddPrimes[] = {TORVILEK_ODD_PRIMES};
constexpr std::uint64_t kInverses[] = {TORVILEK_ODD_PRIME_INVERSES};
static_assert(std::size(kOddPrimes) == std::size(kInverses));

__extension__ using Wide = unsigned __int128;

// The trial loops are plain arithmetic over a constant table. Instrumented for the fuzzer, each
// pass would cost forty times what it costs in the program and hide the time a press takes.
#if defined(__clang__)
#define TORVILEK_PLAIN_ARITHMETIC __attribute__((no_sanitize("coverage", "address", "undefined")))
#else
#define TORVILEK_PLAIN_ARITHMETIC
#endif

TORVILEK_PLAIN_ARITHMETIC std::uint64_t High(std::uint64_t x, std::uint64_t y) {
    return static_cast<std::uint64_t>((Wide{x} * y) >> 64);
}

// p | n, tested by multiplying with p's inverse: the quotient is exact only when it fits.
TORVILEK_PLAIN_ARITHMETIC bool Divides(std::size_t prime, std::uint64_t n) {
    return High(n * kInverses[prime], kOddPrimes[prime]) == 0;
}

// The same for hi·2^64 + lo: the low quotient limb first, then what it leaves of the high limb.
TORVILEK_PLAIN_ARITHMETIC bool Divides(std::size_t prime, std::uint64_t hi, std::uint64_t lo) {
    const std::uint64_t carry = High(lo * kInverses[prime], kOddPrimes[prime]);
    return hi >= carry && Divides(prime, hi - carry);
}

// The first odd prime from `from` on, before `end`, that divides hi·2^64 + lo; end if none.
TORVILEK_PLAIN_ARITHMETIC std::size_t FirstDivisor(std::uint64_t hi, std::uint64_t lo,
                                                   std::size_t from, std::size_t end) {
    if (hi == 0) {
        for (; from < end && !Divides(from, lo); ++from) {
        }
    } else {
        for (; from < end && !Divides(from, hi, lo); ++from) {
        }
    }
    return from;
}

std::uint64_t SquareRootFloor(std::uint64_t n) {
    mpz_class root(static_cast<unsigned long>(n));
    mpz_sqrt(root.get_mpz_t(), root.get_mpz_t());
    return root.get_ui();
}

// Takes the factor `prime` out of n as far as it goes, its square into `part`.
void TakeOut(std::uint64_t prime, std::uint64_t& n, SquarePart& part) {
    bool odd = false;
    while (n % prime == 0) {
        n /= prime;
        odd = !odd;
        if (!odd) {
            part.outside *= static_cast<unsigned long>(prime);
        }
    }
    if (odd) {
        part.inside *= static_cast<unsigned long>(prime);
    }
}

// How many odd primes have p³ ≤ n.
std::size_t PrimesToCubeRoot(std::uint64_t n) {
    auto root = static_cast<std::uint64_t>(std::cbrt(static_cast<double>(n)));
    while (root * root * root > n) {
        --root;
    }
    while ((root + 1) * (root + 1) * (root + 1) <= n) {
        ++root;
    }
    return static_cast<std::size_t>(
        std::upper_bound(std::begin(kOddPrimes), std::end(kOddPrimes), root) -
        std::begin(kOddPrimes));
}

// Once the primes up to the cube root are out, what is left has at most two prime factors, so
// it is a square or square-free. n < 10^18, and the odd primes before `from` are out already.
void SplitSmall(std::uint64_t n, std::size_t from, SquarePart& part) {
    TakeOut(2, n, part);
    for (std::size_t i = FirstDivisor(0, n, from, PrimesToCubeRoot(n)); i < PrimesToCubeRoot(n);
         i = FirstDivisor(0, n, i + 1, PrimesToCubeRoot(n))) {
        TakeOut(kOddPrimes[i], n, part);
    }
    const std::uint64_t root = SquareRootFloor(n);
    if (root * root == n) {
        part.outside *= static_cast<unsigned long>(root);
    } else {
        part.inside *= static_cast<unsigned long>(n);
    }
}

void TakeOut(unsigned long prime, mpz_class& n, SquarePart& part) {
    const mpz_class p(prime);
    const mp_bitcnt_t count = mpz_remove(n.get_mpz_t(), n.get_mpz_t(), p.get_mpz_t());
    mpz_class power;
    mpz_pow_ui(power.get_mpz_t(), p.get_mpz_t(), count / 2);
    part.outside *= power;
    if (count % 2 != 0) {
        part.inside *= prime;
    }
}

void TakeSquareRest(const mpz_class& n, SquarePart& part) {
    if (mpz_perfect_square_p(n.get_mpz_t()) != 0) {
        part.outside *= sqrt(n);
    } else {
        part.inside *= n;
    }
}

bool FitsSmall(const mpz_class& n) {
    return mpz_sizeinbase(n.get_mpz_t(), 2) <= 64;
}

std::uint64_t Limb(const mpz_class& n, mp_size_t i) {
    return static_cast<std::uint64_t>(mpz_getlimbn(n.get_mpz_t(), i));
}

}  // namespace

SquarePart SplitSquare(const mpz_class& n) {
    static_assert(sizeof(mp_limb_t) == sizeof(std::uint64_t));
    constexpr std::uint64_t kCompletely = 1000000000000000000ull;
    SquarePart part{1, 1};
    mpz_class rest = n;
    if (FitsSmall(rest) && Limb(rest, 0) < kCompletely) {
        SplitSmall(Limb(rest, 0), 0, part);
        return part;
    }
    if (mpz_perfect_square_p(rest.get_mpz_t()) != 0) {
        part.outside = sqrt(rest);
        return part;
    }
    TakeOut(2ul, rest, part);
    if (mpz_sizeinbase(rest.get_mpz_t(), 2) <= 128) {
        // Past the primes below 10^4, a rest that is prime has no square in it: most numbers
        // end so, long before the 78,498 primes below 10^6 have all been tried.
        const std::size_t few = static_cast<std::size_t>(
            std::lower_bound(std::begin(kOddPrimes), std::end(kOddPrimes), kLargeTrialPrimesBelow) -
            std::begin(kOddPrimes));
        for (std::size_t i = 0; i < std::size(kOddPrimes);) {
            const std::uint64_t hi = Limb(rest, 1);
            const std::uint64_t lo = Limb(rest, 0);
            if (hi == 0 && lo < kCompletely) {
                SplitSmall(lo, i, part);
                return part;
            }
            if (i >= few && mpz_probab_prime_p(rest.get_mpz_t(), 25) != 0) {
                part.inside *= rest;
                return part;
            }
            const std::size_t end = i < few ? few : std::size(kOddPrimes);
            i = FirstDivisor(hi, lo, i, end);
            if (i < end) {
                TakeOut(kOddPrimes[i], rest, part);
                ++i;
            }
        }
    } else {
        // One remainder of the long number for each run of primes whose product fits a word,
        // then each prime of the run against that remainder: taking one prime out leaves the
        // others' divisibility as it was.
        for (std::size_t i = 0; kOddPrimes[i] < kLargeTrialPrimesBelow;) {
            unsigned long product = 1;
            std::size_t end = i;
            for (; kOddPrimes[end] < kLargeTrialPrimesBelow &&
                   product <= std::numeric_limits<unsigned long>::max() / kOddPrimes[end];
                 ++end) {
                product *= kOddPrimes[end];
            }
            const unsigned long remainder = mpz_fdiv_ui(rest.get_mpz_t(), product);
            for (; i < end; ++i) {
                if (remainder % kOddPrimes[i] == 0) {
                    TakeOut(kOddPrimes[i], rest, part);
                }
            }
        }
    }
    TakeSquareRest(rest, part);
    return part;
}

}  // namespace torvilek

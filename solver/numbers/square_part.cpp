#include "solver/numbers/square_part.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>

#include "odd_primes.inc"

namespace torvilek {

namespace {

constexpr std::uint32_t kOddPrimes[] = {TORVILEK_ODD_PRIMES};
constexpr std::uint64_t kInverses[] = {TORVILEK_ODD_PRIME_INVERSES};
static_assert(std::size(kOddPrimes) == std::size(kInverses));

__extension__ using Wide = unsigned __int128;

std::uint64_t High(std::uint64_t x, std::uint64_t y) {
    return static_cast<std::uint64_t>((Wide{x} * y) >> 64);
}

// The odd prime at `index` divides n, tested by multiplying with its inverse: the quotient is
// exact only when it fits.
bool Divides(std::size_t index, std::uint64_t n) {
    return High(n * kInverses[index], kOddPrimes[index]) == 0;
}

// The same for hi·2^64 + lo: the low quotient limb first, then what it leaves of the high limb.
bool Divides(std::size_t index, std::uint64_t hi, std::uint64_t lo) {
    const std::uint64_t carry = High(lo * kInverses[index], kOddPrimes[index]);
    return hi >= carry && Divides(index, hi - carry);
}

// The first odd prime from `from` on, before `end`, that divides hi·2^64 + lo; end if none.
std::size_t FirstDivisor(std::uint64_t hi, std::uint64_t lo, std::size_t from, std::size_t end) {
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

// What is left of a number below kCompletelyBelow once every prime below kTrialPrimesBelow is
// out has at most three prime factors, as four would make it kTrialPrimesBelow^4 or more.
constexpr Wide kCompletelyBelow =
    Wide{kTrialPrimesBelow} * kTrialPrimesBelow * kTrialPrimesBelow * kTrialPrimesBelow;
static_assert(kOddPrimes[std::size(kOddPrimes) - 1] < kTrialPrimesBelow);

Wide ToWide(const mpz_class& n) {
    return (Wide{Limb(n, 1)} << 64) | Limb(n, 0);
}

mpz_class FromWide(Wide n) {
    mpz_class value(static_cast<unsigned long>(n >> 64));
    value <<= 64;
    value += static_cast<unsigned long>(n);
    return value;
}

int TrailingZeros(Wide n) {
    const auto lo = static_cast<std::uint64_t>(n);
    return lo != 0 ? __builtin_ctzll(lo)
                   : 64 + __builtin_ctzll(static_cast<std::uint64_t>(n >> 64));
}

Wide Gcd(Wide a, Wide b) {
    if (a == 0 || b == 0) {
        return a | b;
    }
    const int shift = TrailingZeros(a | b);
    a >>= TrailingZeros(a);
    while (b != 0) {
        b >>= TrailingZeros(b);
        if (a > b) {
            std::swap(a, b);
        }
        b -= a;
    }
    return a << shift;
}

// Residues modulo an odd n below 2^80 in Montgomery's form x·2^128 mod n, so that a product
// needs no division. Written out on words because GMP's calls would cost more than their
// arithmetic on numbers of two words, and the factor search makes tens of thousands of products;
// below 2^80 a residue's high word has 16 bits, so no sum of partial products overflows.
class Montgomery {
  public:
    explicit Montgomery(Wide n)
        : n_(n), low_(static_cast<std::uint64_t>(n)), high_(static_cast<std::uint64_t>(n >> 64)) {
        assert(n % 2 == 1 && n >> 80 == 0);
        std::uint64_t inverse = low_;  // right to 3 bits, and each step doubles them
        for (int i = 0; i < 5; ++i) {
            inverse *= 2 - low_ * inverse;
        }
        minusInverse_ = 0 - inverse;
        one_ = (0 - n) % n;
        squaredR_ = one_;
        for (int i = 0; i < 128; ++i) {
            squaredR_ = Add(squaredR_, squaredR_);
        }
    }

    Wide One() const { return one_; }
    Wide Of(Wide x) const { return Multiply(x % n_, squaredR_); }
    Wide Add(Wide x, Wide y) const {
        const Wide sum = x + y;
        return sum >= n_ ? sum - n_ : sum;
    }
    Wide Multiply(Wide x, Wide y) const {
        const auto x0 = static_cast<std::uint64_t>(x);
        const auto x1 = static_cast<std::uint64_t>(x >> 64);
        const auto y0 = static_cast<std::uint64_t>(y);
        const auto y1 = static_cast<std::uint64_t>(y >> 64);
        const Wide low = Wide{x0} * y0;
        return Reduced(static_cast<std::uint64_t>(low),
                       (low >> 64) + Wide{x0} * y1 + Wide{x1} * y0 + ((Wide{x1} * y1) << 64));
    }
    Wide Square(Wide x) const {
        const auto x0 = static_cast<std::uint64_t>(x);
        const auto x1 = static_cast<std::uint64_t>(x >> 64);
        const Wide low = Wide{x0} * x0;
        return Reduced(static_cast<std::uint64_t>(low),
                       (low >> 64) + ((Wide{x0} * x1) << 1) + ((Wide{x1} * x1) << 64));
    }
    Wide Power(Wide x, Wide exponent) const {
        Wide result = one_;
        for (; exponent != 0; exponent >>= 1) {
            if ((exponent & 1) != 0) {
                result = Multiply(result, x);
            }
            x = Square(x);
        }
        return result;
    }

  private:
    // (upper·2^64 + lowest) / 2^128 mod n, one word at a time; upper below 2^97.
    Wide Reduced(std::uint64_t lowest, Wide upper) const {
        const std::uint64_t first = lowest * minusInverse_;
        upper += ((Wide{first} * low_ + lowest) >> 64) + Wide{first} * high_;
        const auto next = static_cast<std::uint64_t>(upper);
        const std::uint64_t second = next * minusInverse_;
        const Wide reduced =
            (upper >> 64) + ((Wide{second} * low_ + next) >> 64) + Wide{second} * high_;
        return reduced >= n_ ? reduced - n_ : reduced;
    }

    Wide n_;
    std::uint64_t low_;
    std::uint64_t high_;
    std::uint64_t minusInverse_;
    Wide one_;
    Wide squaredR_;
};

// Miller and Rabin's test with the first thirteen primes as bases, which no composite below
// 3.3·10^24 passes (Sorenson and Webster): for n below kCompletelyBelow it is a proof.
bool IsPrime(Wide n) {
    assert(n > 41 && n % 2 == 1 && n < kCompletelyBelow);
    const Montgomery residues(n);
    const int twos = TrailingZeros(n - 1);
    const Wide odd = (n - 1) >> twos;
    const Wide minusOne = residues.Of(n - 1);
    for (const unsigned base : {2u, 3u, 5u, 7u, 11u, 13u, 17u, 19u, 23u, 29u, 31u, 37u, 41u}) {
        Wide x = residues.Power(residues.Of(base), odd);
        bool passed = x == residues.One() || x == minusOne;
        for (int i = 1; i < twos && !passed; ++i) {
            x = residues.Multiply(x, x);
            passed = x == minusOne;
        }
        if (!passed) {
            return false;
        }
    }
    return true;
}

bool IsPrime(const mpz_class& n) {
    return n < FromWide(kCompletelyBelow) ? IsPrime(ToWide(n))
                                          : mpz_probab_prime_p(n.get_mpz_t(), 25) != 0;
}

// The longest round of the factor search, which then ends after 2^16 steps. Rho finds a prime
// factor p in about 1.25·√p steps, and a rest below 10^24 with a square in it has a prime factor
// below 10^8: for the hardest such rests, p²·q with p and q near 10^8, the search took at most
// 58,878 steps in 100,000 tries. A product of two primes above 10^8, with no factor to find,
// costs the whole search: about 0.9 ms in the optimised program.
constexpr std::size_t kLongestRound = std::size_t{1} << 14;

// One walk of Pollard's rho in Brent's form with the increment c: products of kBatch
// differences at a time before each gcd, stepping back one at a time where a batch overshoots.
// A divisor of n, 1 where the walk found none, or n itself where a batch met every prime factor
// at once.
Wide RhoWalk(const Montgomery& residues, Wide n, Wide c) {
    constexpr std::size_t kBatch = 256;
    const auto distance = [](Wide x, Wide y) { return x > y ? x - y : y - x; };
    const auto next = [&](Wide y) { return residues.Add(residues.Square(y), c); };
    Wide y = residues.Of(2);
    Wide x = y;
    Wide saved = y;
    Wide product = residues.One();
    Wide divisor = 1;
    for (std::size_t length = 1; divisor == 1 && length <= kLongestRound; length *= 2) {
        x = y;
        for (std::size_t i = 0; i < length; ++i) {
            y = next(y);
        }
        for (std::size_t done = 0; done < length && divisor == 1; done += kBatch) {
            saved = y;
            for (std::size_t i = 0; i < std::min(kBatch, length - done); ++i) {
                y = next(y);
                product = residues.Multiply(product, distance(x, y));
            }
            divisor = Gcd(product, n);
        }
    }
    if (divisor == n) {
        // The last batch overshot: step through it again one difference at a time.
        do {
            saved = next(saved);
            divisor = Gcd(distance(x, saved), n);
        } while (divisor == 1);
    }
    return divisor;
}

// A factor of n, odd and composite, found by Pollard's rho; n itself when none turned up.
Wide FactorOf(Wide n) {
    const Montgomery residues(n);
    // Another increment only where a batch met every prime factor at once: rare, and early.
    for (unsigned increment = 1; increment <= 3; ++increment) {
        const Wide divisor = RhoWalk(residues, n, residues.Of(increment));
        if (divisor == 1) {
            return n;
        }
        if (divisor != n) {
            return divisor;
        }
    }
    return n;
}

// n below kCompletelyBelow, with no prime factor below kTrialPrimesBelow and more than two
// (at least kTrialPrimesBelow^3): the primes p, q, r of p·q, p·q·r, p²·q or p³.
void SplitFewLargeFactors(Wide n, SquarePart& part) {
    const mpz_class whole = FromWide(n);
    mpz_class root;
    if (mpz_root(root.get_mpz_t(), whole.get_mpz_t(), 2) != 0) {
        part.outside *= root;
        return;
    }
    if (mpz_root(root.get_mpz_t(), whole.get_mpz_t(), 3) != 0) {
        part.outside *= root;
        part.inside *= root;
        return;
    }
    if (IsPrime(n)) {
        part.inside *= whole;
        return;
    }
    const Wide factor = FactorOf(n);
    const Wide cofactor = n / factor;
    if (const Wide common = Gcd(factor, cofactor); common != 1) {
        // Three factors, two of them the prime `common`.
        part.outside *= FromWide(common);
        part.inside *= FromWide(n / common / common);
        return;
    }
    // Coprime parts of at most two primes each: a square, or no square in it.
    for (const Wide piece : {factor, cofactor}) {
        const mpz_class value = FromWide(piece);
        if (mpz_root(root.get_mpz_t(), value.get_mpz_t(), 2) != 0) {
            part.outside *= root;
        } else {
            part.inside *= value;
        }
    }
}

// A rest of at most 128 bits with the square of every trial prime taken out, and whatever is
// left of it split where that can be done here; false where the square rest is still to be
// sought (TakeSquareRest).
bool SplitShortRest(mpz_class& rest, SquarePart& part) {
    constexpr std::uint64_t kCompletely = kTrialPrimesBelow * kTrialPrimesBelow * kTrialPrimesBelow;
    // Past the primes below 10^4, a rest that is prime has no square in it: most numbers end so,
    // long before the 78,498 primes below 10^6 have all been tried.
    const std::size_t few = static_cast<std::size_t>(
        std::lower_bound(std::begin(kOddPrimes), std::end(kOddPrimes), kLargeTrialPrimesBelow) -
        std::begin(kOddPrimes));
    for (std::size_t i = 0; i < std::size(kOddPrimes);) {
        const std::uint64_t hi = Limb(rest, 1);
        const std::uint64_t lo = Limb(rest, 0);
        if (hi == 0 && lo < kCompletely) {
            SplitSmall(lo, i, part);
            return true;
        }
        if (i >= few && IsPrime(rest)) {
            part.inside *= rest;
            return true;
        }
        const std::size_t end = i < few ? few : std::size(kOddPrimes);
        i = FirstDivisor(hi, lo, i, end);
        if (i < end) {
            TakeOut(kOddPrimes[i], rest, part);
            ++i;
        }
    }
    // Every trial prime is out: below kTrialPrimesBelow^3 the rest is a prime, a square or free
    // of squares; below kCompletelyBelow its factors are sought.
    if (rest >= kCompletely && rest < FromWide(kCompletelyBelow)) {
        SplitFewLargeFactors(ToWide(rest), part);
        return true;
    }
    return false;
}

// A longer rest with the primes below kLargeTrialPrimesBelow taken out: one remainder of the long
// number for each run of primes whose product fits a word, then each prime of the run against
// that remainder, since taking one prime out leaves the others' divisibility as it was.
void TakeOutSmallPrimes(mpz_class& rest, SquarePart& part) {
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

}  // namespace

SquarePart SplitSquare(const mpz_class& n) {
    static_assert(sizeof(mp_limb_t) == sizeof(std::uint64_t));
    constexpr std::uint64_t kCompletely = kTrialPrimesBelow * kTrialPrimesBelow * kTrialPrimesBelow;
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
        if (SplitShortRest(rest, part)) {
            return part;
        }
    } else {
        TakeOutSmallPrimes(rest, part);
    }
    TakeSquareRest(rest, part);
    return part;
}

}  // namespace torvilek

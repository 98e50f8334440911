// Heron's iteration has no cap on its passes, so it must reach a fixed point by itself for every
// magnitude a discriminant can have: a sweep over every binary exponent of a double, subnormals
// included, with random mantissas from a fixed seed.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>

#include "solver/working/heron_root.h"

namespace torvilek {
namespace {

// The optimised builds, the sanitizer one among them, afford a few hundred mantissas a binade;
// an unoptimised build runs the same sweep thinner to stay quick.
#ifdef NDEBUG
constexpr int kMantissas = 200;
#else
constexpr int kMantissas = 16;
#endif
constexpr int kMostPasses = 600;
constexpr int kBands = 8;  // the sweep is split so the test runner can spread it over the cores

struct Worst {
    int passes = 0;
    double magnitude = 0.0;
};

// A positive double with the biased exponent (1..2046) and a random fraction, or for biased
// exponent 0 a subnormal whose leading bit is subnormalBit (0..51).
double Magnitude(std::uint64_t biased, int subnormalBit, std::uint64_t random) {
    constexpr std::uint64_t kFraction = (std::uint64_t{1} << 52) - 1;
    if (biased != 0) {
        return std::bit_cast<double>((biased << 52) | (random & kFraction));
    }
    const std::uint64_t lead = std::uint64_t{1} << subnormalBit;
    return std::bit_cast<double>(lead | (random & (lead - 1)));
}

class HeronSweep : public ::testing::TestWithParam<int> {};

TEST_P(HeronSweep, EndsWithinSixHundredPassesForEveryBinade) {
    std::mt19937_64 random(0x5EED0000u + static_cast<unsigned>(GetParam()));
    StepRunner steps;
    Worst worst;
    int swept = 0;
    // Binade -1074 + i for i < 52 are the subnormals, then the biased exponents 1..2046.
    for (int binade = GetParam(); binade < 52 + 2046; binade += kBands) {
        const std::uint64_t biased = binade < 52 ? 0 : static_cast<std::uint64_t>(binade - 51);
        for (int i = 0; i < kMantissas; ++i) {
            const double magnitude = Magnitude(biased, binade, random());
            const HeronRoot heron = IterateHeron(WorkValue(magnitude), steps);
            ASSERT_TRUE(heron.root.IsNumber()) << magnitude;
            if (heron.passes > worst.passes) {
                worst = {heron.passes, magnitude};
            }
            ++swept;
        }
    }
    EXPECT_LE(worst.passes, kMostPasses) << "at " << worst.magnitude;
    RecordProperty("worst_passes", worst.passes);
    RecordProperty("swept", swept);
}

INSTANTIATE_TEST_SUITE_P(Bands, HeronSweep, ::testing::Range(0, kBands));

// The binade ends, where the passes peak: the largest double and the smallest subnormal.
TEST(HeronRange, EndsAtTheExtremes) {
    StepRunner steps;
    for (const double magnitude :
         {std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
          std::numeric_limits<double>::min()}) {
        const HeronRoot heron = IterateHeron(WorkValue(magnitude), steps);
        EXPECT_LE(heron.passes, kMostPasses) << magnitude;
        EXPECT_TRUE(heron.root.IsNumber()) << magnitude;
    }
}

}  // namespace
}  // namespace torvilek

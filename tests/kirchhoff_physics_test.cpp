#include "experiments/kirchhoff/kirchhoff_physics.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>

namespace {

std::array<double, 6> Currents(const BranchCurrents& c)
{
    return { c.I1, c.I2, c.I3, c.I4, c.I5, c.I6 };
}

// The result fields show 15 significant digits, so a current "shows" a text when it lies within half
// a unit of the text's 15th digit. A text that is an exact binary fraction ("1", "-3", "0.25") comes
// out of exact arithmetic and must be met exactly; "0" must moreover be a positive zero, because a
// negative zero would show as "-0".
void ExpectShows(double actual, const std::string& shown)
{
    const double expected = std::strtod(shown.c_str(), nullptr);
    const double scaled = std::ldexp(expected, 10);
    if (scaled == std::nearbyint(scaled)) {
        EXPECT_EQ(actual, expected) << "expected the field to show " << shown;
        if (expected == 0.0) {
            EXPECT_FALSE(std::signbit(actual)) << "a negative zero would show \"-0\"";
        }
        return;
    }
    const double halfUnit = 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - 14.0);
    EXPECT_NEAR(actual, expected, halfUnit) << "expected the field to show " << shown;
}

// The laws are checked as residuals: each law is a sum of terms that is zero in exact arithmetic, and
// its residual is compared with the sum of the terms' magnitudes. The currents come from a handful of
// roundings (and, in circuit b, a 2x2 solve whose conditioning for these resistance spreads costs at
// most a few digits), so a law that holds exactly holds here far within 1e-12 of its terms; a wrong
// direction or a swapped resistor leaves a residual of the size of the terms themselves.
constexpr double kLawTolerance = 1e-12;

void ExpectBalanced(const char* law, std::initializer_list<double> terms)
{
    double sum = 0.0;
    double magnitude = 0.0;
    for (double term : terms) {
        sum += term;
        magnitude += std::fabs(term);
    }
    EXPECT_GT(magnitude, 0.0) << law << ": every term is zero, so the law shows nothing";
    EXPECT_LE(std::fabs(sum), kLawTolerance * magnitude) << law << " is off by " << sum;
}

// Circuit a

struct CircuitACase {
    double R1, R2, R3, U1, U2, U3;
    std::array<const char*, 6> shown;
};

TEST(CircuitA, WorkedExamplesShowTheirCurrents)
{
    const CircuitACase cases[] = {
        { 1, 1, 1, 1, 2, 3, { "1", "1", "2", "-3", "0", "3" } },
        { 10, 20, 30, 5, 12, 3,
          { "0.7", "-0.45", "-0.0666666666666667", "-0.633333333333333", "1.15", "-0.516666666666667" } },
        // Three equal voltages drive no current anywhere.
        { 1, 1, 1, 5, 5, 5, { "0", "0", "0", "0", "0", "0" } },
        { 10, 20, 30, -2.5, -2.5, -2.5, { "0", "0", "0", "0", "0", "0" } },
        { 4.7, 1000, 0.33, 0, 0, 0, { "0", "0", "0", "0", "0", "0" } },
    };
    for (const CircuitACase& c : cases) {
        SCOPED_TRACE(testing::Message() << "R = " << c.R1 << ", " << c.R2 << ", " << c.R3
                                        << "; U = " << c.U1 << ", " << c.U2 << ", " << c.U3);
        const auto currents = Currents(ComputeCircuitACurrents(c.R1, c.R2, c.R3, c.U1, c.U2, c.U3));
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(testing::Message() << "I" << i + 1);
            ExpectShows(currents[i], c.shown[i]);
        }
    }
}

TEST(CircuitA, ZeroResistanceGivesInfinitiesOnlyWhereR1Carries)
{
    // With R1 = 0 and U2 > U1 the current in R1 is +inf; it reaches I4 and I5 through the current
    // law at nodes 1 and 2, while R2, R3 and U3's branch stay finite.
    const std::array<std::array<double, 3>, 3> voltages { { { 1, 2, 3 }, { -3, 0.5, 0 }, { 0, 10, -7 } } };
    for (const auto& U : voltages) {
        SCOPED_TRACE(testing::Message() << "U = " << U[0] << ", " << U[1] << ", " << U[2]);
        const BranchCurrents c = ComputeCircuitACurrents(0, 1, 1, U[0], U[1], U[2]);
        EXPECT_EQ(c.I1, INFINITY);
        EXPECT_EQ(c.I4, -INFINITY);
        EXPECT_EQ(c.I5, INFINITY);
        EXPECT_TRUE(std::isfinite(c.I2));
        EXPECT_TRUE(std::isfinite(c.I3));
        EXPECT_TRUE(std::isfinite(c.I6));
    }
}

TEST(CircuitA, AllZeroInputsGiveNotANumberEverywhere)
{
    // The dialog opens with every field 0; every current is then 0/0 or built from one.
    for (double current : Currents(ComputeCircuitACurrents(0, 0, 0, 0, 0, 0)))
        EXPECT_TRUE(std::isnan(current)) << current;
}

class CircuitALaws : public testing::TestWithParam<std::array<double, 6>> {};

TEST_P(CircuitALaws, HoldWithTheDrawnDirections)
{
    const auto [R1, R2, R3, U1, U2, U3] = GetParam();
    const BranchCurrents c = ComputeCircuitACurrents(R1, R2, R3, U1, U2, U3);
    // Currents into each node, from the arrows: I1 runs 2 -> 1, I2 runs 3 -> 2, I3 runs 3 -> 1, and
    // I4, I5, I6 leave node 0 through the sources into nodes 1, 2, 3.
    ExpectBalanced("node 1: I1 + I3 + I4 = 0", { c.I1, c.I3, c.I4 });
    ExpectBalanced("node 2: I2 + I5 - I1 = 0", { c.I2, c.I5, -c.I1 });
    ExpectBalanced("node 3: I6 - I2 - I3 = 0", { c.I6, -c.I2, -c.I3 });
    ExpectBalanced("node 0: I4 + I5 + I6 = 0", { c.I4, c.I5, c.I6 });
    // Node voltages above node 0 are the source voltages; each resistor's current flows from its higher end.
    ExpectBalanced("R1: U2 - U1 = I1 R1", { U2, -U1, -c.I1 * R1 });
    ExpectBalanced("R2: U3 - U2 = I2 R2", { U3, -U2, -c.I2 * R2 });
    ExpectBalanced("R3: U3 - U1 = I3 R3", { U3, -U1, -c.I3 * R3 });
    ExpectBalanced("loop 3-2-1 against R3: I2 R2 + I1 R1 = I3 R3", { c.I2 * R2, c.I1 * R1, -c.I3 * R3 });
}

INSTANTIATE_TEST_SUITE_P(PositiveInputs, CircuitALaws,
                         testing::Values(std::array<double, 6> { 1, 2, 3, 1, 5, 2 },
                                         std::array<double, 6> { 10, 20, 30, 5, 12, 3 },
                                         std::array<double, 6> { 4.7, 1000, 0.33, 1.5, 9, 24 },
                                         std::array<double, 6> { 220, 47, 6800, 12.6, 0.75, 3.3 },
                                         std::array<double, 6> { 1e-3, 5e4, 7, 100, 99.5, 101 }));

// Circuit b

struct CircuitBCase {
    double R1, R2, R3, R4, R5, R6, U1;
    std::array<const char*, 6> shown;
};

TEST(CircuitB, WorkedExamplesShowTheirCurrents)
{
    const CircuitBCase cases[] = {
        { 1, 1, 1, 1, 1, 1, 1, { "0.25", "0.25", "0", "0.25", "0.25", "0.5" } },
        // Node voltages V1 = 0.695187165775401, V2 = 0.855614973262032.
        { 1, 2, 3, 4, 5, 6, 10,
          { "0.695187165775401", "0.427807486631016", "-0.053475935828877", "0.641711229946524",
            "0.481283422459893", "1.12299465240642" } },
    };
    for (const CircuitBCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "R = " << c.R1 << ", " << c.R2 << ", " << c.R3 << ", " << c.R4
                                        << ", " << c.R5 << ", " << c.R6 << "; U1 = " << c.U1);
        const auto currents = Currents(ComputeCircuitBCurrents(c.R1, c.R2, c.R3, c.R4, c.R5, c.R6, c.U1));
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(testing::Message() << "I" << i + 1);
            ExpectShows(currents[i], c.shown[i]);
        }
    }
}

TEST(CircuitB, AllZeroInputsCarryNoCurrent)
{
    // Every resistance a short and no source: nothing drives a current.
    for (double current : Currents(ComputeCircuitBCurrents(0, 0, 0, 0, 0, 0, 0)))
        EXPECT_EQ(current, 0) << current;
}

// A zero resistance shorts a branch, which the written expression divides by and the circuit does
// not mind: against ngspice's operating point (the zero as a 0 V source). R3 = 0 joins nodes 1 and
// 2; R5 = 0 joins nodes 3 and 2.
struct ShortedBranch {
    char const* name;
    std::array<double, 7> values; // R1..R6, U1
    double I1, I2;               // from ngspice
};

void PrintTo(ShortedBranch const& c, std::ostream* out) { *out << c.name; }

class CircuitBShorts : public testing::TestWithParam<ShortedBranch> {};

TEST_P(CircuitBShorts, AgreeWithTheSimulatedCircuit)
{
    auto const& [R1, R2, R3, R4, R5, R6, U1] = GetParam().values;
    EXPECT_FALSE(CheckCircuitB(R1, R2, R3, R4, R5, R6, U1).has_value());
    const BranchCurrents c = ComputeCircuitBCurrents(R1, R2, R3, R4, R5, R6, U1);
    EXPECT_NEAR(c.I1, GetParam().I1, 1e-12);
    EXPECT_NEAR(c.I2, GetParam().I2, 1e-12);
    EXPECT_NEAR(c.I6, c.I1 + c.I2, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Zeros, CircuitBShorts,
    testing::Values(ShortedBranch { "R3Zero", { 1, 2, 0, 4, 5, 6, 10 }, 0.7499999999999999, 0.3749999999999999 },
        ShortedBranch { "R5Zero", { 1, 2, 3, 4, 0, 6, 10 }, 0.5932203389830508, 0.8050847457627118 }),
    [](auto const& info) { return std::string(info.param.name); });

TEST(CircuitChecks, RefuseWhatNoCircuitHas)
{
    EXPECT_EQ(CheckCircuitA(-1, 2, 3), "电阻R1不能为负。");
    EXPECT_TRUE(CheckCircuitA(0, 2, 3).has_value());
    EXPECT_FALSE(CheckCircuitA(1, 2, 3).has_value());
    EXPECT_EQ(CheckCircuitB(1, 2, 3, 4, 5, -6, 10), "电阻R6不能为负。");
    // R6 = R4 = R1 = 0 shorts the source through node 1.
    EXPECT_TRUE(CheckCircuitB(0, 2, 3, 0, 5, 0, 10).has_value());
    EXPECT_FALSE(CheckCircuitB(0, 2, 3, 0, 5, 0, 0).has_value());
}

class CircuitBLaws : public testing::TestWithParam<std::array<double, 7>> {};

TEST_P(CircuitBLaws, HoldWithTheDrawnDirections)
{
    const auto [R1, R2, R3, R4, R5, R6, U1] = GetParam();
    const BranchCurrents c = ComputeCircuitBCurrents(R1, R2, R3, R4, R5, R6, U1);
    // Currents into each node, from the arrows: I1 runs 1 -> 0, I2 runs 2 -> 0, I3 runs 1 -> 2,
    // I4 runs 3 -> 1, I5 runs 3 -> 2, and I6 leaves node 0 through the source and R6 into node 3.
    ExpectBalanced("node 0: I1 + I2 = I6", { c.I1, c.I2, -c.I6 });
    ExpectBalanced("node 1: I4 = I1 + I3", { c.I4, -c.I1, -c.I3 });
    ExpectBalanced("node 2: I3 + I5 = I2", { c.I3, c.I5, -c.I2 });
    ExpectBalanced("node 3: I6 = I4 + I5", { c.I6, -c.I4, -c.I5 });
    // Around each loop the source's rise equals the drops along the arrows.
    ExpectBalanced("loop U1-R6-R4-R1: U1 = I6 R6 + I4 R4 + I1 R1", { U1, -c.I6 * R6, -c.I4 * R4, -c.I1 * R1 });
    ExpectBalanced("loop U1-R6-R5-R2: U1 = I6 R6 + I5 R5 + I2 R2", { U1, -c.I6 * R6, -c.I5 * R5, -c.I2 * R2 });
    ExpectBalanced("loop R1-R3-R2: I1 R1 = I3 R3 + I2 R2", { c.I1 * R1, -c.I3 * R3, -c.I2 * R2 });
    ExpectBalanced("loop R4-R3-R5: I4 R4 + I3 R3 = I5 R5", { c.I4 * R4, c.I3 * R3, -c.I5 * R5 });
}

INSTANTIATE_TEST_SUITE_P(PositiveInputs, CircuitBLaws,
                         testing::Values(std::array<double, 7> { 1, 2, 3, 4, 5, 6, 10 },
                                         std::array<double, 7> { 6, 5, 4, 3, 2, 1, 1.5 },
                                         std::array<double, 7> { 100, 220, 47, 330, 1000, 68, 12 },
                                         std::array<double, 7> { 1000, 47, 2200, 10, 330, 15000, 24 },
                                         std::array<double, 7> { 0.5, 0.25, 8, 0.125, 3, 0.75, 230 },
                                         std::array<double, 7> { 1e-2, 1e4, 3.3, 470, 1e-1, 56, 0.01 }));

} // namespace

#include "experiments/thevenin/thevenin_physics.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Expects a value to agree with a reference to the given number of significant digits: within half
// a unit of the reference's last digit. A reference of zero stands for a cell that is set, not
// computed, and must be met exactly.
void ExpectAgrees(double actual, double reference, int digits)
{
    if (reference == 0.0) {
        EXPECT_EQ(actual, 0.0);
        return;
    }
    const double halfUnit = 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(reference))) - (digits - 1));
    EXPECT_NEAR(actual, reference, halfUnit);
}

void ExpectShows(double actual, const char* rounded, int digits)
{
    SCOPED_TRACE(testing::Message() << "expected " << rounded);
    ExpectAgrees(actual, std::strtod(rounded, nullptr), digits);
}

struct Bridge {
    double R1, R2, R3, R4, R5, U1;
};

double LoadOfColumn(int k)
{
    return 100.0 * k;
}

// An independent solution of the bridge by modified nodal analysis: one unknown per node potential
// (node X is the reference) and one per ideal voltage source, whose current is counted from its
// positive terminal through the source to its negative one. Solved by Gaussian elimination with
// partial pivoting, so it shares nothing with the closed forms under test.
enum BridgeNode { X, A, B, T, G, kNodeCount };

struct Resistor {
    int from, to;
    double R;
};

struct VoltageSource {
    int plus, minus;
    double U;
};

struct NodalSolution {
    std::array<double, kNodeCount> V {};
    std::vector<double> sourceCurrent;
};

NodalSolution SolveByNodes(const std::vector<Resistor>& resistors, const std::vector<VoltageSource>& sources)
{
    const int nodes = kNodeCount - 1; // the reference has no unknown
    const int size = nodes + static_cast<int>(sources.size());
    std::vector<std::vector<double>> m(size, std::vector<double>(size + 1, 0.0));
    auto row = [](int node) { return node - 1; };

    for (const Resistor& r : resistors) {
        const double g = 1.0 / r.R;
        if (r.from != X)
            m[row(r.from)][row(r.from)] += g;
        if (r.to != X)
            m[row(r.to)][row(r.to)] += g;
        if (r.from != X && r.to != X) {
            m[row(r.from)][row(r.to)] -= g;
            m[row(r.to)][row(r.from)] -= g;
        }
    }
    for (int s = 0; s < static_cast<int>(sources.size()); ++s) {
        const VoltageSource& source = sources[s];
        const int current = nodes + s;
        if (source.plus != X) {
            m[row(source.plus)][current] += 1.0; // leaves the positive node into the source
            m[current][row(source.plus)] += 1.0;
        }
        if (source.minus != X) {
            m[row(source.minus)][current] -= 1.0;
            m[current][row(source.minus)] -= 1.0;
        }
        m[current][size] = source.U;
    }

    for (int col = 0; col < size; ++col) {
        int pivot = col;
        for (int r = col + 1; r < size; ++r)
            if (std::fabs(m[r][col]) > std::fabs(m[pivot][col]))
                pivot = r;
        std::swap(m[col], m[pivot]);
        for (int r = col + 1; r < size; ++r) {
            const double factor = m[r][col] / m[col][col];
            for (int c = col; c <= size; ++c)
                m[r][c] -= factor * m[col][c];
        }
    }
    std::vector<double> x(size);
    for (int r = size - 1; r >= 0; --r) {
        double sum = m[r][size];
        for (int c = r + 1; c < size; ++c)
            sum -= m[r][c] * x[c];
        x[r] = sum / m[r][r];
    }

    NodalSolution solution;
    for (int node = 1; node < kNodeCount; ++node)
        solution.V[node] = x[row(node)];
    solution.sourceCurrent.assign(x.begin() + nodes, x.end());
    return solution;
}

// The bridge as drawn: R1 from T to A, R2 from A to G, R4 from T to B, R5 from B to G, and U1 with
// its positive terminal at A in series with R3 on to B.
std::vector<Resistor> BridgeResistors(const Bridge& n)
{
    return { { T, A, n.R1 }, { A, G, n.R2 }, { T, B, n.R4 }, { B, G, n.R5 }, { X, B, n.R3 } };
}

// Networks away from balance (R1/R4 far from R2/R5), so that Uoc is not a near-cancellation.
const Bridge kNetworks[] = {
    { 100, 200, 300, 400, 500, 10 },
    { 47, 680, 220, 1000, 33, 12 },
    { 1500, 270, 56, 82, 3300, 5 },
    { 10, 10, 10, 20, 5, 1.5 },
    { 330, 4700, 1000, 150, 560, 24 },
    { 2.2, 1e4, 680, 390, 18, 230 },
};

TEST(TheveninEquivalent, WorkedExampleGivesUocIscAndRo)
{
    // Exactly Uoc = 30/71 V, Isc = 1/530 A and Ro = 15900/71 ohm, shown here to 12 digits.
    const TheveninEquivalent e = ComputeTheveninEquivalent(100, 200, 300, 400, 500, 10);
    ExpectShows(e.Uoc, "0.422535211268", 12);
    ExpectShows(e.Isc, "0.00188679245283", 12);
    ExpectShows(e.Ro, "223.943661972", 12);
}

TEST(TheveninEquivalent, AllZeroInputsAreOneShortedNode)
{
    // The dialog opens with every field 0: every resistance a short and no source, so T and G are
    // one node with no voltage, no current and no resistance between them.
    const TheveninEquivalent e = ComputeTheveninEquivalent(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(e.Uoc, 0);
    EXPECT_EQ(e.Isc, 0);
    EXPECT_EQ(e.Ro, 0);
    // With a source, R1 = R2 = 0 joins T and G through A while current flows: how it divides
    // between the shorts and one across the terminals is not fixed.
    const TheveninEquivalent driven = ComputeTheveninEquivalent(0, 0, 1000, 680, 220, 12);
    EXPECT_EQ(driven.Uoc, 0);
    EXPECT_TRUE(std::isnan(driven.Isc));
    EXPECT_EQ(driven.Ro, 0);
}

// A zero resistance shorts a branch, which the circuit has no trouble with, or a zero source: each
// against ngspice's operating point of the same bridge (the zero written as a 0 V source), and the
// short-circuit current through the network's own branch equations.
struct ShortCase {
    char const* name;
    double R1, R2, R3, R4, R5, U1;
    double Uoc, Isc, Ro;
};

void PrintTo(ShortCase const& c, std::ostream* out) { *out << c.name; }

class TheveninShorts : public testing::TestWithParam<ShortCase> { };

TEST_P(TheveninShorts, AgreeWithTheSimulatedBridge)
{
    auto const& c = GetParam();
    EXPECT_FALSE(CheckBridge(c.R1, c.R2, c.R3, c.R4, c.R5, c.U1).has_value());
    const TheveninEquivalent e = ComputeTheveninEquivalent(c.R1, c.R2, c.R3, c.R4, c.R5, c.U1);
    EXPECT_NEAR(e.Uoc, c.Uoc, 1e-9 * std::fabs(c.Uoc) + 1e-15);
    EXPECT_NEAR(e.Isc, c.Isc, 1e-9 * std::fabs(c.Isc) + 1e-15);
    EXPECT_NEAR(e.Ro, c.Ro, 1e-9 * std::fabs(c.Ro));
}

// ngspice's operating point (numdgt=15): Uoc is v(T), Isc the current of a 0 V source from T to G,
// Ro = Uoc / Isc, or with U1 = 0 the inverse of what a 1 V source across the terminals drives.
INSTANTIATE_TEST_SUITE_P(Zeros, TheveninShorts,
    testing::Values(
        ShortCase { "R3Zero", 330, 470, 0, 680, 220, 12, 4.253120964270340, 1.143209781309060e-02, 372.03329028555027 },
        ShortCase { "R1Zero", 0, 470, 1000, 680, 220, 12, 2.085254458460200, 7.774390243902439e-03, 268.2209656372336 },
        ShortCase { "SourceZero", 330, 470, 1000, 680, 220, 0, 0, 0, 408.556885977721 },
        // A huge R3 the written expression handles: ngspice with gmin 1e-30.
        ShortCase { "R3Huge", 330, 470, 1e9, 680, 220, 12, 1.743528697020500e-06, 4.116665184266969e-09, 423.5293906543338 }),
    [](auto const& info) { return std::string(info.param.name); });

TEST(TheveninEquivalent, RefusesWhatNoBridgeHas)
{
    auto const negative = CheckBridge(-100, 470, 1000, 680, 220, 12);
    ASSERT_TRUE(negative);
    EXPECT_EQ(*negative, "电阻R1不能为负。");
    // R3 = R1 = R4 = 0 shorts the source through T.
    EXPECT_TRUE(CheckBridge(0, 470, 0, 0, 220, 12).has_value());
    EXPECT_FALSE(CheckBridge(0, 470, 0, 0, 220, 0).has_value());
}

// The closed forms and the elimination round differently; for these well-conditioned networks they
// agree to about 13 digits, and 1e-11 of the value still tells any wrong sign, swapped resistor or
// misplaced terminal, all of which change the result in its first digits.
constexpr double kNodalTolerance = 1e-11;

TEST(TheveninEquivalent, AgreesWithNodalAnalysisOfTheBridge)
{
    for (const Bridge& n : kNetworks) {
        SCOPED_TRACE(testing::Message() << "R = " << n.R1 << ", " << n.R2 << ", " << n.R3 << ", " << n.R4
                                        << ", " << n.R5 << "; U1 = " << n.U1);
        const TheveninEquivalent e = ComputeTheveninEquivalent(n.R1, n.R2, n.R3, n.R4, n.R5, n.U1);

        const VoltageSource u1 { A, X, n.U1 };
        const NodalSolution open = SolveByNodes(BridgeResistors(n), { u1 });
        const double uoc = open.V[T] - open.V[G];
        EXPECT_NEAR(e.Uoc, uoc, kNodalTolerance * std::fabs(uoc));

        // A short is a source of 0 V from T to G; its current runs out of T through it into G.
        const NodalSolution shorted = SolveByNodes(BridgeResistors(n), { u1, { T, G, 0.0 } });
        const double isc = shorted.sourceCurrent[1];
        EXPECT_NEAR(e.Isc, isc, kNodalTolerance * std::fabs(isc));

        // Loaded with RL, the bridge must give the terminal voltage of table a.
        const MeasurementTable a = MeasureNetworkTable(n.R1, n.R2, n.R3, n.R4, n.R5, n.U1, e.Uoc, e.Isc);
        for (int k = 1; k < kLoadSteps - 1; ++k) {
            SCOPED_TRACE(testing::Message() << "RL = " << LoadOfColumn(k));
            std::vector<Resistor> loaded = BridgeResistors(n);
            loaded.push_back({ T, G, LoadOfColumn(k) });
            const NodalSolution s = SolveByNodes(loaded, { u1 });
            const double u = s.V[T] - s.V[G];
            EXPECT_NEAR(a.U[k], u, kNodalTolerance * std::fabs(u));
        }
    }
}

TEST(MeasurementTables, WorkedExampleFillsBothTables)
{
    // R1 to R5 = 100 to 500 ohm, U1 = 10 V; the rows for RL = 0, 100, ..., 600 ohm and open, to 12 digits.
    const std::array<const char*, kLoadSteps> U { "0", "0.130434782609", "0.199335548173", "0.241935483871",
                                                  "0.270880361174", "0.291828793774", "0.307692307692",
                                                  "0.422535211268" };
    const std::array<const char*, kLoadSteps> I { "1.88679245283", "1.30434782609", "0.996677740864",
                                                  "0.806451612903", "0.677200902935", "0.583657587549",
                                                  "0.512820512821", "0" };
    const std::array<const char*, kLoadSteps> P { "0", "0.000170132325142", "0.000198673303827",
                                                  "0.000195109261186", "0.000183440425174",
                                                  "0.000170328089752", "0.000157790927022", "0" };

    const TheveninEquivalent e = ComputeTheveninEquivalent(100, 200, 300, 400, 500, 10);
    const MeasurementTable tables[] = {
        MeasureNetworkTable(100, 200, 300, 400, 500, 10, e.Uoc, e.Isc),
        MeasureEquivalentTable(e.Uoc, e.Isc, e.Ro),
    };
    for (const MeasurementTable& table : tables) {
        SCOPED_TRACE(&table == &tables[0] ? "table a" : "table b");
        for (int k = 0; k < kLoadSteps; ++k) {
            SCOPED_TRACE(testing::Message() << "column " << k);
            ExpectShows(table.U[k], U[k], 12);
            ExpectShows(table.I[k], I[k], 12);
            ExpectShows(table.P[k], P[k], 12);
        }
    }
}

TEST(MeasurementTables, NetworkAndEquivalentAgreeOnOtherNetworks)
{
    // Thevenin's theorem: the loaded bridge and its equivalent give the same table. The two take
    // different routes, so only 12 of the 15 digits shown are held to agree.
    for (const Bridge& n : kNetworks) {
        SCOPED_TRACE(testing::Message() << "R = " << n.R1 << ", " << n.R2 << ", " << n.R3 << ", " << n.R4
                                        << ", " << n.R5 << "; U1 = " << n.U1);
        const TheveninEquivalent e = ComputeTheveninEquivalent(n.R1, n.R2, n.R3, n.R4, n.R5, n.U1);
        const MeasurementTable a = MeasureNetworkTable(n.R1, n.R2, n.R3, n.R4, n.R5, n.U1, e.Uoc, e.Isc);
        const MeasurementTable b = MeasureEquivalentTable(e.Uoc, e.Isc, e.Ro);
        for (int k = 1; k < kLoadSteps - 1; ++k) {
            SCOPED_TRACE(testing::Message() << "RL = " << LoadOfColumn(k));
            ExpectAgrees(a.U[k], b.U[k], 12);
            ExpectAgrees(a.I[k], b.I[k], 12);
            ExpectAgrees(a.P[k], b.P[k], 12);
        }
    }
}

TEST(MeasurementTables, ShortAndOpenColumnsTakeTheGivenUocAndIsc)
{
    // Values far from the bridge's own Uoc and Isc show where the two columns come from; zeros are
    // what the dialog passes before Uoc and Isc have been computed.
    const Bridge n { 100, 200, 300, 400, 500, 10 };
    struct Given {
        double Uoc, Isc, shortCircuitMilliamperes;
    };
    const Given given[] = { { 7.0, 0.125, 125.0 }, { 0.0, 0.0, 0.0 } };
    const MeasurementTable reference = MeasureNetworkTable(n.R1, n.R2, n.R3, n.R4, n.R5, n.U1, 1.0, 1.0);
    for (const auto& [Uoc, Isc, shortCircuitMilliamperes] : given) {
        SCOPED_TRACE(testing::Message() << "Uoc = " << Uoc << ", Isc = " << Isc);
        const MeasurementTable a = MeasureNetworkTable(n.R1, n.R2, n.R3, n.R4, n.R5, n.U1, Uoc, Isc);
        const MeasurementTable b = MeasureEquivalentTable(Uoc, Isc, 50.0);
        for (const MeasurementTable* table : { &a, &b }) {
            SCOPED_TRACE(table == &a ? "table a" : "table b");
            EXPECT_EQ(table->U[0], 0.0);
            EXPECT_EQ(table->I[0], shortCircuitMilliamperes);
            EXPECT_EQ(table->P[0], 0.0);
            EXPECT_EQ(table->U[kLoadSteps - 1], Uoc);
            EXPECT_EQ(table->I[kLoadSteps - 1], 0.0);
            EXPECT_EQ(table->P[kLoadSteps - 1], 0.0);
        }
        // The loaded columns of table a depend on the bridge alone.
        for (int k = 1; k < kLoadSteps - 1; ++k) {
            EXPECT_EQ(a.U[k], reference.U[k]);
            EXPECT_EQ(a.I[k], reference.I[k]);
            EXPECT_EQ(a.P[k], reference.P[k]);
        }
    }
}

TEST(MeasurementTables, EquivalentOfZerosIsAllZero)
{
    const MeasurementTable b = MeasureEquivalentTable(0.0, 0.0, 0.0);
    for (int k = 0; k < kLoadSteps; ++k) {
        SCOPED_TRACE(testing::Message() << "column " << k);
        EXPECT_EQ(b.U[k], 0.0);
        EXPECT_EQ(b.I[k], 0.0);
        EXPECT_EQ(b.P[k], 0.0);
    }
}

TEST(MeasurementTables, EquivalentHalvesUocWhenRLEqualsRo)
{
    // Uoc = 1 V behind Ro = 100 ohm into RL = 100 ohm: half the voltage, 5 mA and 2.5 mW, each the
    // correctly rounded result of one division and so exact as written.
    const MeasurementTable b = MeasureEquivalentTable(1.0, 0.01, 100.0);
    EXPECT_EQ(b.U[1], 0.5);
    EXPECT_EQ(b.I[1], 5.0);
    EXPECT_EQ(b.P[1], 0.0025);
}

} // namespace

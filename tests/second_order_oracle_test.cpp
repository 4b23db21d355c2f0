// The second-order responses against an independent transient simulation:
// each circuit as ngspice sees it (a netlist with the capacitor's and the
// inductor's initial conditions), simulated with tight tolerances and read
// at exactly the instants the dialog plots, in every regime and at the
// critical point. Both curves must agree at every plotted sample to 1e-6 of
// the curve's largest value.
//
// ngspice is one of the set-up's packages; without it (a machine set up by
// hand) the tests say so and skip.

#include "core/number_text.h"
#include "drawing/scaled_axes.h"
#include "experiments/second_order/second_order_physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using Kind = SecondOrderCircuitKind;

bool HaveNgspice() { return std::system("command -v ngspice >/dev/null 2>&1") == 0; }

std::string Value(double value) { return FormatNumber(value); }

// The netlists keep the pictures' current arrows: the inductor's current
// I(L1), from its first node to its second, is the arrow's direction.
//   143/146: C1 (+ at node 1) discharges through R1 and L1 back to its minus plate.
//   145: V1 drives R1, L1 and C1 (+ at node 3) in series from rest.
//   144: I1 pushes i_S into node 1, where G (as 1/G ohms), C1 and L1 meet.
std::string Netlist(SecondOrderCircuit const& c)
{
    std::ostringstream out;
    out << "second-order circuit\n";
    switch (c.kind) {
    case Kind::SeriesDischarge:
        out << "C1 1 0 " << Value(c.C) << " IC=" << Value(c.source) << "\n"
            << "R1 1 2 " << Value(c.R) << "\n"
            << "L1 2 0 " << Value(c.L) << " IC=0\n";
        break;
    case Kind::LosslessDischarge:
        out << "C1 1 0 " << Value(c.C) << " IC=" << Value(c.source) << "\n"
            << "L1 1 0 " << Value(c.L) << " IC=0\n";
        break;
    case Kind::SeriesStep:
        out << "V1 1 0 DC " << Value(c.source) << "\n"
            << "R1 1 2 " << Value(c.R) << "\n"
            << "L1 2 3 " << Value(c.L) << " IC=0\n"
            << "C1 3 0 " << Value(c.C) << " IC=0\n";
        break;
    case Kind::ParallelStep:
        out << "I1 0 1 DC " << Value(c.source) << "\n"
            << "R1 1 0 " << Value(1 / c.G) << "\n"
            << "C1 1 0 " << Value(c.C) << " IC=0\n"
            << "L1 1 0 " << Value(c.L) << " IC=0\n";
        break;
    }
    return out.str();
}

struct Simulated {
    std::vector<double> time, uC, current;
};

// Runs ngspice on the circuit from 0 to the last plotted sample, its output
// interpolated onto the plotted instants (the first row it writes is the
// first step after 0, whose value the initial conditions fix). Steps of at
// most a thousandth of a sample keep the trapezoidal rule's phase error on
// an undamped oscillation near 3e-8 of its amplitude.
Simulated Simulate(SecondOrderCircuit const& c, double perSample, std::filesystem::path const& folder)
{
    int const last = kLastSample;
    std::string const capacitorNode = c.kind == Kind::SeriesStep ? "3" : "1";
    auto const netlist = folder / "circuit.cir";
    auto const data = folder / "out.txt";
    {
        std::ofstream file(netlist);
        file << Netlist(c)
             << ".options interp reltol=1e-10 abstol=1e-18 vntol=1e-14 chgtol=1e-22 trtol=1\n"
             << ".control\nset wr_singlescale\nset numdgt=15\n"
             << "tran " << Value(perSample) << " " << Value(perSample * last) << " 0 " << Value(perSample / 1000)
             << " uic\n"
             << "wrdata " << data.string() << " v(" << capacitorNode << ") i(l1)\nquit\n.endc\n.end\n";
    }
    std::string const command = "cd '" + folder.string() + "' && ngspice -b circuit.cir > log.txt 2>&1";
    Simulated result;
    if (std::system(command.c_str()) != 0)
        return result;
    std::ifstream in(data);
    double t = 0, u = 0, i = 0;
    while (in >> t >> u >> i) {
        result.time.push_back(t);
        result.uC.push_back(u);
        result.current.push_back(i);
    }
    return result;
}

struct OracleCase {
    char const* name;
    SecondOrderCircuit circuit;
};

void PrintTo(OracleCase const& c, std::ostream* out) { *out << c.name; }

// Each circuit over-damped, critical and under-damped with its picture's L
// and C (146 has no loss: it is undamped whatever it is given).
OracleCase const kCases[] = {
    { "Discharge143Overdamped", { Kind::SeriesDischarge, 4000, 0, 1, 1e-6, 10 } },
    { "Discharge143Critical", { Kind::SeriesDischarge, 2000, 0, 1, 1e-6, 10 } },
    { "Discharge143Underdamped", { Kind::SeriesDischarge, 300, 0, 1, 1e-6, 10 } },
    { "Parallel144Overdamped", { Kind::ParallelStep, 0, 0.01, 1, 4e-6, 0.01 } },
    { "Parallel144Critical", { Kind::ParallelStep, 0, 0.004, 1, 4e-6, 0.01 } },
    { "Parallel144Underdamped", { Kind::ParallelStep, 0, 0.0008, 1, 4e-6, 0.01 } },
    { "Step145Overdamped", { Kind::SeriesStep, 5000, 0, 1, 1e-6, 10 } },
    { "Step145Critical", { Kind::SeriesStep, 2000, 0, 1, 1e-6, 10 } },
    { "Step145Underdamped", { Kind::SeriesStep, 400, 0, 1, 1e-6, 10 } },
    { "Lossless146", { Kind::LosslessDischarge, 0, 0, 0.5, 2e-6, 10 } },
    // Far from the lab's values: microseconds and microamps.
    { "Step145Microseconds", { Kind::SeriesStep, 20, 0, 1e-6, 1e-9, 1e-3 } },
};

class SecondOrderOracle : public testing::TestWithParam<OracleCase> {
protected:
    void SetUp() override
    {
        if (!HaveNgspice())
            GTEST_SKIP() << "ngspice is not installed (scripts/setup-machine installs it)";
        m_folder = std::filesystem::temp_directory_path() / ("drel-oracle-" + std::to_string(::getpid()) + "-" + GetParam().name);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override
    {
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder);
    }

    std::filesystem::path m_folder;
};

TEST_P(SecondOrderOracle, EveryPlottedSampleAgreesWithTheSimulation)
{
    auto const& circuit = GetParam().circuit;
    ASSERT_FALSE(CheckCircuit(circuit).has_value());
    double const perSample = FittedSecondsPerSample(ResponseWindow(circuit));
    ASSERT_GT(perSample, 0);
    auto const simulated = Simulate(circuit, perSample, m_folder);
    ASSERT_EQ(simulated.time.size(), std::size_t(kLastSample)) << "ngspice wrote no data; see its log in " << m_folder;

    std::vector<SecondOrderState> computed;
    double largestU = 0, largestI = 0;
    for (int n = 0; n <= kLastSample; ++n) {
        computed.push_back(ResponseAt(circuit, n * perSample));
        largestU = std::max(largestU, std::fabs(computed.back().uC));
        largestI = std::max(largestI, std::fabs(computed.back().current));
    }
    // Sample 0 is the state the switching leaves: the initial conditions.
    bool const charged = circuit.kind == Kind::SeriesDischarge || circuit.kind == Kind::LosslessDischarge;
    EXPECT_EQ(computed[0].uC, charged ? circuit.source : 0.0);
    EXPECT_EQ(computed[0].current, 0.0);
    for (int n = 1; n <= kLastSample; ++n) {
        auto const row = std::size_t(n - 1);
        ASSERT_NEAR(simulated.time[row], n * perSample, 1e-9 * perSample) << "sample " << n;
        ASSERT_NEAR(computed[std::size_t(n)].uC, simulated.uC[row], 1e-6 * largestU) << "u_C at sample " << n;
        ASSERT_NEAR(computed[std::size_t(n)].current, simulated.current[row], 1e-6 * largestI)
            << "current at sample " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Circuits, SecondOrderOracle, testing::ValuesIn(kCases),
    [](auto const& info) { return std::string(info.param.name); });

}

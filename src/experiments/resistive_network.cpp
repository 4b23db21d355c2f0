#include "experiments/resistive_network.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace {

using Matrix = std::vector<std::vector<double>>;

// Gaussian elimination with partial pivoting on rows scaled to their largest
// entry, so that a huge resistance in one row and a tiny one in another
// compare fairly. A pivot that vanishes against its row means the equations
// do not fix the unknowns: the circuit has no single solution.
std::optional<std::vector<double>> Solve(Matrix a, std::vector<double> b)
{
    std::size_t const n = b.size();
    for (std::size_t row = 0; row < n; ++row) {
        double largest = 0;
        for (double entry : a[row])
            largest = std::max(largest, std::fabs(entry));
        if (largest == 0)
            return std::nullopt;
        for (double& entry : a[row])
            entry /= largest;
        b[row] /= largest;
    }
    constexpr double kVanishing = 1e-13;
    for (std::size_t column = 0; column < n; ++column) {
        std::size_t pivot = column;
        for (std::size_t row = column + 1; row < n; ++row)
            if (std::fabs(a[row][column]) > std::fabs(a[pivot][column]))
                pivot = row;
        if (!(std::fabs(a[pivot][column]) > kVanishing))
            return std::nullopt;
        std::swap(a[pivot], a[column]);
        std::swap(b[pivot], b[column]);
        for (std::size_t row = column + 1; row < n; ++row) {
            double const factor = a[row][column] / a[column][column];
            if (factor == 0)
                continue;
            for (std::size_t k = column; k < n; ++k)
                a[row][k] -= factor * a[column][k];
            b[row] -= factor * b[column];
        }
    }
    std::vector<double> x(n);
    for (std::size_t row = n; row-- > 0;) {
        double sum = b[row];
        for (std::size_t k = row + 1; k < n; ++k)
            sum -= a[row][k] * x[k];
        x[row] = sum / a[row][row];
    }
    if (!std::ranges::all_of(x, [](double value) { return std::isfinite(value); }))
        return std::nullopt;
    return x;
}

}

namespace {

// The branch equations of a network without plain shorts, solved directly.
std::optional<NetworkSolution> SolveBranchEquations(int nodes, std::vector<NetworkBranch> const& branches)
{
    // Unknowns: the potentials of nodes 1 to nodes-1, then every branch current.
    std::size_t const potentials = std::size_t(nodes - 1);
    std::size_t const n = potentials + branches.size();
    if (n == 0)
        return NetworkSolution { { 0.0 }, {} };
    Matrix a(n, std::vector<double>(n, 0.0));
    std::vector<double> b(n, 0.0);
    auto const potential = [](int node) { return std::size_t(node - 1); };
    // The current law at every node but the reference: what leaves is what
    // arrives.
    for (std::size_t k = 0; k < branches.size(); ++k) {
        auto const& branch = branches[k];
        if (branch.from != 0)
            a[potential(branch.from)][potentials + k] += 1.0;
        if (branch.to != 0)
            a[potential(branch.to)][potentials + k] -= 1.0;
    }
    // Each branch: V(to) - V(from) + R·I = E, or I = 0 for an open one.
    for (std::size_t k = 0; k < branches.size(); ++k) {
        auto const& branch = branches[k];
        auto& row = a[potentials + k];
        if (std::isinf(branch.R)) {
            row[potentials + k] = 1.0;
            continue;
        }
        if (branch.to != 0)
            row[potential(branch.to)] += 1.0;
        if (branch.from != 0)
            row[potential(branch.from)] -= 1.0;
        row[potentials + k] = branch.R;
        b[potentials + k] = branch.E;
    }
    auto const x = Solve(std::move(a), std::move(b));
    if (!x)
        return std::nullopt;
    NetworkSolution solution;
    solution.potentials.assign(1, 0.0);
    solution.potentials.insert(solution.potentials.end(), x->begin(), x->begin() + std::ptrdiff_t(potentials));
    solution.currents.assign(x->begin() + std::ptrdiff_t(potentials), x->end());
    return solution;
}

}

// Plain shorts (no resistance, no source) join their nodes into one: the
// network of the joined nodes is solved, and each short's current follows
// from the current law where the shorts form no loop; in a loop of shorts it
// is not fixed, and shows as not-a-number.
std::optional<NetworkSolution> SolveNetwork(int nodes, std::vector<NetworkBranch> const& branches)
{
    std::vector<int> joined(static_cast<std::size_t>(nodes));
    for (int node = 0; node < nodes; ++node)
        joined[std::size_t(node)] = node;
    auto const find = [&joined](int node) {
        while (joined[std::size_t(node)] != node)
            node = joined[std::size_t(node)] = joined[std::size_t(joined[std::size_t(node)])];
        return node;
    };
    auto const isShort = [](NetworkBranch const& branch) { return branch.R == 0 && branch.E == 0; };
    for (auto const& branch : branches)
        if (isShort(branch)) {
            int const a = find(branch.from), b = find(branch.to);
            // The reference node stays the root of its group.
            if (a != b)
                joined[std::size_t(std::max(a, b))] = std::min(a, b);
        }
    // The groups numbered afresh, the reference's group first.
    std::vector<int> number(static_cast<std::size_t>(nodes), -1);
    int groups = 0;
    for (int node = 0; node < nodes; ++node)
        if (int const root = find(node); number[std::size_t(root)] < 0)
            number[std::size_t(root)] = groups++;
    std::vector<NetworkBranch> reduced;
    std::vector<std::size_t> kept;
    for (std::size_t k = 0; k < branches.size(); ++k)
        if (!isShort(branches[k])) {
            auto branch = branches[k];
            branch.from = number[std::size_t(find(branch.from))];
            branch.to = number[std::size_t(find(branch.to))];
            reduced.push_back(branch);
            kept.push_back(k);
        }
    auto const solved = SolveBranchEquations(groups, reduced);
    if (!solved)
        return std::nullopt;

    NetworkSolution solution;
    solution.currents.assign(branches.size(), NAN);
    for (int node = 0; node < nodes; ++node)
        solution.potentials.push_back(solved->potentials[std::size_t(number[std::size_t(find(node))])]);
    // What the other branches bring to each node (arriving counts positive).
    std::vector<double> arriving(static_cast<std::size_t>(nodes), 0.0);
    for (std::size_t j = 0; j < kept.size(); ++j) {
        auto const& branch = branches[kept[j]];
        solution.currents[kept[j]] = solved->currents[j];
        arriving[std::size_t(branch.from)] -= solved->currents[j];
        arriving[std::size_t(branch.to)] += solved->currents[j];
    }
    // Shorts are settled from the leaves of their trees inward: a node with
    // one short left unsettled passes on all that arrives at it.
    std::vector<std::size_t> open;
    for (std::size_t k = 0; k < branches.size(); ++k)
        if (isShort(branches[k]))
            open.push_back(k);
    for (bool settled = true; settled && !open.empty();) {
        settled = false;
        for (int node = 0; node < nodes && !settled; ++node) {
            std::vector<std::size_t> at;
            for (std::size_t k : open)
                if ((branches[k].from == node) != (branches[k].to == node))
                    at.push_back(k);
            if (at.size() != 1)
                continue;
            std::size_t const k = at.front();
            auto const& branch = branches[k];
            double const current = branch.from == node ? arriving[std::size_t(node)] : -arriving[std::size_t(node)];
            solution.currents[k] = current;
            arriving[std::size_t(branch.from)] -= current;
            arriving[std::size_t(branch.to)] += current;
            std::erase(open, k);
            settled = true;
        }
    }
    // Shorts left in loops: where no current arrives at their nodes (nothing
    // drives them) every such current is zero for any small resistances, so
    // it is zero here too; otherwise how it divides is not fixed.
    bool const driven = std::ranges::any_of(open, [&](std::size_t k) {
        return arriving[std::size_t(branches[k].from)] != 0 || arriving[std::size_t(branches[k].to)] != 0;
    });
    if (!driven)
        for (std::size_t k : open)
            solution.currents[k] = 0.0;
    return solution;
}

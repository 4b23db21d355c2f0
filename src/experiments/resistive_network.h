#pragma once

// A linear resistive network solved by its branch equations, for the circuits
// whose written closed forms divide by a resistance that may be zero: a zero
// resistance is a short, an infinite one an open branch, and neither makes the
// equations singular unless the circuit itself has no single solution (a loop
// of ideal sources and shorts, or a node cut off from every source).
//
// Plain doubles, no window: the physics files call it.

#include <optional>
#include <vector>

// One branch from node `from` to node `to`: a resistance R (0 a short,
// infinity an open branch) in series with an ideal source E whose positive
// terminal faces `to`. Its current flows from `from` to `to` inside the
// branch, so V(to) - V(from) = E - R·I.
struct NetworkBranch {
    int from {};
    int to {};
    double R {};
    double E {};
};

struct NetworkSolution {
    std::vector<double> potentials; // of every node above node 0 (potentials[0] is 0)
    std::vector<double> currents;   // of every branch, in the order given
};

// The potentials and branch currents of a network of `nodes` nodes (node 0
// the reference); nothing when the network has no single solution.
std::optional<NetworkSolution> SolveNetwork(int nodes, std::vector<NetworkBranch> const& branches);

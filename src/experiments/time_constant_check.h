#pragma once

// The check of a first-order response against its time constant: one time
// constant after the switching an exponential response has covered
// 1 - 1/e = 63.2 % of its step, so a decay has 1/e = 36.8 % of its start left.
//
// Plain arithmetic: no window, no Qt.

#include <span>

struct TimeConstantCheck {
    bool decay {};        // settles nearer zero than it starts
    double share {};      // of the step covered (a rise) or of the start left (a decay)
    double expectedShare {}; // 1 - 1/e or 1/e
};

// initial and final: the response at t = 0+ and as t grows without end;
// valueAtTau: the response at t = tau. A response without a step (initial
// equal to final) gives a share that is not a number.
TimeConstantCheck CheckTimeConstant(double initial, double final, double valueAtTau);

// The value at time t of a curve sampled every perSample seconds from t = 0,
// interpolated linearly between the two samples around it.
double SampleAtTime(std::span<double const> samples, double perSample, double t);

#pragma once

// CurveScale: what a response curve stands for in physical units. The curves
// are drawn in panel units (hundredths of an inch on the plot, x = 15 + n);
// a scale turns sample n into its time or angular frequency and a plotted
// value into the current or voltage it shows. Each physics file defines what
// its curves stand for (quantity, step, time constant, reference); the plot
// that samples a curve sets its window and fitted axes in the same scale, so
// that the readout, the comparison, the screen reader's summary, the exported
// data and the report all read one source.
//
// Plain data and arithmetic: no window, no Qt. It lives beside the number
// text, in the core library, because the physics defines scales and the
// drawing layer reads them: both look down at it, neither up at the other.

#include <cmath>
#include <optional>
#include <string>

struct CurveScale {
    enum class Abscissa {
        Time,             // t in seconds, from the switching or the impulse
        AngularFrequency, // omega in rad/s
        Quantity,         // another quantity of the same samples (a state
                          // trajectory); the time of sample n is still n * perSample
    };

    // A quantity along the x axis: its SI value per panel unit counted from
    // the panel unit where it is zero, as for the ordinate.
    struct Quantity {
        std::string symbol;
        std::string unit;
        std::string name;
        double zeroLine {};
        double siPerUnit {};

        double ValueOf(double panelValue) const { return (panelValue - zeroLine) * siPerUnit; }
    };

    // A value the ordinate is measured against, e.g. "i_C(0+)" or "Imax".
    struct Reference {
        std::string name;
        double value {}; // SI units of the quantity
    };

    Abscissa abscissa { Abscissa::Time };
    // Seconds or rad/s per sample: sample n stands for abscissaStart + n * perSample.
    double perSample {};
    // Where sample 0 lies: a frequency window around a resonance need not
    // start at zero. Time curves start at the switching or the impulse (0).
    double abscissaStart {};
    // rad/s: the omega0 the curve was drawn with (AngularFrequency only).
    double omega0 {};

    std::string symbol; // "i_C", "u_C", "i_L", "u_L", "i", "I"
    std::string unit;   // "A" or "V"
    std::string name;   // the quantity in the student's words: "电容电流"

    // Panel units at which the quantity is zero (the frame edge the curve
    // leaves from: 15 at the bottom, -21 at the top) and the quantity's SI
    // value per panel unit counted from there; negative when the curve
    // hangs downward for a positive quantity.
    double zeroLine {};
    double siPerUnit {};
    std::optional<Reference> reference;
    // The abscissa's quantity (Abscissa::Quantity only).
    std::optional<Quantity> abscissaQuantity;

    // Seconds (time curves) the response decays or settles with; absent when
    // the curve has none.
    std::optional<double> timeConstant;
    // A response that moves exponentially, with timeConstant, from its value
    // at t = 0+ toward the value it settles at (SI units); absent when the
    // curve is not such a response.
    struct Step {
        double initial {};
        double final {};

        // The response t seconds after the switching: the closed form every
        // such curve is sampled from, whatever window it is drawn in.
        double At(double t, double timeConstant) const
        {
            return final + (initial - final) * std::exp(-t / timeConstant);
        }
    };
    std::optional<Step> step;
    // rad/s: the half-power bandwidth of a resonance curve.
    std::optional<double> bandwidth;
    // A response of a circuit with two energy stores, from the same inputs as
    // its curve: its decay rate α (1/s, 0 without loss) and, when it
    // oscillates, its damped angular frequency ωd (rad/s). Whatever window
    // the curve is sampled in, its summary can say whether and how fast the
    // response oscillates.
    struct NaturalResponse {
        double alpha {};
        std::optional<double> omegaD;
    };
    std::optional<NaturalResponse> natural;

    // A scale computed from a zero or non-finite field gives no readout.
    bool IsUsable() const
    {
        bool const finite = std::isfinite(perSample) && perSample > 0 && std::isfinite(abscissaStart)
            && std::isfinite(zeroLine)
            && std::isfinite(siPerUnit) && siPerUnit != 0;
        bool const referenceFinite = !reference || (std::isfinite(reference->value) && reference->value != 0);
        bool const omega0Finite = abscissa != Abscissa::AngularFrequency || (std::isfinite(omega0) && omega0 > 0);
        bool const timeConstantFinite = !timeConstant || (std::isfinite(*timeConstant) && *timeConstant != 0);
        bool const bandwidthFinite = !bandwidth || std::isfinite(*bandwidth);
        bool const naturalFinite
            = !natural || (std::isfinite(natural->alpha) && (!natural->omegaD || std::isfinite(*natural->omegaD)));
        bool const quantityFinite = abscissa != Abscissa::Quantity
            || (abscissaQuantity && std::isfinite(abscissaQuantity->zeroLine)
                && std::isfinite(abscissaQuantity->siPerUnit) && abscissaQuantity->siPerUnit != 0);
        return finite && referenceFinite && omega0Finite && timeConstantFinite && bandwidthFinite && naturalFinite
            && quantityFinite;
    }

    // The quantity along x of a state trajectory, else nullptr.
    Quantity const* TrajectoryAbscissa() const
    {
        return abscissa == Abscissa::Quantity && abscissaQuantity ? &*abscissaQuantity : nullptr;
    }

    // The abscissa of sample n in SI units (s or rad/s).
    double AbscissaAt(int n) const
    {
        return abscissaStart + n * perSample;
    }

    // The quantity a plotted value (panel units) stands for, in SI units.
    double ValueOf(double panelValue) const { return (panelValue - zeroLine) * siPerUnit; }
};

// The lab's own sample step: what a time scale of the physics holds until the
// plot that samples it chooses the window it is drawn in.
inline constexpr double kSecondsPerSample = 1.0 / 30000;

// A time curve with siPerUnit of its quantity per panel unit from zeroLine.
inline CurveScale TimeCurveScale(char const* symbol, char const* unit, char const* name, double zeroLine,
    double siPerUnit, double timeConstant)
{
    CurveScale scale;
    scale.perSample = kSecondsPerSample;
    scale.symbol = symbol;
    scale.unit = unit;
    scale.name = name;
    scale.zeroLine = zeroLine;
    scale.siPerUnit = siPerUnit;
    scale.timeConstant = timeConstant;
    return scale;
}

// A time curve of fixed height: 200 units from zeroLine stand for the named
// value. A curve drawn downward (zero line at the top) stands for the
// quantity's sign as its curve function gives it: -200 units there are the
// value.
inline CurveScale FixedHeightTimeCurveScale(char const* symbol, char const* unit, char const* name, double zeroLine,
    char const* reference, double value, double timeConstant)
{
    double const direction = zeroLine < 0 ? -1.0 : 1.0;
    auto scale = TimeCurveScale(symbol, unit, name, zeroLine, direction * value / 200, timeConstant);
    scale.reference = CurveScale::Reference { reference, value };
    return scale;
}

// The preparation's model: one 100 ms tick from the stretch text to the tension and the firing rate.
//
// Integer work that could leave the 32-bit range is done in 64 bits, and a result stored in a 32-bit
// value saturates to the 32-bit range instead of wrapping:
// - the velocity is the exact difference of two 32-bit stretches (it always fits in 64 bits);
// - 6 x E is formed in 64 bits, so the stiffness is exactly 0.75 x E for every 32-bit stretch;
// - the Ia and II rates are computed exactly in 64 bits from that velocity, then saturate to INT32_MAX;
// - the motor rate, round(T / 5), is rounded in floating point and saturates to INT32_MAX.
// For stretches and velocities within +-350 million mm, where the 32-bit products still fit, this gives
// exactly the values of 32-bit arithmetic; beyond, it gives the mathematically exact ones, saturated.
#include "model/tickmodel.h"

#include "model/rounding.h"

#include <cstdint>

namespace tobrel
{

void resetModel(ModelState& s)
{
    s.Adaptation = 1000.0;
    s.Inhibition = 0.0;
    s.PatteEtiree = false;
    s.PatteEtireePrecedente = false;
}

namespace
{

// Integer division truncating toward zero, as C++ division does.
constexpr std::int64_t divTrunc(std::int64_t a, std::int64_t b)
{
    return a / b;
}

} // namespace

// With no animal (PasDAnimal) the tick does nothing: the state is left as it is and the rate is 0.
// Any other preparation value than ChatDemedulle runs the decerebrate cat.
std::int32_t stepModel(ModelState& s, std::string_view etirementText, Fibre fibre, std::int32_t preparation,
                       std::int32_t dernierY)
{
    if (preparation == PasDAnimal) return 0;

    constexpr double R = TensionRepos;

    // Velocity, one tick late: the change between the two previous stretches, only after a plotted point.
    const std::int64_t vitesse =
        dernierY >= 1 ? std::int64_t{s.Etirement} - std::int64_t{s.EtirementPrecedent} : 0;

    s.EtirementPrecedent = s.Etirement;
    s.Etirement = parseStretch(etirementText);
    const std::int64_t e = s.Etirement;

    // A rising stretch starts the fading of the tension afresh.
    if (s.Etirement > s.EtirementPrecedent) s.Adaptation = 0.0;

    s.Raideur = static_cast<double>(6 * e) / 8.0;
    const double t0 = static_cast<double>(e) * s.Raideur + R;

    s.Adaptation = s.Adaptation + ((t0 - R) * 0.5 - s.Adaptation) / 4.0;
    if (0.5 * t0 < s.Adaptation) s.Adaptation = 0.5 * t0;

    double t = t0 - s.Adaptation;
    if (t < R) t = R;

    // The forced leg: the inhibition doubles up to the tension; once released it halves every tick, and
    // the first tick that finds the leg released clears the adaptation (seen from the next tick on).
    if (s.PatteEtiree) {
        s.Inhibition = 2.0 * s.Inhibition + 1.0;
        if (s.Inhibition > t) s.Inhibition = t;
    } else {
        s.Inhibition = s.Inhibition / 2.0;
        if (s.PatteEtireePrecedente) s.Adaptation = 0.0;
    }
    s.PatteEtireePrecedente = s.PatteEtiree;

    t = t - s.Inhibition;
    if (t < static_cast<double>(TensionRepos / 2)) t = TensionRepos / 2;

    std::int32_t frequence = 0;
    switch (fibre) {
    case Fibre::Ia:
        frequence = saturateToInt32(divTrunc(e, 5) + 5 * vitesse + 5);
        break;
    case Fibre::II:
        frequence = saturateToInt32(divTrunc(vitesse, 5) + 2 * e + 5);
        break;
    case Fibre::Motrice:
        frequence = saturateToInt32(roundHalfEven(t / 5.0));
        break;
    }
    if (frequence < 0) frequence = 0;

    // The spinal cat: passive elasticity only, and a silent motor fibre.
    if (preparation == ChatDemedulle) {
        t = 2.0 * static_cast<double>(e);
        if (fibre == Fibre::Motrice) frequence = 0;
    }

    s.TensionMuscle = t;
    return frequence;
}

} // namespace tobrel

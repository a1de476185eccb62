#pragma once
// The preparation's model, advanced one 100 ms tick at a time. Pure C++: no Qt, no clock; the
// window reads the stretch from the experiment scene and hands it in as text.
#include <cstdint>
#include <string>
#include <string_view>

namespace tobrel
{

// The nerve fibre under the microelectrodes (the checked item of the fibre menu group).
enum class Fibre { Ia, II, Motrice };

// Preparation values, as the main window's `Preparation` field holds them.
inline constexpr std::int32_t PasDAnimal = 0;
inline constexpr std::int32_t ChatDecerebre = 1;
inline constexpr std::int32_t ChatDemedulle = 2;

// Resting tension in newtons; its integer half is the decerebrate cat's floor.
inline constexpr std::int32_t TensionRepos = 8;

// The state kept from one tick to the next. Zero before the first reset, like the window's fields.
struct ModelState {
    std::int32_t Etirement = 0;          // stretch read at this tick (mm)
    std::int32_t EtirementPrecedent = 0; // stretch of the previous tick (mm)
    double Raideur = 0.0;                // 0.75 x Etirement (N per mm)
    double TensionMuscle = 0.0;          // tension (N), final value of the tick
    double Adaptation = 0.0;             // part of the tension faded since the stretch last rose
    double Inhibition = 0.0;             // part removed while the leg is forced
    bool PatteEtiree = false;            // leg forced, as last reported by the experiment scene
    bool PatteEtireePrecedente = false;  // the flag as the previous tick saw it
};

// The model reset: Adaptation 1000, Inhibition 0, both leg flags cleared; the stretch and the
// tension are kept.
void resetModel(ModelState& s);

// One working tick, from the stretch text read from the scene to the final tension and the firing
// rate. `dernierY` is the stretch channel's last plotted row (below 1: no point, velocity 0).
// `preparation` is ChatDecerebre or ChatDemedulle. Returns `Frequence`, never negative.
std::int32_t stepModel(ModelState& s, std::string_view etirementText, Fibre fibre, std::int32_t preparation,
                       std::int32_t dernierY);

// The stretch conversion: a whole number read from the start of the text, never failing.
std::int32_t parseStretch(std::string_view text);

// The tension sent to the scene: whole tenths, the given decimal separator, then " N".
std::string tensionText(double tension, char decimalSeparator);

} // namespace tobrel

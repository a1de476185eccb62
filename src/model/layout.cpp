// The main window's layout: the experiment scene in the lower left half, the control panel in a right
// column one third of the screen wide, and the three recording channels stacked above the scene.
//
// The arithmetic is done in 64 bits: the doubled widths (2 x CW, 2 x SW) would overflow 32 bits beyond a
// billion pixels. Every result then fits 32 bits for any 32-bit sizes; the conversion back saturates only
// as a guard.
#include "model/layout.h"

#include "model/rounding.h"

#include <cstdint>

namespace tobrel
{

MainLayout computeLayout(std::int32_t clientWidth, std::int32_t clientHeight, std::int32_t screenWidth)
{
    using I = std::int64_t;
    const I cw = clientWidth;
    const I ch = clientHeight;
    const I sw = screenWidth;
    const auto sat = [](I v) { return saturateToInt32(v); };

    // Products before divisions: (2 x CW) div 3, never 2 x (CW div 3). Division truncates toward zero.
    MainLayout l;
    l.panel1.height = sat(ch / 2);
    l.panel1.width = sat((2 * cw) / 3);
    l.panel1.top = sat(ch - l.panel1.height); // an odd height leaves the extra row to the upper half
    l.panel1.left = 0;

    l.panel2.top = 0;
    l.panel2.height = sat(ch);
    l.panel2.left = sat(I{l.panel1.width} + 1);
    l.panel2.width = sat(sw / 3); // the screen width, not the client width

    l.imageE.width = sat((2 * sw) / 3 - 2);
    l.imageE.height = sat(ch / 6);
    l.imageE.left = 1;
    l.imageE.top = sat(I{l.panel1.top} - l.imageE.height - 1);

    l.imageT.width = l.imageE.width;
    l.imageT.height = sat(ch / 6);
    l.imageT.left = 1;
    l.imageT.top = sat(I{l.imageE.top} - l.imageT.height - 1);

    l.imageN.width = l.imageT.width;
    l.imageN.height = sat(I{l.imageT.top} - 2);
    l.imageN.left = 1;
    l.imageN.top = 1;
    return l;
}

} // namespace tobrel

#pragma once
// Where the main window's components go, computed once from the client and screen sizes.
#include <cstdint>

namespace tobrel
{

struct Box {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    friend bool operator==(const Box&, const Box&) = default;
};

struct MainLayout {
    Box panel1; // experiment scene, lower left
    Box panel2; // control panel, right column
    Box imageE; // stretch channel
    Box imageT; // tension channel
    Box imageN; // electroneurogram channel
    friend bool operator==(const MainLayout&, const MainLayout&) = default;
};

// Products are formed before divisions; the right column and the channel widths follow the screen
// width, not the client width.
MainLayout computeLayout(std::int32_t clientWidth, std::int32_t clientHeight, std::int32_t screenWidth);

} // namespace tobrel

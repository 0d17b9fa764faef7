// Index of one component in the stress and strain tables of a road result. Stresses and strains count positive in
// compression; X runs across the line of the wheel centres, Y along it, Z downwards.
#pragma once

enum class ResultComponent : int {
    X = 0,     // horizontal, across the line of the wheel centres
    Y = 1,     // horizontal, along the line of the wheel centres
    Z = 2,     // vertical
    Major = 3, // greater principal value in the horizontal plane
    Minor = 4, // smaller principal value in the horizontal plane
    Angle = 5, // angle of the principal axes, radians in [-pi/2, pi/2]
    XY = 6,
    YZ = 7,
    ZX = 8,
};

constexpr int RESULT_COMPONENT_COUNT = 9;

constexpr int componentIndex(ResultComponent c)
{
    return static_cast<int>(c);
}

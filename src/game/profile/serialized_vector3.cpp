/*
 * Gives a vector as readable text: {1, 2.5, 0} becomes "(1.00, 2.50, 0.00)".
 */
#include "game/profile/serialized_vector3.h"

#include <fmt/format.h>

namespace rb {

std::string SerializedVector3::ToString() const {
    return fmt::format("({0:.2f}, {1:.2f}, {2:.2f})", x, y, z);
}

}  // namespace rb

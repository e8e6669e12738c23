#pragma once
// Many pictures shrunk onto one, in rows, for looking over a run's pictures at a glance.
#include <vector>

#include "engine/render/image.h"

namespace rb {

// Each picture fitted into a `cell`-pixel square, `columns` to a row, in the given order.
Image ContactSheet(const std::vector<Image>& pictures, int columns, int cell);

}  // namespace rb

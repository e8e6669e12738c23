#pragma once
// The ground's sorting order: behind the fighters, the props and the debris, before the backdrop.
namespace rb {

inline constexpr int kGroundOrder = -20;

}  // namespace rb

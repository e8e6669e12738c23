#pragma once
// Lays out an interface tree: per axis, width first, sizes go up from the leaves and rectangles
// come down from the root; then every element's pivot is written into its Transform.
namespace rb {

class RectTransform;

void RebuildLayout(RectTransform& root);

}  // namespace rb

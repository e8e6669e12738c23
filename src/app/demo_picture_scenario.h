#pragma once

namespace rb {

// "demo_picture": runs the demo scene headless and reports what its last frame drew; with
// --report DIR it also saves that frame there as demo.png, drawn on the offscreen target.
void RegisterDemoPictureScenario();

}  // namespace rb

#pragma once

namespace kelvario {

class SceneObject;

// Puts the framework's built-in components on `host`, which fills the canvas. What each of them can be told is read in
// its start hook, so there is time to tell it after this call.
void AddFrameworkComponents(SceneObject& host);

}  // namespace kelvario

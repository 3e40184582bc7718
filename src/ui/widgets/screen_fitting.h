#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace kelvario {

namespace FitScreen {

// Shrinks a pop-up page a little on screens that are no taller than 16:9.
void FitView(SceneObject& transform);

}  // namespace FitScreen

// The bands at the top and the bottom of the screen that a notch or a system bar covers.
namespace SafeAreaUtil {

// A tall phone with both bands, in pixels.
inline constexpr Rect ReferenceSafeArea{{0, 102}, {1125, 2304}};
inline constexpr Rect ReferenceScreenRect{{0, 0}, {1125, 2436}};

// In pixels, from the lower left corner.
Rect SafeArea();
Rect ScreenRect();
bool VerticalSafeAreaIsPresent();
// In canvas units.
float TopSafeAreaHeight();
float BottomSafeAreaHeight();

}  // namespace SafeAreaUtil

enum class TypeOfSafeArea { Top = 0, Bottom = 1 };

// Moves an object out of one of those bands when it starts, or shrinks it from the top.
class SetSafeAreaTool final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnStart() override;

    TypeOfSafeArea mCurType = TypeOfSafeArea::Top;
    bool mChangeSize = false;
    Handle<SceneObject> _transform;
};

// Stands on the object that holds the studio and acts as its camera: the orthographic size is half the height that the
// screen shows, in world units. It starts with the size at which the studio is exactly as wide as the canvas.
class CameraSizeFitter final : public Component {
public:
    // `height` is in canvas units.
    void SetCameraOrthographicSize(float height);
    void SetCameraOrthographicSize(Vec2 resolution) { SetCameraOrthographicSize(resolution.y); }
    float OrthographicSize() const { return m_OrthographicSize; }

private:
    void OnCreate() override;

    float m_OrthographicSize = 0;
};

// Scales its object down where the canvas is too low for its height and a margin, as on a tablet.
class FitHeight final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override { Fit(); }
    void OnLayoutInvalid() override { m_IsStale = true; }
    void LateUpdate() override;
    void Fit();

    float m_Margin = 0;
    bool m_IsStale = false;
};

}  // namespace kelvario

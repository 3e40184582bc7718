#include "ui/widgets/screen_fitting.h"

#include "engine/core/screen.h"
#include "engine/scene/fields.h"

namespace kelvario {
namespace {

constexpr float kShortScreenShape = 16.0f / 9.0f;
constexpr float kShortScreenScale = 0.95f;
constexpr float kSameHeightTolerance = 1e-6f;

float ScreenShape() {
    const Vec2 size = SafeAreaUtil::ScreenRect().Size();
    return size.y / size.x;
}

}  // namespace

KV_REGISTER_COMPONENT(SetSafeAreaTool);
KV_REGISTER_COMPONENT(CameraSizeFitter);
KV_REGISTER_COMPONENT(FitHeight);

void FitScreen::FitView(SceneObject& transform) {
    if (ScreenShape() <= kShortScreenShape) {
        transform.SetLocalScale(kShortScreenScale);
    }
}

Rect SafeAreaUtil::ScreenRect() {
    return {{}, {static_cast<float>(Screen::PixelWidth()), static_cast<float>(Screen::PixelHeight())}};
}

Rect SafeAreaUtil::SafeArea() {
    const Rect canvas = Screen::CanvasRect();
    const Rect safe = Screen::SafeArea();
    const Vec2 pixels = ScreenRect().Size();
    const Vec2 pixelsPerUnit{pixels.x / canvas.Width(), pixels.y / canvas.Height()};
    return {(safe.min - canvas.min) * pixelsPerUnit, (safe.max - canvas.min) * pixelsPerUnit};
}

bool SafeAreaUtil::VerticalSafeAreaIsPresent() {
    return TopSafeAreaHeight() + BottomSafeAreaHeight() >= kSameHeightTolerance * Screen::CanvasSize().y;
}

float SafeAreaUtil::TopSafeAreaHeight() {
    return Screen::CanvasRect().max.y - Screen::SafeArea().max.y;
}

float SafeAreaUtil::BottomSafeAreaHeight() {
    return Screen::SafeArea().min.y - Screen::CanvasRect().min.y;
}

void SetSafeAreaTool::Bind(Fields& fields) {
    fields.Choice("mCurType", mCurType, {{"Top", TypeOfSafeArea::Top}, {"Bottom", TypeOfSafeArea::Bottom}});
    KV_FIELD(fields, mChangeSize);
    fields.Optional("_transform", _transform);
}

void SetSafeAreaTool::OnStart() {
    if (!SafeAreaUtil::VerticalSafeAreaIsPresent()) {
        return;
    }
    SceneObject& target = _transform ? *_transform : Object();
    Vec2 position = target.LocalPosition();
    const float top = SafeAreaUtil::TopSafeAreaHeight();
    if (mCurType == TypeOfSafeArea::Bottom) {
        position.y += SafeAreaUtil::BottomSafeAreaHeight();
    } else if (mChangeSize) {
        target.SetHeight(target.Height() - top);
        position.y -= top * target.Pivot().y;
    } else {
        position.y -= top;
    }
    target.SetLocalPosition(position);
}

void CameraSizeFitter::OnCreate() {
    SetCameraOrthographicSize(Screen::CanvasSize());
}

void CameraSizeFitter::SetCameraOrthographicSize(float height) {
    if (height > 0) {
        m_OrthographicSize = height / (2 * Screen::kCanvasUnitsPerWorldUnit);
        Object().SetLocalScale(Screen::CanvasSize().y / height);
    }
}

void FitHeight::Bind(Fields& fields) {
    fields("margin", m_Margin);
}

void FitHeight::LateUpdate() {
    if (m_IsStale) {
        Fit();
    }
}

void FitHeight::Fit() {
    const float room = Screen::SafeArea().Height() - m_Margin;
    const float height = Object().Height();
    Object().SetLocalScale(height > room ? room / height : 1.0f);
    m_IsStale = false;
}

}  // namespace kelvario

#pragma once

#include <string>

#include "engine/scene/component.h"

namespace kelvario {

class ObjectTemplate;

// The stream of viewers' comments. Each new bubble pushes the older ones up and fades them; the same few bubbles are
// used over and over.
class BulletHandler final : public Component {
public:
    // A line of the chat as rich text.
    static std::string Decorate(const std::string& line);

    void Bind(Fields& fields) override;

private:
    void OnStart() override;
    Routine Stream();
    void Show(const std::string& line);

    std::shared_ptr<const ObjectTemplate> _bulletItemTemplate;
    Handle<SceneObject> _objectRoot;  // holds the idle bubbles out of sight
};

}  // namespace kelvario

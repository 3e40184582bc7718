// Rich text comes from tables, translations and the service, so any bytes may reach a label: the tags are parsed, the
// text is shaped, wrapped and shrunk into a box, and its quads are made.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "engine/engine.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/text/rich_text.h"
#include "engine/text/text.h"

namespace {

using namespace kelvario;

struct Run {
    Engine engine;
    Text* label = nullptr;

    Run() {
        SceneObject& object = SceneObject::Create("Label");
        object.SetSize({300, 120});
        label = &object.AddComponent<Text>();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Run run;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t characters = 0;
    for (const TextRun& run : RichText::Parse(text)) {
        characters += run.characters.size();
        if (run.spriteName && run.spriteIndex) {
            std::terminate();
        }
    }
    // A tag never adds to the text.
    if (characters > size || RichText::WithoutTags(text).size() > size) {
        std::terminate();
    }

    run.label->SetText(text);
    run.label->PreferredWidth();
    run.label->PreferredHeight();
    if (!(run.label->FittedFontSize() > 0)) {
        std::terminate();
    }
    Mesh mesh;
    run.label->FillMesh(mesh);
    return 0;
}

// Rich text comes from tables, translations and the service, so any bytes may reach it.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "engine/text/rich_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t characters = 0;
    for (const kelvario::TextRun& run : kelvario::RichText::Parse(text)) {
        characters += run.characters.size();
        if (run.spriteName && run.spriteIndex) {
            std::terminate();
        }
    }
    // No run holds more than the text did.
    if (characters > size || kelvario::RichText::WithoutTags(text).size() > size) {
        std::terminate();
    }
    kelvario::RichText::DecodeUtf8(text);
    return 0;
}

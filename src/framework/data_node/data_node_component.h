#pragma once

#include <any>
#include <map>
#include <string>

#include "framework/base/framework_component.h"

namespace kelvario {

// A tree of values for the length of a run, addressed by paths such as "Shop.Tab".
class DataNodeComponent final : public FrameworkComponent {
public:
    void SetData(const std::string& path, std::any value) { m_Values[path] = std::move(value); }

    // Null when the node holds no value of that type.
    template <typename T>
    const T* GetData(const std::string& path) const {
        const auto found = m_Values.find(path);
        return found == m_Values.end() ? nullptr : std::any_cast<T>(&found->second);
    }

    // Removes the node and everything below it.
    void RemoveNode(const std::string& path) {
        std::erase_if(m_Values, [&](const auto& node) { return (node.first + ".").starts_with(path + "."); });
    }

private:
    std::map<std::string, std::any> m_Values;
};

}  // namespace kelvario

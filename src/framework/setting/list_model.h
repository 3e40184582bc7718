#pragma once

#include <utility>
#include <vector>

namespace kelvario {

// The form in which the settings store keeps a list: a JSON object whose one member "model" is the array.
template <typename T>
struct ListModel {
    ListModel() = default;
    explicit ListModel(std::vector<T> list) : model(std::move(list)) {}

    std::vector<T> model;
};

template <typename Json, typename T>
void to_json(Json& json, const ListModel<T>& list) {
    json = Json::object();
    json["model"] = list.model;
}

template <typename Json, typename T>
void from_json(const Json& json, ListModel<T>& list) {
    list.model = json.value("model", std::vector<T>());
}

}  // namespace kelvario

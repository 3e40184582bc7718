#pragma once

#include <type_traits>

#include "engine/core/assets.h"
#include "engine/core/markup.h"
#include "engine/scene/scene_object.h"

namespace kelvario {

template <class T>
inline constexpr bool kIsReference = false;
template <class T>
inline constexpr bool kIsReference<Handle<T>> = true;
template <class T>
inline constexpr bool kIsReference<std::vector<T>> = kIsReference<T>;

// What a template says about one component. The component's Bind names each member that a template may set:
//
//     void ShopView::Bind(Fields& fields) {
//         GameFormEx::Bind(fields);
//         KV_FIELD(fields, _btnClose);           // The attribute has the member's name.
//         fields("spacing", m_Spacing);
//         fields.Optional("badge", m_Badge);
//     }
//
// A value (see ParseValue) or an asset (a shared_ptr to a const asset) keeps its default when the attribute is absent.
// A reference (a Handle to an object or a component) is required unless bound with Optional. It is written as the end
// of a path, or "." for the component's own object, and is looked for below that object first and then below each of
// its ancestors in the template. A vector of any of these is a list separated by white space.
class Fields {
public:
    Fields(const Markup& element, SceneObject& object, SceneObject& outermostScope);

    template <class T>
    void operator()(std::string_view name, T& member) {
        if (kIsReference<T> && !m_Element.Has(name)) {
            m_Element.FailOn(name);
        }
        Optional(name, member);
    }

    template <class T>
    void Optional(std::string_view name, T& member) {
        if (const std::string* text = Take(name)) {
            Read(name, *text, member);
        }
    }

    template <class T>
    void Choice(std::string_view name, T& member, Markup::Choices<std::type_identity_t<T>> choices) {
        Take(name);
        member = m_Element.Choice(name, member, choices);
    }

    bool Has(std::string_view name) const { return m_Element.Has(name); }

    // The component's element, for one that reads child elements of its own or wants to Fail.
    const Markup& Element() const { return m_Element; }

    // The object that a reference written in a child element means.
    SceneObject& Resolve(std::string_view pathEnding) const;

    // Fails on an attribute that no member took.
    void CheckAllTaken() const;

private:
    const std::string* Take(std::string_view name);
    [[noreturn]] void FailOnComponent(const SceneObject& object, const std::type_info& wanted) const;

    template <class T>
    void Read(std::string_view name, std::string_view text, T& value) {
        if (!ParseValue(text, value)) {
            m_Element.FailOn(name);
        }
    }

    template <class T>
    void Read(std::string_view, std::string_view text, Handle<T>& reference) {
        SceneObject& object = Resolve(text);
        if constexpr (std::is_same_v<T, SceneObject>) {
            reference = object;
        } else if (T* component = object.GetComponent<T>()) {
            reference = Handle<T>(component, dynamic_cast<Component*>(component));
        } else {
            FailOnComponent(object, typeid(T));
        }
    }

    template <class T>
    void Read(std::string_view, std::string_view text, std::shared_ptr<const T>& asset) {
        try {
            asset = text.empty() ? nullptr : Assets::LoadNamed<T>(text);
        } catch (const ContentError& error) {
            m_Element.Fail(error.what());
        }
    }

    template <class T>
    void Read(std::string_view name, std::string_view text, std::vector<T>& list) {
        std::vector<std::string> words;
        ParseValue(text, words);
        list.clear();
        for (const std::string& word : words) {
            Read(name, word, list.emplace_back());
        }
    }

    const Markup& m_Element;
    SceneObject& m_Object;
    SceneObject& m_OutermostScope;
    std::vector<const std::string*> m_Taken;
};

}  // namespace kelvario

#define KV_FIELD(fields, member) (fields)(#member, member)

#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace kelvario {

class ItemGroup;
class ItemLogic;

// What the ItemComponent sends along with a request: the logic that the item is to have, and the caller's data. It is
// a pooled record, shared by the request's reports, and goes back to the pool when the request has ended.
struct ShowItemInfo {
    const std::type_info* m_ItemLogicType = nullptr;
    ComponentTypes::Factory m_CreateLogic = nullptr;
    std::any m_UserData;

    // The record inside a request's user data; an empty one that carries that data when there is none.
    static ShowItemInfo From(const std::any& userData);

    void Clear() { *this = {}; }
};

// The item module's record on the root of a shown instance. It gives the instance its logic, passes the module's calls
// on to it, logs what the logic throws, and puts the instance back where it stood when it is recycled.
class Item final : public Component {
public:
    int Id() const { return m_Id; }
    const std::string& ItemAssetName() const { return m_ItemAssetName; }
    kelvario::ItemGroup* ItemGroup() const { return m_ItemGroup; }
    ItemLogic* Logic() const;

    void OnInit(int itemId, const std::string& itemAssetName, kelvario::ItemGroup& itemGroup, bool isNewInstance,
                const std::any& userData);
    void OnRecycle();
    void OnShow(const std::any& userData);
    void OnHide(bool isShutdown, const std::any& userData);
    void OnUpdate(float elapseSeconds, float realElapseSeconds);

private:
    void AttachLogic(const ShowItemInfo& info);
    void CallLogic(const char* hookName, const std::function<void(ItemLogic&)>& call) const;

    int m_Id = 0;
    std::string m_ItemAssetName;
    kelvario::ItemGroup* m_ItemGroup = nullptr;
    Handle<ItemLogic> m_ItemLogic;
    Handle<SceneObject> initRoot;
    Vec2 initPosition;
    float initRotation = 0;
    Vec2 initScale;
};

// The code of an item. An override of a hook calls the base first.
class ItemLogic : public Component {
public:
    kelvario::Item* Item() const { return m_Item.Get(); }
    const std::string& Name() const;
    void SetName(std::string name);
    SceneObject& CachedTransform() const { return Object(); }

    // True from the showing to the hiding. Only then can the visibility be set.
    bool Available() const { return m_Available; }
    bool Visible() const { return m_Available && m_Visible; }
    void SetVisible(bool visible);

protected:
    virtual void OnInit(const std::any& userData);
    virtual void OnRecycle() {}
    virtual void OnShow(const std::any& userData);
    virtual void OnHide(bool isShutdown, const std::any& userData);
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void InternalSetVisible(bool visible);

private:
    friend class kelvario::Item;

    bool m_Available = false;
    bool m_Visible = false;
    Handle<kelvario::Item> m_Item;
    Handle<SceneObject> m_OriginalTransform;
};

}  // namespace kelvario

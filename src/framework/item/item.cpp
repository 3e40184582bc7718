/*
 * Carries one scene object through repeated uses as an item. OnInit has to come first: it records
 * the placement that OnRecycle restores and chooses the logic that later calls reach through
 * CallLogic. Recycling leaves the logic on the object but disabled, and AttachLogic enables it
 * again if the next use asks for the same class.
 */
#include "framework/item/item.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace kelvario {

ShowItemInfo ShowItemInfo::From(const std::any& userData) {
    const auto* info = std::any_cast<std::shared_ptr<ShowItemInfo>>(&userData);
    // The result is a copy, so what the caller holds does not change when the pooled record is
    // cleared.
    return info ? **info : ShowItemInfo{nullptr, nullptr, userData};
}

ItemLogic* Item::Logic() const {
    return m_ItemLogic.Get();
}

void Item::OnInit(int itemId, const std::string& itemAssetName, kelvario::ItemGroup& itemGroup, bool isNewInstance,
                  const std::any& userData) {
    m_Id = itemId;
    m_ItemAssetName = itemAssetName;
    // A reused instance has to stay in the group that first took it. Otherwise the call stops
    // here, with the id and asset name already changed but the placement and logic as they were.
    if (isNewInstance) {
        m_ItemGroup = &itemGroup;
    } else if (m_ItemGroup != &itemGroup) {
        Log::Error("Item group is inconsistent for non-new-instance item.");
        return;
    }
    initRoot = Object().Parent();
    initPosition = Object().LocalPosition();
    initRotation = Object().WorldRotation();
    initScale = Object().LocalScale();
    if (const ShowItemInfo info = ShowItemInfo::From(userData); info.m_ItemLogicType) {
        AttachLogic(info);
    }
}

void Item::OnRecycle() {
    // The parent goes back first, because the local position and scale are relative to it.
    Object().SetParent(initRoot.Get());
    Object().SetLocalPosition(initPosition);
    Object().SetWorldRotation(initRotation);
    Object().SetLocalScale(initScale);
    CallLogic("OnRecycle", [](ItemLogic& logic) {
        logic.OnRecycle();
        logic.SetEnabled(false);
    });
    // Cleared last, so that an error logged from the hook above still shows the item's id.
    m_Id = 0;
}

void Item::OnShow(const std::any& userData) {
    CallLogic("OnShow", [&](ItemLogic& logic) { logic.OnShow(ShowItemInfo::From(userData).m_UserData); });
}

void Item::OnHide(bool isShutdown, const std::any& userData) {
    CallLogic("OnHide", [&](ItemLogic& logic) { logic.OnHide(isShutdown, userData); });
}

void Item::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    CallLogic("OnUpdate", [=](ItemLogic& logic) { logic.OnUpdate(elapseSeconds, realElapseSeconds); });
}

void Item::AttachLogic(const ShowItemInfo& info) {
    if (ItemLogic* present = Logic()) {
        // The comparison is by exact class, so a subclass of the requested logic is replaced. A
        // match is only enabled; its OnInit does not run again.
        if (typeid(*present) == *info.m_ItemLogicType) {
            present->SetEnabled(true);
            return;
        }
        present->DestroyComponent();
    }
    std::unique_ptr<Component> component = info.m_CreateLogic();
    // Taken before the move below, which empties the pointer. If the cast fails, the new component
    // is destroyed on return.
    m_ItemLogic = dynamic_cast<ItemLogic*>(component.get());
    if (!m_ItemLogic) {
        Log::Error("Item '{0}' can not add item logic.", m_ItemAssetName);
        return;
    }
    // The logic must be on the object before its OnInit, which looks there for the Item and the
    // parent.
    Object().AddComponent(std::move(component));
    CallLogic("OnInit", [&](ItemLogic& logic) { logic.OnInit(info.m_UserData); });
}

// Without a logic the call does nothing. Exceptions derived from std::exception end here, so a
// failing hook does not stop the caller.
void Item::CallLogic(const char* hookName, const std::function<void(ItemLogic&)>& call) const {
    try {
        if (m_ItemLogic) {
            call(*m_ItemLogic);
        }
    } catch (const std::exception& error) {
        Log::Error("Item '[{0}]{1}' {2} with exception '{3}'.", m_Id, m_ItemAssetName, hookName, error.what());
    }
}

const std::string& ItemLogic::Name() const {
    return Object().Name();
}

void ItemLogic::SetName(std::string name) {
    Object().SetName(std::move(name));
}

void ItemLogic::SetVisible(bool visible) {
    if (m_Available && m_Visible != visible) {
        m_Visible = visible;
        InternalSetVisible(visible);
    }
}

void ItemLogic::OnInit(const std::any& /*userData*/) {
    m_Item = Object().GetComponent<kelvario::Item>();
    m_OriginalTransform = Object().Parent();
}

void ItemLogic::OnShow(const std::any& /*userData*/) {
    // Must precede SetVisible, which ignores calls while this is false. OnHide clears it after
    // hiding for the same reason.
    m_Available = true;
    SetVisible(true);
}

void ItemLogic::OnHide(bool /*isShutdown*/, const std::any& /*userData*/) {
    SetVisible(false);
    m_Available = false;
    // Undoes a move to another parent made while the item was shown.
    Object().SetParent(m_OriginalTransform.Get());
}

void ItemLogic::InternalSetVisible(bool visible) {
    Object().SetActive(visible);
}

}  // namespace kelvario

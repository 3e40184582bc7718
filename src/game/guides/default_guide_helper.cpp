/*
 * Turns the guide rows of the data table into guide objects and limits how often each may start.
 * InitGuide filters, sorts and builds them; CheckGuide then compares a guide's start count with
 * its limit before it asks the guide itself. ExecuteGuide raises that same count, so each start
 * bears on the next check.
 */
#include "game/guides/default_guide_helper.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "data/modules/data_guide.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/log.h"
#include "game/game_component_center.h"
#include "game/guides/guides.h"

namespace kelvario {
namespace {

struct GuideClass {
    std::string_view name;
    std::shared_ptr<IGuideItem> (*make)();
};

template <typename Guide>
std::shared_ptr<IGuideItem> Make() {
    return std::make_shared<Guide>();
}

// The names must equal the table's GuideClassName to the letter, prefix included. A class without
// an entry here cannot be made from a row.
constexpr GuideClass kGuideClasses[] = {
    {"Guide.BatteryGuide", Make<BatteryGuide>},   {"Guide.ChestGuide", Make<ChestGuide>},
    {"Guide.DonationGuide", Make<DonationGuide>}, {"Guide.EventFirstGuide", Make<EventFirstGuide>},
    {"Guide.GiftGuide", Make<GiftGuide>},         {"Guide.HoldGuide", Make<HoldGuide>},
    {"Guide.MapGuide", Make<MapGuide>},           {"Guide.SpaceGuide", Make<SpaceGuide>},
    {"Guide.UpgradeGuide", Make<UpgradeGuide>},
};

std::shared_ptr<IGuideItem> CreateGuide(const RowPtr<DRGuideItem>& row) {
    const auto* found = std::ranges::find(kGuideClasses, row->GuideClassName, &GuideClass::name);
    if (found == std::end(kGuideClasses)) {
        Log::Error("guide class name {} not found.", row->GuideClassName);
        return nullptr;
    }
    auto guide = found->make();
    guide->Init(row);
    return guide;
}

bool HasTables() {
    if (!GameComponentCenter::DataTable) {
        Log::Fatal("DataTable component is invalid.");
    }
    return GameComponentCenter::DataTable != nullptr;
}

}  // namespace

KV_REGISTER_COMPONENT(DefaultGuideHelper);

GuideList DefaultGuideHelper::InitGuide() {
    GuideList guides;
    if (!HasTables()) {
        return guides;
    }
    auto rows = DataOf<DataGuide>().Rows();
    std::erase_if(rows, [](const auto& row) { return !row->GuideSwitch; });
    // Highest priority first, with ties left in table order: priorities 5, 9, 5 become 9, then the
    // first 5, then the second.
    std::ranges::stable_sort(rows, std::greater(), &DRGuideItem::Priority);
    for (const auto& row : rows) {
        if (auto guide = CreateGuide(row)) {
            guides.push_back(std::move(guide));
        } else {
            Log::Error("guide {} don't exist.", row->GuideClassName);
        }
    }
    return guides;
}

bool DefaultGuideHelper::CheckGuide(IGuideItem& guide, const std::any& userData) {
    const int limit = guide.LimitAppearCount();
    // A negative limit means no limit. With a limit of 2, counts 0 and 1 pass and 2 does not; a
    // limit of 0 never lets the guide start.
    if (limit >= 0 && Player().GetGuideCount(guide.Id()) >= limit) {
        GameComponentCenter::Guide->DeleteGuide(&guide);
        return false;
    }
    return guide.CheckSelf(userData);
}

void DefaultGuideHelper::ExecuteGuide(IGuideItem& guide) {
    if (!GameComponentCenter::UserGameData) {
        Log::Fatal("UserGameData component is invalid.");
        return;
    }
    // Counted before the start, because a guide can complete inside Execute and that run has to
    // count too.
    Player().AddGuideCount(guide.Id());
    guide.Execute();
}

void DefaultGuideHelper::UnloadGuide() {
    if (HasTables()) {
        // Guides already built keep their id and limit, since Init copied both out of the row.
        GameComponentCenter::DataTable->DestroyDataTable<DRGuideItem>();
    }
}

}  // namespace kelvario

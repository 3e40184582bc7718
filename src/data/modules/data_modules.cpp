/*
 * Registers the data modules with the component in one call. The order of the type list matters:
 * DataUpgradeItem stands before DataUpgradeInfoMap, because the latter asks it for the items of
 * the current map while loading. A new module that reads another one in its OnLoad belongs after
 * that one.
 */
#include "data/modules/data_modules.h"

#include "data/modules/data_box.h"
#include "data/modules/data_bullet_screen.h"
#include "data/modules/data_character.h"
#include "data/modules/data_chat.h"
#include "data/modules/data_collection.h"
#include "data/modules/data_guide.h"
#include "data/modules/data_map.h"
#include "data/modules/data_map_task.h"
#include "data/modules/data_sound.h"
#include "data/modules/data_space.h"
#include "data/modules/data_story.h"
#include "data/modules/data_task.h"
#include "data/modules/data_task_box.h"
#include "data/modules/data_tools.h"
#include "data/modules/data_ui.h"
#include "data/modules/data_unlock_fans_reward.h"
#include "data/modules/data_upgrade_info_map.h"
#include "data/modules/data_upgrade_item.h"

namespace kelvario {

void AddGameDataModules(DataComponent& component) {
    component.AddDataItems<DataMap, DataUpgradeItem, DataUpgradeInfoMap, DataUnlockFansReward, DataTask, DataTaskBox,
                           DataMapTask, DataTools, DataBox, DataCollection, DataSpace, DataStory, DataChat,
                           DataCharacter, DataBulletScreen, DataGuide, DataSound, DataUI>();
}

}  // namespace kelvario

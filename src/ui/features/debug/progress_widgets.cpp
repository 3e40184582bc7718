/*
 * Turns text fields, a drop-down and buttons into changes of the player's progress. Typed text is
 * parsed first, and what passes goes to a small handler that checks it where needed and calls the
 * player's data. Most numbers take effect as soon as the edit ends. The map works in two steps
 * instead: the field only stores a choice, and the button acts on it.
 */
#include "ui/features/debug/progress_widgets.h"

#include <fmt/core.h>

#include "data/modules/data_collection.h"
#include "data/modules/data_map.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "engine/ui/dropdown.h"
#include "game/boosters/ad_booster_component.h"
#include "game/effects/animation_extension.h"
#include "game/tasks/reward_task_component.h"
#include "ui/ui_extension.h"

namespace kelvario {
namespace {

// In the order of the drop-down's options.
constexpr TypeOfCollectionQuality kQualities[] = {TypeOfCollectionQuality::Rare, TypeOfCollectionQuality::Epic,
                                                  TypeOfCollectionQuality::Legendary};

void ComplainOfFormat() {
    Log::Error("wrong format!");
}

void AddMoney(double amount) {
    // Two large entries must not add up to infinity.
    if (!std::isfinite(Player().CurrentMoney() + amount)) {
        return;
    }
    // The sign travels as a flag and the size apart from it: -50 becomes ChangeMoney(false, 50).
    // Only a gain plays the cash animation.
    Player().ChangeMoney(amount > 0, std::abs(amount));
    if (amount > 0) {
        AnimationExtension::GetCashAnimation(amount, 1, EffectLayer::kMainView);
    }
}

void AddBullion(int amount) {
    // Unlike money, bullion cannot be taken away here: zero and negative entries are dropped
    // without a message.
    if (amount > 0) {
        Player().ChangeBullion(true, amount, "");
    }
}

void AddFans(double amount) {
    if (const double fans = Player().CurrentFansCount() + amount; amount > 0 && std::isfinite(fans)) {
        Player().SetCurrentFansCount(fans);
    }
}

// From the text "id;level". An id that names no card is as wrong as one that is no number.
void SetOneCard(const std::string& text) {
    // "12;3" gives card 12 the level 3. Text without exactly two pieces, such as "12", is dropped
    // silently, while "12;x" is reported as a wrong format. The range of the level is not checked
    // here.
    const auto pieces = Strings::Split(text, ';');
    if (pieces.size() != 2) {
        return;
    }
    const auto id = Numbers::Parse<int>(pieces[0]);
    const auto level = Numbers::Parse<int>(pieces[1]);
    if (id && level && DataOf<DataCollection>().GetCollection(*id)) {
        Player().SetSingleCollectionLevel(*id, *level);
    } else {
        ComplainOfFormat();
    }
}

}  // namespace

KV_REGISTER_COMPONENT(ChangeMap);
KV_REGISTER_COMPONENT(ChangeMoney);
KV_REGISTER_COMPONENT(ChangeScore);
KV_REGISTER_COMPONENT(UnlockCollection);

void ChangeMap::Bind(Fields& fields) {
    KV_FIELD(fields, _inputMapId);
    KV_FIELD(fields, _btnOk);
}

void ChangeMap::OnEnable() {
    // The choice starts over from the current map each time the widget is shown, so a tap on the
    // button without an edit does nothing.
    _mapId = Player().CurrentMapId();
    _inputMapId->SetText(std::to_string(_mapId));
    OnNumber<int>(_inputMapId, [this](int mapId) {
        // Map ids count from 1: with 5 maps, 1 to 5 are taken, while 0 and 6 leave the former
        // choice in place. During an event no choice is taken. The signed size keeps a negative id
        // from turning into a huge unsigned one.
        if (!Player().IsInEvent() && mapId >= 1 && mapId <= std::ssize(DataOf<DataMap>().GetAllMapData())) {
            _mapId = mapId;
        }
    });
    OnTap(_btnOk, [this] { GoToChosenMap(); });
}

void ChangeMap::GoToChosenMap() const {
    // A copy, because OnEnable rewrites _mapId from the current map. Should the widget be shown
    // anew during the calls below, the target stays the same.
    const int mapId = _mapId;
    if (mapId == Player().CurrentMapId()) {
        return;
    }
    Player().ClearTools();
    GameComponentCenter::AdBooster->ClearAds();
    Player().StopCalculatingIncome();
    // The avatar belongs to the map being left, so the lookup has to come before the last call
    // hands over the new map.
    if (int avatarId = 0; DataOf<DataMap>().TryGetMapAvatarId(Player().CurrentMapId(), avatarId)) {
        Player().AddNewAvatar(avatarId);
    }
    UIExtension::OpenUIForm(EnumUIForm::MapChangedView);
    Player().InitNextMapUpgradeInfo(mapId, TypeOfMapUpgradeInfo::UpgradeMap);
}

void ChangeMoney::Bind(Fields& fields) {
    KV_FIELD(fields, _inputMoney);
    KV_FIELD(fields, _inputBullion);
    KV_FIELD(fields, _inputFans);
    KV_FIELD(fields, _inputCoin);
    KV_FIELD(fields, _inputPigBank);
}

void ChangeMoney::OnEnable() {
    // Money, bullion and fans pass through handlers that check the amount. The numbers for coins
    // and the pig bank go straight to the player's data, zero and negative ones included.
    OnNumber<double>(_inputMoney, AddMoney);
    OnNumber<int>(_inputBullion, AddBullion);
    OnNumber<double>(_inputFans, AddFans);
    OnNumber<int>(_inputCoin, [](int coins) { Player().SetCurrentCoin(coins); });
    OnNumber<int>(_inputPigBank, [](int bullion) { Player().DebugChangePigBankMoney(bullion); });
}

void ChangeScore::Bind(Fields& fields) {
    KV_FIELD(fields, _inputScore);
}

void ChangeScore::OnEnable() {
    OnNumber<int>(_inputScore, [](int score) { GameComponentCenter::Task->AddScore(score); });
}

void UnlockCollection::Bind(Fields& fields) {
    KV_FIELD(fields, ifSingleCollectionLevel);
    KV_FIELD(fields, ifQualityCollectionLevel);
    KV_FIELD(fields, ifAllCollectionLevel);
    KV_FIELD(fields, ddQuality);
    KV_FIELD(fields, _btnReset);
}

void UnlockCollection::OnEnable() {
    // OnEnable runs at each showing, so the options are filled only while there are none. Their
    // positions index kQualities: value 1 picks Epic.
    if (ddQuality->Options().empty()) {
        ddQuality->SetOptions({"Rare", "Epic", "Legendary"});
    }
    // The quality is read when the number is entered, so a change of the drop-down alone sets
    // nothing.
    const auto setQuality = [this](int level) {
        Player().SetQualityCollectionLevel(kQualities[ddQuality->Value()], level);
    };
    const auto setAll = [](int level) { Player().SetAllCollectionLevel(level); };
    // This field holds two numbers in one text, which OnNumber could not parse, so it is connected
    // directly.
    ifSingleCollectionLevel->onEndEdit.Connect(WhileShown(), SetOneCard);
    OnNumber<int>(ifQualityCollectionLevel, setQuality, ComplainOfFormat);
    OnNumber<int>(ifAllCollectionLevel, setAll, ComplainOfFormat);
    OnTap(_btnReset, [] { Player().ResetAllCard(); });
}

}  // namespace kelvario

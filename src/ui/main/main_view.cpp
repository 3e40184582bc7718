/*
 * Sets up the main screen and keeps its map-related parts in step with the player's state. OnInit
 * subscribes to events, wires the buttons, takes over the current amounts, draws everything once
 * and publishes positions for other screens. After that, events call the refresh methods, which
 * read the player's state afresh: RefreshOnMapChanged redraws all that depends on the map, and
 * RefreshMap is its part for progress and offers. The ids of the upgrade and shop forms are
 * cleared when the form closes or fails to open.
 */
#include "ui/main/main_view.h"

#include <algorithm>

#include "data/constant.h"
#include "data/modules/data_map.h"
#include "data/player/user_game_data_component.h"
#include "data/remote/remote_config_cache.h"
#include "data/remote/user_info_cache.h"
#include "engine/animation/skeleton.h"
#include "engine/core/clocks.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "events/activity_controller.h"
#include "framework/animation/animation_events.h"
#include "framework/ui/ui_component.h"
#include "framework/ui/ui_events.h"
#include "game/effects/animation_extension.h"
#include "game/effects/coin_animations.h"
#include "game/effects/flight_animations.h"
#include "game/game_events.h"
#include "game/popup_controller.h"
#include "game/screen_links.h"
#include "game/tasks/task_events.h"
#include "services/analytics/behavior_tracker_util.h"
#include "services/sdk/game_sdk_init_component.h"
#include "ui/main/tap_handler.h"
#include "ui/ui_extension.h"
#include "util/loading/sprite_loader.h"
#include "util/sound/enum_sound.h"
#include "util/sound/sound_extension.h"
#include "util/text/double_extension.h"

namespace kelvario {
namespace {

constexpr float kSlowFrameSeconds = 0.2f;
constexpr int kTapsToOpenDebugGate = 10;
constexpr float kTopInfoX = 37;
constexpr float kTopInfoEventX = 13;

bool IsMapFull() {
    return DoubleExtension::IsFull(Player().GetCurrentMapProgress());
}

// On the last map a full bar is not enough: with 5 maps, map 4 can be due for the next one but map
// 5 cannot.
bool IsNextMapDue() {
    return IsMapFull() && Player().CurrentMapId() < DataOf<DataMap>().GetMapCount();
}

// The second piece of the user id, split at underscores, is looked up in the remote list: a_42 is
// searched as 42. Without a user or an underscore there is no second piece, and the answer is no.
bool IsDeveloper() {
    const std::optional<UserInfo>& user = UserInfoCache::Instance().User();
    const std::vector<std::string> fields = Strings::Split(user ? user->user_id : "", '_');
    const auto config = RemoteConfigCache::Instance().Config();
    return fields.size() > 1 && std::ranges::count(config->switchers_config.vips, fields[1]) > 0;
}

}  // namespace

KV_REGISTER_COMPONENT(MainView);

void MainView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, _txtCurrentMoney);
    KV_FIELD(fields, _txtCurrentBullion);
    KV_FIELD(fields, _txtCurrentIdle);
    KV_FIELD(fields, txtNewCollectionCount);
    KV_FIELD(fields, _togTypes);
    KV_FIELD(fields, imgTogs);
    KV_FIELD(fields, _btnTools);
    KV_FIELD(fields, _btnShop);
    KV_FIELD(fields, _btnSetting);
    KV_FIELD(fields, _btnOpenDebugView);
    KV_FIELD(fields, btnCollection);
    KV_FIELD(fields, mapBtn);
    KV_FIELD(fields, _btnGoldenGun);
    KV_FIELD(fields, _btnEventReturn);
    KV_FIELD(fields, _btnAlpaca);
    KV_FIELD(fields, _currentIdleTra);
    KV_FIELD(fields, mapTra);
    KV_FIELD(fields, chestTra);
    KV_FIELD(fields, cashTra);
    KV_FIELD(fields, bullionTra);
    KV_FIELD(fields, tsfBattery);
    KV_FIELD(fields, tsfBatteryContent);
    KV_FIELD(fields, _tsfTopInfo);
    KV_FIELD(fields, progress);
    KV_FIELD(fields, progressBg);
    KV_FIELD(fields, imgBatteryProgress);
    KV_FIELD(fields, imgCollectionTip);
    KV_FIELD(fields, _originalMat);
    KV_FIELD(fields, _outlineMat);
    KV_FIELD(fields, _tapHandler);
    KV_FIELD(fields, psStar);
    KV_FIELD(fields, battery);
    KV_FIELD(fields, _objThunder);
    KV_FIELD(fields, mapCompletedObj);
    KV_FIELD(fields, objShopFree);
    KV_FIELD(fields, _objGoldenGun);
    KV_FIELD(fields, _objAlpaca);
    KV_FIELD(fields, _objSettingTip);
    KV_FIELD(fields, _objCollection);
    KV_FIELD(fields, _sgAlpaca);
    // The lists run parallel to kUpgradeTypes, so one of the wrong length is rejected while
    // binding instead of failing at a later lookup.
    if (_togTypes.size() != kUpgradeTypes.size() || imgTogs.size() != kUpgradeTypes.size()) {
        fields.Element().Fail("each upgrade type needs one toggle and one icon");
    }
}

void MainView::OnInit(const std::any& userData) {
    GameFormEx::OnInit(userData);
    // On the very first start the intro takes the loading view away instead.
    if (const bool* hidesLoading = std::any_cast<bool>(&userData); hidesLoading && *hidesLoading) {
        // This form of any_cast gives null for missing or different data, so such an opening
        // leaves the loading view alone.
        GameComponentCenter::GameSdk->HideLoading();
    }
    SubscribeEvents();
    WireButtons();
    _tapHandler->Init(*this);
    // The shown figures take over the real ones before SetUI draws, as their fields start at 0.
    m_CurrentIdleMoneyShow = Player().CurrentIdleMoneyCache();
    m_CurrentMoneyShow = Player().CurrentMoney();
    SetUI();
    PublishAnchors();
    Player().CheckOfflineReward();
    PopupController::Instance().InitPopup();
}

void MainView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    ActivityController::Instance().CheckActivityPopup();
}

void MainView::Update() {
    ShowBattery();
    // One frame of 0.2 s, a rate of 5 a second, is enough; the flag limits the report to once for
    // this view.
    if (!logLowFPS && Time::RealDelta() >= kSlowFrameSeconds) {
        logLowFPS = true;
        BehaviorTrackerUtil::TrackLowFpsEvent();
    }
}

void MainView::SubscribeEvents() {
    using AnimationExtension::GetAnimationEventId;

    // Where no event type is named, it comes from the handler's parameter; handlers without one
    // need it spelled out.
    Subscribe(this, &MainView::OnMoneyChanged);
    Subscribe<UserBullionChangedEventArgs>(this, &MainView::ShowBullion);
    Subscribe(GetAnimationEventId<GetCashAnimation>(), {this, &MainView::OnCashCoinArrived});
    Subscribe(GetAnimationEventId<GetBullionAnimation>(), {this, &MainView::OnBullionCoinArrived});
    Subscribe(GetAnimationEventId<GetStarAnimation>(), {this, &MainView::OnStarArrived});

    Subscribe<IdleMoneyChangedEventArgs>(this, [this] { SetIdleTxt(false); });
    Subscribe<CollectionUpgradeEventArgs>(this, [this] { RefreshIdleMoney(false); });
    Subscribe(this, &MainView::OnGetCollection);
    Subscribe(this, &MainView::OnToolStateChanged);
    Subscribe<DoUpgradeEventArgs>(this, &MainView::OnUpgrade);
    Subscribe<AlpacaPurchaseSuccessEventArgs>(this, [this] {
        PulseIncome();
        CheckAlpaca();
    });
    Subscribe<MapChangedEventArgs>(this, &MainView::RefreshOnMapChanged);
    Subscribe<RefreshMapProgressEvent>(this, &MainView::RefreshMap);

    Subscribe<TaskUpgradeOneItemEventArgs>(this, [this](const TaskUpgradeOneItemEventArgs& event) {
        GoToUpgrade(event.UpgradeTypeId, event.UpgradeItemId);
    });
    // The task names only a type, so 0 goes in place of an item.
    Subscribe<TaskUpgradeOneTypeEventArgs>(
        this, [this](const TaskUpgradeOneTypeEventArgs& event) { GoToUpgrade(event.UpgradeTypeId, 0); });
    Subscribe<TaskUpgradeAnyOneItemEventArgs>(this, &MainView::GoToCheapestUpgrade);

    Subscribe<OpenUIFormSuccessEventArgs>(this, &MainView::OnFormOpened);
    // A failed opening ends like a closed form. Otherwise its id would stay set, and the tools
    // button would wait for it for ever.
    Subscribe<OpenUIFormFailureEventArgs>(
        this, [this](const OpenUIFormFailureEventArgs& event) { OnFormEnded(event.SerialId); });
    Subscribe<CloseUIFormCompleteEventArgs>(
        this, [this](const CloseUIFormCompleteEventArgs& event) { OnFormEnded(event.SerialId); });
}

void MainView::WireButtons() {
    OpenOnClick(*btnCollection, EnumUIForm::CollectionView);
    OpenOnClick(*_btnGoldenGun, EnumUIForm::GoldenGunPurchaseView);
    OpenOnClick(*_btnEventReturn, EnumUIForm::EventExitView);
    OpenOnClick(*_btnAlpaca, EnumUIForm::AlpacaPurchaseView);
    OpenOnClick(*_btnShop, EnumUIForm::ShopView, true);
    OpenOnClick(*_btnSetting, EnumUIForm::SettingView);
    OpenOnClick(*_btnOpenDebugView, EnumUIForm::DebugView);
    mapBtn->onClick.Connect(this, &MainView::OnMapButton);
    _btnTools->onClick.Connect(this, &MainView::OnToolsButton);
    // The battery image gets a button if it has none; it counts the taps that can reveal the debug
    // button, hidden just below.
    imgBatteryProgress->Object().GetOrAddComponent<Button>().onClick.Connect(this, &MainView::OnBatteryTapped);
    _btnOpenDebugView->Object().Parent()->SetActive(false);

    for (const EnumUpgradeType type : kUpgradeTypes) {
        const int typeId = static_cast<int>(type);
        ToggleOf(typeId)->onValueChanged.Connect(this, [this, typeId](bool isOn) { OnTypeToggled(typeId, isOn); });
    }
}

void MainView::OpenOnClick(Button& button, EnumUIForm form, std::any userData) {
    // The data moves into the handler once, and each click hands on the same value.
    button.onClick.Connect(this, [form, userData = std::move(userData)] { UIExtension::OpenUIForm(form, userData); });
}

void MainView::PublishAnchors() {
    ScreenLinks& links = Screens();
    links.MapTra = mapTra;
    links.CashTra = cashTra;
    links.BullionTra = bullionTra;
    links.BatteryTra = tsfBattery;
    // Bind has checked that there is one icon per type, which front() relies on.
    links.UpgradeTra = imgTogs.front()->Object();
    links.ChestTra = chestTra;
    links.SettingTra = _btnSetting->Object();
    links.CollectionTra = btnCollection->Object();
    links.CheckAlpaca.Bind(this, [this] { CheckAlpaca(); });
}

void MainView::SetUI() {
    CountUpMoney();
    ShowBullion();
    RefreshOnMapChanged();
    RefreshCollectionMark();
}

void MainView::OnMapButton() {
    // In an event the button only calls ChangeToNormal; otherwise a full map leads to the unlock
    // form, unless it is the last one.
    if (Player().IsInEvent()) {
        Player().ChangeToNormal();
    } else {
        UIExtension::OpenUIForm(IsNextMapDue() ? EnumUIForm::MapUnlockView : EnumUIForm::MapView);
    }
}

void MainView::OnToolsButton() {
    // An open shop is closed. An id without an open form means that the shop is still loading, so
    // further taps are ignored.
    if (UIExtension::HasUIForm(EnumUIForm::ShopView)) {
        UIExtension::CloseUIForm(EnumUIForm::ShopView);
    } else if (!_toolViewId) {
        _toolViewId = UIExtension::OpenUIForm(EnumUIForm::ShopView);
    }
}

void MainView::OnBatteryTapped() {
    // Equality makes the tenth tap the only one that checks; later taps just count on.
    if (++mClickTimes == kTapsToOpenDebugGate && IsDeveloper()) {
        _btnOpenDebugView->Object().Parent()->SetActive(true);
    }
}

void MainView::OnUpgrade() {
    PulseIncome();
    if (IsMapFull()) {
        BehaviorTrackerUtil::TrackCompleteMapEvent();
    }
}

void MainView::OnStarArrived() {
    // The progress is redrawn as the star lands, together with the pulse, the particles and the
    // sound.
    RefreshMap();
    m_MapSeq = PulseIcon(*mapTra);
    psStar->Play();
    SoundExtension::PlaySound(EnumSound::StarEnd);
}

void MainView::OnToolStateChanged(const ToolStateChangedEventArgs& event) {
    // The energy drink only switches its own display, while coffee and pizza refresh the income;
    // other tools change nothing here.
    if (event.ToolType == EnumTools::EnergyDrink) {
        ShowEnergyDrink(event.IsActive);
    } else if (event.ToolType == EnumTools::Coffee || event.ToolType == EnumTools::Pizza) {
        RefreshIdleMoney(false);
    }
}

void MainView::OnFormOpened() {
    // This runs for any form and is not told which one opened, so it asks for each form it cares
    // about.
    if (UIExtension::HasUIForm(EnumUIForm::CollectionView)) {
        SetCollectionMark(Player().CanAnyCollectionUpgrade(), Player().GetUpgradeCollectionCount());
    }
    if (UIExtension::HasUIForm(EnumUIForm::ShopView)) {
        objShopFree->SetActive(false);
    }
    if (UIExtension::HasUIForm(EnumUIForm::GoldenGunSuccessView)) {
        _objGoldenGun->SetActive(false);
    }
}

void MainView::OnFormEnded(int serialId) {
    // An empty id equals no serial, so a form opened from elsewhere passes both tests by.
    if (serialId == _upgradeViewId) {
        _upgradeViewId.reset();
        // The index is zeroed before the toggle goes off, so whatever SetOn sets off already finds
        // no list open.
        ToggleOf(std::exchange(_lastUpgradeViewIndex, 0))->SetOn(false);
    }
    if (serialId == _toolViewId) {
        _toolViewId.reset();
    }
    // Between two maps there are no tables to count the marks from.
    if (Player().IsLoadAllData()) {
        RefreshCollectionMark();
        RefreshSettingMark();
    }
}

void MainView::RefreshMap() {
    progress->SetFillAmount(Player().GetCurrentMapProgress());
    SpriteLoader::SetSprite(progressBg, Constant::Atlas::MainView, IsMapFull() ? "map_progress_green" : "map_progress");
    // On the last map the bar turns green when full, yet this mark stays hidden.
    mapCompletedObj->SetActive(IsNextMapDue());
    ShowEnergyDrink(Player().IsToolInUse(EnumTools::EnergyDrink));
    RefreshGoldenGun();
    CheckAlpaca();
    RefreshShopMark();
    RefreshSettingMark();
}

void MainView::RefreshOnMapChanged() {
    RefreshMap();
    RefreshIdleMoney(true);
    SetTypeIcons();
    SetBatteryRed(false);
    ShowBattery();

    // Money still waiting for its coins is dropped and both counts are stopped before the new
    // amount is shown, as a live count would write over it.
    m_AnimationMoneyCache = 0;
    m_TweenGetMoney.Kill();
    m_TweenNormalMoneyUpdate.Kill();
    ShowMoney(Player().CurrentMoney());

    const bool isInEvent = Player().IsInEvent();
    _btnEventReturn->Object().SetActive(isInEvent);
    mapTra->SetActive(!isInEvent);
    // Only x moves, to 13 in an event and 37 otherwise; y is kept as it stands.
    _tsfTopInfo->SetLocalPosition({isInEvent ? kTopInfoEventX : kTopInfoX, _tsfTopInfo->LocalPosition().y});
}

}  // namespace kelvario

#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "ui/game_form_ex.h"

namespace kelvario {

class Button;
class Image;
class Material;
class ParticleEffect;
class SingleAnimationCompletedEvent;
class Skeleton;
class TapHandler;
class Text;
class Toggle;
enum class EnumUIForm;
struct CloseUIFormCompleteEventArgs;
struct GetCollectionEventArgs;
struct ToolStateChangedEventArgs;
struct UserMoneyChangedEventArgs;

// The head-up display over the studio: the purse, the income, the battery, the map's progress, the bottom bar and the
// buttons to everything else. It opens once and stays for the whole run. It only shows the player's state, and
// refreshes on game events; the widgets around it (gifts, comments, fans) look after themselves.
class MainView final : public GameFormEx {
public:
    // Tells the player's state whether the finger is down, and shows the income that follows from it.
    void RefreshIdleMoney(bool isImmediately);
    void PlayBatteryAnimOnTap(bool isTap);
    void CheckAlpaca();

    void Bind(Fields& fields) override;

private:
    // main_view.cpp: setting up, the buttons and the map
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void Update() override;
    void SubscribeEvents();
    void WireButtons();
    void OpenOnClick(Button& button, EnumUIForm form, std::any userData = {});
    void PublishAnchors();
    void SetUI();
    void OnMapButton();
    void OnToolsButton();
    void OnBatteryTapped();
    void OnUpgrade();
    void OnStarArrived();
    void OnToolStateChanged(const ToolStateChangedEventArgs& event);
    void OnFormOpened();
    void OnFormEnded(int serialId);
    void RefreshMap();
    void RefreshOnMapChanged();

    // main_view_purse.cpp: money and bullion
    void OnMoneyChanged(const UserMoneyChangedEventArgs& event);
    void CountUpMoney();
    void OnCashCoinArrived(const SingleAnimationCompletedEvent& event);
    void OnBullionCoinArrived(const SingleAnimationCompletedEvent& event);
    Tween CountMoneyTo(double target, float seconds, int stepsPerRedraw);
    void ShowMoney(double value);
    void ShowBullion();
    void Highlight(Text& text, bool isHighlighted) const;
    Tween PulseIcon(SceneObject& icon);

    // main_view_income.cpp: the income and the battery
    bool IsTapping() const;
    void SetIdleTxt(bool isImmediately);
    void ShowIncome(double value);
    void SetIncomeColor();
    void PulseIncome();
    void ShowBattery();
    void SetBatteryRed(bool isRed);
    void ShowEnergyDrink(bool isRunning);

    // main_view_tabs.cpp: the bottom bar
    void OnTypeToggled(int typeId, bool isOn);
    void OpenUpgradeList(int typeId, int itemId);
    void CloseUpgradeList();
    void GoToUpgrade(int typeId, int itemId);
    void GoToCheapestUpgrade();
    Toggle* ToggleOf(int typeId) const;
    void SetTypeIcons();
    void SetToggleIcon(int typeId, bool isOpen);

    // main_view_marks.cpp: badges and offers
    void OnGetCollection(const GetCollectionEventArgs& event);
    void SetCollectionMark(bool isShown, int count);
    void RefreshCollectionMark();
    void RefreshShopMark();
    void RefreshSettingMark();
    void RefreshGoldenGun();

    Handle<Text> _txtCurrentMoney;
    Handle<Text> _txtCurrentBullion;
    Handle<Text> _txtCurrentIdle;
    Handle<Text> txtNewCollectionCount;
    std::vector<Handle<Toggle>> _togTypes;
    std::vector<Handle<Image>> imgTogs;
    Handle<Button> _btnTools;
    Handle<Button> _btnShop;
    Handle<Button> _btnSetting;
    Handle<Button> _btnOpenDebugView;
    Handle<Button> btnCollection;
    Handle<Button> mapBtn;
    Handle<Button> _btnGoldenGun;
    Handle<Button> _btnEventReturn;
    Handle<Button> _btnAlpaca;
    Handle<SceneObject> _currentIdleTra;
    Handle<SceneObject> mapTra;
    Handle<SceneObject> chestTra;
    Handle<SceneObject> cashTra;
    Handle<SceneObject> bullionTra;
    Handle<SceneObject> tsfBattery;
    Handle<SceneObject> tsfBatteryContent;
    Handle<SceneObject> _tsfTopInfo;
    Handle<Image> progress;
    Handle<Image> progressBg;
    Handle<Image> imgBatteryProgress;
    Handle<Image> imgCollectionTip;
    std::shared_ptr<const Material> _originalMat;
    std::shared_ptr<const Material> _outlineMat;
    Handle<TapHandler> _tapHandler;
    Handle<ParticleEffect> psStar;
    Handle<SceneObject> battery;
    Handle<SceneObject> _objThunder;
    Handle<SceneObject> mapCompletedObj;
    Handle<SceneObject> objShopFree;
    Handle<SceneObject> _objGoldenGun;
    Handle<SceneObject> _objAlpaca;
    Handle<SceneObject> _objSettingTip;
    Handle<SceneObject> _objCollection;
    Handle<Skeleton> _sgAlpaca;

    std::optional<int> _upgradeViewId;
    std::optional<int> _toolViewId;
    int _lastUpgradeViewIndex = 0;  // the type whose list is open or loading; 0 for none
    int mClickTimes = 0;
    double m_CurrentMoneyShow = 0;
    double m_AnimationMoneyCache = 0;  // gained, but not shown until its coins arrive
    double m_CurrentIdleMoneyShow = 0;
    bool m_IsBatteryRed = false;
    bool logLowFPS = false;
    Lifetime m_GoldenGunIconLoad;

    TweenSlot m_TweenNormalMoneyUpdate;
    TweenSlot m_TweenGetMoney;
    TweenSlot m_TweenTap;
    TweenSlot m_TweenUpgrade;
    TweenSlot m_CashSeq;
    TweenSlot m_BullionSeq;
    TweenSlot m_MapSeq;
    TweenSlot m_BatteryTapSeq;
};

}  // namespace kelvario

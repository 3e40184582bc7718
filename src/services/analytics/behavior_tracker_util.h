/*
 * Defines the analytics events as compile-time constants, where the template arguments fix what a
 * caller must pass and the initializer gives the event name followed by one key per argument.
 * Calling a row pairs keys and arguments by position and hands them to SendAnalyticsEvent, which
 * numbers the event and queues it for sending. The rows hold no changing state. Plain functions
 * stand in where a row is not enough: to take any event name, to leave out the base parameters, or
 * to look up values that the caller does not pass.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "services/analytics/analytics_event.h"
#include "services/analytics/event_const_key.h"

// The one way the game records analytics. Each row of the table below is an event: its operation, the types of its
// arguments, its name and the keys that the arguments go out under. A row is called like a function:
//
//     BehaviorTrackerUtil::TrackGetChest("task", "small");
//
// Unless a comment says otherwise, the base parameters that describe the player's state come first.
namespace kelvario::BehaviorTrackerUtil {

using namespace EventConstKey;
using Word = std::string_view;

// Any named event, with the base parameters only.
void TrackBaseEvent(std::string_view eventName);

// These two carry no base parameters, only the event counters.
void TrackLoginResultEvent(bool succeeded, std::int64_t secondsSinceLaunch, std::string_view message);
// Can be called before the play log and the player's data exist: the event numbers are then 0 and
// the event waits in the queue.
void TrackLowFpsEvent();

// These two add values of their own: the minutes and ads spent on the map, and the daily chests left.
void TrackCompleteMapEvent();
// The caller passes only the action; the chest count is read from the player at the moment of the
// call.
void TrackClickShopPageEvent(std::string_view chosenAction);

// The game and its economy
inline constexpr AnalyticsEvent<> TrackAppFirstLaunchEvent{app_first_launch};
// The play log calls this with "launch", which goes out under the key held by the constant from.
inline constexpr AnalyticsEvent<Word> TrackAppLaunchEvent{app_launch, from};
// The play log passes the whole seconds between its OnCreate and its Init.
inline constexpr AnalyticsEvent<std::int64_t> TrackLaunchHomeTimeEvent{launch_home_time, time_since_launch};
// Sent when the application is paused, but not before the play log's Init has run.
inline constexpr AnalyticsEvent<> TrackEnterBackgroundEvent{enter_background};
// Carries nothing of its own: its content is the player's state in the base parameters, sampled by
// a 60-second timer.
inline constexpr AnalyticsEvent<> TrackSyncHeartbeatEvent{sync_heartbeat};
inline constexpr AnalyticsEvent<> TrackNegativeCashEvent{show_negative_cash};
inline constexpr AnalyticsEvent<> TrackCompleteStoryVideoEvent{complete_story_video};
inline constexpr AnalyticsEvent<> TrackCompleteHoldGuideEvent{complete_hold_guide};
// The constructor takes exactly one key per argument type, so a missing or extra key does not
// compile. Two keys in the wrong order do compile, and would send each value under the other's
// name. The item id is text here, while the level is a number.
inline constexpr AnalyticsEvent<Word, int, bool, Word> TrackUpgradeItemEvent{upgrade_item, upgrade_item_id,
                                                                             upgrade_item_level, is_big_level, from};
inline constexpr AnalyticsEvent<> TrackTapHoldEvent{tap_hold};
inline constexpr AnalyticsEvent<> TrackBatteryDeadEvent{out_of_energy};
inline constexpr AnalyticsEvent<> TrackShowFlyingGiftEvent{show_flying_gift};
inline constexpr AnalyticsEvent<Word> TrackClickFlyingGiftEvent{click_flying_gift, type};
// The amount is a plain double and keeps its fraction: 1234.56 goes out as 1234.56, where a row
// that takes Floored would send 1234.
inline constexpr AnalyticsEvent<double> TrackClaimFlyingGiftEvent{claim_flying_gift, cash_amount};
inline constexpr AnalyticsEvent<double, int> TrackShowSpecialGiftPageEvent{show_special_gift_page, cash_amount,
                                                                           multiple};
inline constexpr AnalyticsEvent<Word, double, int> TrackClickSpecialGiftPageEvent{click_special_gift_page, action,
                                                                                  cash_amount, multiple};
inline constexpr AnalyticsEvent<double, int> TrackClaimSpecialGiftEvent{claim_special_gift, cash_amount, multiple};
// Row names and event constants use different words: fans in a row's name are subs in the
// constant, and a map is often a story. Search for both when tracing an event.
inline constexpr AnalyticsEvent<int> TrackReachFansRewardEvent{reach_subs_milestone, milestone_id};
// Floored is built implicitly from a double, so callers pass the raw amount and the fraction is
// cut when the JSON is made.
inline constexpr AnalyticsEvent<int, Floored> TrackClaimFansRewardEvent{claim_subs_milestone, milestone_id,
                                                                        cash_amount};
inline constexpr AnalyticsEvent<> TrackShowNewMapPageEvent{show_newstory_page};
inline constexpr AnalyticsEvent<> TrackEnterNewMapEvent{enter_new_story};
// Only the cash is floored. A reward of 1234.56 cash and 2.5 gold goes out as 1234 and 2.5.
inline constexpr AnalyticsEvent<Floored, double, int> TrackClaimTaskEvent{claim_task_reward, cash_amount, gold_amount,
                                                                          task_id};
// The last two arguments are both int, so the compiler does not notice if the task id and the task
// count are swapped.
inline constexpr AnalyticsEvent<Floored, double, int, int> TrackCompleteTaskEvent{complete_task, cash_amount,
                                                                                  gold_amount, task_id, task_times_map};
inline constexpr AnalyticsEvent<Floored, double, int, int> TrackRefreshTaskEvent{refresh_task, cash_amount, gold_amount,
                                                                                 task_id, task_times_map};
inline constexpr AnalyticsEvent<Floored, std::int64_t> TrackShowOfflinePageEvent{show_offline_page, cash_amount,
                                                                                 offline_time};
inline constexpr AnalyticsEvent<Word, Floored, std::int64_t> TrackClickOfflinePageEvent{click_offline_page, action,
                                                                                        cash_amount, offline_time};
// The flag comes first: true, 500.9 and 3600 send a doubled claim of 500 with an offline time of
// 3600. A number passed in the flag's place would silently turn into true.
inline constexpr AnalyticsEvent<bool, Floored, std::int64_t> TrackClaimOfflineIncomeEvent{
    claim_offline_income, is_x2_claim, cash_amount, offline_time};
// The reason comes before the type, so "task", "small" means a small chest gained from a task.
// Both are text, and a swap compiles.
inline constexpr AnalyticsEvent<Word, Word> TrackGetChest{get_chest, reason, type};
// The three counts go from the highest rarity to the lowest: legendary, epic, rare. All are int,
// so only their position tells them apart.
inline constexpr AnalyticsEvent<Word, Word, int, int, int> TrackOpenChest{open_chest,       reason,      type,
                                                                          legendary_result, epic_result, rare_result};
// The type comes first and the reason last, the opposite of the chest rows above.
inline constexpr AnalyticsEvent<Word, int, Word> TrackGetCollection{get_collection, type, collection_id, reason};
// The level leads and the id ends the list. Both are int, with the type between them.
inline constexpr AnalyticsEvent<int, Word, int> TrackCollectionLevelUp{collection_level_up, current_level, type,
                                                                       collection_id};
inline constexpr AnalyticsEvent<> TrackShowCollectionPageEvent{show_collection_page};
inline constexpr AnalyticsEvent<Word> TrackClickCollectionPageEvent{click_collection_page, action};
inline constexpr AnalyticsEvent<double, Word> TrackGetGoldsEvent{get_golds, gold_amount, reason};
inline constexpr AnalyticsEvent<double, Word> TrackReduceGoldsEvent{reduce_golds, gold_amount, reason};
inline constexpr AnalyticsEvent<Word> TrackUseBoosterEvent{use_booster, type};
inline constexpr AnalyticsEvent<> TrackShowBoosterPageEvent{show_booster_page};
inline constexpr AnalyticsEvent<int> TrackStartStory{start_chat, number};
inline constexpr AnalyticsEvent<int> TrackEndStory{end_chat, number};
inline constexpr AnalyticsEvent<> TrackEnterOrvinelRoom{enter_orvinel_room};
// A Word is a view and owns no text, so the string behind it must stay alive until the call
// returns.
inline constexpr AnalyticsEvent<Word> TrackChangeRoomItem{change_room_item, room_item};
inline constexpr AnalyticsEvent<> TrackShowProfilePage{show_profile_page};
inline constexpr AnalyticsEvent<> TrackClickFeedbackEvent{click_feedback};
inline constexpr AnalyticsEvent<> TrackShowUserInfo{show_user_info};
inline constexpr AnalyticsEvent<> TrackChangeAvatar{change_avatar};
inline constexpr AnalyticsEvent<> TrackChangeName{change_name};

// Advertisements, ad boosters and offers
inline constexpr AnalyticsEvent<Word, double, Word, double, double> TrackImgVideoEvent{
    imp_video, reason, per_value, type, video_value, interstitial_value};
// Covers interstitials as well as videos, with the type telling them apart. An interstitial is
// reported when it closes, a video when its reward arrives.
inline constexpr AnalyticsEvent<Word, double, Word> TrackCompleteVideoEvent{complete_video, reason, per_value, type};
// The time is in seconds from the latest load request to the fill: asked for at 100 and filled at
// 107 gives 7. A retry after a failed load starts the clock again, so failed attempts are not
// included.
inline constexpr AnalyticsEvent<double, Word> TrackFillAdEvent{fill_ad, fill_time, type};
inline constexpr AnalyticsEvent<Word> TrackAfCustomCpeEvent{custom_cpe_event, type};
inline constexpr AnalyticsEvent<int> TrackShowIdleX2PageEvent{show_idle_x2_page, buff_duration};
inline constexpr AnalyticsEvent<Word> TrackClickIdleX2PageEvent{click_idle_x2_page, action};
inline constexpr AnalyticsEvent<int> TrackClaimIdleX2PageEvent{claim_idle_x2_buff, buff_duration};
inline constexpr AnalyticsEvent<int> TrackShowTapX2PageEvent{show_tap_x2_page, buff_duration};
inline constexpr AnalyticsEvent<Word> TrackClickTapX2PageEvent{click_tap_x2_page, action};
inline constexpr AnalyticsEvent<int> TrackClaimTapX2PageEvent{claim_tap_x2_buff, buff_duration};
inline constexpr AnalyticsEvent<> TrackShowFansGiftIconEvent{show_subs_gift_icon};
inline constexpr AnalyticsEvent<Word, Floored, double> TrackShowFansGiftPageEvent{show_subs_gift_page, type,
                                                                                  cash_amount, gold_amount};
// Takes the same three values as the row that shows the page, with the action put in front of
// them.
inline constexpr AnalyticsEvent<Word, Word, Floored, double> TrackClickFansGiftPageEvent{
    click_subs_gift_page, action, type, cash_amount, gold_amount};
inline constexpr AnalyticsEvent<Word, Floored, double> TrackClaimFansGiftPageEvent{claim_subs_gift, type, cash_amount,
                                                                                   gold_amount};
inline constexpr AnalyticsEvent<> TrackShowEnergyIconEvent{show_energy_icon};
inline constexpr AnalyticsEvent<> TrackShowEnergyPageEvent{show_energy_page};
inline constexpr AnalyticsEvent<Word> TrackClickEnergyPageEvent{click_energy_page, action};
inline constexpr AnalyticsEvent<> TrackShowShopPageEvent{show_shop_page};
// The leading flag lets one row report both outcomes of a purchase. Reason, type and product are
// all text, so their order needs care at the call.
inline constexpr AnalyticsEvent<bool, Word, Word, double, Word> TrackBuyIapEvent{buy_iap, result, reason,
                                                                                 type,    prices, product};
inline constexpr AnalyticsEvent<> TrackShowGoldGunPageEvent{show_goldgun_page};
inline constexpr AnalyticsEvent<Word> TrackClickGoldGunPageEvent{click_goldgun_page, action};
inline constexpr AnalyticsEvent<> TrackShowAlpacaPageEvent{show_alpaca_page};
inline constexpr AnalyticsEvent<Word> TrackClickAlpacaPageEvent{click_alpaca_page, action};
inline constexpr AnalyticsEvent<> TrackRefreshPigBank{refresh_piggy_bank};
inline constexpr AnalyticsEvent<> TrackShowPigBankIcon{show_piggy_bank_icon};
// The gold is an int here, unlike the double gold amounts in the rows above. A double passed by a
// caller is cut on the way in, so 12.7 arrives as 12.
inline constexpr AnalyticsEvent<Word, int, Word, Word> TrackShowPigBankPage{show_piggy_bank_page, plan_name,
                                                                            current_piggy_bank_gold, from, status};
// Repeats the four values of the row that shows the page and puts the action last, whereas the
// offline and gift pages put it first.
inline constexpr AnalyticsEvent<Word, int, Word, Word, Word> TrackClickPigBankPage{
    click_piggy_bank_page, plan_name, current_piggy_bank_gold, from, status, action};
inline constexpr AnalyticsEvent<int> TrackSavePigBankBullion{save_piggy_bank_gold, current_piggy_bank_gold};

// Live events
inline constexpr AnalyticsEvent<Word> TrackShowEventIcon{show_event_icon, type};
inline constexpr AnalyticsEvent<Word> TrackShowEventPage{show_event_page, type};
// The type comes before the action here, the other way round from the gift page row.
inline constexpr AnalyticsEvent<Word, Word> TrackClickEventPage{click_event_page, type, action};
inline constexpr AnalyticsEvent<> TrackEnterEventStory{enter_event_story};
inline constexpr AnalyticsEvent<> TrackBackNormalStory{back_normal_story};
inline constexpr AnalyticsEvent<> TrackShowLeaveEventPage{show_leave_event_page};
inline constexpr AnalyticsEvent<Word> TrackClickLeaveEventPage{click_leave_event_page, action};
inline constexpr AnalyticsEvent<> TrackShowEventEndedPage{show_event_ended_page};
inline constexpr AnalyticsEvent<Word> TrackClickEventEndedPage{click_event_ended_page, action};
inline constexpr AnalyticsEvent<int> TrackCompleteEventProgress{complete_event_progress, progress_id};
inline constexpr AnalyticsEvent<> TrackJoinEventRank{join_event_rank};
inline constexpr AnalyticsEvent<> TrackShowRankPage{show_rank_page};
inline constexpr AnalyticsEvent<> TrackShowProgressEventPage{show_progress_event_page};
inline constexpr AnalyticsEvent<> TrackClaimEventReward{claim_event_reward};
inline constexpr AnalyticsEvent<int> TrackGetCoins{get_coins, amount};
// The room item comes before the amount. The types differ, so swapped arguments do not compile.
inline constexpr AnalyticsEvent<Word, int> TrackReduceCoins{reduce_coins, room_item, amount};
// The trophy id is text, while collection, task and milestone ids are int. An id held as a number
// has to be formatted before the call.
inline constexpr AnalyticsEvent<Word> TrackGetTrophy{get_trophy, trophy_id};

}  // namespace kelvario::BehaviorTrackerUtil

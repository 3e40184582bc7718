#pragma once

#include <map>
#include <memory>

#include "ui/widgets/listening_widget.h"

namespace kelvario {

class BoosterOngoingItem;
class ChestHandler;
class ObjectTemplate;
struct PlayToolAddTimeAnimEventArgs;
struct ToolStateChangedEventArgs;

// The running tools on the main screen, one row each in the order of their ids. New rows announce themselves once the
// player is back on the main screen.
class BoosterHandler final : public ListeningWidget {
public:
    const std::map<int, Handle<BoosterOngoingItem>>& Rows() const { return _dictionary; }
    // The rows that have yet to play their intro.
    const std::map<int, Handle<BoosterOngoingItem>>& RowsToAnnounce() const { return m_SdInit; }

    void Bind(Fields& fields) override;

private:
    void Listen(EventSubscriber& events) override;

    void SetList();
    void Create(int id, std::int64_t remain);
    void Remove(int id);
    void ResortItem();
    void OnToolStateChanged(const ToolStateChangedEventArgs& change);
    void OnAddTime(const PlayToolAddTimeAnimEventArgs& added);
    void AnnounceNewRows();

    std::shared_ptr<const ObjectTemplate> item;
    Handle<SceneObject> contentTra;
    Handle<ChestHandler> chestHandler;

    std::map<int, Handle<BoosterOngoingItem>> _dictionary;
    std::map<int, Handle<BoosterOngoingItem>> m_SdInit;
};

}  // namespace kelvario

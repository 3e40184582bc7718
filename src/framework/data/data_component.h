#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/framework_component.h"
#include "framework/data/data_manager.h"

namespace kelvario {

// One entry of the list of data modules that the entry scene asks for.
struct DataItem {
    bool enable = true;
    std::string dataTypeName;
};

// The game's way to its data modules. At start it creates the modules of its list, in that order, and initialises them.
class DataComponent final : public FrameworkComponent, public DataManager {
public:
    std::vector<DataItem> dataItems;

    // Makes these classes known by name and appends them to the list. Call it before the start hook.
    template <typename... Modules>
    void AddDataItems() {
        (AddDataItem(Data::NameOf(typeid(Modules)), [] { return std::make_unique<Modules>(); }), ...);
    }

    // Unloads and preloads every module now, and loads them in the first frame in which all are ready.
    void RefreshAllData(std::function<void()> onLoaded = {});

    void UpdateModule(float elapseSeconds, float realElapseSeconds) override;

protected:
    void OnStart() override;

private:
    using Factory = std::function<std::unique_ptr<Data>()>;

    void AddDataItem(const std::string& typeName, Factory factory);

    std::map<std::string, Factory> m_Factories;
    bool m_IsRefreshing = false;
    std::function<void()> m_OnRefreshed;
};

}  // namespace kelvario

/*
 * Creates the listed data modules at start and reloads them on request over several frames.
 * RefreshAllData unloads and preloads at once; UpdateModule then waits until all modules are
 * ready, loads them and runs the callback.
 */
#include "framework/data/data_component.h"

#include <utility>

#include "engine/core/log.h"

namespace kelvario {

void DataComponent::RefreshAllData(std::function<void()> onLoaded) {
    // Stored before the check, so a call during a refresh starts nothing new but replaces the
    // callback.
    m_OnRefreshed = std::move(onLoaded);
    if (m_IsRefreshing) {
        return;
    }
    UnLoadAllData();
    PreLoadAllData();
    m_IsRefreshing = true;
}

void DataComponent::UpdateModule(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    if (!m_IsRefreshing || !IsAllPreloadReady()) {
        return;
    }
    // Cleared before the callback runs, which may therefore start another refresh.
    m_IsRefreshing = false;
    LoadAllData();
    if (const auto onRefreshed = std::exchange(m_OnRefreshed, {})) {
        onRefreshed();
    }
}

void DataComponent::OnStart() {
    // Collected here first, so that an unknown name or a throwing factory leaves the manager
    // without a partial set.
    std::vector<std::unique_ptr<Data>> modules;
    for (const DataItem& item : dataItems) {
        const auto factory = m_Factories.find(item.dataTypeName);
        if (factory == m_Factories.end()) {
            Log::Error("Can not find data type '{0}'.", item.dataTypeName);
            return;
        }
        try {
            modules.push_back(factory->second());
        } catch (const std::exception& error) {
            Log::Error("Can not create data instance '{0}'. {1}", item.dataTypeName, error.what());
            return;
        }
    }
    for (auto& module : modules) {
        AddData(std::move(module));
    }
    InitAllData();
}

void DataComponent::AddDataItem(const std::string& typeName, Factory factory) {
    m_Factories[typeName] = std::move(factory);
    dataItems.push_back({true, typeName});
}

}  // namespace kelvario

/*
 * Holds the data modules in one vector sorted by priority, which settles both their ownership and
 * the order of their life cycle. Lookup by class goes through FindData, while lookup by name asks
 * the modules for their Name in turn. Init, Preload, Load and Unload run forwards through the list
 * and Shutdown runs backwards.
 */
#include "framework/data/data_manager.h"

#include <algorithm>

#include "framework/base/framework_error.h"

namespace kelvario {

Data* DataManager::GetData(std::string_view name) const {
    if (name.empty()) {
        throw FrameworkError("Param data name invaild.");
    }
    const auto found = std::ranges::find(m_DataInfos, name, [](const DataInfo& info) { return info.m_Data->Name(); });
    return found == m_DataInfos.end() ? nullptr : found->m_Data.get();
}

bool DataManager::HasData(std::string_view name) const {
    return !name.empty() && GetData(name) != nullptr;
}

std::vector<Data*> DataManager::GetAllData() const {
    std::vector<Data*> modules;
    for (const DataInfo& info : m_DataInfos) {
        modules.push_back(info.m_Data.get());
    }
    return modules;
}

void DataManager::AddData(std::unique_ptr<Data> data, int priority) {
    if (!data) {
        throw FrameworkError("Can not add null data");
    }
    const Data& module = *data;
    // For a polymorphic object typeid gives the runtime class, so a module passed as a Data
    // pointer is filed under its own class.
    const std::type_info& type = typeid(module);
    if (FindData(type)) {
        throw FrameworkError("Data Type '{0}' is already exist.", Data::NameOf(type));
    }
    // With priorities 5 and 0 listed, a new 0 goes last and a new 3 goes between them.
    const auto firstLower =
        std::ranges::find_if(m_DataInfos, [priority](const DataInfo& info) { return info.m_Priority < priority; });
    m_DataInfos.insert(firstLower, {std::move(data), &type, priority});
}

void DataManager::RemoveData(Data& data) {
    // A different object of a listed class is refused here, before anything is unloaded.
    if (&RequireData(typeid(data)) != &data) {
        throw FrameworkError("Data '{0}' is not the same instance.", Data::NameOf(typeid(data)));
    }
    data.Unload();
    data.Shutdown();
    // This destroys the object, so the caller's reference must not be used afterwards.
    std::erase_if(m_DataInfos, [&data](const DataInfo& info) { return info.m_Data.get() == &data; });
}

bool DataManager::IsAllPreloadReady() const {
    return std::ranges::all_of(m_DataInfos, [](const DataInfo& info) { return info.m_Data->IsPreloadReady(); });
}

void DataManager::Shutdown() {
    for (auto info = m_DataInfos.rbegin(); info != m_DataInfos.rend(); ++info) {
        info->m_Data->Shutdown();
    }
    // The modules are destroyed only after all have shut down, so one can still reach the others
    // from its Shutdown.
    m_DataInfos.clear();
}

// The addresses are compared first: this is asked many times a frame, and comparing unequal types compares their names.
Data* DataManager::FindData(const std::type_info& type) const {
    auto found = std::ranges::find(m_DataInfos, &type, &DataInfo::m_Type);
    if (found == m_DataInfos.end()) {
        found = std::ranges::find_if(m_DataInfos, [&type](const DataInfo& info) { return *info.m_Type == type; });
    }
    return found == m_DataInfos.end() ? nullptr : found->m_Data.get();
}

Data& DataManager::RequireData(const std::type_info& type) const {
    Data* data = FindData(type);
    if (!data) {
        throw FrameworkError("Data Type '{0}' is not exist.", Data::NameOf(type));
    }
    return *data;
}

void DataManager::ForEachData(void (Data::*step)()) {
    // Walks a copy of the pointers, so a step may add a module; the new one does not get this
    // step.
    for (Data* data : GetAllData()) {
        (data->*step)();
    }
}

}  // namespace kelvario

#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/base/framework_module.h"
#include "framework/data/data.h"

namespace kelvario {

// Owns the data modules, one of each class, and runs their life cycle: higher priorities first, equal ones in the
// order in which they were added. It does not track which phase a module is in.
class DataManager : public FrameworkModule {
public:
    int DataCount() const { return static_cast<int>(m_DataInfos.size()); }

    // The module of exactly this class; never null. Throws when there is none.
    template <typename T>
    T* GetData() const {
        return static_cast<T*>(&RequireData(typeid(T)));
    }
    Data* GetData(std::string_view name) const;

    template <typename T>
    bool HasData() const {
        return FindData(typeid(T)) != nullptr;
    }
    bool HasData(std::string_view name) const;

    std::vector<Data*> GetAllData() const;
    void GetAllData(std::vector<Data*>& results) const { results = GetAllData(); }

    template <typename T>
    T* AddData(int priority = 0) {
        AddData(std::make_unique<T>(), priority);
        return GetData<T>();
    }
    void AddData(std::unique_ptr<Data> data, int priority = 0);

    // Unloads the module, shuts it down and destroys it.
    template <typename T>
    void RemoveData() {
        RemoveData(*GetData<T>());
    }
    void RemoveData(Data& data);

    void InitAllData() { ForEachData(&Data::Init); }
    void PreLoadAllData() { ForEachData(&Data::Preload); }
    void LoadAllData() { ForEachData(&Data::Load); }
    void UnLoadAllData() { ForEachData(&Data::Unload); }
    bool IsAllPreloadReady() const;

    void Shutdown() override;

private:
    struct DataInfo {
        std::unique_ptr<Data> m_Data;
        const std::type_info* m_Type;
        int m_Priority;
    };

    Data* FindData(const std::type_info& type) const;
    Data& RequireData(const std::type_info& type) const;
    void ForEachData(void (Data::*step)());

    std::vector<DataInfo> m_DataInfos;
};

}  // namespace kelvario

/*
 * Describes a sound as one joined entry and offers lookups by sound, group or parameter id. The
 * three lists are filled together from the tables during the load and emptied together, so an
 * entry and the group it points to come from the same load.
 */
#pragma once

#include "data/modules/data_base.h"
#include "data/rows/presentation_rows.h"

namespace kelvario {

using SoundGroupData = DRSoundGroup;
using SoundPlayParamData = DRSoundPlayParam;

// Everything needed to play one sound.
struct SoundData {
    int Id = 0;
    std::string AssetPath;
    // Shared with the other sounds of the same group, and also listed in the module.
    RowPtr<SoundGroupData> Group;
    RowPtr<SoundPlayParamData> SoundPlayParam;
};

// Joins the three sound tables. Only the groups and parameters that some sound uses are listed.
class DataSound final : public TableModule<DRSound> {
public:
    RowPtr<SoundData> GetSoundDataBySoundId(int soundId) const;
    RowPtr<SoundGroupData> GetSoundGroupDataBySoundId(int soundId) const;
    RowPtr<SoundPlayParamData> GetSoundPlayParamDataBySoundId(int soundId) const;
    RowPtr<SoundGroupData> GetSoundGroupDataById(int id) const;
    RowPtr<SoundPlayParamData> GetSoundPlayParamDataById(int id) const;

    // A reference to the live list, whose contents change with a load or unload.
    const std::vector<RowPtr<SoundData>>& GetAllSoundData() const { return m_Sounds; }
    const std::vector<RowPtr<SoundGroupData>>& GetAllSoundGroupData() const { return m_Groups; }
    const std::vector<RowPtr<SoundPlayParamData>>& GetAllSoundPlayParamData() const { return m_PlayParams; }

private:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;
    // Empties the joined lists but leaves the tables alone.
    void Forget();

    std::vector<RowPtr<SoundData>> m_Sounds;
    std::vector<RowPtr<SoundGroupData>> m_Groups;
    std::vector<RowPtr<SoundPlayParamData>> m_PlayParams;
};

}  // namespace kelvario

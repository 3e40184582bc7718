/*
 * Loads the sound, group and play parameter tables and joins them into one entry per sound, with
 * its asset path worked out in advance. The joined lists are built in OnLoad and serve the lookups
 * until the unload.
 */
#include "data/modules/data_sound.h"

#include "util/loading/asset_utility.h"

namespace kelvario {

void DataSound::OnPreload() {
    TableModule::OnPreload();
    LoadDataTable("SoundGroup");
    LoadDataTable("SoundPlayParam");
}

void DataSound::OnLoad() {
    TableModule::OnLoad();
    // Loading again would otherwise append a second set of entries to the first.
    Forget();
    for (const auto& row : Rows()) {
        const auto group = Join(row->SoundGroupId, m_Groups);
        const auto params = Join(row->SoundPlayParamId, m_PlayParams);
        // The group's name decides which asset path is built, so renaming the "Music" group would
        // send its tracks to the sound path.
        const std::string path =
            group->Name == "Music" ? AssetUtility::GetMusicAsset(row->Name) : AssetUtility::GetSoundAsset(row->Name);
        m_Sounds.push_back(std::make_shared<const SoundData>(SoundData{row->Id, path, group, params}));
    }
}

void DataSound::OnUnload() {
    TableModule::OnUnload();
    // OnPreload requested these two tables in addition to the module's own, so they are released
    // here as well.
    GameComponentCenter::DataTable->DestroyDataTable<DRSoundGroup>();
    GameComponentCenter::DataTable->DestroyDataTable<DRSoundPlayParam>();
    Forget();
}

void DataSound::Forget() {
    m_Sounds.clear();
    m_Groups.clear();
    m_PlayParams.clear();
}

RowPtr<SoundData> DataSound::GetSoundDataBySoundId(int soundId) const {
    return FindById(m_Sounds, soundId);
}

RowPtr<SoundGroupData> DataSound::GetSoundGroupDataBySoundId(int soundId) const {
    const RowPtr<SoundData> sound = GetSoundDataBySoundId(soundId);
    return sound ? sound->Group : nullptr;
}

RowPtr<SoundPlayParamData> DataSound::GetSoundPlayParamDataBySoundId(int soundId) const {
    const RowPtr<SoundData> sound = GetSoundDataBySoundId(soundId);
    return sound ? sound->SoundPlayParam : nullptr;
}

RowPtr<SoundGroupData> DataSound::GetSoundGroupDataById(int id) const {
    return FindById(m_Groups, id);
}

RowPtr<SoundPlayParamData> DataSound::GetSoundPlayParamDataById(int id) const {
    return FindById(m_PlayParams, id);
}

}  // namespace kelvario

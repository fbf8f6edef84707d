#pragma once
// The world's record of the current scene: id, table row, map data, the
// drop-out plan, the camera's first look-at point and the three flags that
// drive loading and entry.

#include <atomic>
#include <cstdint>
#include <unordered_map>

class MapDataProvider;
class Data_SceneConfig;
class Data_SceneDropOut;

class SceneResource {
public:
    // Scene kinds of the scene table's type column.
    enum SceneTypeEnum : std::int32_t {
        TYPE_UNKNOWN = -1,
        TYPE_PURE_CLIENT_SCENE = 0,
        TYPE_PVE = 1,
        TYPE_PVP = 3,
        TYPE_SERVER_SELECT = 4,
    };

    void PreInit(std::int32_t resId);
    void Init(const MapDataProvider* provider);
    void OnLoadFinish();
    void NotifyUserEnter();
    void CalculateDropOut();
    std::int32_t GetDropMoney(std::int32_t unitId) const;
    std::int32_t GetDropHp(std::int32_t unitId) const;
    std::int32_t GetDropMp(std::int32_t unitId) const;
    void GetLookAt(float& x, float& y, float& z) const;
    void Release();
    void SetSceneStaticData(const MapDataProvider*) { }

    std::int32_t ResId() const { return m_SceneResId; }
    const MapDataProvider* StaticData() const { return m_SceneStaticData; }
    const Data_SceneConfig* SceneConfig() const { return m_SceneConfig; }
    const Data_SceneDropOut* SceneDropOut() const { return m_SceneDropOut; }
    bool IsWaitSceneLoad() const { return m_IsWaitSceneLoad; }
    bool IsWaitRoomServerConnect() const { return m_IsWaitRoomServerConnect; }
    void SetIsWaitRoomServerConnect(bool v) { m_IsWaitRoomServerConnect = v; }
    bool IsSuccessEnter() const { return m_IsSuccessEnter; }

    // A scene without a row counts as pure-client.
    bool IsPureClientScene() const;
    bool IsPve() const;
    bool IsPvp() const;
    bool IsServerSelectScene() const;
    // Kinds that no scene type makes: always false.
    bool IsPvap() const { return false; }
    bool IsMultiPve() const { return false; }
    bool IsField() const { return false; }
    bool IsCorps() const { return false; }
    bool IsTavern() const { return false; }
    bool IsCorpsBattle() const { return false; }
    bool IsAttempt() const { return false; }
    bool IsPlatformDefense() const { return false; }
    bool IsMobaScene() const { return false; }
    bool IsGold() const { return false; }

private:
    std::int32_t SceneType() const;

    std::int32_t m_SceneResId = 0;
    const MapDataProvider* m_SceneStaticData = nullptr;
    const Data_SceneConfig* m_SceneConfig = nullptr;
    const Data_SceneDropOut* m_SceneDropOut = nullptr;
    std::unordered_map<std::int32_t, std::int32_t> m_DropMoneyData;
    std::unordered_map<std::int32_t, std::int32_t> m_DropHpData;
    std::unordered_map<std::int32_t, std::int32_t> m_DropMpData;
    // The entry flags: the main thread sets them when the map data arrives
    // while the logic thread polls them every tick.
    std::atomic<bool> m_IsWaitSceneLoad = true;
    std::atomic<bool> m_IsWaitRoomServerConnect = true;
    std::atomic<bool> m_IsSuccessEnter = false;
    float m_CameraLookAtX = 0;
    float m_CameraLookAtY = 0;
    float m_CameraLookAtZ = 0;
};

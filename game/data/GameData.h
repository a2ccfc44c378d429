#pragma once

#include "qenCore/base/SingletonT.h"

// The player's saved state. So far it holds the sound switches, which the player state keeps
// (not the sound manager): "Music" and "Sound" in the settings store, both on by default.
// The rest of the state arrives with the player-state issue.
class GameData : public cc::SingletonT<GameData> {
public:
    static constexpr const char* kMusicKey = "Music";
    static constexpr const char* kSoundKey = "Sound";

    // Reads the switches from the settings store and hands them to the sound manager.
    void load();
    // Stores the sound manager's current switches.
    void saveMusic();

    // The daily reset of the pop-up gift switches (run by the first load of a day): gift 1
    // and the big gift may be offered again; the revival gifts stay bought while the day
    // stored at their purchase is today or later. The four switches are stored.
    void refreshPopGiftEnable();

    // Pop-up gift switches: bought, so not offered again until the daily reset.
    bool isAlreadyPayGift1 = false;
    bool isBigGift = false;
    bool isAlreadyPayRevivalGift = false;
    bool isAlreadyPaySuperRevivalGift = false;

private:
    friend class cc::SingletonT<GameData>;
    GameData() = default;
};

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

private:
    friend class cc::SingletonT<GameData>;
    GameData() = default;
};

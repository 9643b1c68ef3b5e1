/// Endless achievements: mirrors completed quests and unlocked characters at the games service.
#pragma once

#include <string>

class SonsuzBasarim {
public:
    /// Unlocks the achievement of a key: a quest's id, or "karakter_" and a character's id. One
    /// that cannot be sent now waits in the preferences for the next sign-in.
    static void Ac(const std::string& anahtar);
    static void BekleyeniGonder();
};

/// Wave gate: once a watched group of enemies has been shown, it waits for all of them to die and
/// then opens the way on, showing what it holds back.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

class HealthSystem;

class DalgaKapisi : public Component {
public:
    std::vector<Ref<Object>> izlenen;    ///< The groups whose enemies must all die.
    std::vector<Ref<Object>> acilacak;   ///< Hidden until the gate opens.
    std::string mesaj = "ÇIKIŞ AÇILDI";  ///< Empty shows none.
    Shared<AudioClip> acilmaSesi;
    float tarama = 0.5f;  ///< Seconds between two checks.

    /// Opens it now; once.
    void Ac();
    /// Open from the start, without a word or a sound, as a gate opened before the checkpoint
    /// that the level starts at.
    void AcikBasla();
    bool Acildi() const { return acildi; }

private:
    void onStart() override;
    void onUpdate() override;

    bool DalgaGorundu() const;
    bool HepsiOldu() const;
    void Goster() const;

    std::vector<Ref<HealthSystem>> dusmanlar;
    bool hazir = false;
    bool acildi = false;
    float sonraki = 0;
};

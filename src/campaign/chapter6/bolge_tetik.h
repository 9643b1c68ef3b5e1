/// Zone trigger: a box of the city that holds back groups of keepers until the player walks in.
/// Then each group shows itself and comes on in measure: its two nearest charge at once, the rest
/// join one at a time while fewer than four of the group fight, and a hurt one alerts its idle
/// mates nearby. While the player still fights a crowd, the zone refuses to open and says so.
#pragma once

#include "platform/scene/component.h"

class EnemyAI;

class BolgeTetik : public Component {
public:
    /// The group roots that it reveals: each holds enemies among its children.
    std::vector<Ref<Object>> acilacak;
    /// The Turkish key shown as it opens; empty shows nothing.
    std::string mesaj;
    /// Refuses to open while the player is still engaged.
    bool oncekiDalgayiBekle = true;
    float yakinSavasYaricapi = 30;
    /// The player is engaged with more than this many fighting enemies within that radius.
    int yakinDusmanEsigi = 2;
    float katilmaAraligi = 1.8f;  ///< Seconds between two joins of a group.
    int aktifTavan = 4;           ///< Another joins only while fewer than this fight.
    float alarmYaricapi = 22;     ///< Round a hurt enemy, within which idle mates are alerted.

    static constexpr float iceridekiDeneme = 0.35f;  ///< Seconds between tries while inside.
    static constexpr float bekleyenDeneme = 0.5f;    ///< The same once armed, anywhere.
    static constexpr float uyariAraligi = 2.5f;      ///< Seconds between two refusals.
    static constexpr int oncuSayisi = 2;

    bool Tetiklendi() const { return tetiklendi; }
    /// False until it has opened; then true once no shown group holds a living enemy.
    bool Temizlendi() const;
    /// Whether the player has more than `esik` fighting enemies within `yaricap` of him. The
    /// judge of time never counts.
    static bool Mesgul(float yaricap, int esik);

private:
    void onCreate() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;

    void Dene();
    void Ac();
    void OncuUyandir(Object& grup) const;
    void AlarmBagla(Object& grup);
    Sequence Katil(Ref<Object> grup);

    bool tetiklendi = false;
    bool kuruldu = false;  ///< The player has entered at least once.
    float sonrakiDeneme = 0;
    float sonrakiUyari = 0;
};

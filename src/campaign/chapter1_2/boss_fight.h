/// The burning eye's encounter: when the player comes near the boss it wakes the boss, starts the
/// boss music, shows a health bar at the top of the HUD and shuts the arena behind him; once the
/// boss has fallen it drains the bar, ends the music, opens both gates and sends him on.
///
/// It belongs on an object of its own: the boss's death switches off what sits on the boss.
#pragma once

#include "platform/scene/component.h"

class BossAI;
class HealthSystem;
class Image;

class BossFight : public Component {
public:
    Ref<BossAI> bossAI;            ///< Its own when unset.
    Ref<HealthSystem> bossHealth;  ///< Its own when unset.
    float tetikMesafesi = 11;      ///< Metres from the boss at which the fight begins.
    Ref<Object> barKok;            ///< Built under "Canvas" when unset.
    Ref<Image> barFill;

    bool Basladi() const { return basladi; }
    bool Bitti() const { return bitti; }

private:
    void onStart() override;
    void onUpdate() override;

    void KurBar();
    void Basla();
    void BarIzle();
    Sequence BarBosaltVeBitir();
    void Bitir();
    static Ref<Object> ArenaParcasi(std::string_view ad);

    Ref<Object> player;
    bool basladi = false;
    bool bitti = false;
    Ref<Object> bariyer;
};

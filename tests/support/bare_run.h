/// An endless run with a bare player, the thirteen guns, and no arena, spawner or HUD.
#pragma once

#include "content/weapons/weapon_records.h"
#include "endless/core/sonsuz_kart_ui.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/core/sonsuz_seviye.h"
#include "player/weapon_system.h"
#include "support/bare_player.h"

class BareRun : public BarePlayer {
protected:
    void SetUp() override
    {
        BarePlayer::SetUp();
        gun = player->add<WeaponSystem>(armWeaponSystem);
        const Ref<Object> rules = Object::create("SonsuzMod");
        run = rules->add<SonsuzMod>();
        level = rules->add<SonsuzSeviye>();
        cards = rules->add<SonsuzKartUI>();
        runFrames(2);
    }

    void addControls() override {}

    Ref<WeaponSystem> gun;
    Ref<SonsuzMod> run;
    Ref<SonsuzSeviye> level;
    Ref<SonsuzKartUI> cards;
};

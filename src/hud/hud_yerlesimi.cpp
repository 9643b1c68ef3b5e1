/*
 * Takes the mode from the running scene's name, and saves a layout by writing it before the
 * applier reads it back, so the write must come first.
 */
#include "hud/hud_yerlesimi.h"

#include "hud/ayar_ui.h"
#include "hud/hud_yerlesim_uygulayici.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"

namespace HudYerlesimi {

std::string Tanim::Ad() const
{
    return AyarUI::T(tr, en);
}

Oge Tanim::Varsayilan() const
{
    return {.id = std::string(id), .x = konum.x, .y = konum.y};
}

std::string_view Mod()
{
    // A scene of another name counts as story.
    return scenes::currentName() == "SonsuzMod" ? Sonsuz : Hikaye;
}

void Kaydet(std::string_view mod, Profil profil)
{
    prefs::setString(Anahtar(mod), Yaz(std::move(profil)));
    prefs::save();
    HudYerlesimUygulayici::Tazele();
}

}  // namespace HudYerlesimi

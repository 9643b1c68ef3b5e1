#include "feedback/sound/boss_muzik.h"

#include "feedback/sound/boss_muzik_forge.h"
#include "feedback/sound/music_manager.h"
#include "feedback/sound/muzik_sistemi.h"

void BossMuzik::onCreate()
{
    if (!ins)
        ins = this;
    kaynak = object()->add<AudioSource>();
    kaynak->loop = true;
}

Ref<BossMuzik> BossMuzik::Instance()
{
    if (!ins)
        ins = findFirst<BossMuzik>();
    return ins ? ins : Object::create("BossMuzik")->add<BossMuzik>();
}

Shared<AudioClip> BossMuzik::Parca(Tema tema) const
{
    if (tema == Tema::Mutant)
        return mutantParca ? mutantParca : BossMuzikForge::Mutant();
    return infernalGozParca ? infernalGozParca : BossMuzikForge::InfernalGoz();
}

void BossMuzik::Hazirla(Tema tema)
{
    const Ref<BossMuzik> muzik = Instance();
    // The eye's theme is made on another thread while the player comes, and taken when the
    // fight begins.
    if (tema == Tema::InfernalGoz && !muzik->infernalGozParca)
        BossMuzikForge::InfernalGozAside();
    else
        muzik->Parca(tema);
}

void BossMuzik::Baslat(Tema tema)
{
    Instance()->Play(tema);
}

void BossMuzik::Play(Tema tema)
{
    if (std::exchange(calisiyor, true))
        return;
    karisim = 0;
    kaynak->volume = 0;
    kaynak->play(Parca(tema));

    // A fade-out that is cut short still holds what it silenced.
    silenced.giveBack();
    for (const Ref<AudioSource>& other : findAll<AudioSource>()) {
        if (other->object() != object() && other->loop && other->spatialBlend < 0.05f)
            silenced.mute(other);
    }
    silenced.disableAll<MusicManager>();
    silenced.disableAll<MuzikSistemi>();

    akis.stop();
    akis = start(FadeTo(1, girisSuresi));
}

void BossMuzik::Bitir()
{
    if (!ins || !std::exchange(ins->calisiyor, false))
        return;
    ins->akis.stop();
    ins->akis = ins->start(ins->FadeOut());
}

void BossMuzik::onUpdate()
{
    // The setting is read every frame, so that its slider is heard during the fight.
    kaynak->volume = clamp01(MuzikSistemi::DuyulanMuzikVol() * ses) * karisim;
}

Sequence BossMuzik::FadeTo(float mix, float duration)
{
    const float from = karisim;
    co_await realTween(duration, [&](float t) {
        karisim = lerp(from, mix, t);
        onUpdate();
    });
}

Sequence BossMuzik::FadeOut()
{
    co_await FadeTo(0, cikisSuresi);
    kaynak->stop();
    silenced.giveBack();
}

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
    Instance()->Parca(tema);
}

void BossMuzik::Baslat(Tema tema)
{
    Instance()->Play(tema);
}

void BossMuzik::Play(Tema tema)
{
    if (std::exchange(calisiyor, true))
        return;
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
    akis = start(FadeTo(clamp01(MuzikSistemi::DuyulanMuzikVol() * ses), girisSuresi));
}

void BossMuzik::Bitir()
{
    if (!ins || !std::exchange(ins->calisiyor, false))
        return;
    ins->akis.stop();
    ins->akis = ins->start(ins->FadeOut());
}

Sequence BossMuzik::FadeTo(float level, float duration)
{
    const float from = kaynak->volume;
    co_await realTween(duration, [&](float t) { kaynak->volume = lerp(from, level, t); });
}

Sequence BossMuzik::FadeOut()
{
    co_await FadeTo(0, cikisSuresi);
    kaynak->stop();
    silenced.giveBack();
}

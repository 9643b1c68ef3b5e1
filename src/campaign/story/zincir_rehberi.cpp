/*
 * Keeps a marker over a target that the gate names. HedefiYenile picks the target, on a timer and
 * whenever the gate calls it, and Kaydir carries the marker there. Bobbing and gliding both write
 * the position, so onUpdate bobs only while no glide runs, round the rest point that an arrival
 * leaves in `taban`.
 */
#include "campaign/story/zincir_rehberi.h"

#include "campaign/story/zincir_diregi.h"
#include "campaign/story/zincir_kapisi.h"

void ZincirRehberi::onStart()
{
    oyuncu = findByTag("Player");
    if (!kapi)
        kapi = findFirst<ZincirKapisi>();
    HedefiYenile();
    taban = position();
}

void ZincirRehberi::onUpdate()
{
    sayac += clocks::delta();
    if (sayac >= guncellemeAraligi) {
        sayac = 0;
        HedefiYenile();
    }
    if (!gecis.isRunning())
        object()->setPosition(
            taban + axis::up * (salinimYuksekligi * std::sin(clocks::now() * salinimHizi)));
}

void ZincirRehberi::HedefiYenile()
{
    if (!kapi)
        return;
    Ref<Object> aday = kapi->object();
    if (!kapi->TamamenAcik()) {
        const Ref<ZincirDiregi> direk =
            kapi->EnYakinKirilmamis(oyuncu ? oyuncu->position() : position());
        aday = direk ? direk->object() : Ref<Object>{};
    }
    if (!aday || aday == hedef)
        return;
    hedef = aday;
    const Vec3 varis = aday->position() + axis::up * yukseklik;
    if (gecisSuresi <= 0) {
        object()->setPosition(varis);
        taban = varis;
        return;
    }
    // The old glide must end first, or two would write the position; the new one sets out from
    // wherever the marker has got to.
    gecis.stop();
    gecis = start(Kaydir(varis));
}

void ZincirRehberi::KapiyiGoster()
{
    // With the target forgotten, HedefiYenile cannot stop at its unchanged-target check, so it
    // reads the gate's present position again even if the gate was already chosen.
    hedef = {};
    HedefiYenile();
}

Sequence ZincirRehberi::Kaydir(Vec3 varis)
{
    const Vec3 bas = position();
    co_await tween(gecisSuresi, [&](float u) {
        object()->setPosition(lerpUnclamped(bas, varis, smoothLerp(0, 1, u)));
    });
    object()->setPosition(varis);
    taban = varis;
}

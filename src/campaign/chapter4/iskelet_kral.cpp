/*
 * Drives a boss fight from onUpdate, which passes through stages in order: waiting for the player
 * to enter the arena, an entrance with a time limit, then the fight until death. In the fight it
 * hands timers and distance to Sec, and SaldiriBaslat runs the chosen attack as a sequence.
 * `ozelMesgul` marks a special move: while it is set, the attack timers, the choice of attacks and
 * the arena clamp rest, and the ordinary brain isn't switched back on. The later helpers serve
 * those sequences with effects, music, camera spots and small steps.
 */
#include "campaign/chapter4/iskelet_kral.h"

#include "campaign/story/kral_oturma_pozu.h"
#include "enemies/enemy_ai.h"
#include "feedback/sound/muzik_sistemi.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/shapes.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene_random.h"
#include "platform/ui/builder.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "shell/zivo_font.h"

// The order of the tests is the priority, and the first match wins. In phase 2 at distance 8, with
// the slam out of reach and no minions due, a ready leap beats a ready salvo, line or dash.
// Nothing is changed here, the caller resets the timers.
IskeletKral::Saldiri IskeletKral::Sec(const Secim& s) const
{
    if (s.faz2 && s.minyonT >= minyonAralik)
        return Saldiri::Minyon;
    if (s.slamT >= (s.faz2 ? slamAralik : slamAralikFaz1) && s.d <= slamYaricap + 2.5f)
        return Saldiri::Slam;
    if (s.faz2 && s.d > 5.5f && s.sicramaT >= sicramaAralik)
        return Saldiri::Sicrama;
    if (s.d > 7 && s.salvoT >= salvoAralik && s.kemikVar)
        return Saldiri::Salvo;
    if (s.faz2 && s.d > 6 && s.hatT >= hatAralik)
        return Saldiri::Hat;
    if (s.d > 5.2f && s.dashT >= dashAralik)
        return Saldiri::Dash;
    if (s.komboT >= komboAralik && s.d <= s.menzil + 2.2f)
        return Saldiri::Kombo;
    return Saldiri::Yok;
}

void IskeletKral::onCreate()
{
    ai = get<EnemyAI>();
    health = get<HealthSystem>();
    agent = get<NavAgent>();
    if (!animator)
        animator = getInChildren<Animator>();
    // He waits inert: no damage taken, and brain, agent and colliders off. Of these, onUpdate
    // switches only the brain back on.
    if (health)
        health->invulnerable = true;
    if (ai)
        ai->setEnabled(false);
    if (agent)
        agent->setEnabled(false);
    CarpistiricilariAc(false);
}

void IskeletKral::onStart()
{
    oyuncu = findByTag("Player");
    oyuncuCan = oyuncu ? oyuncu->get<HealthSystem>() : nullptr;
    for (const Ref<Object>& o : {dogusEfekt, girisBariyer})
        if (o)
            o->setActive(false);
    for (const Ref<Object>& o : lanetGorseller)
        if (o)
            o->setActive(false);
    if (tahtOturak)
        object()->setPose(tahtOturak->position(), tahtOturak->rotation());
    oturmaPozu = object()->getOrAdd<KralOturmaPozu>();
    kilic = object()->findInTree("KralKilic");
    if (kilic) {
        kilicEl = kilic->parent();
        kilicPoz = kilic->localPosition();
        kilicRot = kilic->localRotation();
    }

    // The music sits on an object of its own, not below him, so onDestroy has to remove it
    // separately.
    const Ref<Object> host = Object::create("BossMuzikHost_Kral");
    muzikKaynak = host->add<AudioSource>([&](AudioSource& it) {
        it.clip = bossMuzik;
        it.loop = true;
        it.playOnEnable = false;
        it.volume = 0;
        it.spatialBlend = 0;
        it.priority = 0;
    });

    if (ai) {
        ai->OnSaldiriAni.subscribe(this, [this] {
            if (!ai->isEnabled() && !health->IsDead())
                return;
            TipAyarla(scenes::random<IskeletKral, 15105>().chance(0.5f) ? 1.f : 0.f);
            SesCal(sesKilicSavurma, 0.9f);
        });
        ai->OnHasarAldi.subscribe(this, [this] { SesCal(sesHasar, 0.65f); });
    }
}

void IskeletKral::onDestroy()
{
    if (muzikKaynak)
        destroy(muzikKaynak->object());
}

void IskeletKral::onUpdate()
{
    // Comes before every early return, so a changed music setting is heard in all stages, before
    // the fight and after his death too.
    MuzikYaz();
    if (!health || !ai)
        return;
    // The bar appears with the first wound, not with the fight. A single fatal blow from full
    // health builds none.
    if (!barKok && !health->IsDead() && health->currentHealth < health->maxHealth)
        KurBar();
    if (oldu)
        return;
    if (!savasBasladi) {
        // The player must be `girisPayi` inside the edge, not just on it. Giris has to set
        // `savasBasladi` before its first wait, or the next frame would start a second entrance.
        if (oyuncu && arenaMerkez && ArenaIcinde(oyuncu->position(), girisPayi))
            girisCo = start(Giris());
        return;
    }
    if (girisOynuyor) {
        DuraklatmayaYerAc();
        // Repeated each frame, in case something switches the brain on during the entrance.
        ai->setEnabled(false);
        // Keeps a stuck entrance from holding up the fight for good.
        if (clocks::now() - girisBaslangic > 30)
            GirisiZorlaBitir();
        return;
    }

    ArenayaHapset();
    if (!ozelMesgul && !ai->isEnabled())
        ai->setEnabled(true);
    // The casts prevent integer division: 150 of 600 gives 0.25. The fill's pivot is at its left
    // edge, so it shrinks towards the left.
    if (barFill && health->maxHealth > 0)
        barFill->object()->setLocalScale(
            {clamp01(float(health->currentHealth) / float(health->maxHealth)), 1, 1});
    // Tested before the phase change, since zero health would meet that condition as well.
    if (health->IsDead()) {
        start(Olum());
        return;
    }
    if (!faz2 && float(health->currentHealth) <= faz2Oran * float(health->maxHealth)) {
        start(Faz2Gecis());
        return;
    }
    // The timers below stand still while he is busy or staggered, so the intervals count only his
    // free time.
    if (ozelMesgul || ai->IsStaggered() || !ai->isEnabled())
        return;

    const float dt = clocks::delta();
    for (float* t : {&dashT, &slamT, &minyonT, &komboT, &sicramaT, &salvoT, &hatT})
        *t += dt;
    const Saldiri saldiri = Sec({.faz2 = faz2,
                                 .d = oyuncu ? distance(position(), oyuncu->position()) : 99,
                                 .menzil = ai->attackRange,
                                 .kemikVar = static_cast<bool>(kemikMermi),
                                 .minyonT = minyonT,
                                 .slamT = slamT,
                                 .sicramaT = sicramaT,
                                 .salvoT = salvoT,
                                 .hatT = hatT,
                                 .dashT = dashT,
                                 .komboT = komboT});
    SaldiriBaslat(saldiri);
}

void IskeletKral::SaldiriBaslat(Saldiri saldiri)
{
    if (saldiri == Saldiri::Yok)
        return;
    // Only the chosen attack's timer goes back to 0. The others keep their count, so another ready
    // attack can follow as soon as he is free.
    sonSaldiri = saldiri;
    switch (saldiri) {
    case Saldiri::Minyon:
        minyonT = 0;
        start(MinyonCagir());
        break;
    case Saldiri::Slam:
        slamT = 0;
        start(Slam());
        break;
    case Saldiri::Sicrama:
        sicramaT = 0;
        start(SicramaDarbe());
        break;
    case Saldiri::Salvo:
        salvoT = 0;
        start(KemikSalvo());
        break;
    case Saldiri::Hat:
        hatT = 0;
        start(LanetHatti());
        break;
    case Saldiri::Dash:
        dashT = 0;
        start(Dash());
        break;
    case Saldiri::Kombo:
        komboT = 0;
        start(Kombo());
        break;
    case Saldiri::Yok: break;
    }
}

// Height is ignored, and the y of `arenaYariBoyut` is the half size along z. With a half size of
// 12 and a margin of 2, an offset of 9.9 is inside and 10 is outside. An arena without a centre
// contains everything.
bool IskeletKral::ArenaIcinde(Vec3 nokta, float pay) const
{
    if (!arenaMerkez)
        return true;
    const Vec3 c = arenaMerkez->position();
    return std::abs(nokta.x - c.x) < arenaYariBoyut.x - pay &&
           std::abs(nokta.z - c.z) < arenaYariBoyut.y - pay;
}

void IskeletKral::ArenayaHapset()
{
    // Special moves may cross the edge; he is brought back once they end.
    if (!arenaMerkez || ozelMesgul)
        return;
    const Vec3 c = arenaMerkez->position();
    const Vec3 p = position();
    const Vec3 kisik{clamp(p.x, c.x - arenaYariBoyut.x, c.x + arenaYariBoyut.x), p.y,
                     clamp(p.z, c.z - arenaYariBoyut.y, c.z + arenaYariBoyut.y)};
    // The tolerance spares him a warp, and with it the loss of his path, for tiny overshoots at
    // the edge.
    if (std::abs(kisik.x - p.x) < 0.02f && std::abs(kisik.z - p.z) < 0.02f)
        return;
    // A live agent is moved through its own warp, so that it and the object agree on the position.
    // The old path and speed would lead him out again.
    if (agent && agent->isEnabled() && agent->isOnMesh()) {
        agent->warp(kisik);
        agent->clearPath();
        agent->setVelocity({0, 0, 0});
    } else {
        object()->setPosition(kisik);
    }
}

Sequence IskeletKral::Faz2Gecis()
{
    // Both flags are set before the first wait, so the next onUpdate neither starts this again nor
    // picks an attack during the scream.
    faz2 = true;
    ozelMesgul = true;
    ai->setEnabled(false);
    if (agent && agent->isEnabled() && agent->isOnMesh())
        agent->clearPath();
    Tetik("Ciglik");
    SesCal(sesFaz2, 1);
    CameraShake::Request(1, 0.3f);
    for (const Ref<Object>& o : lanetGorseller)
        if (o)
            o->setActive(true);
    SokDalgasi(position(), 7, 0.7f);
    co_await seconds(1.6f);

    // These changes build on the current values and are never undone here, so this must run once
    // per fight. A cooldown of 2 becomes 1.1.
    ai->attackDamage += 8;
    ai->attackCooldown *= 0.55f;
    // The brain sets the agent's speed from its own in every frame, so the quickening goes there.
    ai->TabanHizAyarla(ai->TabanHiz() * 1.45f);
    if (muzikKaynak)
        muzikKaynak->pitch = 1.06f;
    ai->setEnabled(true);
    ai->ZorlaAggro();
    ozelMesgul = false;
    // Dash and slam start counting afresh, while the minions get a head start: with an interval of
    // 20 they are due after 8 more seconds of free time.
    dashT = slamT = 0;
    minyonT = 0.6f * minyonAralik;
}

void IskeletKral::KurBar()
{
    if (barKok)
        return;
    const auto canvas = ui::overlay("IskeletKralBarCanvas", 400, {1920, 1080}, 1);
    barKok = ui::node(canvas, "KralBar").pin({0.5f, 1}).at(0, -26).size(560, 46).object();
    ui::label(barKok, "Isim", "SKELETON KING")
        .font(ZivoFont::Baslik(), 21)
        .bold()
        .align(ui::center)
        .noWrap()
        .color({0.55f, 1, 0.6f, 1})
        .span({0, 0.5f}, {1, 1})
        .untouchable();
    const auto arka =
        ui::image(barKok, "Arka", {0, 0, 0, 0.62f}).span({0, 0}, {1, 0.45f}).untouchable();
    barFill = ui::image(arka, "Fill", {0.25f, 0.95f, 0.4f, 1})
                  .stretch(2)
                  .pivot({0, 0.5f})
                  .untouchable()
                  .ref();
}

void IskeletKral::SesCal(const Shared<AudioClip>& klip, float carpan)
{
    if (!klip)
        return;
    // Made on the first sound and reused for later ones.
    if (!sesKaynak) {
        sesKaynak = object()->add<AudioSource>([](AudioSource& it) {
            it.playOnEnable = false;
            it.makeSpatial(6, 55, 0.75f);
        });
    }
    sesKaynak->pitch = 1;
    sesKaynak->playOneShot(klip, sesSeviyesi * carpan);
}

Shared<Material> IskeletKral::LanetMat()
{
    // One material is made on first use and handed to every wave and telegraph, so it should not
    // be tinted for a single shape.
    if (!_lanetMat) {
        _lanetMat = Material::unlit({0.2f, 1, 0.45f, 0.55f}, Blend::Alpha);
        // The curse's mark, where the chapter paints one, gives its shapes a rim and runes.
        if (const Shared<Texture> isaret =
                resources::load<Texture>("Bosses/IskeletKral/LanetIsareti"))
            _lanetMat->setTexture(isaret);
    }
    return _lanetMat;
}

void IskeletKral::SokDalgasi(Vec3 poz, float yaricap, float sure)
{
    start(SokDalgasiCo(poz, yaricap, sure));
}

Sequence IskeletKral::SokDalgasiCo(Vec3 poz, float yaricap, float sure)
{
    const Ref<Object> dalga = createShape(Shape::Sphere, "SokDalga", {}, LanetMat());
    dalga->setPosition(poz + axis::up * 0.3f);
    // Removes the wave also when the sequence is stopped halfway, because the guard lives in the
    // coroutine's frame.
    const ScopeGuard git([dalga] {
        if (dalga)
            destroy(dalga);
    });
    for (float t = 0; dalga;) {
        t += clocks::delta();
        const float k = t / sure;
        // The radius grows from 0.4 to `yaricap`, so a wave of 7 is at 3.7 halfway. The scale
        // takes the diameter, hence the doubling below, while the height flattens from 0.4 to
        // about 0.05.
        const float r = 0.4f + (yaricap - 0.4f) * clamp01(k);
        dalga->setLocalScale({2 * r, (1 - k) * 0.35f + 0.05f, 2 * r});
        if (t >= sure)
            break;
        co_await nextFrame();
    }
}

Sequence IskeletKral::IsikPatlat(Ref<Light> l)
{
    if (!l)
        co_return;
    const float b = l->intensity;
    for (float t = 0; l && t < 0.55f;) {
        t += clocks::delta();
        // Jumps to almost 3.2 times the intensity and falls back evenly: a light of 2 stands at
        // 4.2 halfway. The min keeps a long last frame from dipping below the starting value.
        l->intensity = b * (1 + 2.2f * (1 - std::min(t, 0.55f) / 0.55f));
        co_await nextFrame();
    }
    if (l)
        l->intensity = b;
}

void IskeletKral::IsiklariPatlat(float menzil, bool dahil)
{
    for (const Ref<Light>& l : findAll<Light>()) {
        if (l->type != LightType::Point)
            continue;
        const float d = distance(l->position(), position());
        // `dahil` decides whether a light exactly at `menzil` still flares.
        if (dahil ? d <= menzil : d < menzil)
            start(IsikPatlat(l));
    }
}

Sequence IskeletKral::MuzikRampa(float hedef, float sure)
{
    for (float t = 0; muzikKaynak;) {
        t += clocks::realDelta();
        // The share climbs from 0, in real time, so slow motion doesn't delay it. Testing the end
        // first also keeps a `sure` of 0 from dividing by zero.
        muzikPay = t >= sure ? hedef : hedef * clamp01(t / sure);
        MuzikYaz();
        if (t >= sure)
            co_return;
        co_await nextFrame();
    }
}

void IskeletKral::MuzikYaz()
{
    // His theme is made as loud as every other song: at the other bosses' level it sits beside
    // them, and like them it follows the music setting.
    constexpr float temaDuzeyi = 0.5f;
    if (muzikKaynak)
        muzikKaynak->volume = muzikPay * temaDuzeyi * MuzikSistemi::DuyulanMuzikVol();
}

// Looks for a camera spot with a clear line to `hedef`: first the wished one, then 4.5 and 7 to
// either side. If all are blocked, it settles for a spot 3.5 above the wish, without testing that
// one.
Vec3 IskeletKral::KameraNoktasi(Vec3 istenen, Vec3 hedef) const
{
    Vec3 yon = flat(hedef - istenen);
    // Points straight above each other have no flat direction, and normalizing zero must be
    // avoided. The sideways steps then vanish and all candidates coincide.
    yon = length(yon) < 0.00001f ? Vec3(0) : normalized(yon);
    Vec3 yan = cross(axis::up, yon);
    yan = length(yan) < 0.00001f ? Vec3(0) : normalized(yan);
    for (const float ofset : {0.f, 4.5f, -4.5f, 7.f, -7.f}) {
        const Vec3 aday = istenen + yan * ofset;
        const Vec3 ray = hedef - aday;
        const float boy = length(ray);
        if (boy < 0.0001f)
            return aday;
        const auto hit = physics::raycast(aday, ray / boy, boy, layers::all, Triggers::Ignore);
        // A hit this close to the target counts as reaching it.
        if (!hit || distance(hit->point, hedef) < 1.6f)
            return aday;
        // His own body, whatever part of it is hit, doesn't block the view.
        if (hit->collider && hit->collider->object()->root() == object()->root())
            return aday;
    }
    return istenen + axis::up * 3.5f;
}

// Small shared steps.

void IskeletKral::Tetik(std::string_view ad) const
{
    if (animator)
        animator->setTrigger(ad);
}

void IskeletKral::TipAyarla(float tip) const
{
    if (animator)
        animator->setFloat("Tip", tip);
}

void IskeletKral::CarpistiricilariAc(bool acik) const
{
    for (const Ref<Collider>& c : getAllInChildren<Collider>())
        c->setEnabled(acik);
}

void IskeletKral::AjanDur() const
{
    // Path and speed are touched only on an enabled agent that stands on the mesh, the same
    // condition as in ArenayaHapset and Faz2Gecis.
    if (agent && agent->isEnabled() && agent->isOnMesh()) {
        agent->clearPath();
        agent->setVelocity({0, 0, 0});
    }
}

void IskeletKral::OyuncuyaDon() const
{
    if (!oyuncu)
        return;
    // Flattened, so he turns without tilting towards a higher or lower player. Almost on top of
    // him there is no usable direction, and he keeps his facing.
    const Vec3 yon = flat(oyuncu->position() - position());
    if (length(yon) > 0.1f)
        object()->setRotation(lookRotation(normalized(yon)));
}

void IskeletKral::OyuncuyaVur(int hasar) const
{
    if (oyuncuCan)
        oyuncuCan->TakeDamage(hasar);
}

void IskeletKral::ZorlaKovala() const
{
    if (!ai)
        return;
    ai->setEnabled(true);
    ai->ZorlaAggro();
}

// Returns the shape at its default size and keeps no hold on it, so the caller has to scale it and
// remove it. The small lift keeps it from flickering against the floor.
Ref<Object> IskeletKral::Telegraf(std::string ad, bool silindir, Vec3 poz)
{
    const Ref<Object> t =
        createShape(silindir ? Shape::Cylinder : Shape::Cube, std::move(ad), {}, LanetMat());
    t->setPosition(poz + axis::up * 0.06f);
    return t;
}

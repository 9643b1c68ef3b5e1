/*
 * Runs the mutant boss from sleep to defeat. onStart gathers bones, templates and sounds; onUpdate
 * wakes the boss when the player comes near, then keeps the bar, tests the health thresholds and,
 * while no attack is running, chases the player and starts what zombiBoss::Sec picks. The pose
 * sequences only write numbers such as kolEkstra and govdePitch, which onLateUpdate lays over the
 * animated model. Attack timers hold the moment from which an attack is ready again, not the
 * seconds left.
 */
#include "campaign/chapter1_2/zombi_boss_ai.h"

#include "campaign/chapter1_2/arena_kapisi.h"
#include "campaign/story/boss_giris.h"
#include "enemies/enemy_ai.h"
#include "feedback/sound/boss_muzik.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"
#include "platform/ui/builder.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "player/player_controller.h"
#include "shell/dil.h"
#include "shell/zivo_font.h"

namespace {

constexpr float uyanmaYuksekligi = 3;
/// How far the player's feet may stand below the boss's and still be on its floor: less than a
/// storey, so that a player who climbs onto something in the room below, under its floor, is no
/// nearer for that.
constexpr float uyanmaAltSiniri = 1.5f;
constexpr float oluMesafesi = 14;
constexpr float oluYuksekligi = 3;
constexpr float ilkCiglikGecikmesi = 4;
constexpr float donusHizi = 5;
constexpr float minyonCanOrani = 0.6f;
constexpr const char* minyonYolu = "Creatures/Zombie";

constexpr Color asitRenk{0.35f, 0.9f, 0.2f, 1};
constexpr Color asitEmis{0.48f, 1.6f, 0.24f, 1.6f};
constexpr Color cesetRenk{0.45f, 0.55f, 0.35f, 1};
constexpr Color dalgaRenk{0.9f, 0.55f, 0.2f, 1};
constexpr Color dalgaEmis{1.8f, 0.9f, 0.18f, 1.8f};

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int YarimCift(float deger)
{
    return static_cast<int>(std::nearbyint(deger));
}

}  // namespace

namespace zombiBoss {

// The order of the tests is the priority: the first attack that is due and in range wins. The
// scream ignores distance and comes before all else; the minion call ignores it too, but gets its
// turn only when nothing above it fits.
Saldiri Sec(const Hazirlik& h, const Menziller& m)
{
    if (h.simdi >= h.ciglik)
        return Saldiri::Ciglik;
    if (h.d <= m.melee && h.simdi >= h.melee)
        return Saldiri::KolSavur;
    if (h.d <= m.slam && h.simdi >= h.slam)
        return Saldiri::GroundSlam;
    if (h.d >= m.kusmukEnAz && h.d <= m.kusmuk && h.simdi >= h.kusmuk)
        return Saldiri::Kusmuk;
    if (h.d >= m.cesetEnAz && h.d <= m.ceset && h.simdi >= h.ceset)
        return Saldiri::CesetFirlat;
    if (h.simdi >= h.minyon)
        return Saldiri::Minyon;
    return Saldiri::Yok;
}

// Gives 0 to 180 degrees, and 0 when either vector has no level part. The clamp matters because
// rounding can push the dot product just past 1, where acos returns NaN.
float DuzAci(Vec3 a, Vec3 b)
{
    const Vec3 u = flat(a);
    const Vec3 v = flat(b);
    if (lengthSquared(u) <= 0 || lengthSquared(v) <= 0)
        return 0;
    return std::acos(clamp(dot(normalized(u), normalized(v)), -1, 1)) * radToDeg;
}

// Starts and ends slowly: 0.25 gives about 0.16, 0.5 gives 0.5.
float Yumusak(float k)
{
    k = clamp(k, 0, 1);
    return k * k * (3 - 2 * k);
}

// Starts fast and ends slowly: 0.5 already gives 0.875.
float Patla(float k)
{
    k = clamp(k, 0, 1);
    return 1 - (1 - k) * (1 - k) * (1 - k);
}

}  // namespace zombiBoss

// Positions are kept oldest first, and the oldest is dropped once there are more than
// oluPozSiniri.
void ZombiBossAI::OluKaydet(Vec3 p)
{
    oluPozlar.push_back(p);
    if (std::ssize(oluPozlar) > oluPozSiniri)
        oluPozlar.erase(oluPozlar.begin());
}

// Searches depth first and includes the root itself; of several objects with the same name the
// first one met wins.
Ref<Object> ZombiBossAI::KemikBul(Ref<Object> kok, std::string_view ad)
{
    if (!kok)
        return {};
    if (kok->name == ad)
        return kok;
    for (const Ref<Object>& cocuk : kok->children()) {
        if (const Ref<Object> bulunan = KemikBul(cocuk, ad))
            return bulunan;
    }
    return {};
}

// Emission is set only if a colour channel exceeds 0.01, so passing black gives a material that
// does not glow.
Shared<Material> ZombiBossAI::YeniMat(Color renk, Color emis)
{
    const Shared<Material> mat = Material::lit(renk);
    if (std::max({emis.r, emis.g, emis.b}) > 0.01f)
        mat->setEmission(emis);
    return mat;
}

bool ZombiBossAI::EnYakinOlu(Vec3& poz) const
{
    poz = Vec3(0);
    // Starting from the reach itself lets one comparison test both the range and the nearest so
    // far. When nothing fits, poz stays zero and the result is false.
    float enIyi = oluMesafesi;
    bool var = false;
    for (const Vec3& p : oluPozlar) {
        const float d = distance(p, position());
        if (d < enIyi && std::abs(p.y - position().y) < oluYuksekligi) {
            enIyi = d;
            poz = p;
            var = true;
        }
    }
    return var;
}

void ZombiBossAI::onStart()
{
    agent = get<NavAgent>();
    hp = get<HealthSystem>();
    OyuncuyuBul();
    if (agent) {
        agent->speed = takipHizi;
        agent->isStopped = true;
    }
    if (hp) {
        hp->OnDeath.subscribe(this, [this] { Olum(); });
        // No damage counts until Uyan lifts this.
        hp->invulnerable = true;
    }
    KemikleriBul();
    asitMat = YeniMat(asitRenk, asitEmis);
    cesetMat = YeniMat(cesetRenk, colors::black);
    dalgaMat = YeniMat(dalgaRenk, dalgaEmis);
    SablonlariKur();
    sesKaynak = object()->add<AudioSource>([](AudioSource& it) {
        it.makeSpatial(7, 50, 0.5f);
        it.volume = 0.9f;
    });
    SesleriKur();
    // Has to follow SablonlariKur, because the search skips enemies inside sablonKabi.
    OlumleriKaydet();
    // Counted from the start, not from waking: a boss woken later than this has its scream due at
    // the first choice.
    ciglikZamani = Simdi() + ilkCiglikGecikmesi;
}

void ZombiBossAI::OyuncuyuBul()
{
    player = findByTag("Player");
    if (!player)
        return;
    pc = player->get<PlayerController>();
    playerHp = player->get<HealthSystem>();
}

void ZombiBossAI::KemikleriBul()
{
    kolBone = KemikBul(object(), "Shoulder_R");
    beldenKemik = KemikBul(object(), "Spine_03");
    if (const Ref<Animator> an = getInChildren<Animator>(Search::IncludeInactive))
        gorselKok = an->object();
    else if (object()->childCount() > 0)
        gorselKok = object()->child(0);
    if (gorselKok) {
        // The rest pose is kept because onLateUpdate builds each body lean from it.
        gorselBasPoz = gorselKok->localPosition();
        gorselBasRot = gorselKok->localRotation();
    }
    if (const Ref<Object> ikiz = object()->findChild("zombie_ikiz")) {
        for (const char* ad : {"Shoulder_L", "Shoulder_R", "UpperLeg_L", "UpperLeg_R"}) {
            // The search starts at the twin, since the boss's own skeleton uses such bone names
            // too.
            if (const Ref<Object> uzuv = KemikBul(ikiz, ad))
                ikizUzuvlar.push_back(uzuv);
        }
    }
}

void ZombiBossAI::SablonlariKur()
{
    const Ref<Object> model = minyonModeli ? minyonModeli : resources::loadTemplate(minyonYolu);
    if (!model)
        return;
    sablonKabi = Object::create("MutantSablonlari");
    // The holder is switched off before anything is cloned into it, so the template never becomes
    // active in the scene.
    sablonKabi->setActive(false);
    minyonSablon = clone(model, sablonKabi);
    minyonSablon->name = "MinyonSablon";
    minyonSablon->setActive(false);
    if (const Ref<HealthSystem> can = minyonSablon->get<HealthSystem>()) {
        const Ref<HealthSystem> asil = model->get<HealthSystem>();
        // The full health is read from the model where it has any, and the template gets 60
        // percent of it: 100 becomes 60. Minions cloned from it drop nothing.
        const int enCok = asil ? asil->maxHealth : can->maxHealth;
        can->maxHealth = can->currentHealth = YarimCift(minyonCanOrani * float(enCok));
        can->dropOnDeath = {};
    }
    CesetSablonuKur();
}

// Makes a still body out of the minion template, which must exist by now. Skinned parts are baked
// into plain meshes, plain parts share their mesh, and parts without a mesh are left out.
void ZombiBossAI::CesetSablonuKur()
{
    cesetSablon = Object::create("CesetSablon", sablonKabi);
    cesetSablon->setActive(false);
    // The corpse's root takes the template's pose and scale, so that the parts, placed in world
    // space below, keep their layout around it.
    cesetSablon->setPose(minyonSablon->position(), minyonSablon->rotation());
    cesetSablon->setLocalScale(minyonSablon->worldScale());
    for (const Ref<Renderer>& gorsel :
         minyonSablon->getAllInChildren<Renderer>(Search::IncludeInactive)) {
        Shared<Mesh> mesh;
        if (const Ref<SkinnedRenderer> deri = gorsel->object()->get<SkinnedRenderer>();
            deri && deri == gorsel && deri->mesh) {
            // The scale is left out of the bake because the part gets the world scale below; baked
            // in, it would count twice.
            mesh = deri->bakePose(BakedScale::LeftOut);
            mesh->name = "BossCorpseMesh";
            cesetMeshleri.push_back(mesh);
        } else if (const Ref<MeshRenderer> duz = gorsel->object()->get<MeshRenderer>();
                   duz && duz == gorsel) {
            mesh = duz->mesh;
        }
        if (!mesh)
            continue;
        const Ref<Object> parca = createModel(mesh, gorsel->object()->name, {});
        parca->get<MeshRenderer>()->materials = gorsel->materials;
        parca->setPose(gorsel->position(), gorsel->rotation());
        parca->setLocalScale(gorsel->object()->worldScale());
        parca->setParent(cesetSablon, Keep::WorldPose);
    }
}

void ZombiBossAI::SesleriKur()
{
    // A clip that is already set is kept; the path only fills an empty one.
    const auto yukle = [](Shared<AudioClip>& klip, std::string_view yol) {
        if (!klip)
            klip = resources::load<AudioClip>(yol);
    };
    yukle(sesSlam, "Ses/Boss/Mutant/Slam");
    yukle(sesCiglik, "Ses/Boss/Mutant/Ciglik");
    yukle(sesCeset, "Ses/Boss/Mutant/Ceset");
    yukle(sesKusmuk, "Ses/Boss/Mutant/Kusmuk");
}

// Covers the enemies present at this moment, inactive ones included; later ones are not subscribed
// here. The handler holds the dying body's handle and checks it before reading the position.
void ZombiBossAI::OlumleriKaydet()
{
    for (const Ref<EnemyAI>& dusman : findAll<EnemyAI>(Search::IncludeInactive)) {
        const Ref<HealthSystem> can = dusman->get<HealthSystem>();
        if (!can || dusman->object()->isWithin(sablonKabi))
            continue;
        const Ref<Object> govde = dusman->object();
        can->OnDeath.subscribe(this, [govde] {
            if (govde)
                OluKaydet(govde->position());
        });
    }
}

void ZombiBossAI::onDisable()
{
    ParcalariTemizle();
}

void ZombiBossAI::onDestroy()
{
    // The bar hangs under the canvas and the templates under a holder of their own, outside the
    // boss's object, so they have to be destroyed by hand.
    ParcalariTemizle();
    destroy(sablonKabi);
    cesetMeshleri.clear();
    destroy(barKok);
    destroy(finisherButonu);
    destroy(flas);
}

void ZombiBossAI::Uyan()
{
    // Waking happens once, and never after death.
    if (uyandi || oldu)
        return;
    uyandi = true;
    if (hp)
        hp->invulnerable = false;
    BossGiris::Oynat(object(), Dil::T("H A S T A   S I F I R"), Dil::T("ZİYARET SAATİ... BİTTİ."));
    BossMuzik::Baslat(BossMuzik::Tema::Mutant);
    AjanDevam();
    BarKur();
    CameraShake::Request(0.25f, 0.5f);
    SesCal(sesCiglik, 1);
    if (arenaKapisi)
        arenaKapisi->Kapat();
}

void ZombiBossAI::onUpdate()
{
    // Stands before the early return, so that the button is still placed when the boss is dead or
    // the player is gone.
    if (finisherButonu)
        FinisherButonuYerlestir();
    if (oldu || !player)
        return;
    const float d = distance(position(), player->position());
    if (!uyandi) {
        const float yukseklik = player->position().y - position().y;
        if (d < uyanmaMesafesi && yukseklik < uyanmaYuksekligi && yukseklik > -uyanmaAltSiniri)
            Uyan();
        return;
    }
    BarGuncelle();
    // Comes before the return for yenik, so that the walk animation still follows the agent's
    // speed once the boss is beaten.
    Yuru();
    if (yenik)
        return;
    // Both health tests stand before the one on saldiriyor, so they also take effect in the middle
    // of an attack.
    if (hp && !faz2 && zombiBoss::Faz2Esigi(hp->currentHealth, hp->maxHealth))
        Faz2Gecis();
    if (hp && zombiBoss::YenikEsigi(hp->currentHealth, hp->maxHealth)) {
        YenikDur();
        return;
    }
    if (saldiriyor)
        return;
    Kovala();
    SaldiriSec(d);
}

void ZombiBossAI::Yuru()
{
    const Ref<Animator> an = gorselKok ? gorselKok->get<Animator>() : nullptr;
    if (an && agent)
        an->setFloat("Speed", length(flat(agent->velocity())), 0.15f);
}

void ZombiBossAI::Kovala()
{
    // Off the mesh the boss neither gets a destination nor turns.
    if (!agent || !agent->isOnMesh())
        return;
    agent->isStopped = false;
    agent->setDestination(player->position());
    const Vec3 fark = flat(player->position() - position());
    // Closer than about 0.3 m the direction is too short to face. Otherwise the boss turns by a
    // share of what is left: at 60 frames a second, about a twelfth each frame.
    if (lengthSquared(fark) > 0.1f)
        object()->setRotation(slerp(rotation(), lookRotation(fark), clocks::delta() * donusHizi));
}

void ZombiBossAI::SaldiriSec(float d)
{
    using zombiBoss::Saldiri;
    const zombiBoss::Hazirlik h{.simdi = Simdi(),
                                .d = d,
                                .ciglik = ciglikZamani,
                                .melee = meleeZamani,
                                .slam = slamZamani,
                                .kusmuk = kusmukZamani,
                                .ceset = cesetZamani,
                                .minyon = minyonZamani};
    // The field kusmukEnAz is not set here and keeps the value Menziller gives it.
    const zombiBoss::Menziller m{.melee = meleeMenzil,
                                 .slam = slamMenzil,
                                 .kusmuk = kusmukMenzil,
                                 .cesetEnAz = cesetMinMenzil,
                                 .ceset = cesetMaxMenzil};
    switch (zombiBoss::Sec(h, m)) {
    case Saldiri::Ciglik: start(Ciglik()); break;
    case Saldiri::KolSavur: start(KolSavur()); break;
    case Saldiri::GroundSlam: start(GroundSlam()); break;
    case Saldiri::Kusmuk: start(Kusmuk()); break;
    case Saldiri::CesetFirlat: start(CesetFirlat()); break;
    case Saldiri::Minyon:
        // Moved on before the call, so that Sec does not pick the minions again on the next frame.
        minyonZamani = Simdi() + minyonAralik;
        MinyonSpawn();
        break;
    case Saldiri::Yok: break;
    }
}

void ZombiBossAI::onLateUpdate()
{
    // These turns multiply onto the rotation the animator has just written; on bones it did not
    // rewrite each frame they would pile up. The spine follows in part: 50 degrees of kolEkstra
    // bend it by 11.
    if (std::abs(kolEkstra) >= 0.5f || std::abs(kolYaw) >= 0.5f) {
        if (kolBone)
            kolBone->setLocalRotation(kolBone->localRotation() * euler(kolEkstra, kolYaw, 0));
        if (beldenKemik)
            beldenKemik->setLocalRotation(beldenKemik->localRotation() *
                                          euler(0.22f * kolEkstra, 0.3f * kolYaw, 0));
    }
    // Repeated every frame, so that an animation writing the scale cannot bring the limbs back.
    for (const Ref<Object>& uzuv : ikizUzuvlar) {
        if (uzuv)
            uzuv->setLocalScale(0.0001f);
    }
    if (gorselKok && (std::abs(govdePitch) > 0.2f || std::abs(govdeDip) > 0.01f)) {
        // Set from the saved rest pose, not from the current one, so the lean does not add up over
        // frames.
        gorselKok->setLocalRotation(gorselBasRot * euler(govdePitch, 0, 0));
        gorselKok->setLocalPosition(gorselBasPoz + axis::up * govdeDip);
    }
}

// Starts from the present angle, so a new move takes over from an interrupted one without a jump.
// The last line lands exactly on the target, and with a duration of zero the loop is skipped and
// the arm is there at once.
Sequence ZombiBossAI::KolAnim(float hedefX, float sure)
{
    const float bas = kolEkstra;
    for (float t = 0; t < sure;) {
        t += clocks::delta();
        kolEkstra = bas + (hedefX - bas) * clamp(zombiBoss::Yumusak(t / sure), 0, 1);
        co_await nextFrame();
    }
    kolEkstra = hedefX;
}

// Uses Patla, so most of the swing comes early: from 0 to 80 degrees in 0.4 s, the arm is at 70
// after 0.2 s.
Sequence ZombiBossAI::KolYatayAnim(float hedef, float sure)
{
    const float bas = kolYaw;
    for (float t = 0; t < sure;) {
        t += clocks::delta();
        kolYaw = bas + (hedef - bas) * clamp(zombiBoss::Patla(t / sure), 0, 1);
        co_await nextFrame();
    }
    kolYaw = hedef;
}

// Pitch and dip share one k, so the lean and the sinking start and end together.
Sequence ZombiBossAI::GovdeEgil(float pitch, float dip, float sure)
{
    const float p0 = govdePitch;
    const float d0 = govdeDip;
    for (float t = 0; t < sure;) {
        t += clocks::delta();
        const float k = clamp(zombiBoss::Yumusak(t / sure), 0, 1);
        govdePitch = p0 + (pitch - p0) * k;
        govdeDip = d0 + (dip - d0) * k;
        co_await nextFrame();
    }
    govdePitch = pitch;
    govdeDip = dip;
}

void ZombiBossAI::BarKur()
{
    const Ref<Object> canvas = findObject("Canvas");
    // Without a canvas barDolgu stays empty, and BarGuncelle then does nothing.
    if (!canvas)
        return;
    const Ref<Object> etiket = findObject("WeaponName", Search::IncludeInactive);
    const Ref<Label> hudYazi = etiket ? etiket->get<Label>() : nullptr;
    const Shared<Font> yazi = hudYazi && hudYazi->font ? hudYazi->font : ZivoFont::Baslik();

    barKok = ui::node(canvas, "MutantBossBar").anchor(0.5f, 1).at(0, -86).size(420, 40);
    ui::label(barKok, "Ad", "M U T A N T")
        .font(yazi, 16)
        .bold()
        .color({0.7f, 1, 0.3f, 1})
        .shadow()
        .noMarkup()
        .anchor(0.5f, 1)
        .at(0, -2)
        .size(420, 20)
        .untouchable();
    const auto zemin = ui::image(barKok, "Bg", {0.08f, 0.1f, 0.08f, 0.9f})
                           .anchor(0.5f, 0)
                           .at(0, 8)
                           .size(400, 12)
                           .untouchable();
    // The pivot on the left edge makes the fill shrink from the right when BarGuncelle scales it.
    barDolgu = ui::image(zemin, "Fill", {0.55f, 0.95f, 0.25f, 1})
                   .pivot({0, 0.5f})
                   .stretch(2)
                   .untouchable();
}

void ZombiBossAI::BarGuncelle()
{
    if (!barDolgu || !hp)
        return;
    // The lower limit of 1 avoids a division by zero; 150 of 600 gives 0.25.
    const float oran = clamp(float(hp->currentHealth) / float(std::max(hp->maxHealth, 1)), 0, 1);
    barDolgu->setLocalScale({oran, 1, 1});
}

void ZombiBossAI::SesCal(const Shared<AudioClip>& c, float vol) const
{
    if (c && sesKaynak)
        sesKaynak->playOneShot(c, vol);
}

void ZombiBossAI::AjanDur() const
{
    if (agent && agent->isOnMesh())
        agent->isStopped = true;
}

void ZombiBossAI::AjanDevam() const
{
    if (agent && agent->isOnMesh())
        agent->isStopped = false;
}

// Turns at once, where Kovala turns bit by bit, and keeps its facing when the player is almost on
// the same spot.
void ZombiBossAI::OyuncuyaDon()
{
    if (!player)
        return;
    const Vec3 fark = flat(player->position() - position());
    if (lengthSquared(fark) > 0.1f)
        object()->setRotation(lookRotation(fark));
}

bool ZombiBossAI::OyuncuVar() const
{
    return player && playerHp;
}

void ZombiBossAI::Vur(int hasar) const
{
    if (playerHp)
        playerHp->TakeDamage(hasar);
}

// Without a player the boss's own place is returned, so callers still get a usable point.
Vec3 ZombiBossAI::OyuncuPoz() const
{
    return player ? player->position() : position();
}

// The ray starts above the point, so a point sunk a little into the floor still finds its surface.
// The reach enCok counts from that raised start: with yukari 2 and enCok 10 it ends 8 below the
// point. Without a hit the point comes back unchanged.
Vec3 ZombiBossAI::Yere(Vec3 nokta, float yukari, float enCok)
{
    constexpr LayerMask dunya = layers::allBut(layers::player, layers::enemy);
    if (const auto vurus =
            physics::raycast(nokta + axis::up * yukari, axis::down, enCok, dunya, Triggers::Ignore))
        return vurus->point;
    return nokta;
}

Ref<Object> ZombiBossAI::Parca(Shape sekil, std::string ad, Shared<Material> mat)
{
    const Ref<Object> parca = createShape(sekil, std::move(ad), {}, mat);
    // Handles of pieces already gone are dropped here, so the list does not grow through a long
    // fight.
    std::erase_if(parcalar, [](const Ref<Object>& it) { return !it; });
    parcalar.push_back(parca);
    return parca;
}

// Counts by handle, because dead entries stay in the list until the next call of Parca.
int ZombiBossAI::IzlenenParca() const
{
    return static_cast<int>(
        std::ranges::count_if(parcalar, [](const Ref<Object>& it) { return bool(it); }));
}

void ZombiBossAI::ParcalariTemizle()
{
    for (const Ref<Object>& parca : parcalar)
        destroy(parca);
    parcalar.clear();
}

// A stopped sequence does not reach its own end, so its pieces and the attack flag are cleared
// here; with saldiriyor left set, onUpdate would neither chase nor attack again.
void ZombiBossAI::SekanslariDurdur()
{
    stopAllSequences();
    ParcalariTemizle();
    saldiriyor = false;
}

void ZombiBossAI::YavasiGeriVer()
{
    // Clearing the flag here makes the speed come back once for each slowdown, however often this
    // is called.
    if (!std::exchange(yavasliyor, false))
        return;
    // Stopped before the speed is restored, so that the sequence cannot change it afterwards. An
    // orijinalHiz of zero counts as no speed to restore.
    yavasCo.stop();
    if (pc && orijinalHiz > 0)
        pc->moveSpeed = orijinalHiz;
}

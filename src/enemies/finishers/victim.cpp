/*
 * Sorts an enemy into a kind, measures its body, and plays the death that belongs to that kind.
 * `slay` pays the rewards at once and starts `TurOlumu`, which fills in the material and colours,
 * awaits the effect picked from `kinds`, and hands over to `InfazOldur` to restore, hide and
 * finish the body. A `Death` carries the measurements and is passed by value, so each sequence
 * owns its copy. Effects that last several frames check that the enemy is still there before
 * reading it again.
 */
#include "enemies/finishers/victim.h"

#include "enemies/finishers/debris.h"
#include "enemies/finishers/execution.h"
#include "feedback/effects/efektler.h"
#include "feedback/effects/piksel_efekt.h"
#include "platform/animation/animator.h"
#include "platform/core/text.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "player/gauntlet_ses.h"
#include "player/stil_sayaci.h"
#include "shell/goruntu_ayarlari.h"

using namespace execution;
using axis::up;
using PikselEfekt::Flas;
using PikselEfekt::Kivilcim;
using PikselEfekt::Parca;

namespace {

constexpr float stylePoints = 40;

// True if one or more of the words occurs anywhere in the name, so "zombi" also matches
// "zombie_02". The words are lower case, so the name must be lowered first.
bool mentions(std::string_view name, auto... words)
{
    return ((name.find(words) != name.npos) || ...);
}

std::string meshName(const EnemyAI& enemy)
{
    const auto skinned = enemy.getInChildren<SkinnedRenderer>(Search::IncludeInactive);
    const auto plain = enemy.getInChildren<MeshRenderer>(Search::IncludeInactive);
    const Shared<Mesh> mesh = skinned ? skinned->mesh : plain ? plain->mesh : nullptr;
    return mesh ? text::toLower(mesh->name) : "";
}

/// A count of particles at the present quality.
int Sayi(float taban)
{
    // At a multiplier of 0.5 a base of 26 gives 13. The limits keep low quality from dropping an
    // effect altogether, and high quality from passing 48.
    return clamp(roundToInt(taban * GoruntuAyarlari::EfektCarpani()), 4, 48);
}

Palette KemikPalet(const Palette& pal)
{
    // One colour comes from the enemy, the rest are fixed bone tones. The four alphas add up to 1
    // (0.4 + 0.3 + 0.15 + 0.15), as they do in `CamPalet`.
    return {Color{0.9f, 0.87f, 0.78f, 0.4f}, Color{0.75f, 0.72f, 0.64f, 0.3f},
            pal[1].withAlpha(0.15f), Color{0.55f, 0.52f, 0.46f, 0.15f}};
}

Palette CamPalet(const Palette& pal)
{
    return {Color{0.75f, 0.95f, 1, 0.35f}, Color{0.45f, 0.8f, 1, 0.3f}, pal[2].withAlpha(0.2f),
            Color{1, 1, 1, 0.15f}};
}

// The fields from `body` on are measured when the struct is built, so it needs a live enemy and
// must be made before an effect scales or moves the body. `mat`, `pal` and `parlak` stay empty
// until `TurOlumu` sets them.
struct Death {
    Ref<EnemyAI> enemy;
    InfazTuru tur;
    Vec3 vurus;
    Vec3 yon;  ///< Of the blow: level, and of unit length.
    Ref<Collider> player;

    Ref<Object> body = enemy->object();
    Ref<Object> kafa = KafaKemigiBul(*enemy, tur);
    Vec3 olcek0 = body->localScale();
    Vec3 kafaOlcek0 = kafa ? kafa->localScale() : Vec3(1);
    Bounds box = GovdeSiniri(*enemy);
    // The box diagonal against 2.2: a body of 0.6 by 1.8 by 0.6 has a diagonal of about 1.99,
    // giving 0.90 here and 0.95 for `k2`. The root softens the effect of size, from about 0.77 to
    // 1.55 at the limits.
    float olcek = clamp(length(box.size()) / 2.2f, 0.6f, 2.4f);
    float k2 = std::sqrt(olcek);  ///< The strength of most effects.
    Shared<Material> mat{};
    Palette pal{};
    Color parlak{};

    // The material is consulted only once `mat` is set; before that the object's name alone
    // decides.
    bool KorMu() const
    {
        return mentions(text::toLower(body->name), "ember") ||
               (mat && mentions(text::toLower(mat->name), "amber", "ember"));
    }
};

// Throws the body along the blow while it tips over and rises in an arc. `takla` is the turn and
// `yay` the height of the arc, whose sine brings it back to its starting height at the end.
Sequence GovdeUcur(Death d, float mesafe, float sure, float takla, float yay)
{
    const Vec3 from = d.body->position();
    const Quat upright = d.body->rotation();
    // The ray reaches 0.5 past the flight, so the body stops that far short of a wall: with a
    // flight of 2.2 and a wall at 2.6 it goes 2.1. A wall right behind still leaves 0.2.
    if (const auto wall =
            physics::raycast(from + waist, d.yon, mesafe + 0.5f, engelMask, Triggers::Ignore))
        mesafe = std::max(wall->distance - 0.5f, 0.2f);
    co_await phaseWhile(alive(d.enemy), sure, 40, [&](float t) {
        d.body->setPose(from + d.yon * mesafe * ease::out(t) + up * std::sin(pi * t) * yay,
                        aroundAxis(takla * ease::out(t), cross(up, d.yon)) * upright);
    });
}

Sequence squash(Death d)
{
    co_await phaseWhile(alive(d.enemy), 0.07f, 14, [&](float t) {
        d.body->setLocalScale(d.olcek0 * lerp(Vec3(1), Vec3(1.5f, 0.15f, 1.5f), t));
    });
    // The enemy may have gone during the flattening, and its position is read next.
    if (!Canli(d.enemy))
        co_return;
    const Vec3 at = d.body->position() + up * 0.2f;
    Parca(at, up * 0.35f, 1.6f, d.pal, Sayi(26), 0.3f * d.olcek, 3 * d.k2, 7.5f * d.k2,
          0.07f * d.k2, 0.16f * d.k2, 0.5f, 0.9f);
    InfazTopak::Sac(at, 0.22f * d.k2, d.mat, up + d.yon * 0.5f, 5.5f, 12, d.player);
    if (d.KorMu()) {
        Efektler::EnerjiPatlamasi(at, {1, 0.45f, 0.08f}, 0.9f * d.k2);
        Efektler::CehennemAtesi(at, {}, 0.45f);
        Kivilcim(at, up, 1.2f, {1, 0.6f, 0.2f}, Sayi(18), 3, 9, 0.25f, 0.5f);
    } else {
        Kivilcim(at, up, 1.4f, d.parlak, Sayi(10), 2, 6, 0.2f, 0.35f);
    }
}

Sequence behead(Death d)
{
    const Vec3 neck = d.kafa ? d.kafa->position() : d.vurus;
    // Hides the head by shrinking its bone. The scale stays just above zero because a zero scale
    // cannot be inverted; `InfazOldur` puts the old one back.
    if (d.kafa)
        d.kafa->setLocalScale(d.kafaOlcek0 * 0.001f);
    InfazTopak::Sac(neck, 0.24f * d.k2, d.mat, up + d.yon * 0.7f, 6.5f, 10, d.player);
    Parca(neck, up + d.yon * 0.6f, 1.1f, d.pal, Sayi(20), 0.12f, 3, 8, 0.05f, 0.12f, 0.5f, 0.85f);
    Efektler::KanSicramasi(neck, up, d.body);
    co_await GovdeUcur(d, 2.2f, 0.24f, 110, 0.5f);
    if (Canli(d.enemy)) {
        // Measured again, because the flight has carried the body away from `d.box`.
        Parca(GovdeSiniri(*d.enemy).center, up, 1.3f, d.pal, Sayi(16), 0.35f * d.olcek, 2, 5,
              0.07f * d.k2, 0.15f * d.k2, 0.5f, 0.8f);
    }
}

Sequence shatterBones(Death d)
{
    Parca(d.box.center, d.yon + up * 0.5f, 1.5f, KemikPalet(d.pal), Sayi(34), 0.4f * d.olcek, 3,
          8.5f, 0.05f, 0.14f, 0.6f, 1);
    Efektler::TasParcalari(d.box.center, d.yon + up * 0.4f, 10);
    // With no head bone the skull starts at 70% of the half height above the centre: 0.63 up for a
    // body 1.8 tall.
    const Vec3 skull = d.kafa ? d.kafa->position() : d.box.center + up * 0.7f * d.box.extents.y;
    InfazTopak::Sac(skull, 0.2f, d.mat, d.yon + up * 0.8f, 6, 8, d.player);
    // With nothing to await, this statement is what makes the function a coroutine; the effects
    // are all fired in one go.
    co_return;
}

Sequence punchThrough(Death d)
{
    // Past the wider half of the body plus a margin, so the burst comes out of the back: 0.65
    // beyond the blow for a body 0.6 wide.
    const Vec3 behind = d.vurus + d.yon * (std::max(d.box.extents.x, d.box.extents.z) + 0.35f);
    Efektler::EnerjiPatlamasi(behind, {1, 0.12f, 0.05f}, 1.1f * d.k2);
    Kivilcim(behind, d.yon, 0.6f, {1, 0.3f, 0.15f}, Sayi(22), 5, 12, 0.2f, 0.4f);
    Efektler::KanSicramasi(behind, d.yon, d.body);
    co_await GovdeUcur(d, 1.4f, 0.16f, 35, 0.25f);
    if (!Canli(d.enemy))
        co_return;
    const Vec3 at = GovdeSiniri(*d.enemy).center;
    Parca(at, up + d.yon * 0.4f, 1.3f, d.pal, Sayi(28), 0.35f * d.olcek, 2.5f * d.k2, 6.5f * d.k2,
          0.08f * d.k2, 0.17f * d.k2, 0.55f, 0.9f);
    Efektler::CehennemAtesi(at, {}, 0.4f);
}

Sequence implode(Death d)
{
    co_await phaseWhile(alive(d.enemy), 0.12f, 24, [&](float t) {
        // Ends at 4% of the starting size. The bursts below use the centre measured at the start,
        // not the shrunken body.
        d.body->setLocalScale(d.olcek0 * (1 - 0.96f * ease::in(t)));
        d.body->rotateWorld(aroundAxis(1100 * FinisherSystem::Step(), up));
    });
    if (!Canli(d.enemy))
        co_return;
    const Color violet = lerp(Color{0.6f, 0.2f, 1}, d.parlak, 0.35f);
    Efektler::EnerjiPatlamasi(d.box.center, violet, 1.2f * d.k2);
    Flas(d.box.center, violet, 2.4f * d.k2, 0.12f);
    Parca(d.box.center, up, 2, d.pal, Sayi(22), 0.15f, 2, 6, 0.05f, 0.12f, 0.45f, 0.8f);
    Kivilcim(d.box.center, up, 2, violet, Sayi(20), 2, 7, 0.3f, 0.6f);
}

Sequence explode(Death d)
{
    Efektler::EnerjiPatlamasi(d.box.center, {1, 0.42f, 0.06f}, 1.3f * d.k2);
    Efektler::CehennemAtesi(d.box.center, {}, 0.5f);
    Parca(d.box.center, d.yon + up * 0.6f, 1.6f, d.pal, Sayi(30), 0.35f * d.olcek, 3 * d.k2,
          8 * d.k2, 0.07f * d.k2, 0.16f * d.k2, 0.5f, 0.9f);
    Kivilcim(d.box.center, up, 1.5f, {1, 0.55f, 0.15f}, Sayi(26), 3, 10, 0.3f, 0.7f);
    co_return;
}

Sequence shatterGlass(Death d)
{
    constexpr Color ice{0.55f, 0.92f, 1};
    Flas(d.box.center, ice, 2.6f * d.k2, 0.14f);
    Efektler::EnerjiPatlamasi(d.box.center, ice, 0.9f * d.k2);
    Parca(d.box.center, d.yon + up * 0.3f, 1.7f, CamPalet(d.pal), Sayi(34), 0.4f * d.olcek, 3, 9,
          0.05f, 0.13f, 0.5f, 0.9f);
    Kivilcim(d.box.center, d.yon, 1.6f, colors::white, Sayi(20), 4, 11, 0.2f, 0.45f);
    GauntletSes::Cal(GauntletSes::Catirti(), 0.9f, 0.25f);
    co_return;
}

struct Kind {
    Sequence (*die)(Death);
    Color tint;  ///< For an enemy with no palette of its own.
};

/// In the order of `InfazTuru`.
constexpr std::array<Kind, 7> kinds{{
    {squash, {0.42f, 0.38f, 0.32f}},
    {behead, {0.38f, 0.5f, 0.3f}},
    {shatterBones, {0.86f, 0.82f, 0.72f}},
    {punchThrough, {0.62f, 0.12f, 0.08f}},
    {implode, {0.5f, 0.22f, 0.8f}},
    {explode, {1, 0.45f, 0.1f}},
    {shatterGlass, {0.5f, 0.9f, 1}},
}};
// Replaces the table's tint for an Orumcek that `KorMu` recognises.
constexpr Color emberSpiderTint{1, 0.45f, 0.12f};

/// The body is made whole again, unseen, since a pool may reuse it.
void InfazOldur(const Death& d)
{
    if (!d.enemy)
        return;
    // The scales are restored even when the enemy no longer counts as alive; only the hiding and
    // the finish depend on that. Hiding comes before the finish so the restored body is not seen.
    d.body->setLocalScale(d.olcek0);
    if (d.kafa)
        d.kafa->setLocalScale(d.kafaOlcek0);
    if (Canli(d.enemy)) {
        hideBody(*d.enemy);
        d.enemy->ExecuteFinisher();
    }
}

Sequence TurOlumu(Death d)
{
    // The kind is used directly as an index, so a new `InfazTuru` value needs an entry at the same
    // place in `kinds`.
    const Kind& kind = kinds[static_cast<int>(d.tur)];
    if (const Ref<Renderer> skin = d.body->getInChildren<Renderer>())
        d.mat = skin->material();
    // `KorMu` reads `mat`, the palette depends on its answer, and `parlak` on the palette. All
    // three must be set before `die` takes its copy.
    const bool korOrumcek = d.tur == InfazTuru::Orumcek && d.KorMu();
    d.pal = PikselEfekt::Palet(d.body, korOrumcek ? emberSpiderTint : kind.tint);
    d.parlak = PikselEfekt::Parlak(d.pal);
    Flas(d.vurus, lerp(colors::white, d.parlak, 0.4f), 1.6f * d.k2, 0.09f);
    Efektler::KanSicramasi(d.vurus, -d.yon, d.body);
    co_await kind.die(d);
    InfazOldur(d);
}

}  // namespace

// The first match wins, so the order matters. "kulruhu" contains "kul" and must meet the Bosluk
// test before the Kor one; "ember_husk" becomes an Orumcek, and `KorMu` then gives it ember
// colours. The mesh "skeleton" is compared whole, as "m_skeleton" is another kind.
InfazTuru TurBul(const EnemyAI& enemy)
{
    const std::string name = text::toLower(enemy.object()->name);
    const std::string mesh = meshName(enemy);
    if (mesh.starts_with("spider") || mentions(name, "husk", "wretch"))
        return InfazTuru::Orumcek;
    if (mesh == "bekci" || mesh.starts_with("l6_cark") || name.starts_with("bekci"))
        return InfazTuru::Bekci;
    if (mesh.starts_with("zombie") || mentions(name, "zombi"))
        return InfazTuru::Zombi;
    if (mesh == "m_skeleton" || mentions(name, "iskelet"))
        return InfazTuru::Iskelet;
    if (mesh == "skeleton" || mentions(name, "rahip", "priest", "kulruhu", "tutsu"))
        return InfazTuru::Bosluk;
    if (mesh == "samurai" || mesh.starts_with("akudaikan") || mentions(name, "samuray", "oni"))
        return InfazTuru::Iblis;
    if (mesh == "eyes.001" || mentions(name, "ember", "boneleaper", "kor", "kul", "curuf", "koz"))
        return InfazTuru::Kor;
    // When no name matches, a humanoid rig counts as Zombi and anything else as Kor.
    const Ref<Animator> animator = enemy.getInChildren<Animator>(Search::IncludeInactive);
    return animator && animator->isHumanoid() ? InfazTuru::Zombi : InfazTuru::Kor;
}

Bounds GovdeSiniri(const EnemyAI& enemy)
{
    std::optional<Bounds> box;
    const auto include = [&](const Bounds& part) {
        // The first part seeds the box, so it does not stretch to include the world origin.
        box = box.value_or(part);
        box->include(part);
    };
    for (const Ref<SkinnedRenderer>& skin : enemy.getAllInChildren<SkinnedRenderer>()) {
        for (const Ref<Object>& bone : skin->bones) {
            if (bone)
                include(Bounds::ofSize(bone->position(), Vec3(0.25f)));
        }
    }
    if (!box) {
        for (const Ref<MeshRenderer>& part : enemy.getAllInChildren<MeshRenderer>())
            include(part->bounds());
    }
    // With neither bones nor meshes, a box of a standing person's size is used, so callers always
    // get a usable size.
    return box.value_or(Bounds::ofSize(enemy.position() + waist, {0.6f, 1.8f, 0.6f}));
}

Ref<Object> KafaKemigiBul(const EnemyAI& enemy, InfazTuru tur)
{
    // These two kinds get no head, so callers must handle an empty result; they fall back on
    // shares of the body height or on the blow's point.
    if (tur == InfazTuru::Orumcek || tur == InfazTuru::Bekci)
        return {};
    for (const Ref<Object>& node : enemy.object()->tree(Search::ActiveOnly)) {
        const std::string name = text::toLower(node->name);
        // "Bone.004" is compared with the unlowered name, since lowering would change its capital.
        // Names ending in "_end" are passed over, so "head_end" is not taken for the head.
        if ((mentions(name, "head", "kafa") || node->name == "Bone.004") && !name.ends_with("_end"))
            return node;
    }
    return {};
}

// The enemy must still exist, as it is dereferenced throughout; `QuickExecution::impact` checks
// this before calling.
void slay(const Execution& run, Vec3 vurus, Vec3 yon, int reward)
{
    forfeitDrop(*run.enemy);
    run.finisher->OdulVer(reward);
    StilSayaci::Ekle(stylePoints, StilSayaci::ETIKET_INFAZ);
    // A blow straight up or down leaves no level part, and normalising that would divide by zero.
    // The way opposite to the enemy's facing is used instead, which sends the body backwards.
    const Vec3 level = lengthSquared(flat(yon)) < 0.001f ? -run.enemy->forward() : flat(yon);
    // The finisher runs the death on its own, so the caller's recovery goes on beside it. The body
    // is measured here, as the `Death` is built.
    run.finisher->start(TurOlumu({.enemy = run.enemy,
                                  .tur = TurBul(*run.enemy),
                                  .vurus = vurus,
                                  .yon = normalized(level),
                                  .player = run.finisher->get<Collider>()}));
}

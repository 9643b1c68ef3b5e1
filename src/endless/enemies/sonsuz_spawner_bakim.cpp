// The upkeep that keeps a large horde cheap, and near the player.
#include "endless/core/sonsuz_mod.h"
#include "endless/enemies/havuzlu_dusman.h"
#include "endless/enemies/sonsuz_mesh_veri.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "enemies/ayak_yere_bas.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "player/health_system.h"

namespace {

constexpr float cacheSweepInterval = 5;
constexpr int cacheSweepSize = 48;
/// Beyond this distance from the camera, a figure's limbs are posed on every third frame.
constexpr float animatorTamHizMesafe = 12;
/// How far a figure's drawn parts may stray beyond their measured reach from its animator between
/// two tests: the feet's correction, a float, a pose.
constexpr float animatorKadrajPayi = 2;
/// How many enemies ahead the upkeep asks for the parts that it will read.
constexpr std::size_t onceden = 8;

/// Lets a skin's bounds follow its pose, or else freezes them as they are.
void followPose(SkinnedRenderer& skin, bool follows)
{
    if (follows)
        skin.fixedBounds.reset();
    else if (!skin.fixedBounds)
        skin.fixedBounds = skin.bounds().transformed(inverse(skin.object()->worldMatrix()));
}

}  // namespace

void SonsuzSpawner::Bakim(const SonsuzMod& mod)
{
    // Each entry's health and pooled part are held from one upkeep to the next: found anew, they
    // would have every component of each root read from memory in a crowd.
    parcaTampon.clear();
    std::size_t sira = 0;
    std::size_t siradaki = 0;
    std::erase_if(canlilar, [&](const Ref<Object>& enemy) {
        OncedenGetir(siradaki++ + onceden);
        if (!enemy)
            return true;
        const CanliParcalari parts = TutulanParcalar(*enemy, sira);
        // Only an enemy that died since the last upkeep can be dead: a reused one lives again.
        if (parts.can && std::ranges::find(olenler, parts.can.id()) != olenler.end() &&
            parts.can->IsDead())
            return true;
        parcaTampon.push_back(parts);
        return false;
    });
    std::swap(parcalar, parcaTampon);
    olenler.clear();

    const Vec3 player = mod.Oyuncu()->position();
    const Ref<Camera> camera = Camera::main();
    // Neither moves while the enemies are looked after.
    const Frustum* view = camera ? &camera->frustum() : nullptr;
    const Vec3 eye = camera ? camera->position() : Vec3(0);
    for (std::size_t i = 0; i < canlilar.size(); ++i) {
        OncedenGetirParcalar(i);
        Object& enemy = *canlilar[i];
        if (view) {
            HavuzluDusman* hd = parcalar[i].havuzlu.get();
            SinirButcesi(enemy, hd, *view, player);
            if (hd)
                LodSec(*hd, eye, false);
        }
        if (flatDistance(enemy.position(), player) > isinlanmaMesafe && !Gorunur(enemy))
            enemy.setPosition(SpawnNoktasi(player, true));
    }
}

/// The enemies lie apart in memory, and each of their parts is read from it in turn: asking for
/// those of the ones ahead lets many reads wait at once, where each would wait alone.
void SonsuzSpawner::OncedenGetir(std::size_t sira) const
{
    if (sira < canlilar.size())
        __builtin_prefetch(canlilar[sira].get());
}

void SonsuzSpawner::OncedenGetirParcalar(std::size_t sira) const
{
    if (const std::size_t ahead = sira + onceden; ahead < canlilar.size()) {
        if (const Object* dusman = canlilar[ahead].get())
            dusman->prefetchWorldPose();
        __builtin_prefetch(parcalar[ahead].havuzlu.get());
    }
    if (const std::size_t near = sira + onceden / 2; near < canlilar.size()) {
        if (const HavuzluDusman* hd = parcalar[near].havuzlu.get(); hd && !hd->zarflarYerinde)
            __builtin_prefetch(hd->skinler.data());
    }
    if (const std::size_t next = sira + 1; next < canlilar.size()) {
        if (const HavuzluDusman* hd = parcalar[next].havuzlu.get(); hd && !hd->zarflarYerinde) {
            for (const HavuzluDusman::Skin& skin : hd->skinler) {
                if (const SkinnedRenderer* renderer = skin.cizici.get())
                    __builtin_prefetch(&renderer->fixedBounds, 1);
            }
        }
    }
}

Ref<HealthSystem> SonsuzSpawner::CanliCani(std::size_t sira) const
{
    // Spawns since the last upkeep come after its entries, and a reused enemy's last life may
    // have been taken out from between them.
    const Ref<Object>& enemy = canlilar[sira];
    if (sira < parcalar.size() && parcalar[sira].id == enemy.id() && parcalar[sira].can)
        return parcalar[sira].can;
    return enemy->get<HealthSystem>();
}

/// The entries keep their order from one upkeep to the next: new ones come at the end, and a
/// reused enemy's last life may have been taken out from between. A part not found before is
/// looked for again, and so is one destroyed since.
SonsuzSpawner::CanliParcalari SonsuzSpawner::TutulanParcalar(Object& enemy, std::size_t& sira) const
{
    CanliParcalari parts{.id = enemy.id()};
    for (std::size_t next = sira; next < std::min(sira + 2, parcalar.size()); ++next) {
        if (parcalar[next].id == parts.id) {
            parts = parcalar[next];
            sira = next + 1;
            break;
        }
    }
    if (!parts.can)
        parts.can = enemy.get<HealthSystem>();
    if (!parts.havuzlu)
        parts.havuzlu = enemy.get<HavuzluDusman>();
    return parts;
}

void SonsuzSpawner::SinirButcesi(Object& g, HavuzluDusman* hd, const Frustum& duzlem,
                                 Vec3 oyuncuPoz)
{
    // Its skins and their renderers lie apart from the figure, a read each: left unread where
    // the last upkeep left every one at its envelope.
    if (hd && hd->zarflarYerinde)
        return;
    // Only a skin without an envelope asks whether the figure may be in view: most have one.
    std::optional<bool> seen;
    const auto visible = [&] {
        if (!seen) {
            const Bounds box{g.position() + axis::up, Vec3(sinirKadrajPayi)};
            seen = duzlem.overlaps(box) || distance(box.center, oyuncuPoz) < sinirDaimaMesafe;
        }
        return *seen;
    };
    if (!hd) {
        for (const Ref<SkinnedRenderer>& skin : OnbellektekiSkinler(g)) {
            if (skin)
                followPose(*skin, visible());
        }
        return;
    }
    // Only a figure whose every skin ends at its envelope may be left alone from now on: one that
    // plants its feet drops its envelope whenever it is in view, and a skin without an envelope
    // follows its pose.
    bool enveloped = !hd->ayakYereBas;
    for (const HavuzluDusman::Skin& skin : hd->skinler) {
        if (!skin.cizici)
            continue;
        enveloped = enveloped && skin.zarf;
        if (!skin.zarf)
            followPose(*skin.cizici, visible());
        else if (hd->ayakYereBas && skin.cizici->isVisible())
            skin.cizici->fixedBounds.reset();
        else
            skin.cizici->fixedBounds = skin.zarf;
    }
    hd->zarflarYerinde = enveloped;
}

void SonsuzSpawner::LodSec(HavuzluDusman& hd, Vec3 kamPoz, bool zorla) const
{
    const int simdiki = hd.lod2Acik ? 2 : hd.lod1Acik ? 1 : 0;
    const int duzey = LodDuzeyi(simdiki, distance(hd.position(), kamPoz));
    if (!zorla && duzey == simdiki)
        return;
    hd.lod1Acik = duzey >= 1;
    hd.lod2Acik = duzey == 2;
    for (const HavuzluDusman::Skin& skin : hd.skinler) {
        if (!skin.cizici || !skin.lod1)
            continue;
        const Shared<Mesh>& far = skin.lod2 ? skin.lod2 : skin.lod1;
        skin.cizici->mesh = duzey == 2 ? far : duzey == 1 ? skin.lod1 : skin.lod0;
    }
}

int SonsuzSpawner::LodDuzeyi(int simdiki, float mesafe) const
{
    if (!LodAcik)
        return 0;
    // Each level comes on beyond its far threshold and goes off only inside its near one, so that
    // a figure that walks to and fro across one does not flicker between two meshes.
    if (mesafe > (simdiki == 2 ? lod2Yakin : lod2Uzak))
        return 2;
    return mesafe > (simdiki >= 1 ? lodYakin : lodUzak) ? 1 : 0;
}

bool SonsuzSpawner::Gorunur(const Object& g)
{
    const Ref<Camera> camera = Camera::main();
    const Ref<Renderer> body = g.getInChildren<Renderer>();
    return camera && body && camera->frustum().overlaps(body->bounds());
}

const SonsuzSpawner::Skinler& SonsuzSpawner::OnbellektekiSkinler(Object& g)
{
    const auto [entry, isNew] = _meshOnbellek.try_emplace(g);
    if (isNew)
        entry->second = g.getAllInChildren<SkinnedRenderer>(Search::IncludeInactive);
    return entry->second;
}

void SonsuzSpawner::OnbellekBakimi()
{
    _onbellekSayac -= clocks::delta();
    if (_onbellekSayac > 0)
        return;
    _onbellekSayac = cacheSweepInterval;
    if (countOf(_meshOnbellek) >= cacheSweepSize)
        std::erase_if(_meshOnbellek, [](const auto& entry) { return !entry.first; });
}

void SonsuzSpawner::AnimatorKurallari(const Object& go)
{
    for (const Ref<Animator>& animator : go.getAllInChildren<Animator>(Search::IncludeInactive)) {
        animator->cullsOffScreen = true;
        animator->fullRateDistance = animatorTamHizMesafe;
        animator->cullSlack = animatorKadrajPayi;
    }
}

void SonsuzSpawner::ZarfVeLodKur(HavuzluDusman& hd)
{
    hd.ayakYereBas = static_cast<bool>(hd.getInChildren<AyakYereBas>(Search::IncludeInactive));
    for (HavuzluDusman::Skin& skin : hd.skinler) {
        const SonsuzMeshVeri::Kayit* record = SonsuzMeshVeri::Bul(skin.lod0);
        if (!record)
            continue;
        skin.cizici->fixedBounds = skin.zarf = record->sinir;
        if (record->mesh == skin.lod0) {
            skin.lod1 = record->lod1;
            skin.lod2 = record->lod2;
        }
    }
}

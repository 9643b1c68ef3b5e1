#include "endless/loot/sonsuz_sunak.h"

#include "endless/arenas/oto_mat.h"
#include "endless/arenas/oto_mesh.h"
#include "endless/arenas/prop_birlestir.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/loot/loot_kit.h"
#include "feedback/sound/ses_karisimi.h"
#include "feedback/sound/sonsuz_ses.h"
#include "platform/audio/audio_source.h"

namespace {

constexpr float SARJ_SURESI = 420;
constexpr float GORSEL_MENZIL = 70;
constexpr float ALAN = 5.2f;
constexpr float DOLUM_SURESI = 3.2f;
constexpr float KESIF_MESAFE = 26;

constexpr float readySpin = 42;
constexpr float rechargingSpin = 12;
constexpr float emptyRingRadius = 0.15f;
constexpr float ringGrowth = 4.738f;
constexpr Vec3 kristalOlcek{0.46f, 0.72f, 0.46f};
constexpr float spentCrystalShare = 0.62f;

struct Look {
    Shared<Material> ring;
    Shared<Material> crystal;

    Look(Color ringColor, Color crystalColor, float glow)
        : ring(OtoMat::Toplayici(ringColor, 0)), crystal(Material::lit(crystalColor, glow))
    {
    }
};

struct AltarMaterials {
    Shared<Material> stone = Material::lit({0.18f, 0.2f, 0.24f}, 0.15f);
    Look ready{{0.16f, 0.42f, 0.2f}, {0.22f, 0.8f, 0.34f}, 1.1f};
    Look cursed{{0.34f, 0.12f, 0.46f}, {0.62f, 0.24f, 0.92f}, 1.3f};
    Look used{{0.46f, 0.09f, 0.06f}, {0.88f, 0.17f, 0.11f}, 1.1f};
};

Ref<Renderer> Kutu(Ref<Object> altar, std::string name, Vec3 position, Vec3 scale)
{
    const Ref<Renderer> box =
        loot::part(altar, std::move(name), position, scale, immortal<AltarMaterials>().stone);
    box->receivesShadows = false;
    return box;
}

void addGate(Ref<Object> altar)
{
    const std::array stones{
        Kutu(altar, "Kaide1", {0, 0.1f, 0}, {2.3f, 0.2f, 2.3f}),
        Kutu(altar, "Kaide2", {0, 0.3f, 0}, {1.85f, 0.2f, 1.85f}),
        Kutu(altar, "Kaide3", {0, 0.48f, 0}, {1.45f, 0.18f, 1.45f}),
        Kutu(altar, "SutunSol", {-0.62f, 1.55f, 0}, {0.4f, 2, 0.4f}),
        Kutu(altar, "SutunSag", {0.62f, 1.55f, 0}, {0.4f, 2, 0.4f}),
        Kutu(altar, "Lento", {0, 2.72f, 0}, {1.85f, 0.34f, 0.5f}),
        Kutu(altar, "LentoTepe", {0, 2.98f, 0}, {1.35f, 0.2f, 0.42f}),
    };
    PropBirlestir::Birlestir(altar, stones, "SunakGovde", "sunak_taban");
}

Ref<Renderer> addRunes(Ref<Object> altar)
{
    constexpr Vec3 size{0.16f, 0.16f, 0.04f};
    std::vector<Ref<Renderer>> runes;
    for (const float y : {0.95f, 1.5f, 2.05f}) {
        runes.push_back(Kutu(altar, "RunSol", {-0.62f, y, 0.22f}, size));
        runes.push_back(Kutu(altar, "RunSag", {0.62f, y, 0.22f}, size));
    }
    return PropBirlestir::Birlestir(altar, runes, "SunakRun", "sunak_run");
}

Ref<Renderer> addRing(Ref<Object> altar, Shared<Mesh> mesh, std::string name)
{
    return OtoMesh::Obje(altar, std::move(mesh), nullptr, std::move(name))->get<Renderer>();
}

void setRadius(const Renderer& ring, float radius)
{
    ring.object()->setLocalScale({radius, 1, radius});
}

}  // namespace

void SonsuzSunak::GorseliKur()
{
    halkaRen = addRing(object(), OtoMesh::AraziHalkasi(position(), ALAN, 0.9f, 0.04f), "SunakAlan");
    dolumRen = addRing(object(), OtoMesh::Halka(0.72f, 0.06f), "SunakDolum");
    dolumRen->object()->setLocalPosition({0, 0.2f, 0});
    addGate(object());
    yesilParcalar = {addRunes(object()),
                     Kutu(object(), "SunakKristal", {0, 1.75f, 0}, kristalOlcek)};
    kristal = yesilParcalar.back()->object();
    kristal->setLocalRotation(euler(35, 45, 0));
    Boya();
    // Two seconds of sound: made here, while the arena is built, not in the frame a player steps
    // on.
    SonsuzSes::SunakDolumKlibi();
}

void SonsuzSunak::Boya()
{
    const auto& [stone, ready, cursed, used] = immortal<AltarMaterials>();
    const Look& look = tamamlandi ? used : lanetli ? cursed : ready;
    for (const Ref<Renderer>& part : yesilParcalar)
        part->setMaterial(look.crystal);
    halkaRen->setMaterial(look.ring);
    dolumRen->setMaterial(look.ring);
    kristal->setLocalScale(kristalOlcek * (tamamlandi ? spentCrystalShare : 1));
    setRadius(*dolumRen, tamamlandi ? emptyRingRadius : 0.1f);
}

void SonsuzSunak::onUpdate()
{
    const Ref<Object> player = loot::player();
    if (!player || SonsuzMod::Instance->Bitti) {
        DolumSesi(false);
        return;
    }
    const float awaySquared = lengthSquared(flat(player->position() - position()));
    if (tamamlandi)
        SarjIlerlet(awaySquared);
    else
        Doldur(awaySquared);
}

void SonsuzSunak::Doldur(float mesafeKare)
{
    kesfedildi |= mesafeKare <= square(KESIF_MESAFE);
    const bool inside = mesafeKare <= square(ALAN);
    DolumSesi(inside);
    if (inside)
        dolum += clocks::delta() / DOLUM_SURESI;
    if (dolum >= 1)
        Tamamla();
    else if (mesafeKare <= square(GORSEL_MENZIL))
        Canlandir(dolum, readySpin);
}

void SonsuzSunak::SarjIlerlet(float mesafeKare)
{
    sarj += clocks::delta() / SARJ_SURESI;
    if (sarj >= 1)
        YesileGec();
    else if (mesafeKare <= square(GORSEL_MENZIL))
        Canlandir(sarj, rechargingSpin);
}

void SonsuzSunak::Canlandir(float oran, float donusHizi) const
{
    setRadius(*dolumRen, emptyRingRadius + oran * ringGrowth);
    kristal->rotateLocal(euler(0, donusHizi * clocks::delta(), 0));
}

void SonsuzSunak::Tamamla()
{
    tamamlandi = true;
    dolum = 0;
    sarj = 0;
    ++alinanSunak;
    DolumSesi(false);
    std::erase(Aktifler, this);
    SonsuzSes::SunakTamam();
    SonsuzSunakKartUI::Goster(SecenekUret());
    Boya();
}

void SonsuzSunak::YesileGec()
{
    tamamlandi = false;
    Aktifler.emplace_back(this);
    Boya();
}

void SonsuzSunak::DolumSesi(bool acik)
{
    if (acik && !dolumKaynak) {
        dolumKaynak = object()->add<AudioSource>([](AudioSource& source) {
            source.clip = SonsuzSes::SunakDolumKlibi();
            source.loop = true;
            source.volume = 0.45f;
            source.spatialBlend = 1;
            source.maxDistance = 22;
        });
        SesKarisimi::OyunlaDurur(dolumKaynak);
    }
    if (!dolumKaynak || !dolumKaynak->clip || std::exchange(dolumCaliyor, acik) == acik)
        return;
    if (acik)
        dolumKaynak->play();
    else
        dolumKaynak->stop();
}

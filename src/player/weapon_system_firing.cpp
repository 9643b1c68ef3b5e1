// A pull of the trigger, up to the moment that its pellets leave the gun.
#include "endless/core/sonsuz_mod.h"
#include "endless/core/sonsuz_tetik.h"
#include "endless/core/sonsuz_yukseltmeler.h"
#include "feedback/effects/namlu_alev.h"
#include "feedback/sound/audio_manager.h"
#include "feedback/sound/cila_ses.h"
#include "feedback/sound/music_manager.h"
#include "feedback/sound/procedural_sfx.h"
#include "feedback/titresim.h"
#include "platform/physics/character_controller.h"
#include "player/camera_shake.h"
#include "player/kampanya_tabanca_sesi.h"
#include "player/kovan_sistemi.h"
#include "player/silah_atisi.h"
#include "player/silah_hasari.h"
#include "player/silah_mekanik.h"
#include "player/weapon_polish_rig.h"
#include "player/weapon_recoil.h"
#include "player/weapon_system.h"

namespace {

constexpr float sonsuzSacmaTavani = 24;  ///< Pellets a second in an endless run.
constexpr float namluAleviSuresi = 0.06f;
constexpr float kosuHizi = 4;  ///< From this speed on, the aim assist is at its widest.
constexpr float enSikiKilit = 0.95f;

/// What the player feels of a shot.
struct AtisHissi {
    float kameraTepmesi;
    int titresimMs;
    int titresimSiddeti;
};

/// In the order of `SilahKarakteri`.
constexpr AtisHissi hisler[] = {
    {.kameraTepmesi = 0.45f, .titresimMs = 18, .titresimSiddeti = 120},
    {.kameraTepmesi = 0.24f, .titresimMs = 12, .titresimSiddeti = 90},
    {.kameraTepmesi = 1.15f, .titresimMs = 24, .titresimSiddeti = 165},
    {.kameraTepmesi = 0.85f, .titresimMs = 18, .titresimSiddeti = 120},
    {.kameraTepmesi = 1.6f, .titresimMs = 28, .titresimSiddeti = 190},
};

struct HazirSes {
    std::string_view silah;
    Shared<AudioClip> AudioManager::* klip;
};

constexpr HazirSes hazirSesler[] = {
    {"Coil Spitter", &AudioManager::coilSpitter},
    {"Grave Bore", &AudioManager::graveBore},
    {"Ash Repeater", &AudioManager::ashRepeater},
    {"Rift Cannon", &AudioManager::riftCannon},
};

float AtisAraligi(const WeaponData& w)
{
    return 1 / std::max(WeaponSystem::EfektifAtisHizi(w), 0.01f);
}

float PerdeOynamasi()
{
    return rng().range(0.94f, 1.06f);
}

/// The sound manager's shot for a weapon that has no clip of its own.
void HazirSesiCal(const WeaponData& w)
{
    const Ref<AudioManager> yonetici = AudioManager::Instance();
    if (!yonetici)
        return;
    const auto* ses = std::ranges::find(hazirSesler, w.weaponName, &HazirSes::silah);
    const auto klip = ses != std::end(hazirSesler) ? ses->klip : &AudioManager::rustPistol;
    yonetici->Play((*yonetici).*klip, 0.7f, 0.08f);
}

void Hissettir(const WeaponData& w, SilahKarakteri karakter)
{
    const AtisHissi& his = hisler[static_cast<int>(karakter)];
    const bool gurultulu = karakter == SilahKarakteri::Agir || w.SacmaliMi();
    MusicManager::Duck(gurultulu ? 0.52f : 0.62f, 3.8f);
    if (w.recoilKick > 0 && WeaponRecoil::Instance)
        WeaponRecoil::Instance->Kick(w.recoilKick, karakter);
    if (CameraShake::Instance)
        CameraShake::Instance->AtesKick(his.kameraTepmesi * clamp(w.recoilKick, 0.4f, 1.6f));
    if (w.screenShake > 0)
        CameraShake::Request(0.07f, w.screenShake);
    else
        CameraShake::Request(0.035f, 0.018f);
    Titresim::Titret(his.titresimMs, his.titresimSiddeti);
}

float KovanGucu(const WeaponData& w)
{
    if (w.SacmaliMi())
        return 1.35f;
    return w.fireRate >= 4.5f ? 0.85f : 1;
}

}  // namespace

void WeaponSystem::StartFiring()
{
    isFiring = true;
}

void WeaponSystem::StopFiring()
{
    isFiring = false;
}

float WeaponSystem::EfektifAtisHizi(const WeaponData& weapon)
{
    const float hiz = weapon.fireRate * SonsuzYukseltmeler::SaldiriHizCarpan();
    const int sacma = std::max(weapon.pellets, 1) * std::max(weapon.burstSayisi, 1);
    return SonsuzMod::Aktif() ? std::min(hiz, sonsuzSacmaTavani / float(sacma)) : hiz;
}

void WeaponSystem::Fire()
{
    AteseTepki.raise(cam->position(), cam->forward());
    if (!CurrentWeapon())
        return;
    WeaponData& w = *CurrentWeapon();
    if (!CephaneKapisi(w)) {
        isFiring = false;
        return;
    }

    if (!sinirsizCephane)
        Havuz(w.ammoType) -= w.ammoPerShot;
    if (w.SarjorluMu())
        --w.sarjorda;
    if (w.burstSayisi > 1 && !burstDevam)
        start(BurstKalan(currentIndex, w.burstSayisi - 1));
    SonsuzTetik::MermiAtildi();
    nextFireTime = clocks::now() + AtisAraligi(w);

    const Ref<Object> namlu = w.muzzleAnchor ? w.muzzleAnchor : muzzlePoint ? muzzlePoint : cam;
    VMAtisOynat(w);
    if (w.viewModel) {
        if (const auto rig = w.viewModel->getInChildren<WeaponPolishRig>(Search::IncludeInactive))
            rig->Atis();
    }
    Hissettir(w, Karakter(w));
    if (!w.AlevliMi()) {
        AtisSesi(w);
        NamluEfektleri(w, namlu);
    }
    SacmalariAt(w, namlu);
    GeciciKontrol();
    RefreshUI();
}

/// Whether the weapon can fire now. One that cannot is reloaded or put away.
bool WeaponSystem::CephaneKapisi(WeaponData& w)
{
    if (KalanAtis(w) < 1 && w.sarjorda <= 0) {
        MermisiOlanSilahaGec(w);
        return false;
    }
    if (w.SarjorluMu()) {
        if (reloadYapiliyor)
            return false;
        if (w.sarjorda < 0)
            w.sarjorda = DoluSarjor(w);
        if (w.sarjorda <= 0) {
            ReloadBaslat(w);
            return false;
        }
    }
    // Another weapon may have drained the pool that this one's magazine was counted from.
    if (CephaneBitti()) {
        if (playSounds)
            TekSesCal(bosSarjorSesi ? bosSarjorSesi : ProceduralSfx::Click(), 0.7f);
        MermisiOlanSilahaGec(w);
        return false;
    }
    return true;
}

Sequence WeaponSystem::BurstKalan(int index, int count)
{
    burstDevam = true;
    const ScopeGuard bitir([this] { burstDevam = false; });
    const WeaponData& w = weapons[index];
    for (int fired = 0; fired < count; ++fired) {
        co_await seconds(w.burstAralik);
        if (currentIndex != index || !AtesEdebilir())
            break;
        Fire();
    }
}

void WeaponSystem::AtisSesi(const WeaponData& w)
{
    if (!w.atesSesi)
        HazirSesiCal(w);
    if (!playSounds)
        return;
    if (w.atesSesi) {
        KendiSesiniCal(w);
        return;
    }
    const Shared<AudioClip> klip = CilaSes::SilahSesi(w.pellets, w.patlamaYaricap, w.ozelEfekt);
    audioSource->pitch = w.soundPitch * PerdeOynamasi();
    audioSource->playOneShot(klip, shotVolume);
    basSource->pitch = w.soundPitch * 0.45f;
    basSource->playOneShot(klip, shotVolume * 0.55f);
}

void WeaponSystem::KendiSesiniCal(const WeaponData& w)
{
    if (KampanyaKlibi(w.atesSesi)) {
        const float siklik = EfektifAtisHizi(w) * float(std::max(w.burstSayisi, 1));
        KampanyaSesKanali()->Atis(w.atesSesi, shotVolume, siklik);
    } else if (w.atesSesi->length() > 2.5f * AtisAraligi(w)) {
        if (!hizliKanal)
            hizliKanal = SesKaynagiEkle(audioSource->priority);
        hizliKanal->pitch = PerdeOynamasi();
        SesKarisimi::HavuzSeviyesiAyarla(hizliKanal, shotVolume);
        hizliKanal->play(w.atesSesi);
    } else {
        audioSource->pitch = PerdeOynamasi();
        audioSource->playOneShot(w.atesSesi, shotVolume);
    }
}

void WeaponSystem::NamluEfektleri(const WeaponData& w, Ref<Object> namlu)
{
    if (muzzleFlashTemplate) {
        if (!mfHavuz)
            mfHavuz = clone(muzzleFlashTemplate);
        mfHavuz->setPose(namlu->position(), namlu->rotation());
        mfHavuz->setActive(false);
        mfHavuz->setActive(true);
        mfKapatCo.stop();
        mfKapatCo = start(MFKapat());
    }
    const SilahKarakteri karakter = Karakter(w);
    NamluAlev::Goster(namlu, w.namluRengi, karakter);
    if (const auto mekanik = SilahMekanik::Al(w.viewModel); mekanik && mekanik->ParcaVar())
        mekanik->AtesCycle();
    if (karakter != SilahKarakteri::Agir)
        KovanSistemi::Al()->At(namlu, KovanGucu(w));
}

Sequence WeaponSystem::MFKapat()
{
    co_await seconds(namluAleviSuresi);
    if (mfHavuz)
        mfHavuz->setActive(false);
}

void WeaponSystem::SacmalariAt(const WeaponData& w, Ref<Object> namlu)
{
    const Vec3 bakis =
        CameraShake::Instance ? CameraShake::Instance->KicksizIleri(cam) : cam->forward();
    const Quat nisan = lookRotation(AimAssistYon(bakis, w.range), cam->up());
    const SilahAtisi atis(*this, w, SilahAdiKisa(), cam->position(), namlu->position());
    for (int sacma = 0; sacma < std::max(w.pellets, 1); ++sacma) {
        const float dikey = rng().range(-w.spread, w.spread);
        const float yatay = rng().range(-w.spread, w.spread);
        atis.Gonder(nisan * euler(dikey, yatay, 0) * axis::forward);
    }
}

/// Bends the aim towards the visible enemy that is nearest to it.
Vec3 WeaponSystem::AimAssistYon(Vec3 baseDirection, float range) const
{
    if (!aimAssist)
        return baseDirection;
    const Ref<CharacterController> govde = getInParents<CharacterController>();
    const float kosu = govde ? length(flat(govde->velocity())) / kosuHizi : 0;
    const float koni = aimAssistAci * lerp(1.0f, kosarkenYardimCarpani, kosu);
    const Vec3 goz = cam->position();

    static std::vector<Ref<Collider>> nisanTampon;
    physics::overlapSphereAll(goz, range, nisanTampon, layers::only(layers::enemy),
                              Triggers::Ignore);
    std::optional<Vec3> secilen;
    float enDar = koni;
    for (const Ref<Collider>& aday : nisanTampon) {
        const Vec3 merkez = aday->bounds().center;
        const float aci = angleBetween(baseDirection, merkez - goz);
        if (aci <= enDar && SilahHasari::CanliDusman(aday->getInParents<HealthSystem>()) &&
            SilahAtisi::GorusVar(goz, merkez)) {
            enDar = aci;
            secilen = normalized(merkez - goz);
        }
    }
    if (!secilen)
        return baseDirection;
    const float guc = aimAssistGucu * (1 - 0.45f * clamp01(enDar / std::max(koni, 0.01f)));
    return normalized(slerp(baseDirection, *secilen, std::min(guc, enSikiKilit)));
}

/*
 * Polls the player's key inventory, mirrors the count on the sockets and starts the opening
 * sequence when it reaches three. The update compares the count with the last one seen, so
 * sockets, message and opening react to changes only. The sequence sets the flag that ends the
 * polling, then moves both leaves over several frames. Without a player or an inventory at the
 * start, the door stays shut.
 */
#include "campaign/chapter4/kafatasi_kapisi.h"

#include "campaign/story/key_inventory.h"
#include "feedback/sound/audio_manager.h"
#include "hud/ui_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_random.h"
#include "player/camera_shake.h"
#include "shell/dil.h"

namespace {

void mesaj(std::string_view metin)
{
    if (UIManager::Instance)
        UIManager::Instance->ShowMessage(metin);
}

}  // namespace

void KafatasiKapisi::onStart()
{
    oyuncu = findByTag("Player");
    env = oyuncu ? oyuncu->get<KeyInventory>() : nullptr;
}

void KafatasiKapisi::onUpdate()
{
    if (acildi || !env)
        return;
    int sayi = 0;
    for (const KeyType key : ANAHTARLAR)
        sayi += env->HasKey(key);
    // The last count starts at -1, so the first frame enters here even with no keys. Keys already
    // held then light their sockets, but the message is held back.
    if (sayi != sonSayi) {
        for (int i = 0; i < std::min<int>(sayi, int(yuvalar.size())); ++i)
            if (yuvalar[i] && yanmisMat)
                yuvalar[i]->setMaterial(yanmisMat);
        if (sonSayi >= 0 && sonSayi < sayi)
            mesaj(Dil::T("KAFATASI ANAHTARI {0}/3", sayi));
        sonSayi = sayi;
        if (sayi == 3)
            start(Acil());
    }
    if (sayi <= 2 && oyuncu && uyariCd <= 0 &&
        distance(oyuncu->position(), position()) < uyariMesafesi) {
        mesaj(Dil::T(kilitliMetni));
        uyariCd = 5;
    }
    if (uyariCd > 0)
        uyariCd -= clocks::delta();
}

Sequence KafatasiKapisi::Acil()
{
    acildi = true;
    mesaj(Dil::T("MÜHÜR KIRILDI - KAPI AÇILIYOR!"));
    CameraShake::Request(0.5f, 0.25f);
    if (const Ref<AudioManager> ses = AudioManager::Instance())
        ses->Play(ses->finisherHit, 0.9f, 0.08f);
    co_await seconds(0.6f);
    if (!solKanat || !sagKanat)
        co_return;
    const Vec3 solBas = solKanat->position();
    const Vec3 sagBas = sagKanat->position();
    // Each leaf slides along its own right axis, the left one backwards, so both right axes must
    // point the same way across the doorway.
    const Vec3 solSon = solBas - solKanat->right() * acilmaMesafesi;
    const Vec3 sagSon = sagBas + sagKanat->right() * acilmaMesafesi;
    for (float t = 0; solKanat && sagKanat;) {
        t += clocks::delta();
        const float c = clamp01(t / acilmaSuresi);
        // Eases in and out: a quarter of the way through the time, 3 * 0.0625 - 2 * 0.0156 gives
        // about 0.16 of the distance.
        const float k = clamp01(3 * c * c - 2 * c * c * c);
        solKanat->setPosition(lerp(solBas, solSon, k));
        sagKanat->setPosition(lerp(sagBas, sagSon, k));
        if (scenes::random<KafatasiKapisi, 15108>().chance(0.1f))
            CameraShake::Request(0.12f, 0.05f);
        if (t >= acilmaSuresi)
            break;
        co_await nextFrame();
    }
    for (const Ref<Object>& kanat : {solKanat, sagKanat})
        if (kanat)
            for (const Ref<Collider>& c : kanat->getAllInChildren<Collider>())
                c->setEnabled(false);
}

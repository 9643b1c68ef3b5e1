// The hook's tutorial, the court's ship and the first waves.

#include "campaign/chapter6/bekci_anim.h"
#include "campaign/chapter6/level6_akis.h"
#include "enemies/enemy_ai.h"
#include "hud/ui_manager.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/ribbon.h"
#include "platform/scene/scenes.h"
#include "platform/ui/builder.h"
#include "player/health_system.h"
#include "player/zincir_kanca.h"
#include "shell/dil.h"
#include "shell/kontrol_noktasi.h"

namespace {

constexpr float nisanAcisi = 13;    ///< Degrees off the keeper within which the hint says press.
constexpr float yakinCekme = 3.5f;  ///< A keeper walked up to this near counts as pulled.
/// The court's ship comes in high over the tower that closes the main street's east end and down
/// the street's open sky, seen from anywhere before the diner: the rows that line the street hide
/// any way in from over their roofs.
constexpr Vec3 gemiBas{165, 50, 21};
constexpr Vec3 gemiKontrol{75, 32, 21};

bool yasiyor(const Ref<EnemyAI>& bekci)
{
    if (!bekci)
        return false;
    const Ref<HealthSystem> bekciCan = bekci->get<HealthSystem>();
    return bekciCan && !bekciCan->IsDead();
}

}  // namespace

Vec3 Level6Akis::MahkemeYolu(float t, Vec3 hedef)
{
    const float k = clamp01(t / mahkemeUcusu);
    return Egri(gemiBas, gemiKontrol, hedef, k * k);
}

std::string_view Level6Akis::TutorialIpucu(float aci, bool yakalar)
{
    return aci < nisanAcisi && yakalar ? "ZİNCİR'E BAS" : "BEKÇİYE NİŞAN AL";
}

void Level6Akis::TutorialHazirla()
{
    if (!tutorialBekci)
        return;
    const Ref<EnemyAI> bekci = tutorialBekci;
    bekci->object()->setActive(true);
    if (const Ref<HealthSystem> bekciCan = bekci->get<HealthSystem>())
        bekciCan->invulnerable = true;
    bekci->hareketKilidi = true;
    if (const Ref<NavAgent> ajan = bekci->get<NavAgent>(); ajan && !ajan->isEnabled()) {
        ajan->setEnabled(true);
        if (const std::optional<Vec3> yer = navigation::nearestPoint(bekci->position(), 3))
            ajan->warp(*yer);
    }
    bekci->setEnabled(true);
    if (const Ref<BekciAnim> anim = Anim(bekci))
        anim->Belir(0.7f);
    FxCal(isinlanmaSes, 0.7f, 1.1f);
    const Ref<Object> isaret = Object::create("TutorialIsaret", bekci->object());
    isaret->setLocalPose({0, 5, 0}, euler(90, 0, 0));
    isaret->add<Light>([](Light& it) {
        it.type = LightType::Spot;
        it.spotAngle = 28;
        it.range = 9;
        it.intensity = 6;
        it.color = BEKCI_RENK;
        it.castsShadows = false;
    });
    if (kanca) {
        kanca->yalnizHedef = bekci;
        kanca->beklemeCarpani = 0.2f;
        kanca->BeklemeSifirla();
    }
}

Sequence Level6Akis::Tutorial()
{
    const Ref<EnemyAI> bekci = tutorialBekci;
    // A shared flag, so that the listener may outlive this sequence harmlessly.
    const auto cekildi = std::make_shared<bool>(false);
    if (kanca)
        kanca->Cekildi.subscribe(this, [cekildi, bekci](Ref<EnemyAI> cekilen) {
            if (bekci && cekilen == bekci)
                *cekildi = true;
        });
    OkGoster(true);
    while (!*cekildi && yasiyor(bekci)) {
        if (oyuncu && distance(bekci->position(), oyuncu->position()) < yakinCekme) {
            *cekildi = true;
            break;
        }
        float aci = 0;
        if (kam) {
            const Vec3 yon = bekci->position() + axis::up * 1.2f - kam->position();
            aci = lengthSquared(yon) < 1e-10f ? 0 : angleBetween(kam->forward(), yon);
        }
        // Press only where a press would catch it: a keeper behind a pillar is aimed at anew.
        Vec3 nisan{0};
        const bool yakalar = kanca && kanca->HedefBul(nisan) == bekci;
        const std::string_view ipucuMetni = TutorialIpucu(aci, yakalar);
        OkGoster(aci < nisanAcisi && yakalar);
        ipucuAkis.stop();
        IpucuSabit(ipucuMetni, BEKCI_RENK);
        co_await seconds(0.1f);
    }
    if (kanca)
        kanca->Cekildi.unsubscribe(this);
    OkGoster(false);
    if (bekci) {
        if (const Ref<HealthSystem> bekciCan = bekci->get<HealthSystem>())
            bekciCan->invulnerable = false;
        bekci->hareketKilidi = false;
        if (const Ref<Object> isaret = bekci->object()->findChild("TutorialIsaret"))
            destroy(isaret);
    }
    if (kanca) {
        kanca->yalnizHedef = nullptr;
        kanca->beklemeCarpani = 1;
    }
    Ipucu("ŞİMDİ VUR!", {1, 0.85f, 0.3f}, 2.2f);
    while (yasiyor(bekci))
        co_await nextFrame();
    co_await seconds(0.6f);
    TutorialBitti();
}

void Level6Akis::TutorialBitti()
{
    ipucuAkis.stop();
    IpucuSabit("", colors::white);
    if (devamNoktasi)
        KontrolNoktasi::Kaydet(scenes::currentName(), devamNoktasi->position());
    start(MahkemeGeliyor());
}

Sequence Level6Akis::MahkemeGeliyor()
{
    co_await seconds(0.8f);
    const Ref<Object> gemi = mahkemeCokus ? mahkemeCokus->findChild("MahkemeGemisi") : nullptr;
    if (gemi) {
        Kilitle(true);
        const Vec3 hedef = gemi->position();
        const Ref<Object> kopya = clone(gemi, gemiBas, gemi->rotation());
        kopya->setActive(true);
        for (const Ref<Collider>& c : kopya->getAllInChildren<Collider>(Search::IncludeInactive))
            destroyNow(c);
        if (const Ref<Trail> iz = IzEkle(kopya))
            iz->startWidth = 9;
        FxCal(ugultuSes, 1, 0.7f);
        for (float t = 0; t < mahkemeUcusu && kopya;) {
            t += clocks::delta();
            kopya->setPose(MahkemeYolu(t, hedef), euler(20 + 8 * std::sin(5 * t), 260 * t, -18));
            BakisAyarla(kopya->position(), clamp01(clocks::delta() * 5));
            co_await nextFrame();
        }
        destroy(kopya);
        mahkemeCokus->setActive(true);
        // The crash breaks the barrier across the street, the veil of which would hide the wreck
        // that the hero now speaks of. He stands held until his lines are said, all the same.
        if (cikisEngeli)
            cikisEngeli->setActive(false);
        start(Flas(flas, {0.6f, 0.95f, 1}, 0.35f, 0.8f));
        co_await seconds(0.45f);
        FxCal(derinPatlamaSes, 0.8f, 0.6f);
        Sarsinti(0.6f, 0.18f);
        co_await seconds(0.9f);
        Altyazi("Bu Rumetadra olmalı. Zaman Bekçilerinden.");
        co_await seconds(2.8f);
        Altyazi("Belki de bugün eğlenceli bir gündür.");
        co_await seconds(2.4f);
        AltyaziGizle();
        co_await PitchSifirla(0.35f);
        Kilitle(false);
    } else if (mahkemeCokus) {
        mahkemeCokus->setActive(true);
    }
    if (cikisEngeli)
        cikisEngeli->setActive(false);
    IlkDalgalariBaslat();
    // The HUD's message line lies where the card's title does: the card first, then the line.
    co_await BaslikKarti();
    if (UIManager::Instance)
        UIManager::Instance->ShowMessage(Dil::T("KONTROL NOKTASI"));
}

void Level6Akis::IlkDalgalariBaslat()
{
    if (std::exchange(ilkDalgalarBasladi, true) || sonrakiDalgalar.empty())
        return;
    start(IlkDalgalarSirali());
}

Sequence Level6Akis::IlkDalgalarSirali()
{
    const std::vector<Ref<Object>> dalgalar = sonrakiDalgalar;
    for (const Ref<Object>& dalga : dalgalar) {
        if (!dalga)
            continue;
        dalga->setActive(true);
        for (;;) {
            if (!dalga)
                break;
            const auto canlar = dalga->getAllInChildren<HealthSystem>(Search::IncludeInactive);
            if (std::ranges::none_of(canlar,
                                     [](const Ref<HealthSystem>& c) { return c && !c->IsDead(); }))
                break;
            co_await seconds(0.35f);
        }
        co_await seconds(1.1f);
    }
}

Sequence Level6Akis::BaslikKarti()
{
    if (!kartUst || !kartAlt)
        co_return;
    // The HUD's guide lies under the card's title: it stands aside while the card is shown.
    const Ref<Object> rehber = findObject("Canvas/L6HedefRehberiUI", Search::IncludeInactive);
    const Ref<UiGroup> rehberGrup = rehber ? rehber->getOrAdd<UiGroup>() : nullptr;
    const ScopeGuard geriGetir([rehberGrup] {
        if (rehberGrup)
            rehberGrup->alpha = 1;
    });
    if (rehberGrup)
        rehberGrup->alpha = 0;
    FxCal(stingerSes, 0.9f, 0.6f);
    kartUst->text = Dil::T("BÖLÜM 6");
    kartAlt->text = Dil::T("ZAMANIN BEKÇİLERİ");
    start(SolgunYazi(kartUst, 0, 1, 0.4f));
    co_await SolgunYazi(kartAlt, 0, 1, 0.45f);
    co_await seconds(2.2f);
    start(SolgunYazi(kartUst, 1, 0, 0.5f));
    co_await SolgunYazi(kartAlt, 1, 0, 0.5f);
}

/*
 * Blows up and kills a crowd in a single frame at quality 0, 1 and 2, then watches for 150 frames
 * that explosions, lights and particles stay under their caps. The suite registers sounds,
 * creatures and materials once; SetUp readies a spawner that stays switched off and only copies
 * templates when spawnCrowd asks. The caps that depend on quality come in as the test's parameter.
 * Lights and emitters counted before the blasts serve as a baseline, so that the scene's own do
 * not weigh in.
 */
#include "content/creatures/creatures.h"
#include "content/sounds/sounds.h"
#include "content/textures/effect_materials.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "enemies/enemy_ai.h"
#include "feedback/effects/efektler.h"
#include "feedback/effects/patlama_havuzu.h"
#include "feedback/effects/piksel_efekt.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/light.h"
#include "platform/scene/resources.h"
#include "shell/goruntu_ayarlari.h"
#include "support/bare_run.h"

namespace {

// What one quality allows: explosions running at once, and effect lights shining beyond those the
// scene already had.
struct Caps {
    int quality;
    int explosions;
    int lights;
};

/// The first map's zombies and spiders, made as a run makes them, in a ring round the player.
class CrowdEffects : public BareRun, public testing::WithParamInterface<Caps> {
protected:
    static void SetUpTestSuite()
    {
        registerSounds();
        registerCreatures();
        registerEffectMaterials();
    }

    void SetUp() override
    {
        BareRun::SetUp();
        PikselEfekt::Sifirla();
        gun->setEnabled(false);
        // Switched off inside the set-up callback, so that it spawns no enemies of its own beside
        // the crowd.
        spawner = Object::create("Spawner")->add<SonsuzSpawner>(
            [](SonsuzSpawner& it) { it.setEnabled(false); });
        spawner->miknatisSans = spawner->kalkanSans = spawner->medkitSans = 0;
        spawner->baslangicTavan = spawner->mutlakTavan = crowdSize;
        for (const char* kind : {"Creatures/Zombie", "Creatures/Huskling"})
            spawner->dusmanlar.push_back({.sablonObje = resources::loadTemplate(kind)});
    }

    static constexpr int crowdSize = 60;

    std::vector<Ref<HealthSystem>> spawnCrowd()
    {
        std::vector<Ref<HealthSystem>> crowd;
        for (int i = 0; i < crowdSize; ++i) {
            const float angle = tau * float(i) / float(crowdSize);
            // Six degrees lie between neighbours, and the radius runs through 6 to 10 m, so that
            // they do not stand in one tight circle.
            const Vec3 feet = Vec3(std::sin(angle), 0, std::cos(angle)) * (6 + float(i % 5));
            const Ref<Object> kind = spawner->dusmanlar[i % 2].sablonObje;
            const Ref<Object> enemy = spawner->KopyaUret(kind, feet, 1);
            // A copy can fail, so the crowd may be smaller than crowdSize; the test asks for at
            // least 40.
            if (!enemy)
                continue;
            const Ref<EnemyAI> brain = enemy->get<EnemyAI>();
            brain->hareketKilidi = true;
            // Without damage the crowd cannot hurt the player while the test runs.
            brain->attackDamage = brain->touchDamage = 0;
            crowd.push_back(enemy->get<HealthSystem>());
        }
        return crowd;
    }

    // Gives 0 while the system does not exist, since the caps are checked from the first frame on.
    static int particlesOf(std::string_view path)
    {
        const Ref<Object> system = findObject(path);
        return system ? system->get<ParticleEmitter>()->particleCount() : 0;
    }

    static int shiningLights()
    {
        return int(std::ranges::count_if(findAll<Light>(), [](Ref<Light> light) {
            return light->isRunning() && light->intensity > 0;
        }));
    }

    Ref<SonsuzSpawner> spawner;
};

}  // namespace

TEST_P(CrowdEffects, ACrowdKilledAtOnceStaysInsideThePoolsAndTheLightBudget)
{
    const Caps cap = GetParam();
    GoruntuAyarlari::KaliteAyarla(cap.quality);
    const std::vector<Ref<HealthSystem>> crowd = spawnCrowd();
    ASSERT_GE(countOf(crowd), 40);
    // Two frames let the new enemies settle before the baselines are taken.
    runFrames(2);
    const int lightsBefore = shiningLights();
    const int emittersBefore = countOf(findAll<ParticleEmitter>());

    // One bomb under each of them, all in the same frame, as a screen-clearing blast would.
    for (const Ref<HealthSystem>& enemy : crowd) {
        Efektler::BombaPatlamasi(enemy->position(), 3);
        enemy->TakeDamage(1'000'000);
    }
    EXPECT_TRUE(std::ranges::all_of(crowd, [](Ref<HealthSystem> it) { return it->IsDead(); }));

    const Ref<PatlamaHavuzu> pool = findFirst<PatlamaHavuzu>();
    ASSERT_TRUE(pool);
    int mostDebris = 0;
    for (int frame = 0; frame < 150; ++frame) {
        // Checked before each frame runs, so the first pass sees the peak right after the blasts.
        EXPECT_LE(pool->AktifSayisi(), cap.explosions);
        EXPECT_LE(pool->Olusturulan(), 8);
        EXPECT_LE(shiningLights() - lightsBefore, cap.lights);
        EXPECT_LE(particlesOf("PikselEfekt/Parca"), 640);
        EXPECT_LE(particlesOf("PikselEfekt/Kivilcim"), 320);
        EXPECT_LE(particlesOf("PikselEfekt/Flas"), 48);
        // Three shared systems and the slots' three each: nothing is made per death.
        EXPECT_LE(countOf(findAll<ParticleEmitter>()), emittersBefore + 3 + 8 * 3);
        mostDebris = std::max(mostDebris, particlesOf("PikselEfekt/Parca"));
        runFrames();
    }
    // The caps alone would also hold if no effect played at all; this lower bound rules that out.
    EXPECT_GT(mostDebris, 100) << "the deaths burst into debris";
    EXPECT_EQ(pool->AktifSayisi(), 0);
    // After 150 frames every slot is free and only the lights from before still shine.
    EXPECT_EQ(shiningLights(), lightsBefore);
}

INSTANTIATE_TEST_SUITE_P(ByQuality, CrowdEffects,
                         testing::Values(Caps{0, 4, 2}, Caps{1, 6, 3}, Caps{2, 8, 4}),
                         [](const auto& test) { return fmt::format("q{}", test.param.quality); });

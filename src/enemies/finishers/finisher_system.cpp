/*
 * Looks for a staggered enemy at intervals, offers the button, and on a press plays one execution
 * inside `Perform`, which protects the player and hides his gun. `InfazIptal` is the shared
 * clean-up: the end of a sequence, the time limit and the disabling of the component lead to it,
 * so its steps have to bear repetition. The quick jab runs by itself in `onLateUpdate`, on the
 * same arms. A press therefore cancels a jab first, and `YumrukSalla` refuses while `executing` is
 * set.
 */
#include "enemies/finishers/finisher_system.h"

#include "endless/core/sonsuz_davranis.h"
#include "endless/core/sonsuz_mod.h"
#include "enemies/enemy_ai.h"
#include "enemies/finishers/execution.h"
#include "enemies/finishers/zaman_yargici.h"
#include "platform/render/camera.h"
#include "platform/render/render.h"
#include "platform/ui/builder.h"
#include "player/health_system.h"
#include "player/hell_gauntlet.h"
#include "shell/zaman_yonetici.h"

namespace {

constexpr float giantReach = 3.5f;
constexpr float longestExecution = 6;
constexpr float protectionAfterwards = 0.35f;

// A jab takes 0.065 s out, 0.05 s of contact and 0.13 s back, so the hand is done at 0.245 s. The
// gun keeps its own timetable: down by 0.05 s, rising from 0.18 s and fully up at 0.33 s.
constexpr float YK_UZAN = 0.065f;
constexpr float YK_TUT = 0.05f;
constexpr float YK_DON = 0.13f;
constexpr float YK_SILAH_IN = 0.05f;
constexpr float YK_SILAH_CIK = 0.15f;
constexpr float gunRises = 0.18f;
constexpr Vec3 YK_DUZ{0.06f, -0.12f, 0.46f};
constexpr Vec3 YK_ASIRI{0, 0.01f, 0.05f};

/// The window within which an enemy's body fades as it nears the eye. An execution frames its
/// victim up close on purpose, so it keeps every body whole while it lasts.
const Property nearFade = "_ZivoYakinSolma";
constexpr Vec4 neverFaded{-2, -1, 0, 0};

void show(Ref<Object> object, bool shown)
{
    if (object)
        object->setActive(shown);
}

/// The fist's place in the camera's space, `t` seconds into a jab.
Vec3 jabPoint(Vec3 target, float t)
{
    // The fist overshoots the target by `YK_ASIRI`, settles back onto it, then returns. Each stage
    // has to start where the one before it ended.
    if (t < YK_UZAN)
        return lerp(ArmsRig::R_ALT, target + YK_ASIRI, ease::outCubic(t / YK_UZAN));
    if (t < YK_UZAN + YK_TUT)
        return lerp(target + YK_ASIRI, target, (t - YK_UZAN) / YK_TUT);
    return lerp(target, ArmsRig::R_ALT, ease::smooth((t - YK_UZAN - YK_TUT) / YK_DON));
}

}  // namespace

void FinisherSystem::onStart()
{
    if (!gauntlet && finisherArms)
        gauntlet = finisherArms->getInChildren<HellGauntlet>(Search::IncludeInactive);
    playerHealth = get<HealthSystem>();
    cam = getInChildren<Camera>();
    show(finisherButton, false);
}

void FinisherSystem::onDisable()
{
    if (executing)
        InfazIptal();
    // `silahIndirme` is static and outlives this component, so a jab cut short here would
    // otherwise leave the gun lowered.
    YumrukIptal();
}

void FinisherSystem::onUpdate()
{
    if (executing) {
        if (clocks::realNow() - infazBaslangic > longestExecution)
            InfazIptal();
    } else if (!EnemyAI::SendelemeIzinli()) {
        SetTarget({});
    } else if ((scanTimer += clocks::delta()) >= scanInterval) {
        scanTimer = 0;
        SetTarget(Scan());
    }
}

Ref<EnemyAI> FinisherSystem::Scan() const
{
    Ref<EnemyAI> found;
    float bound = range;
    for (const Ref<EnemyAI>& enemy : EnemyAI::Aktifler) {
        const Ref<HealthSystem> health =
            enemy && enemy->IsStaggered() ? enemy->get<HealthSystem>() : nullptr;
        if (!health || health->IsDead())
            continue;
        const Vec3 offset = enemy->position() - position();
        const float reach = range + (execution::isGiant(*enemy) ? giantReach : 0);
        // Within 0.8 the direction doesn't matter, and a zero offset is not normalised. Further
        // off, a cosine of 0.25 lets in about 75 degrees to either side.
        const bool ahead =
            length(flat(offset)) <= 0.8f || dot(forward(), normalized(flat(offset))) >= 0.25f;
        if (ahead && length(offset) <= std::min(reach, bound + giantReach)) {
            found = enemy;
            bound = length(offset);
        }
    }
    return found;
}

void FinisherSystem::SetTarget(Ref<EnemyAI> enemy)
{
    target = enemy;
    show(finisherButton, static_cast<bool>(target));
}

void FinisherSystem::OnFinisherPressed()
{
    if (executing || !target)
        return;
    // A jab left running would go on placing the hands in `onLateUpdate` and then close the arms
    // under the execution.
    YumrukIptal();
    // The most particular execution wins: the boss's own, the judge's, a king's by name, and then
    // the common ones, which alone ask `SendelemeIzinli` again.
    if (const Ref<IOwnExecution> boss = target->get<IOwnExecution>())
        start(Perform(boss->Execute(this)));
    else if (target->get<IZamanYargici>())
        start(Perform(
            RumetadraInfazi({.finisher = this, .cam = cam, .arms = &arms, .enemy = target})));
    else if (const KralInfaziAyari* kral = KralAyari(*target))
        start(Perform(
            KralInfazi({.finisher = this, .cam = cam, .arms = &arms, .enemy = target}, *kral)));
    else if (EnemyAI::SendelemeIzinli())
        start(Perform(CommonExecution()));
}

// Not a coroutine itself: it runs at once within the press, while `target` is known to exist, so
// the heal is granted before the axe execution begins.
Sequence FinisherSystem::CommonExecution()
{
    const Execution run{.finisher = this, .cam = cam, .arms = &arms, .enemy = target};
    if (!SonsuzMod::Aktif())
        return execution::isGiant(*target) ? DoPunchFinisher(run) : HizliInfaz(run);
    if (const int heal = SonsuzDavranis::InfazCanGeri(); heal > 0 && playerHealth)
        playerHealth->AddHealth(heal);
    return DoFinisher(run);
}

Sequence FinisherSystem::Perform(Sequence execution)
{
    executing = true;
    infazBaslangic = clocks::realNow();
    FinisherKorumaAc();
    show(finisherButton, false);
    show(weaponHolder, false);
    render::globals().set(nearFade, neverFaded);
    // The view is captured by value before the execution is awaited. A guard does the restoring
    // because its destructor also runs when the coroutine is destroyed halfway, where code after
    // the `co_await` would be skipped.
    const ScopeGuard finish([this, view = cam ? cam->object()->localRotation() : Quat()] {
        if (cam)
            cam->object()->setLocalRotation(view);
        InfazIptal();
    });
    co_await std::move(execution);
}

void FinisherSystem::InfazIptal()
{
    executing = false;
    FinisherKorumaKapat();
    arms.Close();
    show(axeRig, false);
    show(armsHolder, false);
    show(weaponHolder, true);
    render::globals().remove(nearFade);
    InfazIzleriniSil();
    // An execution may be cut off in the middle of a hit stop, at a time scale as low as 0.01, and
    // the game would stay there.
    ZamanYonetici::AraDegerYaz(1);
}

void FinisherSystem::InfazIzleriniSil()
{
    InfazBantlariKapat();
    if (infazFlas)
        if (const Ref<Image> flas = infazFlas->get<Image>())
            flas->color = colors::clear;
    for (const Ref<Object>& artik : std::exchange(artiklar, {}))
        if (artik)
            destroy(artik);
}

void FinisherSystem::InfazArtigi(Ref<Object> artik)
{
    std::erase_if(artiklar, [](const Ref<Object>& o) { return !o; });
    if (artik)
        artiklar.push_back(artik);
}

void FinisherSystem::InfazBantlariAc()
{
    if (!findObject("Canvas"))
        return;
    InfazBantlariKapat();
    // The bars lie under the HUD's canvas, over the world: the readouts at the screen's edges stay
    // readable over them rather than hidden under them.
    const Ref<Object> canvas = ui::overlay("InfazBantCanvas", -1).object();
    const auto band = [&](std::string name, float y) {
        return ui::image(canvas, std::move(name), colors::black)
            .anchors({0, y}, {1, y})
            .pivot({0.5f, y})
            .at(0, 0)
            .size(0, 90)
            .untouchable()
            .object();
    };
    infazBantUst = band("InfazBantUst", 1);
    infazBantAlt = band("InfazBantAlt", 0);
}

void FinisherSystem::InfazBantlariKapat()
{
    // Both bars stand on one canvas of their own.
    const Ref<Object> bant = infazBantUst ? infazBantUst : infazBantAlt;
    if (bant)
        destroy(bant->parent() ? bant->parent() : bant);
    infazBantUst = infazBantAlt = {};
}

Sequence FinisherSystem::InfazFlasi(Color renk, float tepe, float sure)
{
    const Ref<Object> canvas = findObject("Canvas");
    if (!canvas)
        co_return;
    if (!infazFlas)
        infazFlas = ui::image(canvas, "InfazFlas", colors::clear).stretch().untouchable().object();
    const Ref<Image> flas = infazFlas->get<Image>();
    for (float ft = 0; flas;) {
        ft += Step();
        // The fade is quadratic: halfway through, `a` is 0.5 and a peak of 0.85 has dropped to
        // about 0.21. The lower bound on the divisor lets a `sure` of 0 end in the first pass.
        const float a = 1 - clamp01(ft / std::max(sure, 0.001f));
        flas->color = {renk.r, renk.g, renk.b, tepe * a * a};
        if (ft >= sure) {
            flas->color = colors::clear;
            co_return;
        }
        co_await nextFrame();
    }
}

void FinisherSystem::FinisherKorumaAc()
{
    // An invulnerability that something else has granted is left alone, and the flag stays down so
    // that the end of the execution doesn't revoke it.
    if (playerHealth && !playerHealth->invulnerable)
        playerHealth->invulnerable = finisherInvulBizden = true;
}

void FinisherSystem::FinisherKorumaKapat()
{
    if (std::exchange(finisherInvulBizden, false) && playerHealth) {
        playerHealth->invulnerable = false;
        playerHealth->GeciciDokunulmazlik(protectionAfterwards);
    }
}

void FinisherSystem::OdulVer(int miktar) const
{
    if (miktar <= 0 || !playerHealth)
        return;
    // With 80 of 100 health and a `miktar` of 60, 20 goes to health and 40 to armour. Health above
    // the maximum gives a heal of 0, and the whole amount becomes armour.
    const int heal = clamp(playerHealth->maxHealth - playerHealth->currentHealth, 0, miktar);
    if (heal > 0)
        playerHealth->AddHealth(heal);
    if (heal < miktar)
        playerHealth->AddArmor(miktar - heal);
}

Sequence FinisherSystem::Bekle(float sure, int maxKare)
{
    float waited = 0;
    for (int frames = 0; waited < sure && frames < maxKare; ++frames) {
        co_await nextFrame();
        waited += Step();
    }
}

void FinisherSystem::YumrukSalla(Vec3 dunyaHedef, bool hedefVar)
{
    if (executing || !cam)
        return;
    // The target is pulled into a small box in front of the camera, within the arm's reach: a
    // point 3 ahead is struck at 0.52.
    ykHedef = hedefVar ? glm::clamp(cam->object()->toLocalPoint(dunyaHedef),
                                    Vec3(-0.12f, -0.26f, 0.4f), Vec3(0.24f, 0.12f, 0.52f))
                       : YK_DUZ;
    if (arms.IsOpen() || arms.Open(finisherArms, cam->object(), ArmsRig::anatomical))
        ykT = 0;
}

void FinisherSystem::onLateUpdate()
{
    if (ykT < 0 || clocks::scale() <= 0)
        return;
    ykT += std::min(clocks::realDelta(), 0.05f);
    // One ramp lowers the gun and a delayed one takes that back: 0.5 at 0.025 s, 1 from 0.05 to
    // 0.18 s, 0.5 again at 0.255 s.
    silahIndirme = clamp01(ykT / YK_SILAH_IN) - clamp01((ykT - gunRises) / YK_SILAH_CIK);

    if (ykT < YK_UZAN + YK_TUT + YK_DON) {
        arms.ElYerlestir(ArmsRig::Side::Right, jabPoint(ykHedef, ykT), ArmsRig::IP_R);
        arms.MakeFist();
        arms.ElYerlestir(ArmsRig::Side::Left, ArmsRig::L_ALT, ArmsRig::IP_L);
    } else if (silahIndirme > 0) {
        arms.Close();
    } else {
        YumrukIptal();
    }
}

void FinisherSystem::YumrukIptal()
{
    arms.Close();
    ykT = -1;
    silahIndirme = 0;
}

/*
 * Moves a weight for the whole pose and a rise of the head towards their targets at constant
 * rates, then turns ten bones from wherever the animation has left them. `Uyan` and `Kapat` set
 * just a target and a rate; the change itself happens in `onLateUpdate`, frame by frame.
 */
#include "campaign/story/kral_oturma_pozu.h"

void KralOturmaPozu::Uyan(float sure)
{
    hedefBas = 1;
    // The floor keeps a `sure` of zero from dividing by zero; 2 s gives a rate of 0.5 a second.
    basHiz = 1 / std::max(sure, 0.1f);
}

void KralOturmaPozu::Kapat(float sure)
{
    hedefAgirlik = 0;
    agirlikHiz = 1 / std::max(sure, 0.05f);
}

void KralOturmaPozu::onCreate()
{
    anim = getInChildren<Animator>();
    if (!anim || !anim->isHumanoid())
        setEnabled(false);
}

void KralOturmaPozu::onLateUpdate()
{
    const float dt = clocks::delta();
    if (hedefAgirlik < agirlik)
        agirlik = std::max(hedefAgirlik, agirlik - agirlikHiz * dt);
    if (hedefBas > basKalkik)
        basKalkik = std::min(hedefBas, basKalkik + basHiz * dt);
    if (agirlik <= 0.001f) {
        setEnabled(false);
        return;
    }
    if (!anim)
        return;
    const float w = agirlik;
    const float bas = basEgimUyku + (basEgimUyanik - basEgimUyku) * clamp01(basKalkik);
    // Thighs come before shins because `Buk` starts from a bone's present world rotation: the shin
    // has already been carried by -72 degrees when its own 57 is added, which leaves it near -15.
    Buk(HumanBone::LeftThigh, w * uylukEgim, 0, w * 5);
    Buk(HumanBone::RightThigh, w * uylukEgim, 0, w * -5);
    Buk(HumanBone::LeftShin, w * baldirEgim, 0, 0);
    Buk(HumanBone::RightShin, w * baldirEgim, 0, 0);
    Buk(HumanBone::Spine, w * govdeEgim, 0, 0);
    Buk(HumanBone::Head, w * bas, 0, 0);
    Buk(HumanBone::LeftUpperArm, w * kolEgim, 0, w * 10);
    Buk(HumanBone::RightUpperArm, w * kolEgim, 0, w * -10);
    Buk(HumanBone::LeftForearm, w * onKolEgim, 0, 0);
    Buk(HumanBone::RightForearm, w * onKolEgim, 0, 0);
}

void KralOturmaPozu::Buk(HumanBone kemik, float egim, float sapma, float yatis) const
{
    const Ref<Object> bone = anim ? anim->bone(kemik) : nullptr;
    if (!bone)
        return;
    const Ref<Object> model = anim->object();
    Quat turned = bone->rotation();
    if (std::abs(egim) > 0.01f)
        turned = aroundAxis(egim, model->right()) * turned;
    if (std::abs(sapma) > 0.01f)
        turned = aroundAxis(sapma, model->up()) * turned;
    if (std::abs(yatis) > 0.01f)
        turned = aroundAxis(yatis, model->forward()) * turned;
    bone->setRotation(turned);
}

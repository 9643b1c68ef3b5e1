/*
 * Sets the prologue's stage: the workshop room first, then the cinematic component, which is
 * handed the console's parts and lastly its sound clips.
 */
#include "content/scenes/prolog.h"

#include "campaign/story/prolog_sinematik.h"
#include "content/scenes/time_machine_room.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/resources.h"

namespace {

void wireSounds(PrologSinematik& scene)
{
    // Names are relative to Ses/Prolog, so vo/Isinma loads Ses/Prolog/vo/Isinma. The music lies
    // outside that folder and is loaded by its full path.
    const auto sound = [](std::string_view name) {
        return resources::load<AudioClip>(fmt::format("Ses/Prolog/{}", name));
    };
    scene.fonMuzik = resources::load<AudioClip>("Muzik/Prolog");
    scene.tikSesleri = resources::loadAll<AudioClip>("Ses/Prolog/tik");
    scene.uyariBip = sound("uyariBip");
    scene.kolSes = sound("kol");
    scene.vinlamaSes = sound("vinlama");
    scene.patlamaSes = sound("patlama");
    scene.voZoofMirvane = sound("vo/ZoofMirvane");
    scene.voOrTheRightOne = sound("vo/OrTheRightOne");
    scene.voItDoesNotMatter = sound("vo/ItDoesNotMatter");
    scene.voIsinma = sound("vo/Isinma");
}

}  // namespace

void buildPrologScene()
{
    workshop::addRoom();
    const Ref<PrologSinematik> scene = Object::create("Prolog")->add<PrologSinematik>();
    workshop::wire(*scene, workshop::addConsole({}));
    wireSounds(*scene);
}

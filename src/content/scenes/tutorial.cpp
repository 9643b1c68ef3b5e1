/*
 * Lays the yard first, since the director needs the exit door it returns; yard and player share
 * one start point, so the ring of studs lies where the player begins.
 */
#include "content/scenes/tutorial.h"

#include "campaign/story/tutorial_yonetici.h"
#include "content/scenes/playable.h"
#include "platform/scene/resources.h"

namespace {

// In line with the door's centre at x 16, 3.5 in from the south wall's face.
constexpr Vec3 start{16, 0, 33};

void addDirector(Ref<Object> door)
{
    const Ref<TutorialYonetici> director =
        Object::create("TutorialYonetici")->add<TutorialYonetici>();
    director->orumcekPrefab = resources::loadTemplate("Creatures/Huskling");
    director->kosucuPrefab = resources::loadTemplate("Creatures/Kosucu");
    director->nisanciPrefab = resources::loadTemplate("Creatures/Nisanci");
    director->mermiPrefab = resources::loadTemplate("Projectiles/KorTopu");
    director->cikisKapisi = door;
}

}  // namespace

void buildTutorial()
{
    const Ref<Object> door = addTrainingArena(start);
    // The map spans x -1 to 33 and z 27 to 61, taking in the walls and the exit passage.
    addPlayable({
        .start = start,
        .viewDistance = 160,
        .music = "Muzik/Tutorial",
        .ambiyans = Ambiyans::Tur::Hastane,
        .hud = {.mapMin = {-1, 27}, .mapSize = 34, .mapCameraHeight = 40, .revealRadius = 40},
    });
    addDirector(door);
}

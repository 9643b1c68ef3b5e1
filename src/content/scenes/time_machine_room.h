/// The hero's workshop at night: the time-machine room with its console, the hero at it and his
/// first-person arms, as the scenes that play there share them. A scene lays the room, makes its
/// own cinematic, then lays the console where its shots want the dial, the lever and the screen.
#pragma once

#include "platform/core/geometry.h"
#include "platform/core/ref.h"

class Label;
class Light;
class Object;

namespace workshop {

/// Where the console's parts stand. Positions are the console's own, but for `deskHeight`.
struct ConsoleLayout {
    float deskHeight = 0.15f;  ///< How high the whole console stands off the floor.
    Vec3 dialSeat{0.42f, 1.1f, 0.52f};
    float dialSeatHeight = 0.18f;  ///< The dial's body sits this far above its seat.
    Vec3 lever{-0.41f, 1.11f, 0.58f};
    bool leverOnPost = false;  ///< On a post of its own beside the desk, not on the desk.
    Vec3 screen{0, 1.3f, 0.86f};
    float screenTilt = -10;     ///< Degrees, turned back from upright.
    bool screenOnNeck = false;  ///< Held up off the desk's back by a neck.
};

/// What a cinematic moves in the room.
struct Console {
    Ref<Object> kadranGovde;
    Ref<Object> kolPivot;
    Ref<Label> hedefYazi;
    Ref<Label> uyariYazi;
    Ref<Light> konsolIsigi;
    Ref<Light> ekranParilti;
    Ref<Object> adam;  ///< The hero, inactive, his hands on the dial and the lever.
    Ref<Object> kollar;
    Ref<Object> kameraArka;  ///< Behind the hero, over his shoulder.
};

/// The fog and lights, the walls and racks, and the great ring of the machine.
void addRoom();
/// The camera at the hero's eyes with his arms, the console, its screen and the hero himself.
Console addConsole(const ConsoleLayout& layout);

/// Hands the console's parts to the cinematic that plays at it, whose fields bear their names.
template <class Cinematic>
void wire(Cinematic& scene, const Console& console)
{
    scene.kadranGovde = console.kadranGovde;
    scene.kolPivot = console.kolPivot;
    scene.hedefYazi = console.hedefYazi;
    scene.uyariYazi = console.uyariYazi;
    scene.konsolIsigi = console.konsolIsigi;
    scene.ekranParilti = console.ekranParilti;
    scene.adam = console.adam;
    scene.kollar = console.kollar;
    scene.kameraArka = console.kameraArka;
}

}  // namespace workshop

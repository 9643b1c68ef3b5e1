/// Menu portal walk: a figure walks into a spinning portal, vanishes in a flash, and sets out
/// again.
#pragma once

#include "platform/scene/component.h"

class Animator;
class Light;

class MenuPortalYuruyus : public Component {
public:
    Ref<Object> adam;
    Vec3 baslangic{1.96f, -0.17f, 0.6f};
    float hedefZ = 2.35f;  ///< Where the walk ends; its x is the portal's.
    float hiz = 0.14f;     ///< The speed of a figure that has no animator.
    float animHizi = 0.6f;
    float klipAdimHizi = 0.93f;  ///< The ground that the walk clip covers in a second.
    float bekleme = 2.2f;        ///< Seconds that the figure stays away.
    Ref<Object> girdap;          ///< The swirl.
    Ref<Object> icDisk;
    Ref<Light> portalIsik;  ///< Its parent is the portal.
    float donusHizi = 55;   ///< Degrees a second, of the swirl and of the inner disc.
    float icDonusHizi = -90;

private:
    void onStart() override;
    void onUpdate() override;
    void PortaliOynat();
    void Yuru();
    void Goster(bool gorunur);

    Ref<Animator> an;
    Ref<Object> portal;
    float isikTaban = 0;
    float flasSonu = 0;
    float gizliBitis = -1;  ///< When the figure returns; below 0 while it shows.
};
